/*
 * Works out the edit that a drag proposes, without changing the project. `agarrar` notes how far
 * the pointer is from the grabbed part, and `operacion_de_arrastre` takes that distance off each
 * new pointer position to get the time wanted. Moves and trims snap that time first and limit it
 * afterwards, so the snap point reported may differ from where the clip ends up. Moving a body
 * also needs a `Lote`, which `MemoriaDeLote` can keep between calls.
 */
#include "linea/arrastre.hpp"

#include <limits>
#include <unordered_map>

#include "base/utiles.hpp"
#include "linea/indice.hpp"

namespace tovel::linea {

namespace edicion = proyecto::edicion;
using proyecto::Clip;
using proyecto::Ids;
using proyecto::Pista;
using proyecto::Proyecto;

namespace {

// For a clip from 10 to 16 with a `fade_out` of 2, `FundidoSalida` is at 14. `BordeTransicion`
// needs a clip that has a transition, since it is read unchecked.
double tiempo_de_zona(const Clip& clip, Zona zona) {
    switch (zona) {
        case Zona::BordeDerecho: return clip.fin();
        case Zona::FundidoEntrada: return clip.inicio + clip.fade_in;
        case Zona::FundidoSalida: return clip.fin() - clip.fade_out;
        case Zona::BordeTransicion: return clip.inicio + clip.transicion->duracion;
        default: return clip.inicio;
    }
}

/// `valor` within the limits; where they cross, the lower one holds.
double entre(double valor, double minimo, double maximo) {
    // With crossed limits `std::clamp` would be undefined; here 5 between 8 and 3 gives 8.
    return std::max(minimo, std::min(maximo, valor));
}

/// A gesture that comes back to where it began must not leave a rounding error as an edit.
double salvo_redondeo(double nuevo, double actual) {
    // The stored value itself comes back: 0.1 + 0.2 against a stored 0.3 gives exactly 0.3.
    return std::abs(nuevo - actual) < 1e-9 ? actual : nuevo;
}

/// Each clip where it is now, in the order of `ids`, which all exist.
std::vector<edicion::Movimiento> en_su_sitio(const Proyecto& p, const Ids& ids) {
    // Maps each id to its index, so one pass over the tracks fills every place. The keys are views
    // into `ids`, which must not change meanwhile.
    std::unordered_map<std::string_view, size_t> lugares;
    for (const std::string& id : ids) lugares.emplace(id, lugares.size());
    std::vector<edicion::Movimiento> sitios(ids.size());
    for (const Pista& pista : p.pistas) {
        for (const Clip& clip : pista.clips) {
            if (const size_t* lugar = base::buscar(lugares, clip.id))
                sitios[*lugar] = {clip.id, pista.id, clip.inicio};
        }
    }
    return sitios;
}

// `t` is where the grabbed clip would start. That clip alone is snapped, and the whole batch moves
// by the same amount, which keeps the gaps between its clips.
Propuesta mover(const Proyecto& p, const Clip& clip, const Lote& lote, double t,
                const FilaPista* fila, const Iman& iman) {
    const Ajustado ajustado = iman.ajustar(p, t, clip.duracion, lote.fuera);
    auto movimientos = lote.sitios;
    // With clips at 4 and 10, dragging the second to 3 asks for -7, but `retroceso` is -4, so they
    // land at 0 and 6.
    const double avance =
        std::max(salvo_redondeo(ajustado.t, clip.inicio) - clip.inicio, lote.retroceso);
    for (auto& movimiento : movimientos) movimiento.inicio += avance;

    // Only a lone clip or a single group changes tracks, and only if all of it can.
    if (fila && lote.solo_su_grupo && fila->pista != p.pista_de(clip.id)->id) {
        // `destinos` is paired with `lote.ids` by position. Without a result the clips keep their
        // tracks and move only in time.
        if (const auto destinos = edicion::pistas_para_grupo(p, clip.id, fila->pista, lote.ids)) {
            for (size_t i = 0; i < lote.ids.size(); ++i)
                movimientos[i].pista = (*destinos)[i].pista;
        }
    }
    return {MoverClips{std::move(movimientos)}, ajustado.punto};
}

// The end stays put. The start can go back to the previous clip's end, or 0, and no further than
// its source has material: at 10, with `entrada` 3 and `velocidad` 2, it reaches 8.5. One frame is
// left at the other side.
double nuevo_inicio(const Proyecto& p, const Clip& clip, double t, double fotograma) {
    const Clip* anterior = vecinos_de(*p.pista_de(clip.id), clip).anterior;
    double minimo = anterior ? anterior->fin() : 0;
    if (const auto* fuente = clip.contenido.medio())
        minimo = std::max(minimo, clip.inicio - fuente->entrada / fuente->velocidad);
    return salvo_redondeo(entre(t, minimo, clip.fin() - fotograma), clip.inicio);
}

// The start stays put. The next clip's start and the longest duration allowed both cap the end,
// and the nearer one holds; with neither there is no cap.
double nuevo_fin(const Proyecto& p, const Clip& clip, double t, double fotograma) {
    const Clip* siguiente = vecinos_de(*p.pista_de(clip.id), clip).siguiente;
    double maximo = siguiente ? siguiente->inicio : std::numeric_limits<double>::infinity();
    if (const auto largo = edicion::duracion_maxima(p, clip))
        maximo = std::min(maximo, clip.inicio + *largo);
    return salvo_redondeo(entre(t, clip.inicio + fotograma, maximo), clip.fin());
}

}  // namespace

Lote lote_de(const Proyecto& p, const Clip& clip, const Ids& seleccion) {
    Lote lote;
    // Grabbing a clip outside the selection ignores the selection.
    lote.ids = p.ampliar_con_grupos(base::contiene(seleccion, clip.id) ? seleccion : Ids{clip.id});
    // Filled only after `ids` has its final contents, as later changes to it would leave these
    // views dangling.
    lote.fuera.insert(lote.ids.begin(), lote.ids.end());
    lote.sitios = en_su_sitio(p, lote.ids);
    lote.retroceso = -std::numeric_limits<double>::infinity();
    // Ends up as minus the earliest start, so it is the clip nearest to 0 that holds back the
    // rest.
    for (const auto& sitio : lote.sitios) lote.retroceso = std::max(lote.retroceso, -sitio.inicio);
    // Comparing sizes is enough: `ids` holds the grabbed clip widened by its group, so an equal
    // count means nothing else came along.
    lote.solo_su_grupo = lote.ids.size() == p.clip_con_grupo(clip.id).size();
    return lote;
}

// The project itself is not compared, so `revision` must change with every edit to it. The pointer
// returned lasts until a later call works out another batch.
const Lote* MemoriaDeLote::lote(const Proyecto& p, uint64_t revision, std::string_view clip,
                                const Ids& seleccion) {
    if (lote_ && revision_ == revision && clip_ == clip && seleccion_ == seleccion) return &*lote_;
    const Clip* agarrado = p.clip(clip);
    if (!agarrado) return nullptr;
    lote_ = lote_de(p, *agarrado, seleccion);
    revision_ = revision;
    clip_ = clip;
    seleccion_ = seleccion;
    return &*lote_;
}

// Grabbing an end at 16 with the pointer at 16.2 keeps 0.2, so moving the pointer to 18.2 asks for
// 18 and the edge does not jump to the pointer.
Agarre agarrar(const Blanco& blanco, double t) {
    return {blanco.clip->id, blanco.zona, t - tiempo_de_zona(*blanco.clip, blanco.zona)};
}

std::optional<Propuesta> operacion_de_arrastre(const Agarre& agarre, const Ids& seleccion,
                                               const Proyecto& p, const DisposicionLinea& d,
                                               Punto puntero, const Iman& iman, const Lote* lote) {
    const Clip* clip = p.clip(agarre.clip);
    if (!clip) return std::nullopt;
    const double t = d.tiempo_de_x(puntero.x) - agarre.desfase;
    // The shortest length that a trim or a transition may leave. A rate below 1 counts as 1, which
    // also avoids dividing by zero.
    const double fotograma = 1 / std::max(1.0, p.ajustes.fps.valor());

    switch (agarre.zona) {
        case Zona::Cuerpo: {
            // Declared outside the `if` because `lote` points into it until `mover` returns.
            std::optional<Lote> propio;
            if (!lote) lote = &propio.emplace(lote_de(p, *clip, seleccion));
            return mover(p, *clip, *lote, t, d.fila_a_la_altura(puntero.y), iman);
        }
        case Zona::BordeIzquierdo: {
            // The clip itself is left out, or its own edges would pull the one being dragged.
            const auto [borde, punto] = iman.ajustar(p, t, 0, {clip->id});
            const double inicio = nuevo_inicio(p, *clip, borde, fotograma);
            return Propuesta{RecortarClip{clip->id, edicion::Borde::Inicio, inicio}, punto};
        }
        case Zona::BordeDerecho: {
            const auto [borde, punto] = iman.ajustar(p, t, 0, {clip->id});
            const double fin = nuevo_fin(p, *clip, borde, fotograma);
            return Propuesta{RecortarClip{clip->id, edicion::Borde::Fin, fin}, punto};
        }
        case Zona::BordeTransicion: {
            const auto [fin, punto] = iman.ajustar(p, t);
            // The length runs from the clip's start: an edge at 12.5 on a clip that starts at 10
            // gives 2.5.
            const double largo = entre(fin - clip->inicio, fotograma, clip->duracion);
            return Propuesta{CambiarDuracionTransicion{clip->id, largo}, punto};
        }
        case Zona::FundidoEntrada:
            return Propuesta{
                CambiarFundido{clip->id, true, entre(t - clip->inicio, 0, clip->duracion)}};
        // Measured back from the end, so dragging left lengthens it: with the end at 16, a time of
        // 13 gives 3. Fades do not snap, and may be 0.
        case Zona::FundidoSalida:
            return Propuesta{
                CambiarFundido{clip->id, false, entre(clip->fin() - t, 0, clip->duracion)}};
        // The transition's body has no drag of its own, so it yields no proposal even though the
        // clip exists.
        case Zona::Transicion: break;
    }
    return std::nullopt;
}

}  // namespace tovel::linea
