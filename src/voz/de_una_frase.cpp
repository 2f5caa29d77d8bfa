/*
 * Rejects a run of words at the first uninterrupted sentence end inside it.
 */
#include "voz/de_una_frase.hpp"

namespace tovel::voz::limpieza {

bool de_una_frase(const PalabrasSinMuletillas& palabras, size_t c, size_t n) {
    // With `n` of 0 or 1 the loop checks nothing and the run passes.
    for (size_t k = c; k + 1 < c + n && k < palabras.size(); ++k)
        if (palabras.acaba_en(k, {".", "!", "?"}) && !palabras.interrumpida(k)) return false;
    return true;
}

}  // namespace tovel::voz::limpieza
