/*
 * Works out where a dragged medium, transition or template would land, from the pointer and the
 * layout, without changing the project. A medium yields a proposal that already holds the
 * operation to apply, while the other two yield a description of the spot. Only the medium's time
 * goes through the Iman; a transition looks for a clip's start near the pointer instead, and a
 * template takes the pointer's time as it is.
 */
#include "linea/soltar.hpp"

#include "catalogo/catalogo.hpp"
#include "catalogo/plantillas/insertar.hpp"
#include "linea/indice.hpp"

namespace tovel::linea {

using proyecto::Clip;
using proyecto::Medio;
using proyecto::Pista;
using proyecto::Proyecto;

namespace {

constexpr float alcance_del_corte = 28;

std::string id_de_fila(const DisposicionLinea& d, Punto puntero) {
    const FilaPista* fila = d.fila_a_la_altura(puntero.y);
    return fila ? fila->pista : "";
}

}  // namespace

std::optional<Propuesta> destino_de_medio(const Proyecto& p, const DisposicionLinea& d,
                                          Punto puntero, Fuente fuente,
                                          const std::optional<TrozoMedio>& trozo, bool reemplazar,
                                          const Iman& iman) {
    if (const auto blanco = reemplazar ? clip_bajo_puntero(p, d, puntero) : std::nullopt)
        return Propuesta{ReemplazarMedio{std::move(fuente), blanco->clip->id}};
    const Medio* medio = medio_de_fuente(p, fuente);
    const Pista* pista = medio ? pista_para(p, medio->tipo, id_de_fila(d, puntero)) : nullptr;
    if (!pista) return std::nullopt;
    // `medio` may point into `fuente`, so the length has to be taken here, before `fuente` is
    // moved into the proposal.
    const auto [t, punto] =
        iman.ajustar(p, std::max(0.0, d.tiempo_de_x(puntero.x)), largo_de_medio(*medio, trozo));
    // Clamped again, since the adjusted time need not respect the limit put on the pointer's.
    return Propuesta{AnadirMedio{std::move(fuente), {pista->id, std::max(0.0, t), trozo}}, punto};
}

DestinoTransicion destino_de_transicion(const Proyecto& p, const DisposicionLinea& d, Punto puntero,
                                        const ArrastreTransicion& carga,
                                        const catalogo::CatalogoLocal* catalogo) {
    const auto* ficha = catalogo ? catalogo->buscar_transicion(carga.id) : nullptr;
    // A stinger's length comes from its catalogue entry. Other transitions, and those without an
    // entry, keep the length carried by the drag.
    DestinoTransicion destino{carga.id, ficha && ficha->stinger ? ficha->duracion : carga.duracion};
    const Pista* pista = pista_bajo_puntero(p, d, puntero);
    // These cases return with no clip set. Leaving on an empty track also keeps min_element from
    // giving an end that is dereferenced below.
    if (!pista || pista->es_audio() || pista->clips.empty()) return destino;

    // Time order is what makes elegido[-1] the clip before.
    const auto clips = en_orden(*pista);
    const auto distancia = [&](const Clip* c) {
        return std::abs(d.x_de_tiempo(c->inicio) - puntero.x);
    };
    auto elegido = std::ranges::min_element(clips, {}, distancia);
    destino.en_el_corte = distancia(*elegido) <= alcance_del_corte;
    // With clips at 0 to 4 and 4 to 9, a pointer near 4 picks the second as a cut. At 6, with no
    // start in reach, it is still the second, but en_el_corte is false.
    if (!destino.en_el_corte) {
        const double t = d.tiempo_de_x(puntero.x);
        elegido = std::ranges::find_if(
            clips, [&](const Clip* c) { return c->inicio <= t && t <= c->fin(); });
        if (elegido == clips.end()) return destino;
    }
    destino.clip = (*elegido)->id;
    // The test for the first clip must come before elegido[-1]. The margin absorbs rounding in
    // clips that touch.
    if (elegido != clips.begin() && std::abs(elegido[-1]->fin() - (*elegido)->inicio) < 0.001)
        destino.anterior = elegido[-1]->id;
    return destino;
}

DestinoPlantilla destino_de_plantilla(const Proyecto& p, const DisposicionLinea& d, Punto puntero,
                                      const catalogo::Plantilla& plantilla) {
    const double t = std::max(0.0, d.tiempo_de_x(puntero.x));
    // The result keeps the template's address, so the template must outlive it.
    return {&plantilla, t,
            catalogo::pista_libre(p, t, t + plantilla.duracion, id_de_fila(d, puntero))};
}

}  // namespace tovel::linea
