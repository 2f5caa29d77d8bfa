/*
 * Finds what a point of the timeline hits: a clip and the part of it, a fade handle, a transition
 * block or a marker's flag. The three searches among clips each supply a rule for a single clip,
 * and a shared walk applies it to the row under the pointer. A fourth search runs them in order of
 * precedence to decide what a drag takes hold of. Reach is measured on screen, not in seconds, so
 * it stays the same at any zoom.
 */
#include "linea/puntero.hpp"

namespace tovel::linea {

using proyecto::Clip;
using proyecto::Marcador;
using proyecto::Pista;
using proyecto::Proyecto;

namespace {

// Lets the pointer miss a clip's sides or a fade handle by this much, which makes narrow ones
// easier to catch.
constexpr float holgura = 2;

/// The first clip of the row under the pointer for which `zona_de(pista, clip, caja)` has a zone.
std::optional<Blanco> buscar_en_fila(const Proyecto& proyecto, const DisposicionLinea& d,
                                     Punto puntero, auto zona_de) {
    const Pista* pista = pista_bajo_puntero(proyecto, d, puntero);
    if (!pista) return std::nullopt;
    // Safe to dereference, as a track was found and that takes a row at this same height.
    const FilaPista& fila = *d.fila_a_la_altura(puntero.y);
    // Where the widened boxes of two neighbours overlap, the clip stored first wins.
    for (const Clip& clip : pista->clips) {
        if (const std::optional<Zona> zona = zona_de(*pista, clip, d.caja(fila, clip)))
            return Blanco{pista, &clip, *zona};
    }
    return std::nullopt;
}

}  // namespace

const Pista* pista_bajo_puntero(const Proyecto& proyecto, const DisposicionLinea& d,
                                Punto puntero) {
    // The area is tested first because the height alone would also match a pointer beside the
    // rows.
    const FilaPista* fila = d.pistas.contiene(puntero) ? d.fila_a_la_altura(puntero.y) : nullptr;
    return fila ? proyecto.pista(fila->pista) : nullptr;
}

std::optional<Blanco> clip_bajo_puntero(const Proyecto& proyecto, const DisposicionLinea& d,
                                        Punto puntero) {
    const auto zona_de = [&](const Pista&, const Clip&, const Rect& caja) -> std::optional<Zona> {
        if (!caja.ampliado(holgura, 0).contiene(puntero)) return std::nullopt;
        // The edges take at most a quarter of the width each, so a body always remains: a box 12
        // wide has edges of 3 and a body of 6, one 100 wide has edges of 6. The margin outside the
        // box counts as the edge next to it.
        const float borde = std::min(caja.ancho() / 4, 6.F);
        if (puntero.x <= caja.min.x + borde) return Zona::BordeIzquierdo;
        return puntero.x >= caja.max.x - borde ? Zona::BordeDerecho : Zona::Cuerpo;
    };
    return buscar_en_fila(proyecto, d, puntero, zona_de);
}

std::optional<Blanco> fundido_bajo_puntero(const Proyecto& proyecto, const DisposicionLinea& d,
                                           Punto puntero) {
    const auto zona_de = [&](const Pista& pista, const Clip& clip,
                             const Rect& caja) -> std::optional<Zona> {
        if (!pista.es_audio() || caja.ancho() < ancho_minimo_con_tiradores) return std::nullopt;
        // On a short clip the two handles can overlap; the fade-in is tested first and wins.
        for (const bool entrada : {true, false}) {
            if (tirador_de_fundido(caja, clip, d.zoom, entrada).ampliado(holgura).contiene(puntero))
                return entrada ? Zona::FundidoEntrada : Zona::FundidoSalida;
        }
        return std::nullopt;
    };
    return buscar_en_fila(proyecto, d, puntero, zona_de);
}

std::optional<Blanco> transicion_bajo_puntero(const Proyecto& proyecto, const DisposicionLinea& d,
                                              Punto puntero) {
    const auto zona_de = [&](const Pista& pista, const Clip& clip,
                             const Rect& caja) -> std::optional<Zona> {
        if (pista.es_audio() || !clip.transicion) return std::nullopt;
        const Rect bloque = bloque_de_transicion(caja, clip, d.zoom);
        if (!bloque.ampliado(3, 0).contiene(puntero)) return std::nullopt;
        // For a block from x 100 to 140, the pointer gets nothing from 97 to 106, the transition
        // after 106, and its edge from 134 to 143. The narrowest block, 16 wide, still keeps 4
        // between the two.
        if (puntero.x >= bloque.max.x - 6) return Zona::BordeTransicion;
        // Its first points belong to the clip's edge, which could not be trimmed otherwise.
        return puntero.x > bloque.min.x + 6 ? std::optional(Zona::Transicion) : std::nullopt;
    };
    return buscar_en_fila(proyecto, d, puntero, zona_de);
}

std::optional<Blanco> asa_bajo_puntero(const Proyecto& proyecto, const DisposicionLinea& d,
                                       Punto puntero, bool cuchilla) {
    // With the razor this returns even when no handle was hit, so neither transitions nor clips
    // are offered.
    if (auto fundido = fundido_bajo_puntero(proyecto, d, puntero); fundido || cuchilla)
        return fundido;
    const auto transicion = transicion_bajo_puntero(proyecto, d, puntero);
    // The transition block lies over its clip's box, so asking for the clip first would hide it.
    return transicion ? transicion : clip_bajo_puntero(proyecto, d, puntero);
}

const Marcador* marcador_bajo_puntero(const Proyecto& proyecto, const DisposicionLinea& d,
                                      Punto puntero) {
    // The check for no markers matters: min_element would give the end, which is dereferenced
    // below.
    if (!d.regla.contiene(puntero) || proyecto.marcadores.empty()) return nullptr;
    const auto distancia = [&](const Marcador& m) {
        return std::abs(d.x_de_tiempo(m.t) - puntero.x);
    };
    const Marcador& cercano = *std::ranges::min_element(proyecto.marcadores, {}, distancia);
    return distancia(cercano) <= 6 ? &cercano : nullptr;
}

Rect tirador_de_fundido(const Rect& caja, const Clip& clip, float zoom, bool de_entrada) {
    constexpr float lado = 7;
    const auto largo = static_cast<float>((de_entrada ? clip.fade_in : clip.fade_out) * zoom);
    // Keeps the handle half its side away from both ends. In a box 100 wide, a fade of 0 puts it
    // at 3.5, one of 60 at 60, and one of 200 at 96.5.
    const float dentro = std::max(lado / 2, std::min(largo, caja.ancho() - lado / 2));
    return Rect::anclado({de_entrada ? caja.min.x + dentro : caja.max.x - dentro, caja.min.y + 1},
                         {lado, lado}, ui::ancla::arriba);
}

Rect bloque_de_transicion(const Rect& caja, const Clip& clip, float zoom) {
    // The duration is capped at the clip's, and the width then has a floor of 16 to stay easy to
    // grab. At zoom 50, a transition of 0.1 is 5 wide and is shown as 16; one of 2 on a clip of
    // 1.5 gives 75.
    const auto ancho =
        static_cast<float>(std::min(clip.transicion->duracion, clip.duracion) * zoom);
    return {caja.min + Punto{0, 15}, {caja.min.x + std::max(ancho, 16.F), caja.max.y - 1}};
}

}  // namespace tovel::linea
