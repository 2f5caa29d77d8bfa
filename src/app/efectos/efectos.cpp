/*
 * Decides which clip's transition is being edited and keeps the panel's choices in step with the
 * timeline. `seguir_seleccion` compares the session with what it saw last and reacts to changes
 * alone, so a list or length the person picks stays until the selection or the target's transition
 * changes. The edits find their clip through `destino`, and those that set a transition clear
 * `ultimo_destino_` so that the next call reads the result back.
 */
#include "app/efectos/efectos.hpp"

#include <cmath>

#include "app/linea/catalogo.hpp"
#include "catalogo/transicion.hpp"
#include "i18n/i18n.hpp"
#include "linea/operacion.hpp"

namespace tovel::app {

Efectos::Efectos(Sesion& sesion, Mensajes& mensajes, Peticiones& peticiones)
    : sesion_(sesion), mensajes_(mensajes) {
    peticiones.plantilla_insertada.conectar([this] { ver_plantillas = true; });
}

void Efectos::seguir_seleccion() {
    const proyecto::Ids& seleccion = sesion_.seleccion;
    // `std::exchange` stores the new selection and yields the old one, so this runs once per
    // change.
    if (std::exchange(ultima_seleccion_, seleccion) != seleccion && seleccion.size() == 1) {
        const proyecto::Clip* clip = sesion_.proyecto().clip(seleccion.front());
        if (clip && clip->contenido.plantilla()) ver_plantillas = true;
    }
    const auto& bloque = sesion_.transicion_elegida;
    // Comes after the selection test, so a newly chosen transition block wins when both change
    // together.
    if (std::exchange(ultimo_bloque_, bloque) != bloque && bloque) ver_plantillas = false;

    const proyecto::Clip* clip = destino();
    const Visto visto = clip ? Visto{clip->id, clip->transicion} : Visto{};
    // The transition is part of the comparison, so an undo on the same clip also refreshes the
    // fields. A target without one leaves the proposed length as it was.
    if (std::exchange(ultimo_destino_, visto) != visto && visto.transicion) {
        duracion = visto.transicion->duracion;
        elegida = visto.transicion->tipo;
    }
}

const proyecto::Clip* Efectos::bloque_elegido() const {
    const auto& id = sesion_.transicion_elegida;
    const proyecto::Clip* clip = id ? sesion_.proyecto().clip(*id) : nullptr;
    // The chosen id can outlast its clip or its transition, for instance after an undo; then no
    // block counts as chosen.
    return clip && clip->transicion ? clip : nullptr;
}

const proyecto::Clip* Efectos::destino() const {
    // A chosen block wins over the selection. Otherwise the target is the one selected clip,
    // unless its track is audio.
    if (const proyecto::Clip* bloque = bloque_elegido()) return bloque;
    if (sesion_.seleccion.size() != 1) return nullptr;
    const std::string& id = sesion_.seleccion.front();
    const proyecto::Pista* pista = sesion_.proyecto().pista_de(id);
    return pista && !pista->es_audio() ? sesion_.proyecto().clip(id) : nullptr;
}

std::string Efectos::titulo_del_destino() const {
    const proyecto::Proyecto& proyecto = sesion_.proyecto();
    const proyecto::Clip& clip = *destino();
    const std::string nombre = linea::nombre_de_clip(proyecto, clip);
    if (!bloque_elegido()) return i18n::t("catalogo-transicion-de", {{"clip", nombre}});
    if (const auto [pista, lugar] = *proyecto.posicion_clip(clip.id); lugar > 0) {
        const proyecto::Clip& anterior = proyecto.pistas[pista].clips[lugar - 1];
        // Clips within a millisecond count as touching: an end at 4.9995 and a start at 5 name
        // both clips, while a gap of .01 names just the second.
        if (std::abs(anterior.fin() - clip.inicio) <= .001) {
            return i18n::t(
                "catalogo-transicion-elegida-entre",
                {{"antes", linea::nombre_de_clip(proyecto, anterior)}, {"despues", nombre}});
        }
    }
    return i18n::t("catalogo-transicion-elegida-inicio", {{"clip", nombre}});
}

void Efectos::elegir(const catalogo::TransicionCatalogo& transicion) {
    elegida = transicion.id;
    const proyecto::Clip* clip = destino();
    if (!clip) {
        duracion = transicion.duracion;
        return;
    }
    // A stinger brings its own length: with 0.5 in the field, one of 1.2 s is applied at 1.2 and a
    // plain transition at 0.5.
    aplicar_transicion(sesion_, mensajes_, clip->id, transicion.id,
                       transicion.stinger ? transicion.duracion : duracion);
    ultimo_destino_ = {};  // So that the field shows what the clip really got.
}

void Efectos::aplicar_duracion() {
    const proyecto::Clip* clip = destino();
    if (!clip || !clip->transicion || std::abs(clip->transicion->duracion - duracion) <= 1e-6)
        return;
    aplicar_transicion(sesion_, mensajes_, clip->id, clip->transicion->tipo, duracion);
    ultimo_destino_ = {};
}

void Efectos::quitar_transicion() {
    if (!destino()) return;
    // The id is copied because `destino` points into the project that this edit changes.
    const auto quitar = [id = destino()->id](proyecto::Proyecto& p) -> Resultado<> {
        INTENTAR(linea::clip_editable(p, id));
        return proyecto::edicion::poner_transicion(p, id, std::nullopt);
    };
    if (!sesion_.editar(i18n::t("catalogo-quitar-transicion"), quitar)) return;
    // Reached only after a successful edit, so a refusal leaves the block chosen.
    sesion_.transicion_elegida.reset();
    mensajes_.informar(i18n::t("catalogo-transicion-quitada"));
}

}  // namespace tovel::app
