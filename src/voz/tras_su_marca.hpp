#pragma once

#include <cstddef>

#include "voz/palabras_sin_muletillas.hpp"

// Last words said again, read from the mark that ends them. Positions are those of the words that
// say something.
namespace tovel::voz::limpieza {

/// Where the words from `c` on, run on from words of their phrase and said twice straight on, are
/// read from: zero where they are read from `c`, or the word after the mark that they hold before
/// their last, where as many other words from there on are said twice as well. «…las naranjas
/// más grandes, las más grandes, las más grandes que tengan.» is «las más grandes,» said again,
/// not «más grandes, las»: the tellings end where the speaker left off, and those read from `c`
/// take the end of the phrase before them and the start of the telling kept.
size_t dicha_tras_su_marca(const PalabrasSinMuletillas& palabras, size_t c, size_t largo_max);

}  // namespace tovel::voz::limpieza
