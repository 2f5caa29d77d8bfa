#pragma once

#include <optional>
#include <string>

#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/sesion.hpp"

namespace tovel::catalogo {
struct Plantilla;
}

// Catalogue items put into the open project. Each is one undo step, tells its outcome in the status
// line, and gives whether it was saved.
namespace tovel::app {

/// On `pista` or another free overlay track, or on a new one. Selects the clip and signals
/// `Peticiones::plantilla_insertada`.
bool insertar_plantilla(Sesion& sesion, Mensajes& mensajes, const Peticiones& peticiones,
                        const catalogo::Plantilla& plantilla, double inicio,
                        const std::optional<std::string>& pista = {});

/// At the clip's start, and no longer than it. A clip that is gone is passed over in silence.
bool aplicar_transicion(Sesion& sesion, Mensajes& mensajes, std::string clip, std::string tipo,
                        double duracion);

}  // namespace tovel::app
