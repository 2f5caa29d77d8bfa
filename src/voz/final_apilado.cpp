#include <algorithm>
#include <cmath>
#include <limits>

#include "voz/clausulas_dichas_otra_vez.hpp"
#include "voz/voz_en_tramos.hpp"

namespace tovel::voz::en_tramos {
namespace {

/// The stretch that lies nearest `t`.
size_t tramo_en(std::span<const Tramo> tramos, double t) {
    size_t cual = 0;
    double menor = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < tramos.size(); ++i) {
        if (tramos[i].distancia(t) < menor) menor = tramos[i].distancia(t), cual = i;
    }
    return cual;
}

}  // namespace

void devolver_el_final_apilado(std::span<proyecto::Palabra> palabras, std::span<size_t> suyo,
                               std::span<const Tramo> tramos, double paso) {
    const double lento = std::exp(-holgura_de_ritmo);
    for (size_t a = 1; a < palabras.size(); ++a) {
        const auto sin_tiempo = [&](size_t k) {
            return palabras[k].t1 - palabras[k].t0 < palabra_minima &&
                   std::abs(palabras[k].t0 - palabras[a].t0) < salto;
        };
        if (!sin_tiempo(a) || termina_frase(palabras[a - 1].texto)) continue;
        size_t b = a;
        while (b < palabras.size() && sin_tiempo(b)) ++b;
        // Only the words that close the phrase: the next one begins a sentence of its own.
        if (!termina_frase(palabras[b - 1].texto) || tramos.empty()) continue;
        const size_t s = tramo_en(tramos, palabras[a].t0);
        const size_t p = tramo_en(tramos, palabras[a - 1].t1);
        if (p >= s || palabras[a].t0 - tramos[s].desde > hueco_entre_palabras) continue;
        // The word before them, squeezed into less than its sounds take, was said with them.
        size_t desde = a;
        const double largo = palabras[a - 1].t1 - palabras[a - 1].t0;
        if (largo < lento * clausulas::sonidos_entre(palabras, a - 1, a) * paso) desde = a - 1;
        const double t0 = desde < a ? palabras[a - 1].t0 : palabras[a - 1].t1;
        const double libre = tramos[p].hasta - t0;
        // Twice as fast or as slow as the speaker is still speech; more voice than that holds
        // words that were not written.
        const double cuantos = clausulas::sonidos_entre(palabras, desde, b);
        if (libre < cuantos * paso / 2 || libre > 2 * cuantos * paso) continue;
        repartir_entre(palabras.subspan(desde, b - desde), t0, tramos[p].hasta);
        std::fill(suyo.begin() + static_cast<std::ptrdiff_t>(a),
                  suyo.begin() + static_cast<std::ptrdiff_t>(b), suyo[a - 1]);
        a = b - 1;
    }
}

}  // namespace tovel::voz::en_tramos
