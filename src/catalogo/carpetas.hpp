#pragma once

#include <vector>

#include "base/ruta.hpp"

// Where the person's files are. Looked up afresh on every call; nothing is created.
namespace tovel::catalogo {

/// The data root, which the three programs share.
Ruta carpeta_datos();

/// The library folders that the settings name, or the default one when they name no list.
std::vector<Ruta> carpetas_biblioteca();

Ruta biblioteca_por_defecto();

}  // namespace tovel::catalogo
