// Groups, and the edits that take a clip's group along.

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "base/utiles.hpp"
#include "proyecto/edicion.hpp"
#include "proyecto/reglas.hpp"

namespace tovel::proyecto::edicion {

using reglas::cae_dentro;
using reglas::comprobar_misma_clase;
using reglas::finitos;
using reglas::localizar;
using reglas::localizar_pista;
using reglas::sin_clip;
using reglas::tiempo_no_finito;
using reglas::todo_o_nada;

namespace {

// The pointers come in track order and, within a track, in clip order. They lead into the tracks
// themselves, so they must be used before any clip is inserted, erased or sorted.
template <class Condicion>
std::vector<Clip*> clips_que(Proyecto& p, Condicion condicion) {
    std::vector<Clip*> clips;
    for (Pista& pista : p.pistas) {
        for (Clip& clip : pista.clips) {
            if (condicion(clip)) clips.push_back(&clip);
        }
    }
    return clips;
}

void poner_grupo(std::span<Clip* const> clips, const std::optional<std::string>& grupo) {
    for (Clip* clip : clips) clip->grupo = grupo;
}

// Trims the clip and the members of its group whose same edge lines up with it, all to the same
// time `t`. Members that end or start elsewhere keep their edge.
Resultado<> recortar_con_grupo(Proyecto& p, std::string_view id, Borde borde, double t) {
    const auto recortar = borde == Borde::Inicio ? recortar_inicio : recortar_fin;
    const Ids alineados = alineados_del_grupo(p, id, borde);
    // Fewer than two means the clip has no aligned companion or doesn't exist. A plain trim
    // handles both, and reports the missing clip itself.
    if (alineados.size() < 2) return recortar(p, id, t);
    return todo_o_nada(p, [&]() -> Resultado<> {
        for (const std::string& otro : alineados) INTENTAR(recortar(p, otro, t));
        return {};
    });
}

/// Makes a group of each side of a cut; a side with one clip is left with none.
void separar_grupo(Proyecto& p, const std::string& grupo, double t) {
    // The tolerance puts a piece on the right even if rounding left its start a hair before the
    // cut.
    const auto a_la_derecha = [&](const Clip& clip) { return clip.inicio >= t - tolerancia; };
    const auto derecha =
        clips_que(p, [&](const Clip& clip) { return clip.grupo == grupo && a_la_derecha(clip); });
    const auto izquierda =
        clips_que(p, [&](const Clip& clip) { return clip.grupo == grupo && !a_la_derecha(clip); });
    // The right side gets a new id and the left keeps the old one. If a group of two is cut
    // through only one clip and the other lies to the left, the right piece ends up ungrouped and
    // the two on the left stay together.
    poner_grupo(derecha, derecha.size() > 1 ? std::optional(p.id_nuevo("g")) : std::nullopt);
    if (izquierda.size() == 1) poner_grupo(izquierda, std::nullopt);
}

}  // namespace

// Whole groups are drawn in: naming one member of a group brings its companions into the new one.
// Returns the id of the resulting group.
Resultado<std::string> agrupar(Proyecto& p, const Ids& ids) {
    const Ids ampliados = p.ampliar_con_grupos(ids);
    // Being a set, it counts a repeated id once, so the same clip named twice isn't enough for a
    // group. The views point into `ampliados`, which has to outlive it.
    const std::unordered_set<std::string_view> miembros(ampliados.begin(), ampliados.end());
    for (const std::string& id : ids) {
        if (!miembros.contains(id)) return sin_clip(id);
    }
    if (miembros.size() < 2) return fallo("para agrupar hacen falta al menos dos clips");

    const auto clips = clips_que(p, [&](const Clip& clip) { return miembros.contains(clip.id); });
    const auto& actual = clips.front()->grupo;
    // Clips that already share one group keep it and its id is returned, so grouping again creates
    // no new id.
    if (actual && std::ranges::all_of(clips, [&](Clip* clip) { return clip->grupo == actual; })) {
        return *actual;
    }
    std::string grupo = p.id_nuevo("g");
    poner_grupo(clips, grupo);
    return grupo;
}

// The argument is tried as a clip id first and, if there is no such clip, taken as a group id.
Resultado<Ids> desagrupar(Proyecto& p, std::string_view clip_o_grupo) {
    std::string grupo(clip_o_grupo);
    if (const Clip* clip = p.clip(clip_o_grupo)) {
        if (!clip->grupo) return fallo("el clip «{}» no está en un grupo", clip_o_grupo);
        grupo = *clip->grupo;
    }
    // Collected before the group is cleared, since afterwards no clip would match it.
    Ids ids = p.clips_del_grupo(grupo);
    if (ids.empty()) return fallo("no hay un clip ni un grupo «{}»", clip_o_grupo);
    poner_grupo(clips_que(p, [&](const Clip& clip) { return clip.grupo == grupo; }), std::nullopt);
    return ids;
}

// Measures how many tracks the clip jumps among those of its class, audio or not, and moves its
// companions of that class by the same number. Those of the other class keep their track. With
// three video tracks, a jump from the first to the second takes a companion on the second to the
// third, while one on the third makes the whole plan fail.
Resultado<std::vector<Destino>> pistas_para_grupo(const Proyecto& p, std::string_view id,
                                                  std::string_view pista, const Ids& miembros) {
    const Pista& origen = p.pistas[INTENTAR(localizar(p, id)).pista];
    const Pista& destino = p.pistas[INTENTAR(localizar_pista(p, pista))];
    INTENTAR(comprobar_misma_clase(origen, destino));

    std::vector<const Pista*> clase;
    for (const Pista& otra : p.pistas) {
        if (otra.es_audio() == origen.es_audio()) clase.push_back(&otra);
    }
    const auto lugar = [&](const Pista& una) {
        // Tracks are compared by address, so a repeated track id can't confuse the count. `clase`
        // has to contain the track asked for, which holds for `destino` because of the class check
        // above.
        return std::ranges::find(clase, &una) - clase.begin();
    };
    const ptrdiff_t salto = lugar(destino) - lugar(origen);

    std::vector<Destino> destinos;
    for (const std::string& miembro : miembros) {
        const Pista* suya = &p.pistas[INTENTAR(localizar(p, miembro)).pista];
        if (suya->es_audio() == origen.es_audio()) {
            const ptrdiff_t nuevo = lugar(*suya) + salto;
            if (nuevo < 0 || nuevo >= std::ssize(clase)) {
                return fallo("el grupo no cabe: «{}» se saldría de las pistas", miembro);
            }
            suya = clase[nuevo];
        }
        destinos.push_back({miembro, suya->id});
    }
    return destinos;
}

// The clip itself is part of the result, as it differs from itself by 0. Without a group it comes
// back alone.
Ids alineados_del_grupo(const Proyecto& p, std::string_view id, Borde borde) {
    Ids ids = p.clip_con_grupo(id);
    // Must come before `tiempo(id)`, which dereferences the clip without a check.
    if (ids.empty()) return ids;
    const auto tiempo = [&](std::string_view uno) {
        const Clip& clip = *p.clip(uno);
        return borde == Borde::Inicio ? clip.inicio : clip.fin();
    };
    const double suyo = tiempo(id);
    // Edges within half a frame count as aligned: at 25 frames per second that is 0.02 s.
    const double medio_cuadro = 0.5 / p.ajustes.fps.valor();
    std::erase_if(
        ids, [&](const std::string& otro) { return std::abs(tiempo(otro) - suyo) > medio_cuadro; });
    return ids;
}

Resultado<> recortar_fin_con_grupo(Proyecto& p, std::string_view id, double fin) {
    return recortar_con_grupo(p, id, Borde::Fin, fin);
}

Resultado<> recortar_inicio_con_grupo(Proyecto& p, std::string_view id, double inicio) {
    return recortar_con_grupo(p, id, Borde::Inicio, inicio);
}

Resultado<Ids> dividir_con_grupo(Proyecto& p, std::string_view id, double t) {
    // Copied rather than referenced, because a split can move the clips in memory and the id is
    // needed after the splits.
    const auto grupo = INTENTAR(clip_mut(p, id))->grupo;
    if (!grupo) {
        std::string nuevo = INTENTAR(dividir_clip(p, id, t));
        return Ids{std::move(nuevo)};
    }
    const Ids miembros = p.clip_con_grupo(id);
    return todo_o_nada(p, [&]() -> Resultado<Ids> {
        Ids nuevos;
        for (const std::string& miembro : miembros) {
            const Clip& clip = *p.clip(miembro);
            // As long as nothing has been split, the cut is tried even if it falls outside, so
            // that a cut missing the first member returns an error instead of an empty list. After
            // that, members the cut doesn't cross are left whole.
            if (nuevos.empty() || cae_dentro({clip.inicio, clip.fin()}, t)) {
                nuevos.push_back(INTENTAR(dividir_clip(p, miembro, t)));
            }
        }
        // Has to follow all the splits, since it sorts the finished pieces into the two sides.
        separar_grupo(p, *grupo, t);
        return nuevos;
    });
}

// Works out the moves without applying them. The group travels as a block: each member gets the
// same advance, so the spacing between them is kept.
Resultado<std::vector<Movimiento>> plan_mover_con_grupo(const Proyecto& p, std::string_view id,
                                                        std::string_view pista, double inicio) {
    const Ids miembros = p.clip_con_grupo(id);
    const auto destinos = INTENTAR(pistas_para_grupo(p, id, pista, miembros));
    if (!finitos(inicio)) return tiempo_no_finito();

    std::vector<Movimiento> plan;
    // The dereference relies on `pistas_para_grupo` having failed already if there is no such
    // clip.
    double avance = inicio - p.clip(id)->inicio;
    for (const Destino& destino : destinos) {
        plan.push_back({destino.clip, destino.pista, p.clip(destino.clip)->inicio});
        // Limits a move to the left so that no member starts before 0. With clips at 2 and 5,
        // dragging the second to 1 asks for -4; the first allows only -2, so they land at 0 and 3.
        avance = std::max(avance, -plan.back().inicio);
    }
    for (Movimiento& movimiento : plan) movimiento.inicio += avance;
    return plan;
}

Resultado<Ids> mover_con_grupo(Proyecto& p, std::string_view id, std::string_view pista,
                               double inicio) {
    const auto plan = INTENTAR(plan_mover_con_grupo(p, id, pista, inicio));
    Ids ids = p.clip_con_grupo(id);
    // Passed on as one batch, so members aren't blocked by the places their companions are
    // leaving.
    INTENTAR(mover_clips(p, plan));
    return ids;
}

Resultado<std::vector<Clip>> quitar_clips(Proyecto& p, std::string_view id, bool cerrar_hueco) {
    const Ids miembros = p.clip_con_grupo(id);
    if (miembros.empty()) return sin_clip(id);
    std::vector<Clip> quitados;
    for (const std::string& miembro : miembros) {
        // The members are found again by id each time, because every removal shifts the indices of
        // the clips behind it.
        quitados.push_back(INTENTAR(quitar_clip(p, miembro, cerrar_hueco)));
    }
    return quitados;
}

}  // namespace tovel::proyecto::edicion
