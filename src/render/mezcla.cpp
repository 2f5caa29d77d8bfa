/*
 * Builds the flat list of sounds that the mixer plays. Audible clips come first, each with its
 * gain, fades, position and shared source, followed by the sound of stinger transitions on
 * visible, unmuted picture tracks. Neighbouring clips are compared to decide which edges need a
 * short ramp. A sound whose source fails to load is skipped and the rest still plays.
 */
#include "render/mezcla.hpp"

#include <cmath>

#include "base/utiles.hpp"
#include "render/plan.hpp"

namespace tovel::render {
namespace {

using proyecto::Clip;

constexpr double rampa_maxima = 0.005;
constexpr double holgura_de_continuidad = 0.001;

// Decibels to an amplitude factor: 0 gives 1, 20 gives 10, and -20 gives 0.1.
float a_ganancia(float db) {
    return std::pow(10.0f, db / 20);
}

// Whether `segundo` plays the same recording on from where `primero` ends, and both are heard.
bool continua(const Clip& primero, const Clip& segundo) {
    // Example: a clip that enters its medium at 2 s and lasts 3 s at speed 2 stops at 2 + 2 * 3 =
    // 8, so the next must enter at 8, give or take a millisecond, and start where the first ends
    // on the timeline.
    const auto* antes = primero.contenido.medio();
    const auto* despues = segundo.contenido.medio();
    return antes && despues && !primero.silenciado && !segundo.silenciado &&
           antes->medio == despues->medio && primero.bucle == 0 && segundo.bucle == 0 &&
           std::abs(antes->velocidad - despues->velocidad) < 1e-9 &&
           std::abs(primero.fin() - segundo.inicio) < holgura_de_continuidad &&
           std::abs(antes->entrada + antes->velocidad * primero.duracion - despues->entrada) <
               holgura_de_continuidad;
}

// The clip must hold a medium, since it is read unchecked. `fuente` is left for the caller to set.
audio::ClipMezcla clip_de_mezcla(const proyecto::ClipAudible& audible,
                                 const std::vector<Clip>& pista) {
    const Clip& clip = *audible.clip;
    // The binary search by start time finds the clip's own place, so the track must be sorted by
    // `inicio`. Its neighbours are then one step either way.
    const auto sitio = std::ranges::lower_bound(pista, clip.inicio, {}, &Clip::inicio);
    const bool sigue = sitio != pista.begin() && continua(sitio[-1], clip);
    const bool seguido = pista.end() - sitio > 1 && continua(clip, sitio[1]);
    // At most a quarter of the clip, so the two ramps never cover more than half of it: 10 ms of
    // sound gets 2.5 ms at each edge, and anything from 20 ms up gets the full 5 ms.
    const double rampa = std::min(clip.duracion / 4, rampa_maxima);
    return {.ganancia = audible.ganancia * a_ganancia(clip.volumen_db),
            .fade_in = sigue ? clip.fade_in : std::max(clip.fade_in, rampa),
            .fade_out = seguido ? clip.fade_out : std::max(clip.fade_out, rampa),
            .inicio = clip.inicio,
            .entrada = clip.contenido.medio()->entrada,
            .duracion = clip.duracion,
            .velocidad = clip.contenido.medio()->velocidad,
            .eq = {clip.eq.graves_db, clip.eq.medios_db, clip.eq.agudos_db},
            .paneo = clip.paneo};
}

// A stinger's whole sound is squeezed into its transition, as its picture is.
void audios_de_stingers(const proyecto::Pista& pista, const catalogo::CatalogoLocal& catalogo,
                        CacheEscena& cache, std::vector<audio::ClipMezcla>& mezcla) {
    if (pista.es_audio() || pista.oculta || pista.silenciada) return;
    for (const Clip& clip : pista.clips) {
        if (!clip.transicion) continue;
        const catalogo::Stinger* stinger = escena::stinger_de(catalogo, clip.transicion->tipo);
        // A transition cannot outlast its clip. The test below also turns away zero and NaN, and
        // so protects the division for the speed.
        const double duracion = std::fmin(clip.transicion->duracion, clip.duracion);
        if (!stinger || !(duracion > 0)) continue;
        const auto fuente = cache.audio_de_archivo(stinger->video).value_or(nullptr);
        if (!fuente) continue;
        // The speed makes the whole sound fit: a 2 s stinger over a 0.5 s transition plays at 4.
        // If its length is unknown, `duracion` stands in for it and the speed is 1.
        mezcla.push_back(
            {.envolvente = audio::Envolvente::Constante,
             .ganancia = a_ganancia(pista.volumen_db),
             .fuente = fuente,
             .inicio = clip.inicio,
             .duracion = duracion,
             .velocidad = escena::duracion_de_stinger(*stinger, duracion, cache) / duracion});
    }
}

}  // namespace

std::vector<audio::ClipMezcla> mezcla_del_proyecto(const proyecto::Proyecto& proyecto,
                                                   CacheEscena& cache,
                                                   const Sustitutos& sustitutos) {
    constexpr double siempre = std::numeric_limits<double>::infinity();
    std::vector<audio::ClipMezcla> mezcla;
    std::map<std::string_view, std::shared_ptr<audio::FuenteAudio>> fuentes;
    for (const proyecto::ClipAudible& audible : proyecto.clips_audibles(-siempre, siempre)) {
        const auto [fuente, nueva] = fuentes.try_emplace(audible.medio);
        // Each medium is asked for once, under its own id even when a substitute is heard. A
        // failure is kept as null, so later clips of that medium do not try again.
        if (nueva) {
            const std::string* otro = base::buscar(sustitutos, audible.medio);
            fuente->second =
                cache.audio_de(proyecto, otro ? *otro : audible.medio).value_or(nullptr);
        }
        if (!fuente->second) continue;
        mezcla.push_back(clip_de_mezcla(audible, proyecto.pista(audible.pista)->clips));
        mezcla.back().fuente = fuente->second;
    }
    const auto catalogo = catalogo::cargar_catalogo(cache.carpeta());
    for (const proyecto::Pista& pista : proyecto.pistas) {
        audios_de_stingers(pista, *catalogo, cache, mezcla);
    }
    return mezcla;
}

}  // namespace tovel::render
