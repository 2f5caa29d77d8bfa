#include "voz/la_de_en_medio.hpp"

#include <algorithm>
#include <optional>

#include "voz/timbre.hpp"
#include "voz/tomas_apartadas.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Whether a word put with its middle from `t0` to `t1` ends a sentence: the telling kept goes on
/// with the phrase, where a sentence that ends there and another that starts with the same
/// sounds, after a pause, are no three tellings.
bool acaba_una_frase(const ContextoPalabras& palabras, double t0, double t1) {
    for (size_t i = 0; i < palabras.size(); ++i) {
        const double medio = (palabras[i].t0 + palabras[i].t1) / 2;
        if (medio >= t0 && medio <= t1 && palabras.acaba_en(i, {".", "?", "!"})) return true;
    }
    return false;
}

}  // namespace

bool la_de_en_medio(CorteDePalabras& corte, const ContextoPalabras& palabras, const Silencios& toma,
                    const Timbre& timbre) {
    constexpr double deriva = 0.5;     // s: how far the words' times drift from their voice
    constexpr double quietud = 0.04;   // s: the shortest quiet between two phrases said on
    constexpr double palabra = 0.25;   // s: the shortest telling of words said again
    constexpr double a_la_par = 0.8;   // the same words at one pace, not two that sound alike
    constexpr double parecido = 0.85;  // of the difference from other speech: one speaker's
    if (!dichas_de_nuevo_a_la_vez(corte, palabras, toma, timbre, true)) return false;
    const auto& tomas = *corte.tomas;
    if (!tomas.en_una_frase) return false;
    const auto partes = silencios::tramos_de_voz(toma, std::max(tomas.primera.desde - deriva, 0.0),
                                                 tomas.segunda.hasta + deriva, quietud);
    std::optional<std::pair<proyecto::Tramo, double>> mejor;  // the middle telling, how alike
    for (size_t i = 1; i + 1 < partes.size(); ++i) {
        // No break within the middle telling is longer than both quiets that part it from the
        // others: a stop within a word may be as long as the shorter one.
        double dentro = 0;
        for (size_t j = i; j + 1 < partes.size(); ++j) {
            if (j > i) dentro = std::max(dentro, partes[j].desde - partes[j - 1].hasta);
            const proyecto::Tramo media{partes[i].desde, partes[j].hasta};
            const double largo = media.duracion();
            if (largo < palabra || dentro > std::max(partes[i].desde - partes[i - 1].hasta,
                                                     partes[j + 1].desde - partes[j].hasta))
                continue;
            const double antes = partes[i - 1].hasta - largo, despues = partes[j + 1].desde;
            if (acaba_una_frase(palabras, media.desde, despues + largo)) continue;
            const double valor = std::min(silencios::a_la_par(toma, antes, media.desde, largo),
                                          silencios::a_la_par(toma, media.desde, despues, largo));
            if (!mejor || valor > mejor->second) mejor = std::pair{media, valor};
        }
    }
    if (!mejor || mejor->second < a_la_par) return false;
    const proyecto::Tramo media = mejor->first;
    const auto despues = std::ranges::find_if(
        partes, [&](const proyecto::Tramo& parte) { return parte.desde > media.hasta; });
    const proyecto::Tramo queda{despues->desde, despues->desde + media.duracion()};
    if (!(timbre::diferencia(timbre, media, queda) < parecido) ||
        timbre::otra_voz(timbre, media, queda))
        return false;
    cortar_la_dejada(corte, media, queda);
    return true;
}

}  // namespace tovel::voz::limpieza
