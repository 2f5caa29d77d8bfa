/*
 * Draws the window of the note being written and turns its keys and buttons into queueing or
 * dropping the draft. Drawing only sets two flags; they are acted on after the window is done,
 * because the drawing code works on a reference into `notas.borrador` that either outcome can end.
 * The heading has one form for a moment or stretch and another for a note about a whole clip.
 */
#include "app/ia/adjuntos/vistas.hpp"
#include "app/ia/notas/vistas.hpp"
#include "linea/medios.hpp"

namespace tovel::app::ia {
namespace {

ui::Rotulo titulo_de(const Notas& notas, const BorradorNota& borrador) {
    const std::string desde = notas.texto_de_tiempo(borrador.t);
    if (!borrador.fin) return ui::t("notas-borrador-en", {{"tiempo", desde}});
    return ui::t("notas-borrador-tramo",
                 {{"desde", desde}, {"hasta", notas.texto_de_tiempo(*borrador.fin)}});
}

/// Empty when the note has no clip, or the clip is gone.
std::string rotulo_de_clip(const proyecto::Proyecto& proyecto, const BorradorNota& borrador) {
    // The draft keeps only the clip's id, so the clip may have left the project since; the lookup
    // then gives null.
    const proyecto::Clip* clip = borrador.clip ? proyecto.clip(*borrador.clip) : nullptr;
    if (!clip) return {};
    return fmt::format("{} · {}", linea::nombre_de_clip(proyecto, *clip),
                       proyecto.pista_de(clip->id)->id);
}

void encabezado(const Notas& notas, const BorradorNota& borrador) {
    const std::string clip = rotulo_de_clip(notas.sesion().proyecto(), borrador);
    const ui::Letra destacada = ui::letra::fuerte().en(ui::azul());
    // A note about a clip that is gone falls back to the plain row. Past this test the label is
    // not empty, so `borrador.clip` holds an id and can be dereferenced below.
    if (!borrador.solo_clip || clip.empty()) {
        ui::fila([&] {
            ui::etiqueta(titulo_de(notas, borrador), destacada);
            if (!clip.empty()) ui::etiqueta_corta(clip);
        });
        return;
    }
    ui::tarjeta("sobre_clip", {.margen = 8}, [&] {
        ui::extremos(
            [&] {
                ui::etiqueta_corta(ui::t("notas-sobre-clip", {{"clip", clip}}), destacada);
            },
            [&] { ui::etiqueta(titulo_de(notas, borrador), ui::letra::suave()); });
        if (const auto archivo = notas.sesion().ruta_de_clip(*borrador.clip))
            ui::etiqueta_corta(archivo->string(), ui::letra::nota());
    });
}

}  // namespace

void ventana_de_borrador(Notas& notas, Adjuntos& adjuntos, const ui::Rect& centro) {
    if (!notas.borrador) return;
    // This reference dies with the optional's value, so nothing may use it after the reset or the
    // queueing at the end.
    BorradorNota& borrador = *notas.borrador;
    bool encolar = false, cancelar = false;
    // Over a small picture it keeps to it, tighter, with its hints in the field's tooltip.
    const bool bajo = centro.alto() < 420;
    // The width follows the area less 24 points, held between 300 and 440: an area of 400 gives
    // 376, one of 600 gives 440.
    const ui::OpcionesDeVentana opciones{
        .ancho = std::clamp(centro.ancho() - 24, 300.F, 440.F),
        .con_titulo = false,
        .cerrable = false,
        .posicion = centro.lugar(ui::ancla::abajo_izquierda) + ui::Punto{12, -12},
        .ancla = ui::ancla::abajo_izquierda,
        .fija = true,
        .margen = bajo ? std::optional(ui::Punto{10, 8}) : std::nullopt};
    // Used in one of two places: as the field's tooltip when the area is low, or below the buttons
    // otherwise.
    const auto pistas = [] {
        ui::columna({.separacion = 2}, [&] {
            ui::etiqueta(ui::t("notas-borrador-ayuda"), ui::letra::nota());
            ayuda_de_adjuntos();
        });
    };
    const auto cuerpo = [&] {
        encabezado(notas, borrador);
        const ui::Respuesta campo = campo_con_adjuntos(adjuntos, "texto_de_nota", borrador,
                                                       {.pista = i18n::t("notas-borrador-pista"),
                                                        .lineas = bajo ? 2 : 3,
                                                        .intro_confirma = true});
        if (bajo) campo.ayuda_con(pistas);
        // Assigned before the buttons are drawn, as they only ever raise the flags; the other way
        // round, this line would wipe out a press.
        encolar = campo.intro;
        // The key is asked for only when the field reports `confirmado`; otherwise `tomar_tecla`
        // is not called at all.
        cancelar = campo.confirmado && ui::tomar_tecla(ui::Tecla::Escape);
        ui::fila_envuelta([&] {
            if (ui::boton(ui::t("notas-encolar"), {.aspecto = ui::Aspecto::Principal}))
                encolar = true;
            boton_adjuntar(borrador);
            if (ui::boton(ui::t("notas-cancelar"))) cancelar = true;
        });
        if (!bajo) pistas();
    };
    (void)ui::ventana({"", "editor_nota"}, opciones,
                      [&] { bajo ? ui::compacto(cuerpo) : cuerpo(); });
    // Cancelling is tested first, so it wins when both flags are set. Queueing has to pass
    // `hay_que_enviar`, which gets the draft along with the request.
    if (cancelar) {
        notas.borrador.reset();
    } else if (adjuntos.hay_que_enviar(borrador, encolar)) {
        notas.encolar();
        ui::repintar();
    }
}

}  // namespace tovel::app::ia
