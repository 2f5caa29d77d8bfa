#pragma once

#include <string>
#include <string_view>

#include "base/resultado.hpp"
#include "base/ruta.hpp"

// The numbered undo copies in "<project file>.historial". The caller holds the project's lock.
namespace tovel::cli {

/// Keeps `bytes`, the project file before a change, and drops all but the newest 100 copies.
Resultado<> copia_para_deshacer(const Ruta& ruta, std::string_view etiqueta,
                                std::string_view bytes);

/// Puts the newest copy back, removes it and gives its label.
Resultado<std::string> deshacer(const Ruta& ruta);

}  // namespace tovel::cli
