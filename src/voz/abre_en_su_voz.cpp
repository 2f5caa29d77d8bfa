#include "voz/abre_en_su_voz.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

namespace tovel::voz::en_tramos {

void llevar_el_comienzo_a_su_voz(std::span<proyecto::Palabra> palabras,
                                 std::span<const size_t> suyo, std::span<const Tramo> tramos,
                                 const Nivel& nivel, double paso) {
    constexpr double dentro = 0.02;  // how far a word may reach past its piece
    // One word alone on a short piece is most often the word itself, cut short by a stop's
    // closure after it; more words than this are not a sentence's opening.
    constexpr size_t primeras_minimas = 2;
    constexpr size_t primeras_maximas = 3;
    const auto trozos = tramos_de_voz(nivel, hueco_entre_palabras);
    const auto sonidos_entre = [&](size_t desde, size_t hasta) {
        double total = 0;
        for (size_t k = desde; k < hasta; ++k)
            total += static_cast<double>(std::max<size_t>(sonidos(palabras[k].texto), 1));
        return total;
    };
    for (size_t i = 0; i < palabras.size(); ++i) {
        if (i > 0 && !termina_frase(palabras[i - 1].texto)) continue;
        if (suyo[i] >= tramos.size()) continue;
        // The piece that the sentence's first word starts on, and the one after it.
        const auto trozo = std::ranges::find_if(
            trozos, [&](const Tramo& t) { return t.hasta > palabras[i].t0 + dentro; });
        if (trozo == trozos.end() || std::next(trozo) == trozos.end() ||
            palabras[i].t0 < trozo->desde - dentro)
            continue;
        const Tramo& suya = *trozo;
        const Tramo& siguiente = *std::next(trozo);
        if (i > 0 && palabras[i - 1].t1 > suya.desde + dentro) continue;
        size_t j = i;
        while (j < palabras.size() && palabras[j].t1 <= suya.hasta + dentro &&
               !cerrada(palabras[j].texto))
            ++j;
        if (j - i < primeras_minimas || j - i > primeras_maximas || j == palabras.size() ||
            palabras[j].t0 < siguiente.desde - dentro || suyo[j] != suyo[i])
            continue;
        // The rest of the sentence placed on the voice after the gap.
        size_t k = j;
        while (k < palabras.size() && suyo[k] == suyo[i] &&
               palabras[k].t1 <= siguiente.hasta + dentro) {
            if (termina_frase(palabras[k++].texto)) break;
        }
        if (k == j) continue;
        const double propio = sonidos_entre(i, j) * paso;
        if (std::log(propio / suya.largo()) <= std::numbers::ln2) continue;
        const double t1 = palabras[k - 1].t1;
        if (std::log(sonidos_entre(i, k) * paso / (t1 - siguiente.desde)) > holgura_de_ritmo)
            continue;
        repartir_entre(palabras.subspan(i, k - i), siguiente.desde, t1);
        i = k - 1;
    }
}

}  // namespace tovel::voz::en_tramos
