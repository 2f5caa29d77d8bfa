/*
 * Opens the conversion dialog on choices that match the project and applies them as one session
 * edit. The format is kept as a position in the shared table, and turned into a width and height
 * only on applying. A change of project closes the dialog.
 */
#include "app/exportar/convertir.hpp"

#include <cmath>

#include "app/comun/formatos.hpp"
#include "i18n/i18n.hpp"
#include "proyecto/edicion.hpp"

namespace tovel::app {

VentanaConvertir::VentanaConvertir(Sesion& sesion, Mensajes& mensajes)
    : sesion_(sesion), mensajes_(mensajes) {
    sesion.al_cambiar_de_proyecto.conectar([this] { abierta_ = false; });
}

void VentanaConvertir::abrir() {
    const proyecto::Ajustes& ajustes = sesion_.proyecto().ajustes;
    formato_ = formato::horizontal;
    // Stops before the audio-only entry, which has no canvas to match. A size that is not in the
    // table leaves the horizontal format chosen.
    for (size_t i = 0; i < formato::solo_audio; ++i) {
        const Formato& formato = formatos[i];
        if (formato.ancho == ajustes.ancho && formato.alto == ajustes.alto) formato_ = i;
    }
    fps_ = 30;
    for (const uint32_t fps : {24, 25, 60}) {
        // A rate within .01 of 24, 25 or 60 selects it; any other, such as 50, leaves 30.
        if (std::abs(ajustes.fps.valor() - fps) <= .01) fps_ = fps;
    }
    abierta_ = true;
}

void VentanaConvertir::aplicar() {
    abierta_ = false;
    const Formato& formato = formatos[formato_];
    const auto convertir = [&](proyecto::Proyecto& proyecto) {
        return proyecto::edicion::cambiar_lienzo(proyecto, formato.ancho, formato.alto, {fps_, 1});
    };
    if (!sesion_.editar(i18n::t("editor-op-convertir-video"), convertir)) return;
    mensajes_.informar(i18n::t("editor-convertido-video",
                               {{"ancho", formato.ancho}, {"alto", formato.alto}, {"fps", fps_}}));
}

}  // namespace tovel::app
