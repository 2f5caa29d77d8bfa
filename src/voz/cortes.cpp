/*
 * Turns clean-up proposals, timed in seconds of a medium's file, into timeline stretches and cuts
 * them out of a project. Placing records the clip and track that showed each proposal; applying
 * uses the two, with the project as analysed, to find the same material again after edits.
 * Applying checks locks and gathers every stretch before it changes anything, then links the
 * transcripts and makes all the cuts in one call.
 */
#include "voz/cortes.hpp"

#include "base/utiles.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/consultas.hpp"
#include "proyecto/edicion.hpp"
#include "proyecto/rutas.hpp"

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
        // Audio goes first, so video tracks are looked at only when no audio clip qualified.
        if (!clips.empty()) break;
    }
    return clips;
}

std::vector<PropuestaEnLinea> propuestas_en_linea(const Proyecto& proyecto,
                                                  const std::string& medio,
                                                  std::span<const Propuesta> propuestas,
                                                  const proyecto::Ids& clips) {
    // Kept in step with `propuestas`, one stretch for each, so that `trozo.indice` below indexes
    // both.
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
    // Proposals at 2–5 s and 4–7 s add up to 5 s, not 6, since overlapping stretches are merged
    // first.
    double total = 0;
    for (const Tramo& tramo : proyecto::edicion::normalizar_tramos(std::move(tramos)))
        total += tramo.duracion();
    return total;
}

bool sigue_al_analizado(const Proyecto& analizado, std::string_view clip,
                        std::string_view analizada, std::string_view otro, std::string_view pista) {
    // The analysed clip is known by its id even after a move to another track; a piece with a new
    // id counts only while on the analysed track.
    return otro == clip || (pista == analizada && !analizado.clip(otro));
}

std::vector<proyecto::TramoEnLinea> hallar_de_nuevo(const Proyecto& proyecto,
                                                    const Proyecto& analizado,
                                                    const PropuestaEnLinea& propuesta) {
    const Tramo en_archivo{propuesta.propuesta.t0, propuesta.propuesta.t1};
    auto trozos = proyecto.tramos_en_linea(propuesta.medio, {&en_archivo, 1});
    std::erase_if(trozos, [&](const proyecto::TramoEnLinea& trozo) {
        return !sigue_al_analizado(analizado, propuesta.clip, propuesta.pista, trozo.clip,
                                   trozo.pista);
    });
    return trozos;
}

void poner_enlaces(Proyecto& proyecto, const Ruta& carpeta, const Enlaces& enlaces) {
    for (const auto& [id, transcripcion] : enlaces) {
        if (proyecto::Medio* medio = base::buscar(proyecto.medios, id)) {
            // Both paths are made absolute first, so that the relative one does not depend on how
            // either was given.
            medio->transcripcion = proyecto::ruta_relativa(plataforma::absoluta(transcripcion),
                                                           plataforma::absoluta(carpeta));
        }
    }
}

Resultado<Cortes> aplicar_propuestas(Proyecto& proyecto, const Proyecto& analizado,
                                     std::span<const PropuestaEnLinea> propuestas,
                                     const Enlaces& enlaces, const Ruta& carpeta) {
    const auto comprobar = [&](const proyecto::Pista* pista) -> Resultado<> {
        if (pista && pista->bloqueada) return fallo("la pista «{}» está bloqueada", pista->id);
        return {};
    };
    Cortes cortes;
    std::vector<Tramo> tramos;
    for (const PropuestaEnLinea& una : propuestas) {
        // The analysed clip's own track is checked even if that clip no longer shows the proposal;
        // the loop below checks the tracks of the pieces found. No track found passes.
        INTENTAR(comprobar(proyecto.pista_de(una.clip)));
        const auto trozos = hallar_de_nuevo(proyecto, analizado, una);
        for (const proyecto::TramoEnLinea& trozo : trozos) {
            INTENTAR(comprobar(proyecto.pista(trozo.pista)));
            tramos.push_back({trozo.desde, trozo.hasta});
        }
        // Counts once a proposal found in several pieces.
        if (!trozos.empty()) ++cortes.propuestas;
    }
    // Comes after the lock checks, so a refusal by them leaves the project untouched; a failure in
    // the cut below leaves the links set.
    poner_enlaces(proyecto, carpeta, enlaces);
    // All stretches were found on the uncut timeline, so they go in one call: cutting inside the
    // loop could shift what later proposals are found at.
    cortes.quitado = INTENTAR(proyecto::edicion::quitar_tramos(proyecto, tramos));
    return cortes;
}

}  // namespace tovel::voz
