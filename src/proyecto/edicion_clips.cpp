// Adding, trimming, splitting, removing and moving clips.

#include <algorithm>
#include <unordered_map>

#include "base/utiles.hpp"
#include "proyecto/edicion.hpp"
#include "proyecto/limites.hpp"
#include "proyecto/reglas.hpp"

namespace tovel::proyecto {

using reglas::asentar;
using reglas::cae_dentro;
using reglas::comprobar_desbloqueada;
using reglas::comprobar_duracion;
using reglas::comprobar_libre;
using reglas::comprobar_misma_clase;
using reglas::dividir_en;
using reglas::finitos;
using reglas::hallar;
using reglas::localizar_pista;
using reglas::se_solapan;
using reglas::sin_clip;
using reglas::sin_medio;
using reglas::tiempo_no_finito;

namespace {

// The binding has to name each member of the transform, so a new member stops this from compiling
// until someone decides whether it needs the check. A missing transition, file or text passes. The
// start and the length aren't looked at here; `anadir_clip` checks those separately.
bool es_finito(const Clip& clip) {
    const auto& [x, y, escala, rotacion, ajuste, recorte, desenfoque] = clip.transform;
    const auto* medio = clip.contenido.medio();
    const auto* texto = clip.contenido.texto();
    return finitos(clip.volumen_db, clip.fade_in, clip.fade_out, clip.opacidad, clip.paneo,
                   clip.bucle, clip.eq.graves_db, clip.eq.medios_db, clip.eq.agudos_db) &&
           finitos(x, y, escala, rotacion, desenfoque, recorte.izquierda, recorte.arriba,
                   recorte.derecha, recorte.abajo) &&
           (!clip.transicion || finitos(clip.transicion->duracion)) &&
           (!medio || finitos(medio->entrada, medio->velocidad)) &&
           (!texto || finitos(texto->estilo.tamano));
}

// Written as `t > 0` so that NaN, which fails the comparison, becomes 0 just as a negative time
// does. Infinity passes through, so callers still need a finite check afterwards.
double desde_cero(double t) {
    return t > 0 ? t : 0;
}

}  // namespace

// The checks all come before the clip is put in a track, so a failed call leaves the clips in
// every track as they were. The clip is taken by value because its id and loop may be filled in on
// the way.
Resultado<std::string> Proyecto::anadir_clip(std::string_view pista, Clip clip) {
    if (clip.id.empty()) {
        clip.id = id_nuevo("c");
    } else if (posicion_clip(clip.id)) {
        return fallo("ya hay un clip «{}»", clip.id);
    }
    if (const auto* contenido = clip.contenido.medio()) {
        const Medio* archivo = medio(contenido->medio);
        if (!archivo) return sin_medio(contenido->medio);
        // A GIF that comes with no loop is given the file's own length as its period. An unknown
        // length gives 0, which leaves it without a loop. This precedes `es_finito`, so the
        // derived period is checked as well.
        if (clip.bucle == 0 && archivo->es_gif()) {
            clip.bucle = desde_cero(archivo->duracion.value_or(0));
        }
    }
    INTENTAR(comprobar_duracion(clip.duracion));
    // An end that isn't finite has to be stopped here, before it reaches the overlap comparisons.
    if (!finitos(clip.fin())) return tiempo_no_finito();
    if (!es_finito(clip)) return fallo("los valores del clip tienen que ser números");
    if (const auto problema = limites::fuera_de_rango(clip)) return fallo(*problema);
    Pista& destino = pistas[INTENTAR(localizar_pista(*this, pista))];
    INTENTAR(edicion::comprobar_hueco(destino, clip.inicio, clip.fin(), clip.id));

    // The id is copied first, because the next line moves the clip away and the caller still needs
    // it.
    std::string id = clip.id;
    destino.clips.push_back(std::move(clip));
    // Code such as `anadir_clip_al_final` takes the last element for the last clip on the track,
    // so the order must be restored after each insertion.
    destino.ordenar_clips();
    return id;
}

namespace edicion {

// Replaces whatever start the caller gave. It relies on the clips being sorted and not
// overlapping, so that the last one is also the one that ends last: if that clip runs from 4 to
// 6.5, the new one starts at 6.5. On an empty track it starts at 0. The remaining checks are left
// to `anadir_clip`.
Resultado<std::string> anadir_clip_al_final(Proyecto& p, std::string_view pista, Clip clip) {
    const auto& clips = p.pistas[INTENTAR(localizar_pista(p, pista))].clips;
    clip.inicio = clips.empty() ? 0 : clips.back().fin();
    return p.anadir_clip(pista, std::move(clip));
}

// The pointer goes into the track's own list, so it must not be kept across an edit that inserts,
// erases or sorts clips there.
Resultado<Clip*> clip_mut(Proyecto& p, std::string_view id) {
    return &INTENTAR(hallar(p, id)).clip;
}

// `salvo` is the id of the clip being edited, which would otherwise collide with its own present
// place. A locked track fails even when the range is free, and the first clip in the way ends the
// search.
Resultado<> comprobar_hueco(const Pista& pista, double desde, double hasta,
                            std::string_view salvo) {
    INTENTAR(comprobar_desbloqueada(pista));
    for (const Clip& otro : pista.clips) {
        if (otro.id != salvo) INTENTAR(comprobar_libre({desde, hasta}, otro, pista));
    }
    return {};
}

// No value means no limit: the clip loops, has no file, shows a still image, or its file's length
// is unknown. Otherwise it is what remains of the file after `entrada`, in timeline seconds: a 10
// s file entered at 2 and played at speed 2 allows (10 - 2) / 2 = 4 s.
std::optional<double> duracion_maxima(const Proyecto& p, const Clip& clip) {
    const Medio* medio = p.medio_de(clip);
    if (clip.bucle > 0 || !medio || medio->tipo == TipoMedio::Imagen || !medio->duracion) {
        return std::nullopt;
    }
    const auto& contenido = *clip.contenido.medio();
    return (*medio->duracion - contenido.entrada) / contenido.velocidad;
}

// `fin` is a time on the timeline, not a length: a clip that starts at 3 and is trimmed to 8 lasts
// 5 s. The start stays put, so the track needs no new sort.
Resultado<> recortar_fin(Proyecto& p, std::string_view id, double fin) {
    const auto [pista, clip, indice] = INTENTAR(hallar(p, id));
    const double duracion = fin - clip.inicio;
    INTENTAR(comprobar_duracion(duracion));
    // The tolerance lets a clip reach the exact end of its file in spite of rounding.
    if (const auto maxima = duracion_maxima(p, clip); maxima && duracion > *maxima + tolerancia) {
        return fallo("el archivo se acaba: el clip puede durar hasta {:.2f} s", *maxima);
    }
    INTENTAR(comprobar_hueco(pista, clip.inicio, clip.inicio + duracion, id));
    clip.duracion = duracion;
    return {};
}

// Moves the start while the end stays where it is, and shifts `entrada` so that the remaining part
// shows the same frames. With a clip at 4 that lasts 6, enters at 1 and plays at speed 2, a new
// start of 5 gives a length of 5 and an entry of 3. A negative start counts as 0.
Resultado<> recortar_inicio(Proyecto& p, std::string_view id, double inicio) {
    const auto [pista, clip, indice] = INTENTAR(hallar(p, id));
    const double avance = desde_cero(inicio) - clip.inicio;
    // The work is done on a copy, so that a check failing halfway leaves the real clip untouched.
    Clip recortado = clip;
    recortado.inicio += avance;
    recortado.duracion -= avance;
    INTENTAR(comprobar_duracion(recortado.duracion));
    if (auto* medio = recortado.contenido.medio()) {
        const double entrada = medio->entrada + avance * medio->velocidad;
        // `avance` is negative when the start moves left, which asks for earlier material. A tiny
        // negative entry is taken for rounding and becomes 0 below; anything beyond the tolerance
        // means the file has nothing there.
        if (entrada < -tolerancia) return fallo("el archivo no tiene nada antes de ese punto");
        if (!finitos(entrada)) return tiempo_no_finito();
        medio->entrada = desde_cero(entrada);
    }
    INTENTAR(comprobar_hueco(pista, recortado.inicio, recortado.fin(), id));
    clip = std::move(recortado);
    pista.ordenar_clips();  // A clip of the least length may have passed its neighbour.
    return {};
}

Resultado<std::string> dividir_clip(Proyecto& p, std::string_view id, double t) {
    const auto [pista, clip, indice] = INTENTAR(hallar(p, id));
    if (!cae_dentro({clip.inicio, clip.fin()}, t)) {
        return fallo("el corte tiene que caer dentro del clip");
    }
    return dividir_en(p, pista, indice, t);
}

// Hands the removed clip back to the caller. With `cerrar_hueco` the later clips of the same track
// shift left by its length and no more, so gaps that were already there remain: after removing a
// clip from 2 to 5, one at 7 goes to 4.
Resultado<Clip> quitar_clip(Proyecto& p, std::string_view id, bool cerrar_hueco) {
    const auto [pista, clip, indice] = INTENTAR(hallar(p, id));
    // Moved out before the erase, which destroys the element; its length is still needed below.
    Clip quitado = std::move(clip);
    auto siguiente = pista.clips.erase(pista.clips.begin() + indice);
    if (cerrar_hueco) {
        for (; siguiente != pista.clips.end(); ++siguiente) siguiente->inicio -= quitado.duracion;
    }
    asentar(pista);
    return quitado;
}

namespace {

/// A move whose clip and track exist.
struct Traslado {
    // Indices of the track and the clip, good only while no track has changed. `mover_clips`
    // therefore takes the clips out through them before it erases anything.
    PosicionClip origen;
    size_t destino = 0;
    Tramo tramo;
};

/// Where each moving clip is. Indexed, since the whole timeline may be moving.
using Moviles = std::unordered_map<std::string_view, std::optional<PosicionClip>>;

/// Which moves overlap something, in one sweep of each track: thousands of clips may be dragged at
/// once, and comparing every pair would take longer than a frame.
std::vector<bool> los_que_chocan(const std::vector<Traslado>& traslados,
                                 const std::vector<std::vector<const Clip*>>& quietos) {
    // A place taken on a track: by the move with this index, or by a clip that stays when
    // `traslado` is empty.
    struct Sitio {
        Tramo tramo;
        std::optional<size_t> traslado;
    };
    std::vector<std::vector<Sitio>> pistas(quietos.size());
    for (size_t i = 0; i < traslados.size(); ++i)
        pistas[traslados[i].destino].push_back({traslados[i].tramo, i});

    std::vector<bool> chocan(traslados.size());
    for (size_t i = 0; i < pistas.size(); ++i) {
        auto& sitios = pistas[i];
        // A track that receives no move is skipped, so overlaps that clips staying there may
        // already have don't block the edit.
        if (sitios.empty()) continue;
        for (const Clip* clip : quietos[i]) sitios.push_back({{clip->inicio, clip->fin()}});
        // Sorted by start, a place that overlaps any earlier one also overlaps the one reaching
        // furthest, so one comparison each is enough. With 0 to 10, 1 to 2 and 5 to 6, the third
        // is compared with the first, not with its neighbour.
        std::ranges::stable_sort(sitios, {}, [](const Sitio& sitio) { return sitio.tramo.desde; });
        const Sitio* mas_largo = nullptr;  // The one that reaches furthest so far.
        for (const Sitio& sitio : sitios) {
            if (mas_largo && se_solapan(mas_largo->tramo, sitio.tramo)) {
                if (sitio.traslado) chocan[*sitio.traslado] = true;
                if (mas_largo->traslado) chocan[*mas_largo->traslado] = true;
            }
            if (!mas_largo || sitio.tramo.hasta > mas_largo->tramo.hasta) mas_largo = &sitio;
        }
    }
    return chocan;
}

// Changes nothing in the project: it finds the clips, checks each move, and then checks the moves
// together against the clips that stay and against each other.
Resultado<std::vector<Traslado>> comprobar_movimientos(const Proyecto& p,
                                                       const std::vector<Movimiento>& movimientos) {
    Moviles moviles;
    moviles.reserve(movimientos.size());
    // Indexing alone creates an empty entry, which is filled when the clip is found. A clip named
    // twice shares one entry.
    for (const Movimiento& movimiento : movimientos) moviles[movimiento.clip];
    std::vector<std::vector<const Clip*>> quietos(p.pistas.size());
    for (size_t i = 0; i < p.pistas.size(); ++i) {
        quietos[i].reserve(p.pistas[i].clips.size());
        for (size_t j = 0; const Clip& clip : p.pistas[i].clips) {
            auto* posicion = base::buscar(moviles, clip.id);
            // If several clips share an id, the first one met is the one that moves, and the
            // others count as staying.
            if (posicion && !*posicion) {
                *posicion = PosicionClip{i, j};
            } else {
                quietos[i].push_back(&clip);
            }
            ++j;
        }
    }

    std::vector<Traslado> traslados;
    traslados.reserve(movimientos.size());
    for (const auto& [id, pista, inicio] : movimientos) {
        const auto origen = moviles[id];
        if (!origen) return sin_clip(id);
        const size_t destino = INTENTAR(localizar_pista(p, pista));
        INTENTAR(comprobar_misma_clase(p.pistas[origen->pista], p.pistas[destino]));
        const double duracion = p.pistas[origen->pista].clips[origen->clip].duracion;
        // The length is kept and the start held at 0 or later: a 3 s clip dragged to -1 takes 0 to
        // 3.
        const Tramo tramo{desde_cero(inicio), desde_cero(inicio) + duracion};
        if (!finitos(tramo.hasta)) return tiempo_no_finito();
        INTENTAR(comprobar_desbloqueada(p.pistas[destino]));
        traslados.push_back({*origen, destino, tramo});
    }

    const auto chocan = los_que_chocan(traslados, quietos);
    for (size_t i = 0; i < traslados.size(); ++i) {
        // Only the moves flagged by the sweep pay for the slower search that finds which clip to
        // name in the error.
        if (!chocan[i]) continue;
        const auto& [origen, destino, tramo] = traslados[i];
        for (const Clip* otro : quietos[destino]) {
            INTENTAR(comprobar_libre(tramo, *otro, p.pistas[destino]));
        }
        // Looking at earlier moves is enough, since a clashing pair is reported when its later
        // member is reached.
        for (size_t j = 0; j < i; ++j) {
            if (traslados[j].destino != destino || !se_solapan(tramo, traslados[j].tramo)) continue;
            return fallo("«{}» y «{}» se solaparían en la pista «{}»", movimientos[i].clip,
                         movimientos[j].clip, movimientos[i].pista);
        }
    }
    return traslados;
}

}  // namespace

// Every move is checked before the first clip is touched, so a failed call changes nothing. Clips
// are first taken out of their old places, then the leftovers are erased and the arrivals added
// track by track, which lets two clips swap places in one call.
Resultado<> mover_clips(Proyecto& p, const std::vector<Movimiento>& movimientos) {
    const auto traslados = INTENTAR(comprobar_movimientos(p, movimientos));

    // Backwards, so that the last move of a clip named twice is the one that counts.
    std::vector<std::vector<bool>> salen;
    for (const Pista& pista : p.pistas) salen.emplace_back(pista.clips.size());
    // Room is made first: a clip is costly to move, and thousands of them may be moving.
    std::vector<size_t> cuantos(p.pistas.size());
    for (const Traslado& traslado : traslados) ++cuantos[traslado.destino];
    std::vector<std::vector<Clip>> llegan(p.pistas.size());
    for (size_t i = 0; i < p.pistas.size(); ++i) llegan[i].reserve(cuantos[i]);
    for (auto traslado = traslados.rbegin(); traslado != traslados.rend(); ++traslado) {
        const auto [pista, indice] = traslado->origen;
        if (salen[pista][indice]) continue;
        salen[pista][indice] = true;
        Clip& clip = p.pistas[pista].clips[indice];
        clip.inicio = traslado->tramo.desde;
        llegan[traslado->destino].push_back(std::move(clip));
    }
    for (size_t i = 0; i < p.pistas.size(); ++i) {
        auto& clips = p.pistas[i].clips;
        // The emptied clip is still in the list, so its place in the array gives its original
        // index, the one used in `salen`.
        std::erase_if(clips,
                      [&](const Clip& clip) -> bool { return salen[i][&clip - clips.data()]; });
        clips.reserve(clips.size() + llegan[i].size());
        // The arrivals were gathered backwards, so they are reversed again to follow the order of
        // the moves.
        std::move(llegan[i].rbegin(), llegan[i].rend(), std::back_inserter(clips));
        p.pistas[i].ordenar_clips();
    }
    return {};
}

}  // namespace edicion
}  // namespace tovel::proyecto
