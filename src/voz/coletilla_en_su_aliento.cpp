#include <algorithm>
#include <optional>
#include <vector>

#include "base/texto.hpp"
#include "voz/bordes_de_la_muletilla.hpp"
#include "voz/etiqueta_en_su_aliento.hpp"
#include "voz/habla.hpp"
#include "voz/voz_en_tramos.hpp"

namespace tovel::voz::en_tramos {
namespace {

/// Whether a word is a tag that asks, a word or two of syllables, said on after a clause that the
/// recogniser closed with a comma: «largo, ¿no?», «good, right?».
bool coletilla_tras(std::string_view antes, std::string_view texto) {
    constexpr size_t sonidos_de_una_coletilla = 6;  // «verdad»: two syllables
    texto = base::recortar(texto);
    return base::recortar(antes).ends_with(',') && texto.ends_with('?') &&
           sonidos(texto) <= sonidos_de_una_coletilla;
}

/// The speaker's pace in seconds a syllable: that of the middle stretch, by its voice for the
/// syllables of the words placed on it, among those that hold a few.
std::optional<double> paso_por_silaba(std::span<const proyecto::Palabra> palabras,
                                      std::span<const size_t> suyo, std::span<const Tramo> tramos) {
    constexpr size_t silabas_minimas = 4;  // in a stretch whose pace counts
    std::vector<size_t> silabas(tramos.size(), 0);
    for (size_t k = 0; k < palabras.size(); ++k)
        if (suyo[k] < tramos.size())
            silabas[suyo[k]] += limpieza::silabas(limpieza::formas_de(palabras[k].texto));
    std::vector<double> pasos;
    for (size_t t = 0; t < tramos.size(); ++t)
        if (silabas[t] >= silabas_minimas)
            pasos.push_back(tramos[t].largo() / static_cast<double>(silabas[t]));
    if (pasos.empty()) return std::nullopt;
    const auto medio = pasos.begin() + static_cast<std::ptrdiff_t>(pasos.size() / 2);
    std::ranges::nth_element(pasos, medio);
    return *medio;
}

}  // namespace

void devolver_la_coletilla(std::span<proyecto::Palabra> palabras, std::span<size_t> suyo,
                           std::span<const Tramo> tramos, const Silencios& voz) {
    const auto por_silaba = paso_por_silaba(palabras, suyo, tramos);
    if (!por_silaba) return;
    for (size_t k = 1; k < palabras.size(); ++k) {
        const size_t suya = suyo[k - 1];
        if (suya >= tramos.size() || !coletilla_tras(palabras[k - 1].texto, palabras[k].texto))
            continue;
        // The last word of its phrase's stretch, or the first of the next with words after it
        // there: heard late, over the pause.
        const bool ultima = suyo[k] == suya && (k + 1 == palabras.size() || suyo[k + 1] != suya);
        const bool tarde =
            suyo[k] == suya + 1 && k + 1 < palabras.size() && suyo[k + 1] == suya + 1;
        if (!ultima && !tarde) continue;
        const Tramo& tramo = tramos[suya];
        const std::string formas = limpieza::formas_de(palabras[k].texto);
        const auto inicio = limpieza::inicio_en_su_aliento(
            voz, {tramo.desde, tramo.hasta}, 0.0, *por_silaba,
            limpieza::largo_maximo_de_muletilla(formas, por_silaba, true),
            limpieza::silabas(formas));
        if (!inicio) continue;
        // The words of the phrase before it that were put on the tag's voice come back before it,
        // each keeping its share of theirs, where they keep half of that.
        size_t primera = k - 1;
        while (primera > 0 && suyo[primera - 1] == suya) --primera;
        const double desde = palabras[primera].t0, hasta = palabras[k - 1].t1;
        if (*inicio < hasta) {
            if (*inicio - desde < (hasta - desde) / 2) continue;
            const double escala = (*inicio - desde) / (hasta - desde);
            for (size_t i = primera; i < k; ++i) {
                palabras[i].t0 = desde + (palabras[i].t0 - desde) * escala;
                palabras[i].t1 = desde + (palabras[i].t1 - desde) * escala;
            }
        }
        if (tarde) {
            // What follows on the next stretch starts where the tag was heard to.
            palabras[k + 1].t0 = std::min(palabras[k + 1].t0, palabras[k].t0);
            suyo[k] = suya;
        }
        palabras[k].t0 = *inicio;
        palabras[k].t1 = tramo.hasta;
    }
}

}  // namespace tovel::voz::en_tramos
