#pragma once

#include "actualizar/error.hpp"

// An installation that is a plain folder, updated from a zip.
namespace tovel::actualizar {

/// Lays the zip's files over the folder that holds `programa`, all of them or none. The zip must
/// bring that program. Other files of the folder stay.
Desenlace<> instalar_zip(const Ruta& zip, const Ruta& programa);

void limpiar_restos_de_zip(const Ruta& carpeta);

}  // namespace tovel::actualizar
