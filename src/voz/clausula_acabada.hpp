#pragma once

#include "voz/habla.hpp"
#include "voz/silencios.hpp"
#include "voz/timbre.hpp"

// A clause said whole before another of its form, which the words alone may read as a start given
// up.
namespace tovel::voz::limpieza {

/// Whether the start given up that `corte` cuts, which the telling kept says the first words of
/// again and then goes on from otherwise, was said to its end: «Compost feeds the soil, compost
/// feeds the worms too.», the same words as «vamos a la, vamos a ver». Said at one go, with no mark
/// within it, and ending on a comma, its voice ends on a statement's cadence: it falls over its
/// last syllable to a tone or more under the pitch the start was said at, and does not rise again
/// there, or the words said again hold the verb that joins a thing to what the start said of it
/// whole, «The stones were smooth, the stones were green with moss.», as they tell alone of one
/// closed by a full stop, «The water is warm. The water is calm…», unless the second says again
/// what the first said of it, «The shop is next door. The shop is right next door.»; or the
/// start's own words are that verb and what it says, whole, and the second says none of them,
/// going on longer by another verb, «La fruta es buena. La fruta viene del valle…»; and the
/// clause kept ends its sentence about as soon, or, going on further, its voice falls so and what
/// the second says after the words said again does not sound as the start's own words did, «The
/// rooms are bright, the rooms are full of old maps and boats.». A speaker who breaks off leaves
/// the voice up, breaks off on a word that waits for more, «Then you knead the, then you knead
/// it…», «It was built in, it was built…», or stumbles within the start before the word it ends on,
/// «Y no te, no, y no te cansas…». Where the start holds too little voice with a pitch, nothing
/// tells. Closed by a full stop, its voice tells so too where its words do not, but for one the
/// speaker stopped after for longer than after every other mark, as one who takes it again, and
/// one whose own words the second says again but for the one it mends.
bool clausula_acabada(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                      const Timbre& timbre);

}  // namespace tovel::voz::limpieza
