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

/// How far from the speaker's pace `paso` the voice of the stretch lies for so many sounds.
double lejos_del_paso(const Tramo& tramo, double sonidos, double paso) {
    return std::abs(std::log(tramo.largo() / (std::max(sonidos, 1.0) * paso)));
}

}  // namespace

void devolver_el_cierre_oido_despues(std::span<const proyecto::Palabra> palabras,
                                     std::span<size_t> suyo, std::span<const Tramo> tramos,
                                     double paso) {
    for (size_t a = 1; a < palabras.size(); ++a) {
        const size_t p = suyo[a - 1];
        const size_t s = p + 1;
        if (s >= tramos.size() || suyo[a] != s || termina_frase(palabras[a - 1].texto) ||
            tramos[s].desde - tramos[p].hasta < pausa_entre_frases)
            continue;
        // The words with no time, piled where the next word starts: the stretch's first words.
        size_t b = a;
        while (b < palabras.size() && suyo[b] == s &&
               palabras[b].t1 - palabras[b].t0 < palabra_minima &&
               std::abs(palabras[b].t0 - palabras[a].t0) < salto)
            ++b;
        if (b == a || b == palabras.size() || suyo[b] != s ||
            !termina_frase(palabras[b - 1].texto) ||
            std::abs(palabras[b].t0 - palabras[a].t0) >= salto)
            continue;
        size_t primera = a - 1;  // of the stretch before
        while (primera > 0 && suyo[primera - 1] == p) --primera;
        size_t ultima = b;  // past the stretch after
        while (ultima < palabras.size() && suyo[ultima] == s) ++ultima;
        const double antes = clausulas::sonidos_entre(palabras, primera, a);
        const double apiladas = clausulas::sonidos_entre(palabras, a, b);
        const double despues = clausulas::sonidos_entre(palabras, b, ultima);
        // Back where the voice of both stretches lies nearer the speaker's pace so, and the one
        // before holds them at it.
        const double alli = lejos_del_paso(tramos[p], antes + apiladas, paso);
        if (alli > holgura_de_ritmo || alli + lejos_del_paso(tramos[s], despues, paso) >=
                                           lejos_del_paso(tramos[p], antes, paso) +
                                               lejos_del_paso(tramos[s], despues + apiladas, paso))
            continue;
        std::fill(suyo.begin() + static_cast<std::ptrdiff_t>(a),
                  suyo.begin() + static_cast<std::ptrdiff_t>(b), p);
        a = b - 1;
    }
}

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
