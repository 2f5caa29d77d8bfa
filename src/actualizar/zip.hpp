#pragma once

#include "base/resultado.hpp"
#include "base/ruta.hpp"

namespace tovel::actualizar {

/// Unpacks into an empty folder, keeping execute bits and links. An entry that is damaged, is
/// repeated or could reach outside the folder fails it all.
Resultado<> extraer_zip(const Ruta& archivo, const Ruta& carpeta);

}  // namespace tovel::actualizar
