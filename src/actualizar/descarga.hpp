#pragma once

#include "actualizar/comprobar.hpp"
#include "base/progreso.hpp"

namespace tovel::actualizar {

/// Fetches the package into `carpeta` and gives its path once its digest has been verified. What
/// arrives stays in "<name>.parcial" for a later call to resume; passing failures are retried.
/// Success deletes the folder's older downloads. The progress counts the bytes on disk,
/// resumed ones included.
Desenlace<Ruta> descargar(const Actualizacion& actualizacion, const Ruta& carpeta,
                          const base::Progreso& progreso = {}, std::stop_token parar = {});

/// In lower-case hexadecimal.
Desenlace<std::string> sha256_archivo(const Ruta& ruta);

}  // namespace tovel::actualizar
