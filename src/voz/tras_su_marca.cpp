#include "voz/tras_su_marca.hpp"

namespace tovel::voz::limpieza {

size_t dicha_tras_su_marca(const PalabrasSinMuletillas& palabras, size_t c, size_t largo_max) {
    // Read from a word that opens its phrase, the tellings take nothing of the phrase before.
    if (palabras.abre_frase(c)) return 0;
    for (size_t n = largo_max; n >= 2; --n) {
        if (c + 2 * n > palabras.size() || palabras.coinciden(c, c + n, n) < n) continue;
        // Read from the mark, they say other words: one phrase said over and over, «ven, ven,
        // ven, ven», reads the same from any of its words.
        for (size_t tras = c + 1; tras < c + n; ++tras) {
            if (palabras.acaba_en(tras - 1, {",", ".", ";", ":", "!", "?", "…"}) &&
                tras + 2 * n <= palabras.size() && palabras.coinciden(tras, tras + n, n) == n &&
                palabras.coinciden(c, tras, n) < n)
                return tras;
        }
    }
    return 0;
}

}  // namespace tovel::voz::limpieza
