#pragma once

#include <optional>
#include <string>

#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/sesion.hpp"
#include "audio/grabacion.hpp"
#include "cola/cola.hpp"

namespace tovel::app {

/// Starts a take in the first free "grabaciones/toma-<date>-<n>.wav" beside the file of
/// `proyecto`, which must not lead out of its folder. The take lets others no more than that file.
Resultado<> empezar_toma(audio::Grabacion& grabacion, const proyecto::Proyecto& proyecto,
                         const Ruta& archivo_proyecto);

/// Stops the recorder and writes the take's sidecar. `preferido` tells whether it was the preferred
/// microphone, when there is one.
Resultado<audio::TomaGrabada> terminar_toma(audio::Grabacion grabacion,
                                            std::optional<bool> preferido);

/// What becomes of finished takes: each goes into the open project, and on to the agent or to the
/// remote piece when they expect it. Whatever fails here, the take's file stays.
class Tomas {
public:
    Tomas(Sesion& sesion, Mensajes& mensajes, cola::Cola& cola, Peticiones& peticiones);

    /// Places it at `inicio` on the timeline as one undo step, and tells how that went.
    void guardar(const Resultado<audio::TomaGrabada>& toma, double inicio);

    /// The style after which the agent is to edit each take, while the project keeps that style.
    std::optional<std::string> referencia;

private:
    std::optional<std::string> poner_en_proyecto(const audio::TomaGrabada& toma, double inicio);
    void pedir_edicion(const Ruta& archivo, const std::string& clip);
    void pedir_subida(const Ruta& archivo);
    void anadir_al_mensaje(const std::string& texto);

    Sesion& sesion_;
    Mensajes& mensajes_;
    cola::Cola& cola_;
    Peticiones& peticiones_;
};

}  // namespace tovel::app
