#pragma once

#include <stop_token>

#include "actualizar/distribucion.hpp"
#include "actualizar/error.hpp"

namespace tovel::actualizar {

struct Paquete {
    std::string url, archivo, sha256;
    uint64_t bytes = 0;  ///< 0 when unknown.
};

/// A version that can be downloaded.
struct Actualizacion {
    std::string version, tag, fecha;
    std::string notas;    ///< The manifest's: a text, or the address of the release's page.
    std::string cambios;  ///< Cut from the release's description.
    std::string plataforma;
    Paquete paquete;
    bool firmada = false;  ///< A verified signature covers the package's digest.

    /// Each is empty when there is none.
    std::string pagina() const;
    std::string que_trae() const;
};

/// Whether a version newer than `version_actual` is published for that platform key. It blocks,
/// and fetches only text. `beta` takes the newest of the listed releases, pre-releases included.
Desenlace<std::optional<Actualizacion>> comprobar(const Fuentes& fuentes, bool beta,
                                                  std::string_view version_actual,
                                                  const std::string& plataforma,
                                                  std::stop_token parar = {});

}  // namespace tovel::actualizar
