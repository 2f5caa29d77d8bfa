/*
 * Wants a comma on the last of the repeated words, then nothing but linking words up to `s`.
 */
#include "voz/enlazada_tras_su_coma.hpp"

#include "voz/habla.hpp"

namespace tovel::voz::limpieza {

bool enlazada_tras_su_coma(const PalabrasSinMuletillas& palabras, size_t c, size_t s,
                           size_t dichas) {
    const size_t enlace = c + dichas;
    // The comma is looked up last: with dichas == 0, enlace - 1 would fall before `c`.
    if (dichas == 0 || enlace >= s || s > palabras.size() || !palabras.acaba_en(enlace - 1, {","}))
        return false;
    for (size_t k = enlace; k < s; ++k)
        if (!enlaza(palabras.forma(k))) return false;
    return true;
}

}  // namespace tovel::voz::limpieza
