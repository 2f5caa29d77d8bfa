#pragma once

#include <vector>

#include "voz/habla.hpp"

// Starts given up on a word that waits for what follows, for a new sentence that says none of
// their words again.
namespace tovel::voz::limpieza {

/// The starts of a sentence that break off on a comma after a word no clause ends on, as it
/// waits for what it joins or leads to: «is», «be», «es», «está», an article, a preposition; or
/// that trail off, or stop on a «be», with their subject still waiting; and after a pause, a
/// whole new sentence that does not open as they did, nor is what they wait for: «So the dough
/// should be, / Then shape it into a round loaf.». A clause said whole before a comma runs on into
/// the rest of its sentence with no pause, «The thing is, we had no map.». Where the voice is
/// given, the cut takes the start's voice, from where it starts after quiet up to where the new
/// sentence's starts after a pause; none where the voice shows no such pause, nor, for a start
/// of more than one word, over a noise near the voice. A turn heard to open at the new sentence
/// is another speaker's unless the start is said at its pitch. A linking word said alone, «Pero,»,
/// waits as such a start does, and may be written joined to the sentence before it with no comma,
/// «…last week, but / the engine…»: its voice, set apart by pauses on either side and holding no
/// more than its own syllables, tells it; where it opens a sentence, only with its comma, or
/// before a sentence said whole that names its subject and says how it is, «But / the seats were
/// full of bags.». Over a noise near the voice, the pauses around it show by the level over that
/// noise, and are told from the breath at its own comma by the speaker's breath at others.
std::vector<CorteDePalabras> dejadas_en_el_aire(const ContextoPalabras& palabras,
                                                const Timbre* timbre);

}  // namespace tovel::voz::limpieza
