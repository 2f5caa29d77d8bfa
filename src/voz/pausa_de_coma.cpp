#include "voz/pausa_de_coma.hpp"

#include <algorithm>
#include <vector>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "voz/silencios.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Whether a filler of the list ends at the word `i`, or starts there where not `acaba`.
bool de_una_muletilla(const ContextoPalabras& palabras, size_t i, bool acaba) {
    return std::ranges::any_of(palabras.opciones().muletillas, [&](const Muletilla& muletilla) {
        const auto partes = base::partir(muletilla.texto, ' ');
        const size_t n = partes.size();
        if (acaba ? i + 1 < n : i + n > palabras.size()) return false;
        const size_t desde = acaba ? i + 1 - n : i;
        for (size_t k = 0; k < n; ++k)
            if (palabras.forma(desde + k) != partes[k]) return false;
        return true;
    });
}

}  // namespace

std::optional<double> pausa_de_coma(const ContextoPalabras& palabras, const Silencios& toma) {
    constexpr double hueco = 0.04;       // a break in the voice, longer than within a syllable
    constexpr double relieve_db = 25;    // as an echo dies away between words
    constexpr double promedio = 0.04;    // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;      // s: a shorter one is the noise's, not a word's
    constexpr size_t comas_minimas = 2;  // a comma heard wrongly alone tells nothing
    std::vector<double> pausas;
    for (size_t i = 0; i + 1 < palabras.size(); ++i) {
        if (!palabras.acaba_en(i, {","}) || palabras.cierra_frase(i)) continue;
        // A word that could end a filler may be one, and so may the word after it: the pause
        // beside a filler is no comma's.
        if (de_una_muletilla(palabras, i, true) || de_una_muletilla(palabras, i + 1, false))
            continue;
        const double desde = (palabras[i].t0 + palabras[i].t1) / 2;
        const double hasta = (palabras[i + 1].t0 + palabras[i + 1].t1) / 2;
        const auto tramos =
            toma.ruido_cercano
                ? silencios::voz_sobre_el_ruido(toma, desde, hasta, hueco, promedio, sonido)
                : silencios::tramos_de_voz(toma, desde, hasta, hueco, relieve_db);
        double mas_larga = 0;
        for (size_t k = 1; k < tramos.size(); ++k)
            mas_larga = std::max(mas_larga, tramos[k].desde - tramos[k - 1].hasta);
        // Words put on one voice, with no quiet between them, tell no pause.
        if (mas_larga > 0) pausas.push_back(mas_larga);
    }
    if (pausas.size() < comas_minimas) return std::nullopt;
    // The lower middle: a comma that the recogniser put where a sentence ended tells a longer
    // pause than any within a phrase.
    const size_t medio = (pausas.size() - 1) / 2;
    std::ranges::nth_element(pausas, pausas.begin() + static_cast<std::ptrdiff_t>(medio));
    return pausas[medio];
}

}  // namespace tovel::voz::limpieza
