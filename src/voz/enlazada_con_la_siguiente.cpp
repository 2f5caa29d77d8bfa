/*
 * Accepts a take only where one or more linking words, and no others, stand between its repeated
 * words and `s`.
 */
#include "voz/enlazada_con_la_siguiente.hpp"

#include "voz/habla.hpp"

namespace tovel::voz::limpieza {

bool enlazada_con_la_siguiente(const PalabrasSinMuletillas& palabras, size_t c, size_t s,
                               size_t dichas) {
    const size_t enlace = c + dichas;
    // At enlace == s the loop below would check nothing and answer true.
    if (dichas == 0 || enlace >= s || s > palabras.size()) return false;
    for (size_t k = enlace; k < s; ++k)
        if (!enlaza(palabras.forma(k))) return false;
    return true;
}

}  // namespace tovel::voz::limpieza
