/*
 * Draws the controls that turn the open project into a file and ties them to the objects that do
 * the work. A press starts a job or opens a window or dialog; the windows held here are drawn
 * apart, by `ventanas`, so that must run too for an opened one to appear. `exportacion_` is shared
 * by rendering, exporting, the settings and publishing, so while it has a run in progress both the
 * render area and the export menu show that progress in place of their buttons.
 */
#include "app/comun/vistas.hpp"
#include "app/editor/salida.hpp"
#include "app/exportar/capitulos.hpp"
#include "app/exportar/exportacion_ui.hpp"
#include "app/servicios.hpp"

namespace tovel::app {

PanelesDeSalida::PanelesDeSalida(Servicios& servicios, ServicioPublicar& publicar)
    : sesion_(servicios.sesion),
      peticiones_(servicios.peticiones),
      exportacion_(servicios.raiz, sesion_, servicios.transporte, servicios.trabajos,
                   servicios.mensajes, peticiones_),
      ajustes_(sesion_, exportacion_),
      convertir_(sesion_, servicios.mensajes),
      reunion_(sesion_, servicios.trabajos, servicios.mensajes),
      publicar_(publicar, exportacion_, sesion_, servicios.trabajos, servicios.mensajes) {
    Peticiones& peticiones = servicios.peticiones;
    peticiones.convertir_a_video.conectar([this] { convertir_.abrir(); });
    // The handler keeps `this` and a reference to the message service, so both must outlive any
    // request that can reach it.
    peticiones.copiar_capitulos.conectar([this, &mensajes = servicios.mensajes] {
        ui::copiar_texto(exportar_capitulos(sesion_, mensajes));
    });
}

void PanelesDeSalida::area_de_render() {
    const bool libre = !exportacion_.en_curso();
    if (libre) {
        boton_renderizar();
    } else {
        ver_render_en_curso(exportacion_);
    }
    // Drawn during a run too, so that it keeps its place, but inactive; the test of `libre` then
    // skips its help and its press.
    const ui::Respuesta ajustes = ui::boton({"⚙", "ajustes_render"}, {.activo = libre});
    if (libre && ajustes.ayuda(ui::t("editor-render-ajustes-ayuda"))) ajustes_.abrir(false);
}

void PanelesDeSalida::boton_renderizar() {
    const auto guardados = sesion_.proyecto().render;
    const ui::Respuesta boton =
        ui::boton(ui::t("editor-renderizar"),
                  {.aspecto = ui::Aspecto::Principal, .activo = sesion_.proyecto().duracion() > 0});
    // With no saved settings there is nothing to render with, so the press opens the settings
    // window; with them it renders at once.
    if (!guardados) {
        if (boton.ayuda(ui::t("editor-renderizar-ayuda"))) ajustes_.abrir(true);
        return;
    }
    boton.ayuda(ui::t("editor-renderizar-ayuda-a",
                      {{"ruta", proyecto::Proyecto::ruta_render(*guardados, sesion_.ruta())},
                       {"calidad", nombre_calidad(guardados->calidad)}}));
    if (boton) exportacion_.renderizar_con_ajustes(*guardados);
}

void PanelesDeSalida::menu_exportar() {
    ui::separador();
    // While an export runs its progress stands where the buttons were, and what follows stays put.
    ui::hueco("grupo_de_exportar", exportacion_.en_curso().has_value(), 0, [&] {
        if (exportacion_.en_curso()) return ver_linea_de_progreso(exportacion_);

        // An audio-only project gets the conversion to video in place of exporting and publishing
        // one.
        const bool video = !sesion_.proyecto().ajustes.solo_audio;
        const ui::OpcionesDeBoton con_contenido{.activo = sesion_.proyecto().duracion() > 0};
        if (video && boton_con_ayuda("editor-exportar", con_contenido))
            dialogo_exportar_video(sesion_, exportacion_);
        if (boton_con_ayuda("editor-exportar-audio", con_contenido))
            dialogo_exportar_audio(sesion_, exportacion_);
        if (!video && boton_con_ayuda("editor-convertir-video")) convertir_.abrir();
        // The press raises the request that the constructor connected, so copying has one path
        // whoever asks for it.
        if (boton_con_ayuda("editor-capitulos",
                            {.activo = hay_marcadores_con_nombre(sesion_.proyecto())}))
            peticiones_.copiar_capitulos();
        if (video) publicar_.conmutador();
    });
}

void PanelesDeSalida::boton_reunir() {
    if (boton_con_ayuda("editor-reunir", {.activo = !reunion_.ocupada()})) reunion_.planificar();
}

void PanelesDeSalida::ventanas() {
    ajustes_.dibujar();
    reunion_.dibujar();
    publicar_.dibujar();
    convertir_.dibujar();
}

}  // namespace tovel::app
