/*
 * Carries out the timeline's edits on the project that the document lends. Each edit is a function
 * handed to `paso`, which runs it through `editar` as one undo step and leaves the outcome in
 * `noticias`. The checks sit inside that function, because the project it receives may be newer
 * than the one on screen, and a failed check abandons the whole step. The selection is changed
 * only after a step has succeeded, so a refused edit leaves it as it was.
 */
#include "linea/ediciones.hpp"

#include "base/numeros.hpp"
#include "base/utiles.hpp"
#include "catalogo/catalogo.hpp"
#include "i18n/i18n.hpp"

namespace tovel::linea {

namespace edicion = proyecto::edicion;
using proyecto::Clip;
using proyecto::Ids;
using proyecto::Marcador;
using proyecto::Pista;
using proyecto::Proyecto;
using proyecto::TipoPista;
using proyecto::tolerancia;
using proyecto::Transicion;

namespace {

/// Whether a cut at `t` leaves two pieces that the project accepts.
bool cruza(const Clip& clip, double t) {
    // The distance from `t` to the nearer end, which is negative outside the clip. In a clip from
    // 2 to 5, a cut at 3 leaves 1 and 2 and passes, while a cut at 5 leaves 0 and does not.
    return std::min(t - clip.inicio, clip.fin() - t) > tolerancia;
}

/// Fails when cutting the clip's group at `t` would cut a clip of a locked track.
Resultado<> comprobar_grupo(const Proyecto& p, const Clip& clip, double t) {
    for (const Pista& pista : p.pistas) {
        if (!clip.grupo || !pista.bloqueada) continue;
        for (const Clip& otro : pista.clips) {
            // A locked clip of the group that `t` does not cross is no obstacle, since the cut
            // would not touch it.
            if (otro.grupo == clip.grupo && cruza(otro, t)) INTENTAR(clip_editable(p, otro.id));
        }
    }
    return {};
}

Resultado<> dividir(Proyecto& p, const std::string& id, double t, bool con_grupo) {
    const Clip* clip = INTENTAR(clip_editable(p, id));
    if (con_grupo) {
        // Comes before the cut, while `clip` still points at the uncut clip.
        INTENTAR(comprobar_grupo(p, *clip, t));
        INTENTAR(edicion::dividir_con_grupo(p, id, t));
    } else {
        INTENTAR(edicion::dividir_clip(p, id, t));
    }
    return {};
}

// Selected clips win as soon as `t` crosses one of them. They are taken even when locked, so that
// the cut then fails with a reason, whereas without a selection locked clips, and groups that a
// lock holds back, are passed over in silence.
Ids clips_bajo_cursor(const Proyecto& p, const Ids& seleccion, double t) {
    Ids elegidos, libres;
    for (const Pista& pista : p.pistas) {
        for (const Clip& clip : pista.clips) {
            if (!cruza(clip, t)) continue;
            if (base::contiene(seleccion, clip.id)) elegidos.push_back(clip.id);
            if (!pista.bloqueada && comprobar_grupo(p, clip, t)) libres.push_back(clip.id);
        }
    }
    return elegidos.empty() ? libres : elegidos;
}

// Reads "mk12" as 12. An id with no number after the prefix counts as 0, the lowest.
uint64_t numero_de(const Marcador& marcador) {
    std::string_view id = marcador.id;
    while (id.starts_with("mk")) id.remove_prefix(2);
    return base::leer_entero<uint64_t>(id).value_or(0);
}

}  // namespace

// True means that the step was accepted, not that it changed something. A change that leaves the
// project equal to its copy, such as locking a locked track, succeeds without a notice.
bool Ediciones::paso(std::string_view clave, const Cambio& cambio) {
    const std::string etiqueta = i18n::t(clave);
    bool cambiado = false;
    const auto hecho = documento_.editar(etiqueta, [&](Proyecto& p) -> Resultado<> {
        const Proyecto antes = p;
        INTENTAR(cambio(p));
        // Reached only when the change succeeded, since `INTENTAR` leaves the function on failure.
        cambiado = p != antes;
        return {};
    });
    if (!hecho) noticias.error = hecho.error();
    if (hecho && cambiado) noticias.aviso = etiqueta;
    return hecho.has_value();
}

void Ediciones::ejecutar(const Operacion& operacion) {
    Ids tocados;
    const bool hecho = paso(etiqueta_de_operacion(operacion), [&](Proyecto& p) -> Resultado<> {
        tocados = INTENTAR(aplicar_operacion(p, operacion));
        return {};
    });
    const bool con_medio = std::holds_alternative<AnadirMedio>(operacion) ||
                           std::holds_alternative<ReemplazarMedio>(operacion);
    // The ids are collected inside the step but become the selection only once it has been
    // accepted, so the selection cannot name clips of an abandoned edit.
    if (hecho && con_medio) documento_.seleccion = std::move(tocados);
}

void Ediciones::dividir_clip(std::string clip, double t, bool con_grupo) {
    paso("linea-op-dividir", [&](Proyecto& p) { return dividir(p, clip, t, con_grupo); });
}

void Ediciones::dividir_en_cursor(double t) {
    paso("linea-op-dividir", [&](Proyecto& p) -> Resultado<> {
        const Ids clips = clips_bajo_cursor(p, documento_.seleccion, t);
        // Fails instead of doing nothing, so the person gets a reason.
        if (clips.empty()) return fallo(i18n::t("linea-error-nada-bajo-cursor"));
        for (const std::string& id : clips) {
            // It may have been cut already, with its group.
            if (cruza(*p.clip(id), t)) INTENTAR(dividir(p, id, t, true));
        }
        return {};
    });
}

void Ediciones::quitar_seleccion(bool cerrar) {
    const auto quitar = [&](Proyecto& p) -> Resultado<> {
        // Whole groups go, even if only one of their clips is selected. A member that may not be
        // edited makes the step fail, and those removed before it come back.
        const Ids ids = p.ampliar_con_grupos(documento_.seleccion);
        if (ids.empty()) return fallo(i18n::t("linea-error-sin-seleccion"));
        for (const std::string& id : ids) {
            INTENTAR(clip_editable(p, id));
            INTENTAR(edicion::quitar_clip(p, id, cerrar));
        }
        return {};
    };
    if (paso(cerrar ? "linea-op-quitar-cerrar" : "linea-op-quitar", quitar))
        documento_.seleccion.clear();
}

void Ediciones::agrupar_seleccion() {
    Ids ids;
    std::string grupo;
    const auto agrupar = [&](Proyecto& p) -> Resultado<> {
        ids = p.ampliar_con_grupos(documento_.seleccion);
        // Counted after the groups are filled in, so a single selected clip that already belongs
        // to a group of two is enough.
        if (ids.size() < 2) return fallo(i18n::t("linea-error-agrupar-pocos"));
        grupo = INTENTAR(edicion::agrupar(p, ids));
        return {};
    };
    if (!paso("linea-op-agrupar", agrupar)) return;
    // Replaces the plain notice that `paso` left with one that gives the group and its size. It
    // must come before `ids` is moved away.
    noticias.aviso = i18n::t("linea-agrupado", {{"grupo", grupo}, {"n", ids.size()}});
    documento_.seleccion = std::move(ids);
}

void Ediciones::desagrupar_seleccion() {
    paso("linea-op-desagrupar", [&](Proyecto& p) -> Resultado<> {
        bool alguno = false;
        for (const std::string& id : documento_.seleccion) {
            const Clip* clip = p.clip(id);
            // Clips that are gone or have no group are skipped, also one that lost its group
            // earlier in this loop. The step fails only if no selected clip had a group.
            if (!clip || !clip->grupo) continue;
            INTENTAR(edicion::desagrupar(p, id));
            alguno = true;
        }
        if (!alguno) return fallo(i18n::t("linea-error-sin-grupo"));
        return {};
    });
}

void Ediciones::poner_transicion(std::string id, std::string tipo,
                                 const catalogo::CatalogoLocal* catalogo) {
    if (!proyecto().clip(id)) return;
    const auto* ficha = catalogo ? catalogo->buscar_transicion(tipo) : nullptr;
    paso("linea-op-transicion", [&](Proyecto& p) -> Resultado<> {
        const Clip* clip = INTENTAR(clip_editable(p, id));
        double largo = ficha ? ficha->duracion : catalogo::duracion_de_transicion;
        // The present length wins over the catalogue's: a transition of 0.5 seconds stays at 0.5
        // when its type changes. A stinger brings its own.
        if (clip->transicion && !(ficha && ficha->stinger)) largo = clip->transicion->duracion;
        // The clip's length is applied last and so beats the minimum: in a clip shorter than
        // `transicion_minima`, the transition lasts as long as the clip.
        largo = std::min(clip->duracion, std::max(largo, transicion_minima));
        return edicion::poner_transicion(p, id, Transicion{tipo, largo});
    });
}

void Ediciones::quitar_transicion(std::string clip) {
    if (!proyecto().clip(clip)) return;
    paso("linea-op-quitar-transicion", [&](Proyecto& p) -> Resultado<> {
        INTENTAR(clip_editable(p, clip));
        return edicion::poner_transicion(p, clip, std::nullopt);
    });
}

void Ediciones::anadir_marcador(double t) {
    std::string id;
    const auto anadir = [&](Proyecto& p) -> Resultado<> {
        Marcador nuevo{.t = t};
        uint64_t mayor = 0;
        for (const Marcador& otro : p.marcadores) {
            // The highest number marks the newest marker, wherever it stands in the list: among
            // mk2, mk5 and mk3 the colour comes from mk5. With no markers the new one keeps its
            // default colour.
            if (numero_de(otro) < mayor) continue;
            mayor = numero_de(otro);
            nuevo.color = otro.color;
        }
        id = INTENTAR(edicion::anadir_marcador(p, std::move(nuevo)));
        return {};
    };
    if (paso("linea-op-marcador", anadir))
        noticias.aviso = i18n::t("linea-marcador-anadido", {{"id", id}});
}

void Ediciones::guardar_marcador(const Marcador& original, const Marcador& editado) {
    paso("linea-op-marcador", [&](Proyecto& p) -> Resultado<> {
        Marcador* marcador = base::buscar(p.marcadores, original.id, &Marcador::id);
        if (!marcador) return fallo("no hay un marcador «{}»", original.id);
        // Only these three fields and the duration are carried over; a different time in `editado`
        // has no effect.
        for (const auto campo : {&Marcador::nombre, &Marcador::nota, &Marcador::color}) {
            if (editado.*campo != original.*campo) marcador->*campo = editado.*campo;
        }
        if (editado.duracion != original.duracion) marcador->duracion = editado.duracion;
        // Checked after the fields are set, which is harmless because a failure discards the whole
        // step.
        return marcador->validar();
    });
}

void Ediciones::quitar_marcador(std::string id) {
    paso("linea-op-quitar-marcador", [&](Proyecto& p) { return edicion::quitar_marcador(p, id); });
}

void Ediciones::anadir_pista(TipoPista tipo) {
    paso("linea-op-agregar-pista", [&](Proyecto& p) {
        edicion::anadir_pista(p, tipo);
        return Resultado<>();
    });
}

void Ediciones::quitar_pista(std::string pista) {
    paso("linea-op-quitar-pista", [&](Proyecto& p) { return edicion::quitar_pista(p, pista); });
}

void Ediciones::quitar_pistas_vacias() {
    paso("linea-op-quitar-pistas-vacias", [&](Proyecto& p) {
        edicion::quitar_pistas_vacias(p);
        return Resultado<>();
    });
}

void Ediciones::poner_interruptor(std::string id, Interruptor cual, bool valor) {
    struct Ficha {
        bool Pista::*campo;
        const char* poner;
        const char* quitar;
    };
    // Indexed by the value of `Interruptor`, so the rows must keep the order of that enum: locked,
    // hidden, muted.
    constexpr Ficha fichas[] = {
        {&Pista::bloqueada, "linea-op-bloquear-pista", "linea-op-desbloquear-pista"},
        {&Pista::oculta, "linea-op-ocultar-pista", "linea-op-mostrar-pista"},
        {&Pista::silenciada, "linea-op-silenciar-pista", "linea-op-activar-sonido"}};
    const Ficha& ficha = fichas[std::to_underlying(cual)];
    // The step is named after what it does: clearing `silenciada` is announced as turning the
    // sound on.
    paso(valor ? ficha.poner : ficha.quitar, [&](Proyecto& p) -> Resultado<> {
        Pista* pista = p.pista(id);
        if (!pista) return fallo(i18n::t("linea-error-no-hay-pista", {{"pista", id}}));
        pista->*ficha.campo = valor;
        return {};
    });
}

}  // namespace tovel::linea
