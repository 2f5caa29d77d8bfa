#include "voz/vocales_sin_agudos.hpp"

#include <algorithm>
#include <cmath>

#include "base/numeros.hpp"
#include "voz/silencios.hpp"

namespace tovel::voz {

std::vector<double> silencios::con_vocales_sin_agudos(std::vector<double> agudos,
                                                      std::span<const double> banda,
                                                      std::span<const proyecto::Tramo> pausas,
                                                      double umbral_db, double largo,
                                                      double salto) {
    constexpr double silencio_digital_db = -100;  // what noise suppression leaves as nothing
    constexpr double percentil_de_la_calma = 50;  // the level that the pauses mostly have
    constexpr size_t ventanas_minimas = 50;       // half a second of sound in all the pauses
    if (banda.size() != agudos.size() || !(salto > 0)) return agudos;
    std::vector<double> de_banda, de_agudos;
    for (const proyecto::Tramo& pausa : pausas) {
        const auto primera = base::saturar<size_t>(std::ceil(pausa.desde / salto - 1e-9));
        for (size_t i = primera;
             i < agudos.size() && static_cast<double>(i) * salto + largo <= pausa.hasta + 1e-9;
             ++i) {
            if (banda[i] <= silencio_digital_db || agudos[i] <= silencio_digital_db) continue;
            de_banda.push_back(banda[i]);
            de_agudos.push_back(agudos[i]);
        }
    }
    if (de_banda.size() < ventanas_minimas) return agudos;
    // The median: a soft word that the highs left within a pause is a few of its windows.
    const double calma_banda = silencios::percentil(de_banda, percentil_de_la_calma);
    const double calma_agudos = silencios::percentil(de_agudos, percentil_de_la_calma);
    const double umbral_banda = calma_banda + umbral_db - calma_agudos;
    // Lifted by as much as the voice's range stands over its own threshold, so that a vowel's
    // fade crosses the threshold of the highs, and its hysteresis, where it crosses that one.
    for (size_t i = 0; i < agudos.size(); ++i)
        if (banda[i] > umbral_banda)
            agudos[i] = std::max(agudos[i], umbral_db + banda[i] - umbral_banda);
    return agudos;
}

}  // namespace tovel::voz
