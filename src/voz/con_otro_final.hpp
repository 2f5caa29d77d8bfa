#pragma once

#include <cstddef>

#include "voz/palabras_sin_muletillas.hpp"

// A sentence said again whole with the thing that it ends on named otherwise.
namespace tovel::voz::limpieza {

/// Whether the `n` words from `c` on, a whole sentence closed by a stop, are said again from `s` on
/// as the same sentence with only its last word changed, the thing that a word just before it leads
/// to: «Then I water the soil in the morning. Then I water the soil in the evening.», with the
/// article before it where the thing takes another, «…en el puerto. / …en la lonja.», or said apart
/// from the preposition it was one word with, «…cerca del molino. / …cerca de la granja.», or with
/// an article that only one telling says, «…antes de comer. / …antes de la cena.»; so also a thing
/// named in two words after its article, «…in the old shed. / …in the new barn.», or in a few more
/// after the preposition that leads to it, each from its own article, «…por el camino del río. /
/// …por la calle mayor.». The recogniser may write each end as a comma where the speaker paused
/// after the first, and both as asked, which only the voice tells. A speaker who mends the thing
/// named says the sentence again whole; clauses said on purpose, as a list or for their likeness,
/// change a word that no such word leads to, «Little by little we learn. Little by little we
/// grow.», or go on to a third telling of the same frame.
bool con_otro_final(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s, size_t m);

}  // namespace tovel::voz::limpieza
