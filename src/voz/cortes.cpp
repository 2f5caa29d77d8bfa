#include "voz/cortes.hpp"

#include "base/utiles.hpp"
#include "proyecto/consultas.hpp"
#include "proyecto/edicion.hpp"

namespace tovel::voz {

using proyecto::Proyecto;
using proyecto::Tramo;

proyecto::Ids clips_con_voz(const Proyecto& proyecto) {
    proyecto::Ids clips;
    for (const auto tipo : {proyecto::TipoPista::Audio, proyecto::TipoPista::Video}) {
        for (const proyecto::Pista& pista : proyecto.pistas) {
            if (pista.tipo != tipo || pista.silenciada || pista.bloqueada) continue;
            for (const proyecto::Clip& clip : pista.clips) {
                const proyecto::Medio* medio = proyecto.medio_de(clip);
                if (medio && medio->suena()) clips.push_back(clip.id);
            }
        }
        if (!clips.empty()) break;
    }
    return clips;
}

std::vector<PropuestaEnLinea> propuestas_en_linea(const Proyecto& proyecto,
                                                  const std::string& medio,
                                                  std::span<const Propuesta> propuestas,
                                                  const proyecto::Ids& clips) {
    std::vector<Tramo> tramos;
    for (const Propuesta& propuesta : propuestas) tramos.push_back({propuesta.t0, propuesta.t1});

    std::vector<PropuestaEnLinea> colocadas;
    for (const auto& trozo : proyecto.tramos_en_linea(medio, tramos)) {
        if (!base::contiene(clips, trozo.clip)) continue;
        colocadas.push_back({propuestas[trozo.indice],
                             trozo.indice,
                             trozo.clip,
                             trozo.pista,
                             medio,
                             {trozo.desde, trozo.hasta}});
    }
    return colocadas;
}

double duracion_de(std::span<const PropuestaEnLinea> propuestas) {
    std::vector<Tramo> tramos;
    for (const PropuestaEnLinea& propuesta : propuestas) tramos.push_back(propuesta.linea);
    double total = 0;
    for (const Tramo& tramo : proyecto::edicion::normalizar_tramos(std::move(tramos)))
        total += tramo.duracion();
    return total;
}

Resultado<Cortes> cortar_propuestas(Proyecto& proyecto, const Proyecto& analizado,
                                    std::span<const PropuestaEnLinea> propuestas) {
    Cortes cortes;
    std::vector<Tramo> tramos;
    for (const PropuestaEnLinea& una : propuestas) {
        const size_t habia = tramos.size();
        const Tramo en_archivo{una.propuesta.t0, una.propuesta.t1};
        for (const auto& trozo : proyecto.tramos_en_linea(una.medio, {&en_archivo, 1})) {
            const bool separado = trozo.pista == una.pista && !analizado.clip(trozo.clip);
            if (trozo.clip == una.clip || separado) tramos.push_back({trozo.desde, trozo.hasta});
        }
        if (tramos.size() > habia) ++cortes.propuestas;
    }
    cortes.quitado = INTENTAR(proyecto::edicion::quitar_tramos(proyecto, tramos));
    return cortes;
}

}  // namespace tovel::voz
