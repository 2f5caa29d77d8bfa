#pragma once

#include "proyecto/modelo.hpp"

namespace tovel::importar {

/// A file as a media item whose `ruta` is the path given. Pictures and sound files are known by
/// their extension, and the rest by their streams. Reads the file; any thread may call it.
Resultado<proyecto::Medio> tipo_de_medio(const Ruta& ruta);

/// `tipo_de_medio`, with the path as a project that lives in `carpeta` stores it.
Resultado<proyecto::Medio> medio_para_proyecto(const Ruta& ruta, const Ruta& carpeta);

}  // namespace tovel::importar
