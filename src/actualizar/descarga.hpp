#pragma once

#include <functional>

#include "actualizar/comprobar.hpp"

namespace tovel::actualizar {

/// The bytes on disk, resumed ones included, and those expected: 0 when unknown.
using Progreso = std::function<void(uint64_t hecho, uint64_t total)>;

/// Fetches the package into `carpeta` and gives its path once its digest has been verified. What
/// arrives stays in "<name>.parcial" for a later call to resume; passing failures are retried.
/// Success deletes the folder's older downloads.
Desenlace<Ruta> descargar(const Actualizacion& actualizacion, const Ruta& carpeta,
                          const Progreso& progreso = {}, std::stop_token parar = {});

/// In lower-case hexadecimal.
Desenlace<std::string> sha256_archivo(const Ruta& ruta);

}  // namespace tovel::actualizar
