/*
 * Draws the transcript panel: its switches, the template row, the search field and the list of
 * phrases. State is split by owner: the panel object holds the search and the template, vista_ the
 * visibility flags and transporte_ the cursor. The list follows playback through frase_actual_,
 * which lista_frases() updates and fila_frase() reads for the highlight, and a click on a phrase
 * moves the cursor.
 */
#include "app/transcripcion/transcripcion_ui.hpp"

#include "app/comun/vistas.hpp"
#include "linea/tiempo.hpp"

namespace tovel::app {

void VistaTranscripcion::botones() {
    ui::fila([&] {
        ui::conmutador(ui::t("transcripcion-boton"), vista_.transcripcion)
            .ayuda(ui::t("transcripcion-boton-ayuda"));
        ui::conmutador(ui::t("transcripcion-cc"), vista_.subtitulos)
            .ayuda(ui::t("transcripcion-cc-ayuda"));
    });
}

void VistaTranscripcion::dibujar() {
    ui::extremos([&] { ui::etiqueta(ui::t("transcripcion-titulo"), ui::letra::fuerte()); },
                 [&] {
                     if (boton_de_cerrar("transcripcion-cerrar")) vista_.transcripcion = false;
                 });
    const voz::Subtitulos& subtitulos = panel_.subtitulos();
    // Asks for another frame after the transcript's lifetime, so that an idle panel also gets to
    // call subtitulos() again.
    ui::repintar_en(SubtitulosEnLinea::segundos_de_vigencia);
    if (subtitulos.frases.empty()) return ver_vacio(ui::t("transcripcion-vacia"));

    ui::etiqueta(ui::t("transcripcion-resumen",
                       {{"frases", subtitulos.frases.size()}, {"palabras", subtitulos.palabras}}),
                 ui::letra::nota());
    ui::casilla(ui::t("transcripcion-cc-casilla"), vista_.subtitulos)
        .ayuda(ui::t("transcripcion-cc-ayuda"));
    fila_subtitulos();
    // Drawn before the list, so the list is filtered by what was typed in this same frame.
    ui::campo_texto("buscar_frase", panel_.busqueda, {.pista = i18n::t("transcripcion-buscar")});
    lista_frases();
}

void VistaTranscripcion::fila_subtitulos() {
    // The template in effect, not the stored choice, so the default is ticked before anything has
    // been chosen.
    const PanelTranscripcion::Plantilla elegida = panel_.plantilla();
    ui::desplegable("plantilla_de_subtitulos", elegida.nombre, ui::todo, [&] {
        for (const auto& [id, nombre] : panel_.plantillas()) {
            if (ui::opcion({nombre, id}, {.marcada = id == elegida.id}))
                panel_.elegir_plantilla(id);
        }
    });
    ui::fila_envuelta([&] {
        if (boton_con_ayuda("transcripcion-crear")) panel_.crear_subtitulos();
        if (boton_con_ayuda("transcripcion-exportar")) exportar();
    });
}

void VistaTranscripcion::exportar() {
    const Ruta propuesto = panel_.destino_propuesto();
    const auto destino = ui::elegir_destino({.filtros = {{"SubRip", {"srt"}}},
                                             .carpeta = propuesto.parent_path(),
                                             .nombre = propuesto.filename()});
    // No destination, no export: dismissing the dialog leaves everything as it was.
    if (destino) panel_.exportar(*destino);
}

void VistaTranscripcion::lista_frases() {
    const auto actual = panel_.inicio_de_la_frase_en(transporte_.cursor());
    const auto halladas = panel_.halladas();
    // Returns before frase_actual_ is updated, so a change of phrase is still noticed once the
    // search finds something again.
    if (halladas.empty())
        return void(ui::etiqueta(ui::t("transcripcion-sin-resultados"), ui::letra::suave()));

    const float alto = ui::alto_de_control();
    std::optional<float> ir_a;
    // Scrolls only when the phrase under the cursor changes; scrolling in every frame would stop
    // the user from moving the list. In a pause `actual` is empty and equals no row, and a phrase
    // hidden by the search isn't found either, so the list stays put.
    if (std::exchange(frase_actual_, actual) != actual) {
        if (const auto fila =
                std::ranges::find(halladas, actual, &PanelTranscripcion::Frase::desde);
            fila != halladas.end()) {
            // Puts the middle of the row at the middle of the view. Row 10 at a height of 24 in a
            // view of 400 gives 10.5 * 24 - 200 = 52. The height is taken here, before the scroll
            // area opens.
            ir_a = (static_cast<float>(fila - halladas.begin()) + .5F) * alto -
                   ui::disponible().alto() / 2;
        }
    }
    ui::desplazable("frases", {.ir_a = ir_a}, [&] {
        // Rows have one fixed height, on which both the virtual list and the scroll target depend.
        // fila_frase() must keep to it, hence its zero margin.
        ui::lista_virtual(halladas.size(), alto, [&](size_t fila) { fila_frase(*halladas[fila]); });
    });
}

void VistaTranscripcion::fila_frase(const PanelTranscripcion::Frase& frase) {
    const ui::Respuesta fila = ui::tarjeta(
        "frase", {.alto = ui::alto_de_control(), .margen = 0, .pulsable = true, .plana = true},
        [&] {
            ui::fila({.alto = ui::alto_de_control()}, [&] {
                ui::espacio(4);
                ui::etiqueta(linea::formatear_tiempo(frase.desde, 1, false),
                             ui::letra::mono().en(ui::paleta().texto_suave));
                ui::etiqueta(frase.texto,
                             {.color = frase_actual_ == frase.desde ? ui::paleta().acento
                                                                    : ui::paleta().texto});
            });
        });
    if (fila.encima) ui::poner_cursor(ui::Cursor::Mano);
    // Phrases are identified by their start time, so the one clicked becomes the current one when
    // the cursor is next read.
    if (fila.clic) transporte_.ir_a(frase.desde);
}

}  // namespace tovel::app
