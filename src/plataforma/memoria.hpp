#pragma once

#include "plataforma/archivos.hpp"

namespace tovel::plataforma {

/// A path at which this process can read those bytes until it ends, for a library that only takes
/// files. Nothing is written to the disk.
ResultadoArchivo<Ruta> archivo_en_memoria(std::string_view datos);

/// From now on and for the whole process, every block of 128 KiB or more is taken from the system
/// on its own and given back as soon as it is freed. The allocator otherwise raises that bound
/// each time it frees such a block, and keeps the blocks under the new bound that are freed after
/// it: in an export, megabytes that nobody uses any more.
void devolver_bloques_grandes();

}  // namespace tovel::plataforma
