/*
 * Asks where to write an export and draws the running job beside a button that stops it. Both
 * dialogs go through one chooser, and a chosen path is handed straight to `Exportacion`, which
 * decides whether the job may start. The two progress views read `en_curso()` without testing it,
 * so call them only while it holds a job.
 */
#include "app/exportar/exportacion_ui.hpp"

#include "proyecto/archivo.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

std::optional<Ruta> elegir_salida(const Sesion& sesion, std::string_view titulo,
                                  const std::vector<ui::FiltroDeArchivos>& filtros) {
    // The suggested name ends in the first extension of the first filter, so the order of
    // `filtros` picks the default: audio is offered as ".wav". Neither list may be empty.
    return ui::elegir_destino({.titulo = i18n::t(titulo),
                               .filtros = filtros,
                               .carpeta = sesion.carpeta(),
                               .nombre = proyecto::nombre_desde_archivo(sesion.ruta()) + "." +
                                         filtros.front().extensiones.front()});
}

ui::Respuesta barra(const Exportacion::EnCurso& trabajo, std::string_view clave, float ancho) {
    const auto& progreso = trabajo.progreso;
    // Before the first report there is no fraction or speed to show, only the preparing text.
    if (!progreso) return ui::barra_de_progreso(std::nullopt, ui::t("editor-preparando"), ancho);
    // A fraction of 0.42 is shown as 42, and a speed of 1.26 as 1.3.
    return ui::barra_de_progreso(
        progreso->fraccion(),
        ui::t(clave, {{"porcentaje", i18n::decimal(progreso->fraccion() * 100, 0)},
                      {"velocidad", i18n::decimal(progreso->velocidad, 1)}}),
        ancho);
}

}  // namespace

void dialogo_exportar_video(const Sesion& sesion, Exportacion& exportacion) {
    const auto salida =
        elegir_salida(sesion, "editor-dialogo-exportar", {{i18n::t("editor-filtro-mp4"), {"mp4"}}});
    if (salida) exportacion.exportar_video(*salida);
}

void dialogo_exportar_audio(const Sesion& sesion, Exportacion& exportacion) {
    const auto salida = elegir_salida(sesion, "editor-dialogo-exportar-audio",
                                      {{i18n::t("editor-filtro-wav"), {"wav"}},
                                       {i18n::t("editor-filtro-m4a"), {"m4a"}},
                                       {i18n::t("editor-filtro-flac"), {"flac"}}});
    if (salida) exportacion.exportar_audio(*salida);
}

void ver_render_en_curso(Exportacion& exportacion) {
    // This reference is read again after the cancel button, so cancelling must not empty
    // `en_curso()` on the spot.
    const Exportacion::EnCurso& trabajo = *exportacion.en_curso();
    if (ui::boton({"✕", "cancelar_render"}).ayuda(ui::t("editor-render-cancelar")))
        exportacion.cancelar();
    barra(trabajo, "editor-renderizando", 150)
        .ayuda(ui::t("editor-render-en-curso-ayuda", {{"ruta", trabajo.salida}}));
}

void ver_linea_de_progreso(Exportacion& exportacion) {
    barra(*exportacion.en_curso(), "editor-exportando", 220);
    if (ui::boton(ui::t("editor-cancelar"))) exportacion.cancelar();
}

}  // namespace tovel::app
