#include "voz/clausulas_paralelas.hpp"

#include "voz/con_dos_cambios.hpp"

namespace tovel::voz::limpieza {

bool clausulas_paralelas(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s,
                         size_t m) {
    if (s + m >= palabras.size() || cerrada(palabras, s + m - 1)) return false;
    const auto [delante, detras] = extremos_iguales(palabras, c, n, s, m);
    // What each is about is named at its start, after an article or a word or two that lead to
    // it, by one word of the first (one or two of the second); the rest is said again.
    return delante >= 1 && delante <= 2 && detras >= 3 && n - delante - detras == 1 &&
           m - delante - detras <= 2;
}

}  // namespace tovel::voz::limpieza
