#pragma once

#include "plataforma/archivos.hpp"

namespace tovel::plataforma {

/// A path at which this process can read those bytes until it ends, for a library that only takes
/// files. Nothing is written to the disk.
ResultadoArchivo<Ruta> archivo_en_memoria(std::string_view datos);

}  // namespace tovel::plataforma
