// What a gesture or a drop in progress shows over the rows, and the notice of a refusal.

#include "catalogo/plantillas/plantilla.hpp"
#include "linea/dibujo/dibujo.hpp"

namespace tovel::linea::dibujo {

using proyecto::Clip;
using proyecto::Pista;
using proyecto::Proyecto;

namespace {

// Both pointers lead into the project and the layout it was looked up in, so it must not outlive
// either.
struct Sitio {
    const Clip* clip = nullptr;
    const FilaPista* fila = nullptr;
};

// Empty when no track holds the clip or when its track has no row. The row is found by the track's
// id, so `p` may be another project than the one the layout was made from, such as the result of a
// rehearsal.
std::optional<Sitio> sitio_de(const Proyecto& p, const DisposicionLinea& d, std::string_view clip) {
    const Pista* pista = p.pista_de(clip);
    const FilaPista* fila = pista ? d.fila_de_pista(pista->id) : nullptr;
    return fila ? std::optional(Sitio{p.clip(clip), fila}) : std::nullopt;
}

/// Above the pointer, since the name of what is being dragged goes below it.
void etiqueta_soltar(Punto puntero, const std::string& texto, Color borde) {
    const ui::Letra letra{12};
    // The box is 12 points wider and 8 taller than the text, which leaves 6 at each side and 4
    // above and below once the text is centred.
    Rect caja = Rect::anclado(puntero + Punto{14, -4}, ui::medir_texto(texto, letra) + Punto{12, 8},
                              ancla::abajo_izquierda);
    // Moves the box left only when it would pass the screen's right edge less 4 points: on a
    // screen that ends at 1000, a box that ends at 1010 moves by -14, and one that ends at 900 by
    // 0.
    caja = caja.movido({std::min(0.F, ui::entrada().pantalla.max.x - 4 - caja.max.x), 0});
    pintar::por_encima([&] {
        pintar::relleno(caja, ui::paleta().panel_alto, 6);
        pintar::borde(caja, borde, 6);
        pintar::texto(caja.centro(), ancla::centro, texto, letra);
    });
}

// Two independent parts: the refused stretches are marked for whatever operation is rehearsed,
// while the frame and its label appear only for a replacement that has a result.
void pintar_ensayo(const Ensayo& ensayo, const DisposicionLinea& d) {
    for (const auto& [pista, desde, hasta] : ensayo.rechazados) {
        const FilaPista* fila = d.fila_de_pista(pista);
        if (!fila) continue;
        // Cut 8 points outside the clips' area, not at its edge, so that the border of a cut side
        // does not look like the end of the stretch.
        const Rect caja = d.caja(*fila, desde, hasta).cortado(d.pistas.ampliado(8));
        pintar::relleno(caja, {56, 21, 21, 60}, 3);
        pintar::borde(caja, {239, 91, 91, 255}, 3, 2);
    }
    // The clip is taken from the rehearsed result, so the frame has the place and length that the
    // clip would have after the drop, not its present ones.
    const auto* reemplazo = std::get_if<ReemplazarMedio>(&ensayo.operacion);
    const auto sitio = reemplazo && ensayo.resultado
                           ? sitio_de(*ensayo.resultado, d, reemplazo->clip)
                           : std::nullopt;
    if (!sitio) return;
    const Rect caja = d.caja(*sitio->fila, *sitio->clip);
    pintar::borde(caja.ampliado(2), naranja, 4, 2.5F);
    const std::string texto = i18n::t("linea-reemplazar");
    const ui::Letra letra{11, naranja, true};
    // Held at the left edge of the clips when the clip itself starts out of view, so the label can
    // still be read.
    const Rect placa =
        Rect::anclado({std::max(caja.min.x, d.borde()) + 3, caja.max.y - 3},
                      ui::medir_texto(texto, letra) + Punto{8, 4}, ancla::abajo_izquierda);
    pintar::relleno(placa, sombra(200), 3);
    pintar::texto(placa.centro(), ancla::centro, texto, letra);
}

// Needs a pointer position and reads it at once, so a destination may be set only while the input
// has one. Without a clip to land on, only a label in the warning colour is shown.
void pintar_destino(const DestinoTransicion& destino, const Linea& linea, const Entorno& entorno) {
    const Proyecto& p = linea.proyecto();
    const DisposicionLinea& d = linea.disposicion();
    const Punto puntero = *linea.entrada().puntero;
    const auto sitio = destino.clip ? sitio_de(p, d, *destino.clip) : std::nullopt;
    if (!sitio) return etiqueta_soltar(puntero, i18n::t("catalogo-sueltala"), ui::paleta().aviso);

    const Color acento = ui::paleta().acento;
    const auto& [clip, fila] = *sitio;
    const Rect caja = d.caja(*fila, *clip);
    // On a cut, a line over the full height of the row marks the clip's start; otherwise the whole
    // clip is outlined.
    if (destino.en_el_corte) {
        vertical(caja.min.x, fila->area.min.y, fila->area.max.y, acento, 3);
        pintar::circulo({caja.min.x, fila->area.min.y + 4}, 4, acento);
    } else {
        pintar::borde(caja, acento, 3, 2);
    }
    // The block shows the time that the transition would take, never more than the clip has: 2
    // seconds over a clip of 1.2 are drawn as 1.2. At low zoom it still keeps 4 points of width.
    const float fin = d.x_de_tiempo(clip->inicio + std::min(destino.duracion, clip->duracion));
    const Rect bloque{caja.min + Punto{0, 13}, {std::max(fin, caja.min.x + 4), caja.max.y}};
    pintar::relleno(bloque, acento.al(.45F), 3);
    pintar::borde(bloque, acento, 3, 1.5F);

    const std::string transicion = nombre_de_transicion(entorno, destino.tipo);
    const std::string nombre = nombre_de_clip(p, *clip);
    // The previous clip decides only the wording: with one, the label names both neighbours;
    // without one, it speaks of the start of this clip.
    const Clip* anterior = destino.anterior ? p.clip(*destino.anterior) : nullptr;
    etiqueta_soltar(
        puntero,
        anterior
            ? i18n::t("catalogo-soltar-entre", {{"transicion", transicion},
                                                {"antes", nombre_de_clip(p, *anterior)},
                                                {"despues", nombre}})
            : i18n::t("catalogo-soltar-inicio", {{"transicion", transicion}, {"clip", nombre}}),
        acento);
}

// With no track chosen, or one without a row, there is no place to draw the box, so a label at the
// pointer announces a new track instead.
void pintar_destino(const DestinoPlantilla& destino, const Linea& linea) {
    const DisposicionLinea& d = linea.disposicion();
    const catalogo::Plantilla& plantilla = *destino.plantilla;
    const FilaPista* fila = destino.pista ? d.fila_de_pista(*destino.pista) : nullptr;
    if (!fila) {
        return etiqueta_soltar(
            *linea.entrada().puntero,
            i18n::t("catalogo-ira-pista-nueva", {{"plantilla", plantilla.nombre}}),
            ui::paleta().acento);
    }
    const Rect caja = d.caja(*fila, destino.inicio, destino.inicio + plantilla.duracion);
    pintar::relleno(caja, ui::paleta().pista_superposicion.al(.6F), 3);
    pintar::borde(caja, blanco, 3, 2);
    pintar::texto(caja.min + Punto{6, 4}, ancla::arriba_izquierda, plantilla.nombre, {12, blanco});
}

}  // namespace

// Each signal is tested on its own, so several may show in one frame, and the later ones are
// painted over the earlier.
void senales(const Linea& linea, const Entorno& entorno) {
    const DisposicionLinea& d = linea.disposicion();
    const Senales& senales = linea.senales();
    if (const Ensayo* ensayo = linea.ensayo()) pintar_ensayo(*ensayo, d);
    if (senales.transicion) pintar_destino(*senales.transicion, linea, entorno);
    if (senales.plantilla) pintar_destino(*senales.plantilla, linea);
    if (senales.lazo) {
        pintar::relleno(*senales.lazo, {28, 28, 28, 28});
        pintar::borde(*senales.lazo, gris(220));
    }
    const EntradaLinea& entrada = linea.entrada();
    // The razor's line needs both a pointer and that pointer over the tracks; having the tool
    // active is not enough.
    if (linea.cuchilla && entrada.pistas.encima && entrada.puntero)
        vertical(entrada.puntero->x, d.pistas.min.y, d.pistas.max.y, {255, 90, 79, 255}, 1.5F);
}

void aviso(const Linea& linea) {
    if (!linea.aviso()) return;
    const ui::Letra letra{13, Color{255, 154, 154, 255}};
    const Rect texto =
        Rect::anclado(linea.disposicion().pistas.lugar(ancla::abajo_izquierda) + Punto{12, -10},
                      ui::medir_texto(*linea.aviso(), letra), ancla::abajo_izquierda);
    pintar::relleno(texto.ampliado(6, 4), {36, 9, 9, 230}, 4);
    pintar::texto(texto.min, ancla::arriba_izquierda, *linea.aviso(), letra);
    // Asks for another frame for as long as a notice stands, so that its removal can show even
    // when no input arrives.
    ui::repintar_en(.5);
}

}  // namespace tovel::linea::dibujo
