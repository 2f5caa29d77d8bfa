#pragma once

#include <cstddef>

#include "voz/palabras_sin_muletillas.hpp"

namespace tovel::voz::limpieza {

/// Whether the take from `c` up to `s`, whose first `dichas` words are said again from `s` on, is
/// those words said whole, then words that only link the next clause to them: «They sell it, but
/// they sell it early.», «He cleans them and he cleans them again.». The speaker says them again
/// for weight, and the linking word tells so; a start given up breaks off on a word that leads on
/// to what it leaves unsaid, and starts again. Positions are those of the words that say
/// something.
bool enlazada_con_la_siguiente(const PalabrasSinMuletillas& palabras, size_t c, size_t s,
                               size_t dichas);

}  // namespace tovel::voz::limpieza
