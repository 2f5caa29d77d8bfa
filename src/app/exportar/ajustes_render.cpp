/*
 * Holds the render settings while they are edited and carries them to the project. Opening fills a
 * copy from the project, each change to it is judged by revisar, and saving goes through guardar,
 * which makes a session edit and may then start the render. A change of project closes the window,
 * because the copy belongs to the project it was taken from.
 */
#include "app/exportar/ajustes_render.hpp"

#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::app {

using proyecto::AjustesRender;
using proyecto::Proyecto;

std::string nombre_formato(std::string_view formato) {
    return i18n::t(formato == "wav"    ? "editor-render-formato-wav"
                   : formato == "m4a"  ? "editor-render-formato-m4a"
                   : formato == "flac" ? "editor-render-formato-flac"
                                       : "editor-render-formato-mp4");
}

std::string nombre_calidad(std::string_view calidad) {
    return i18n::t(calidad == "alta"       ? "editor-render-calidad-alta"
                   : calidad == "borrador" ? "editor-render-calidad-borrador"
                                           : "editor-render-calidad-normal");
}

VentanaAjustesRender::VentanaAjustesRender(Sesion& sesion, Exportacion& exportacion)
    : sesion_(sesion), exportacion_(exportacion) {
    sesion.al_cambiar_de_proyecto.conectar([this] { abierta_ = false; });
}

void VentanaAjustesRender::abrir(bool renderizar_al_guardar) {
    const Proyecto& proyecto = sesion_.proyecto();
    // Saved settings win; without them an audio-only project starts on wav and any other on mp4.
    copia_ = proyecto.render.value_or(
        AjustesRender{.formato = proyecto.ajustes.solo_audio ? "wav" : "mp4"});
    // A folder that came with the project does not count as chosen here, so the flag starts again
    // at each opening.
    carpeta_elegida_ = false;
    renderizar_al_guardar_ = renderizar_al_guardar;
    abierta_ = true;
}

const VentanaAjustesRender::Revision& VentanaAjustesRender::revisar() {
    // The folder flag is part of the key because aviso_de_ajustes can answer differently for the
    // same path when it changes.
    return revision_.de({copia_, sesion_.revision(), carpeta_elegida_}, [&] {
        const Ruta salida = Proyecto::ruta_render(copia_, sesion_.ruta());
        const auto problemas = copia_.validar();
        // Only the first problem is shown, and the output path is checked once the settings
        // themselves are valid.
        return Revision{salida,
                        problemas.empty() ? exportacion_.aviso_de_ajustes(salida, carpeta_elegida_)
                                          : problemas.front(),
                        plataforma::existe(salida)};
    });
}

bool VentanaAjustesRender::guardar(std::optional<AjustesRender> ajustes) {
    // The window closes before the edit, so it stays closed even when the edit fails.
    abierta_ = false;
    const bool guardados =
        sesion_.editar(i18n::t("editor-op-ajustes-render"),
                       [&](Proyecto& proyecto) { return proyecto.validar_render(ajustes); });
    // The folder that the person typed or picked here is theirs for every later render.
    if (guardados && ajustes && carpeta_elegida_) exportacion_.anotar_carpeta_elegida(*ajustes);
    return guardados;
}

// The copy outlives guardar, which takes its argument by value, so the render uses exactly what
// was saved. A failed save starts no render.
void VentanaAjustesRender::guardar_y_renderizar() {
    if (guardar(copia_)) exportacion_.renderizar_con_ajustes(copia_, carpeta_elegida_);
}

}  // namespace tovel::app
