#pragma once

#include <cstddef>

#include "voz/palabras_sin_muletillas.hpp"

// A take that a speaker says again to put it otherwise is said as one phrase.
namespace tovel::voz::limpieza {

/// Whether the `n` words from `c` on lie within one sentence: none of them but the last is closed
/// by a mark that ends one. A pause between them does not tell, since the recogniser may put a
/// word of them far from its voice.
bool de_una_frase(const PalabrasSinMuletillas& palabras, size_t c, size_t n);

}  // namespace tovel::voz::limpieza
