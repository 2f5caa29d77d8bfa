#pragma once

#include <string>
#include <string_view>

#include "base/resultado.hpp"
#include "base/ruta.hpp"
#include "proyecto/modelo.hpp"

// The numbered undo copies in "<project file>.historial". The caller holds the project's lock.
namespace tovel::cli {

/// Keeps `antes`, the file's bytes, as the newest of 100 copies, and then saves the project. A save
/// that fails leaves the copies as they were.
Resultado<> guardar_con_copia(const proyecto::Proyecto& proyecto, const Ruta& ruta,
                              std::string_view etiqueta, std::string_view antes);

/// Puts the newest copy back, removes it and gives its label.
Resultado<std::string> deshacer(const Ruta& ruta);

}  // namespace tovel::cli
