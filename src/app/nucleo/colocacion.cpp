/*
 * Works out clip placements and which clips an edit touches, without changing the project.
 * `propagar_colocacion` builds on `copiar_cambios` and ends in `valida`, so a follower stays
 * within the limits too. `se_ve` and `se_oye` have the signature that `con_acompanantes` takes as
 * its filter.
 */
#include "app/nucleo/colocacion.hpp"

#include <algorithm>
#include <cmath>

namespace tovel::app {

using proyecto::Recorte;
using proyecto::Transform;

Colocacion Colocacion::valida() const {
    // NaN and infinities become the neutral value, since `std::clamp` would let NaN through. With
    // the scale's limits, 250 becomes 100, while NaN or infinity becomes 1.
    const auto acotar = [](float& valor, float minimo, float maximo, float neutro) {
        valor = std::isfinite(valor) ? std::clamp(valor, minimo, maximo) : neutro;
    };
    Colocacion nueva = *this;
    acotar(nueva.transform.escala, .01F, 100, 1);
    acotar(nueva.transform.desenfoque, 0, Transform::desenfoque_maximo, 0);
    acotar(nueva.opacidad, 0, 1, 1);
    nueva.transform.recorte = transform.recorte.normalizar();
    return nueva;
}

Colocacion copiar_cambios(const Colocacion& antes, const Colocacion& despues, Colocacion otra) {
    // Takes each listed field from `nuevo` only if it differs from `viejo`, and otherwise leaves
    // `destino` alone. The comparison is exact, with no tolerance for rounding.
    const auto copiar = [](const auto& viejo, const auto& nuevo, auto& destino, auto... campos) {
        ((destino.*campos = viejo.*campos == nuevo.*campos ? destino.*campos : nuevo.*campos), ...);
    };
    copiar(antes, despues, otra, &Colocacion::opacidad);
    copiar(antes.transform, despues.transform, otra.transform, &Transform::x, &Transform::y,
           &Transform::escala, &Transform::rotacion, &Transform::desenfoque, &Transform::ajuste);
    copiar(antes.transform.recorte, despues.transform.recorte, otra.transform.recorte,
           &Recorte::izquierda, &Recorte::arriba, &Recorte::derecha, &Recorte::abajo);
    return otra;
}

Colocacion propagar_colocacion(const Colocacion& antes, const Colocacion& despues,
                               const Colocacion& otra) {
    const Transform& viejo = antes.transform;
    const Transform& nuevo = despues.transform;
    // Gives the values that are copied as they are, such as opacity and crop; position, rotation
    // and scale are then overwritten with relative ones. If the leader's x goes from 10 to 30, a
    // follower at 100 goes to 120.
    Colocacion sigue = copiar_cambios(antes, despues, otra);
    for (float Transform::*campo : {&Transform::x, &Transform::y, &Transform::rotacion}) {
        sigue.transform.*campo = otra.transform.*campo + (nuevo.*campo - viejo.*campo);
    }
    // A leader that goes from 1 to 2 takes a follower from .5 to 1. An old scale of 0 gives no
    // ratio, so the follower keeps its own.
    sigue.transform.escala =
        otra.transform.escala * (viejo.escala > 0 ? nuevo.escala / viejo.escala : 1);
    return sigue.valida();
}

bool se_ve(const proyecto::Proyecto& proyecto, std::string_view clip) {
    const proyecto::Pista* pista = proyecto.pista_de(clip);
    if (!pista || pista->es_audio()) return false;
    const proyecto::Medio* medio = proyecto.medio_de(*proyecto.clip(clip));
    // A clip with no medium still counts as visible; in `se_oye` it counts as silent.
    return !medio || medio->tipo != proyecto::TipoMedio::Audio;
}

bool se_oye(const proyecto::Proyecto& proyecto, std::string_view id) {
    const proyecto::Clip* clip = proyecto.clip(id);
    const proyecto::Medio* medio = clip ? proyecto.medio_de(*clip) : nullptr;
    return medio && medio->suena();
}

proyecto::Ids con_acompanantes(const proyecto::Proyecto& proyecto, proyecto::Ids seleccion,
                               const std::string& clip,
                               bool (*admite)(const proyecto::Proyecto&, std::string_view)) {
    // Taking the clip out and putting it in front leaves it there just once, even if it was
    // already selected.
    std::erase(seleccion, clip);
    seleccion.insert(seleccion.begin(), clip);
    proyecto::Ids ids = proyecto.ampliar_con_grupos(seleccion);
    std::erase_if(ids, [&](const std::string& id) {
        // `admite` runs before the lock test: `se_ve` turns down an id with no track, which
        // `pista_de` could not be dereferenced for. The clip itself is put back in front
        // unfiltered, so callers check it themselves.
        return id == clip || !admite(proyecto, id) || proyecto.pista_de(id)->bloqueada;
    });
    ids.insert(ids.begin(), clip);
    return ids;
}

}  // namespace tovel::app
