/*
 * Gathers a run of placement changes into a single edit of the project. `iniciar_gesto` notes the
 * starting placement of the clip and its companions and sets up a draft; `cambiar` moves them in
 * that draft; `aplicar_transformacion` drops the draft and writes the differences to the project.
 * At most one gesture is open, and its first clip is the one being handled, which the others
 * follow.
 */
#include "app/nucleo/gestos.hpp"

#include <ranges>

#include "i18n/i18n.hpp"
#include "proyecto/edicion.hpp"

namespace tovel::app {
namespace {

const char* clave_de(TipoGesto tipo) {
    switch (tipo) {
        case TipoGesto::Escalar: return "editor-op-escalar-lienzo";
        case TipoGesto::Recortar: return "editor-op-recortar-lienzo";
        case TipoGesto::Inspector: return "editor-op-inspector";
        default: return "editor-op-mover-lienzo";
    }
}

}  // namespace

// Only a locked track is reported; a closed session or a clip on no track gives false without a
// message.
bool comprobar_editable(const Sesion& sesion, Mensajes& mensajes, std::string_view clip) {
    const proyecto::Pista* pista = sesion.abierta() ? sesion.proyecto().pista_de(clip) : nullptr;
    if (pista && pista->bloqueada)
        mensajes.error(i18n::t("editor-lienzo-bloqueada", {{"pista", pista->id}}));
    return pista && !pista->bloqueada;
}

Gestos::Gestos(Sesion& sesion, Mensajes& mensajes) : sesion_(sesion), mensajes_(mensajes) {
    // An open gesture is written when the session asks for pending work, but thrown away on a
    // reload, as its starting values belong to the project before it.
    sesion.confirmar_pendientes.conectar([this] { aplicar_transformacion(); });
    sesion.al_recargar.conectar([this] { abandonar(); });
}

bool Gestos::iniciar_gesto(const std::string& clip, TipoGesto tipo) {
    // The earlier gesture is committed first, even if the new one is then refused.
    aplicar_transformacion();
    if (!comprobar_editable(sesion_, mensajes_, clip)) return false;
    const proyecto::Proyecto& proyecto = sesion_.proyecto();
    gesto_ = GestoTransform{tipo, {}};
    for (const std::string& id : con_acompanantes(proyecto, sesion_.seleccion, clip, se_ve)) {
        const Colocacion colocacion = Colocacion::de(*proyecto.clip(id));
        gesto_->clips.push_back({id, colocacion, colocacion});
    }
    sesion_.poner_borrador(Borrador::Lienzo, proyecto);
    return true;
}

void Gestos::cambiar(const Cambio& cambio) {
    if (!gesto_) return;
    Colocado& principal = gesto_->clips.front();
    const Colocacion antes = principal.actual;
    cambio(principal.actual);
    principal.actual = principal.actual.valida();
    // Compared after `valida`: pushing a scale of 100 to 150 brings it back to 100, so nothing has
    // changed and the draft stays as it is.
    if (principal.actual == antes) return;
    for (Colocado& otro : gesto_->clips | std::views::drop(1)) {
        // Followers are worked out from the starting placements, not from the last step, so steps
        // do not add up: with the leader dragged from 0 to 5 and then to 8, a follower ends 8
        // further on, not 13.
        otro.actual = propagar_colocacion(principal.inicial, principal.actual, otro.inicial);
    }
    for (const Colocado& colocado : gesto_->clips) {
        if (proyecto::Clip* clip = sesion_.clip_de_borrador(Borrador::Lienzo, colocado.id)) {
            clip->transform = colocado.actual.transform;
            clip->opacidad = colocado.actual.opacidad;
        }
    }
}

void Gestos::cambiar(const std::string& clip, TipoGesto tipo_de_gesto, const Cambio& cambio) {
    // A gesture already open on this clip and of this kind goes on; any other is committed by
    // `iniciar_gesto` before the new one starts.
    if ((abierto_en(clip) && tipo() == tipo_de_gesto) || iniciar_gesto(clip, tipo_de_gesto))
        cambiar(cambio);
}

void Gestos::aplicar_transformacion() {
    if (!gesto_) return;
    // The gesture is moved out and closed before the edit, so a call back into this method while
    // `editar` runs finds nothing left to commit.
    GestoTransform gesto = std::move(*gesto_);
    abandonar();
    // Clips that ended where they began are left out, and if none remains no edit is made at all.
    std::erase_if(gesto.clips, [](const Colocado& clip) { return clip.actual == clip.inicial; });
    if (gesto.clips.empty()) return;
    sesion_.editar(i18n::t(clave_de(gesto.tipo)), [&](proyecto::Proyecto& proyecto) -> Resultado<> {
        for (const auto& [id, inicial, actual] : gesto.clips) {
            const proyecto::Clip* clip = proyecto.clip(id);
            // Only the values that the gesture changed are laid over the clip as the project has
            // it now, so the rest of its placement is kept.
            const Colocacion nueva =
                clip ? copiar_cambios(inicial, actual, Colocacion::de(*clip)) : actual;
            INTENTAR(proyecto::edicion::cambiar_transform(proyecto, id, nueva.transform,
                                                          nueva.opacidad));
        }
        return {};
    });
}

void Gestos::abandonar() {
    gesto_.reset();
    sesion_.poner_borrador(Borrador::Lienzo, {});
}

void Gestos::aplicar(const std::string& clip, Alcance alcance, const Cambio& cambio) {
    if (!iniciar_gesto(clip, TipoGesto::Inspector)) return;
    if (alcance == Alcance::Siguiendo) {
        cambiar(cambio);
    } else {
        // Here the change is made to each clip from its own values instead of following the first.
        // The draft is not updated, because the commit below reads the gesture itself.
        for (Colocado& colocado : gesto_->clips) {
            cambio(colocado.actual);
            colocado.actual = colocado.actual.valida();
        }
    }
    aplicar_transformacion();
}

void Gestos::poner_bucle(const std::string& clip, bool repetir) {
    // A pending gesture is written first, as an edit of its own, so the two reach the project in
    // the order they were made.
    aplicar_transformacion();
    sesion_.editar(i18n::t("editor-op-bucle"), [&](proyecto::Proyecto& proyecto) {
        return proyecto::edicion::poner_bucle(proyecto, clip, repetir);
    });
}

}  // namespace tovel::app
