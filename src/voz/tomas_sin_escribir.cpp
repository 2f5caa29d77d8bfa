#include "voz/tomas_sin_escribir.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "voz/silencios.hpp"
#include "voz/timbre.hpp"

namespace tovel::voz::limpieza {

bool toma_sin_escribir(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                       const Silencios& toma, const Timbre& timbre) {
    constexpr double silaba = 0.25;         // s: a shorter sound is a breath or a click
    constexpr double entre_palabras = 0.1;  // s: the quiet that parts two words said on
    // s: the quiet that parts two tellings said at once, longer than a stop within a word
    constexpr double entre_tomas = 0.15;
    constexpr double promedio = 0.04;  // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;    // s: a shorter one is the noise's, not a word's
    // Of the difference from other speech: one speaker's tellings of the same words.
    constexpr double parecido = 0.85;
    constexpr double lejos = std::numeric_limits<double>::infinity();
    if (!corte.tomas) return false;
    const auto& tomas = *corte.tomas;
    const double desde = corte.antes ? corte.antes->hasta : tomas.primera.desde;
    const double hasta = tomas.segunda.desde;
    if (!(desde < hasta)) return false;
    // On to the end of the telling kept, to see what follows the voice before it.
    const double fin = std::max(hasta, tomas.segunda.hasta);
    const auto voz =
        toma.ruido_cercano
            ? silencios::voz_sobre_el_ruido(toma, desde, fin, entre_palabras, promedio, sonido)
            : silencios::tramos_de_voz(toma, desde, fin, entre_palabras);
    const auto sin_palabras = [&](const proyecto::Tramo& tramo) {
        if (!(tramo.desde > desde && tramo.hasta < hasta)) return false;
        for (size_t i = 0; i < palabras.size(); ++i)
            if (palabras[i].t1 > tramo.desde && palabras[i].t0 < tramo.hasta) return false;
        return true;
    };
    const auto como = [&](const proyecto::Tramo& tramo, const proyecto::Tramo& dicha) {
        return timbre::diferencia(timbre, tramo, dicha) < parecido &&
               !timbre::otra_voz(timbre, tramo, dicha, toma.ruido_cercano);
    };
    // Each run of stretches that no word holds, one after another, is what was said there. It
    // stands apart from the voice of the tellings beside it by more than a stop within a word, or
    // it is theirs, put elsewhere: before the telling given up, from that telling; between the
    // two, from both. It may run on from the words kept before it.
    for (size_t i = 0; i < voz.size();) {
        if (!sin_palabras(voz[i])) {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < voz.size() && sin_palabras(voz[j])) ++j;
        const proyecto::Tramo dicho{voz[i].desde, voz[j - 1].hasta};
        const double antes = i > 0 ? dicho.desde - voz[i - 1].hasta : lejos;
        const double despues = j < voz.size() ? voz[j].desde - dicho.hasta : lejos;
        const bool delante = dicho.hasta <= tomas.primera.desde;
        const bool entre = dicho.desde >= tomas.primera.hasta && antes >= entre_tomas;
        i = j;
        if (dicho.duracion() >= silaba && despues >= entre_tomas && (delante || entre) &&
            (como(dicho, tomas.primera) || como(dicho, tomas.segunda)))
            return true;
    }
    return false;
}

}  // namespace tovel::voz::limpieza
