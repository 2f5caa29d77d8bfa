/*
 * Pairs a processed voice with the take it was made from, and has the transport play one in place
 * of the other. avanzar keeps the pair in step with the project and the selection; alternar puts
 * the substitution on or takes it off.
 */
#include "app/voz/comparacion.hpp"

#include "app/voz/proceso.hpp"

namespace tovel::app {
namespace {

std::optional<ParAB> par_de_la_seleccion(const Sesion& sesion) {
    const proyecto::Clip* clip = clip_unico(sesion);
    const auto procesada = clip ? sesion.ruta_de_clip(clip->id) : std::nullopt;
    if (!procesada || !voz::es_voz_procesada(*procesada)) return std::nullopt;
    for (const auto& [id, medio] : sesion.proyecto().medios) {
        const Ruta ruta = *sesion.ruta_de_medio(id);
        if (medio.tipo == proyecto::TipoMedio::Imagen || voz::es_voz_procesada(ruta)) continue;
        if (voz::es_salida_por_defecto(ruta, *procesada))
            return ParAB{clip->contenido.medio()->medio, id, clip->id};
    }
    return std::nullopt;
}

}  // namespace

void ComparacionAB::avanzar() {
    if (const auto& puesta = transporte_.sustitucion()) {
        const proyecto::Proyecto& proyecto = sesion_.proyecto();
        if (proyecto.medio(puesta->procesado) && proyecto.medio(puesta->original)) return;
        transporte_.sustituir({});
    }
    const std::pair ahora(sesion_.revision(), sesion_.seleccion);
    // The search goes through the project's media, so it runs only when the revision or the
    // selection differs from the last one searched.
    if (std::exchange(buscado_, ahora) != ahora) par_ = par_de_la_seleccion(sesion_);
}

void ComparacionAB::alternar() {
    if (suena_original() || !par_) return transporte_.sustituir({});
    transporte_.sustituir(Transporte::Sustitucion{par_->procesado, par_->original});
}

}  // namespace tovel::app
