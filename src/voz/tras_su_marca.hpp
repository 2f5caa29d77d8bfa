#pragma once

#include <cstddef>

#include "voz/palabras_sin_muletillas.hpp"

// Last words said again, read from the mark that ends them. Positions are those of the words that
// say something.
namespace tovel::voz::limpieza {

/// Whether the words from `c` on, run on from words of their phrase and said twice straight on,
/// hold before their last the mark that ends a telling, and from the word after that mark, as
/// many other words are said twice as well: «…las naranjas más grandes, las más grandes, las más
/// grandes que tengan.» is «las más grandes,» said again, not «más grandes, las». The tellings
/// end where the speaker left off, and those read from `c` take the end of the phrase before
/// them and the start of the telling kept.
bool dicha_tras_su_marca(const PalabrasSinMuletillas& palabras, size_t c, size_t largo_max);

}  // namespace tovel::voz::limpieza
