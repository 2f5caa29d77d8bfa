/*
 * Carries out a pending edit on a project, or tells which stretches of track it would cover
 * without changing anything. Both paths use std::visit to pick an overload for the alternative
 * held, so a new kind of Operacion needs its own `aplicar` and a label, and also its own `tramos`
 * unless the generic one for edits of a single clip fits. The work itself is left to the functions
 * of `edicion` and to poner_medio, and their failures are passed up at once.
 */
#include "linea/operacion.hpp"

#include <unordered_map>
#include <unordered_set>

#include "base/utiles.hpp"
#include "i18n/i18n.hpp"

namespace tovel::linea {

namespace edicion = proyecto::edicion;
using proyecto::Clip;
using proyecto::Ids;
using proyecto::Medio;
using proyecto::Pista;
using proyecto::Proyecto;
using proyecto::Transicion;

namespace {

// The return type is left to fallo because the result has to convert both to Resultado<Ids> and to
// Resultado<const Clip*>.
auto bloqueada(const Pista& pista) {
    return fallo(i18n::t("linea-error-pista-bloqueada", {{"pista", pista.id}}));
}

// A file joins the project's media here, before the edit that needs it is tried. If that edit then
// fails, the medium has been added all the same.
std::string id_de_fuente(Proyecto& p, const Fuente& fuente) {
    const Medio* archivo = std::get_if<Medio>(&fuente);
    return archivo ? p.anadir_medio(*archivo) : std::get<std::string>(fuente);
}

Resultado<Ids> aplicar(Proyecto& p, const MoverClips& op) {
    Ids movidos;
    for (const auto& movimiento : op.movimientos) movidos.push_back(movimiento.clip);
    // The project only looks at where they go; a locked track must not lose a clip either.
    std::optional<std::unordered_set<std::string_view>> salen;
    for (const Pista& pista : p.pistas) {
        if (!pista.bloqueada || pista.clips.empty()) continue;
        // Built at most once, and only when a locked track with clips turns up. It holds views of
        // the strings in `movidos`, which must not change while the set is in use.
        if (!salen) salen.emplace(movidos.begin(), movidos.end());
        const auto sale = [&](const Clip& clip) { return salen->contains(clip.id); };
        if (std::ranges::any_of(pista.clips, sale)) return bloqueada(pista);
    }
    // Reached only when every locked track has been checked, so a refusal for that reason moves
    // nothing.
    INTENTAR(edicion::mover_clips(p, op.movimientos));
    return movidos;
}

Resultado<Ids> aplicar(Proyecto& p, const RecortarClip& op) {
    // The trim reaches the clip's group too, but only the clip that was asked for is reported.
    INTENTAR(op.borde == edicion::Borde::Inicio
                 ? edicion::recortar_inicio_con_grupo(p, op.clip, op.t)
                 : edicion::recortar_fin_con_grupo(p, op.clip, op.t));
    return Ids{op.clip};
}

Resultado<Ids> aplicar(Proyecto& p, const CambiarDuracionTransicion& op) {
    // `actual` refers into the project. Its type is copied into the new Transicion before
    // poner_transicion runs, so only the duration changes.
    const auto& actual = INTENTAR(clip_editable(p, op.clip))->transicion;
    if (!actual) return fallo(i18n::t("linea-error-sin-transicion", {{"clip", op.clip}}));
    INTENTAR(edicion::poner_transicion(p, op.clip, Transicion{actual->tipo, op.duracion}));
    return Ids{};
}

Resultado<Ids> aplicar(Proyecto& p, const CambiarFundido& op) {
    // Only the fade being dragged is filled in; the other field keeps its default.
    edicion::CambiosAudio cambios;
    (op.es_entrada ? cambios.fade_in : cambios.fade_out) = op.duracion;
    INTENTAR(edicion::cambiar_audio(p, op.clip, cambios));
    return Ids{};
}

Resultado<Ids> aplicar(Proyecto& p, const AnadirMedio& op) {
    // The argument is evaluated before the call, so a file is already among the project's media
    // when poner_medio looks up its id.
    std::string clip = INTENTAR(poner_medio(p, id_de_fuente(p, op.fuente), op.donde));
    return Ids{std::move(clip)};
}

Resultado<Ids> aplicar(Proyecto& p, const ReemplazarMedio& op) {
    INTENTAR(edicion::reemplazar_medio(p, op.clip, id_de_fuente(p, op.fuente)));
    return Ids{op.clip};
}

using Tramos = std::vector<TramoDePista>;

Tramos tramos(const Proyecto& p, const MoverClips& op) {
    std::unordered_map<std::string_view, const edicion::Movimiento*> destinos;
    // The keys are views of the ids in `op`. If a clip is listed twice, the last movement wins.
    for (const auto& movimiento : op.movimientos) destinos[movimiento.clip] = &movimiento;
    Tramos cajas;
    // Going through the project's clips gives each length and skips ids that it does not have. A
    // clip 4 long that moves to 10 covers 10 to 14. The stretches come out in track order, not in
    // that of the movements.
    for (const Pista& pista : p.pistas) {
        for (const Clip& clip : pista.clips) {
            if (const auto* a = base::buscar(destinos, clip.id))
                cajas.push_back({(*a)->pista, (*a)->inicio, (*a)->inicio + clip.duracion});
        }
    }
    return cajas;
}

Tramos tramos(const Proyecto& p, const AnadirMedio& op) {
    const Medio* medio = medio_de_fuente(p, op.fuente);
    const double inicio = op.donde.inicio.value_or(0);
    // An id that the project lacks is measured as a default Medio, so there is still a stretch to
    // show.
    return {{op.donde.pista, inicio,
             inicio + largo_de_medio(medio ? *medio : Medio{}, op.donde.trozo)}};
}

// Serves the operations that have a `clip` member; the plain overloads above win for the other
// two. A clip from 2 to 8 gives 2 to 6 when its end is trimmed to 6, 2 to 3.5 when its transition
// is to last 1.5, and its whole span for a fade or a replacement.
template <class SobreUnClip>
Tramos tramos(const Proyecto& p, const SobreUnClip& op) {
    const Clip* clip = p.clip(op.clip);
    if (!clip) return {};
    TramoDePista tramo{p.pista_de(op.clip)->id, clip->inicio, clip->fin()};
    if constexpr (std::same_as<SobreUnClip, RecortarClip>) {
        (op.borde == edicion::Borde::Inicio ? tramo.desde : tramo.hasta) = op.t;
    } else if constexpr (std::same_as<SobreUnClip, CambiarDuracionTransicion>) {
        tramo.hasta = clip->inicio + op.duracion;
    }
    return {tramo};
}

}  // namespace

Resultado<const Clip*> clip_editable(const Proyecto& proyecto, std::string_view id) {
    const auto posicion = proyecto.posicion_clip(id);
    if (!posicion) return fallo(i18n::t("linea-error-no-hay-clip", {{"clip", id}}));
    const Pista& pista = proyecto.pistas[posicion->pista];
    if (pista.bloqueada) return bloqueada(pista);
    // Points into the project's own list, so it holds only until the tracks or their clips change.
    return &pista.clips[posicion->clip];
}

// For a file the pointer leads into `fuente` itself, not into the project, so `fuente` must
// outlive it and must not be moved from while it is in use.
const Medio* medio_de_fuente(const Proyecto& proyecto, const Fuente& fuente) {
    const auto* id = std::get_if<std::string>(&fuente);
    return id ? proyecto.medio(*id) : &std::get<Medio>(fuente);
}

std::string_view etiqueta_de_operacion(const Operacion& operacion) {
    return std::visit(
        base::Casos{[](const MoverClips& op) {
                        return op.movimientos.size() < 2 ? "linea-op-mover-clip"
                                                         : "linea-op-mover-clips";
                    },
                    [](const RecortarClip&) { return "linea-op-recortar-clip"; },
                    [](const CambiarDuracionTransicion&) { return "linea-op-duracion-transicion"; },
                    [](const CambiarFundido&) { return "linea-op-fundido"; },
                    [](const AnadirMedio&) { return "linea-op-anadir-clip"; },
                    [](const ReemplazarMedio&) { return "linea-op-reemplazar-clip"; }},
        operacion);
}

Resultado<Ids> aplicar_operacion(Proyecto& proyecto, const Operacion& operacion) {
    return std::visit([&](const auto& op) { return aplicar(proyecto, op); }, operacion);
}

Tramos tramos_de_operacion(const Proyecto& proyecto, const Operacion& operacion) {
    return std::visit([&](const auto& op) { return tramos(proyecto, op); }, operacion);
}

}  // namespace tovel::linea
