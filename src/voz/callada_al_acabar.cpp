#include "voz/callada_al_acabar.hpp"

namespace tovel::voz::limpieza {

bool acaba_callada(const PalabrasSinMuletillas& palabras, size_t s, size_t k) {
    if (s == 0 || k < s || k + 1 >= palabras.size() || !palabras.acaba_en(k, {","})) return false;
    const double tras = palabras[k + 1].t0 - palabras[k].t1;
    const double entre = palabras[s].t0 - palabras[s - 1].t1;
    // Twice the shortest pause starts a new phrase.
    return tras >= 2 * palabras.todas().opciones().pausa && tras > entre;
}

}  // namespace tovel::voz::limpieza
