#pragma once

#include "voz/habla.hpp"

// Repetitions whose words lie beside voice that the recogniser left unwritten.
namespace tovel::voz::limpieza {

/// Whether a telling of the repetition's words lies beside it unwritten: voice of a syllable or
/// more, from the word kept before the telling given up to the telling kept, that no word holds,
/// that quiet longer than a stop within a word sets apart from the voice of the tellings beside
/// it, and that sounds like either telling, said by the same speaker. The recogniser heard a
/// telling it did not write and put the words it wrote on the voice of others: «…con las redes
/// llenas. / con las redes llenas, / con las redes llenas de sardinas.», heard with the middle
/// telling unwritten and the first written over the end of the sentence before it; «The water
/// was calm / and cold, / and cold, like glass.», heard with the first «and cold,» unwritten and
/// both written over the telling kept. The words given up may then lie on voice kept, and a cut
/// by them would take it. Voice that runs on into a telling's, or lies within its words, is that
/// telling's, put elsewhere.
bool toma_sin_escribir(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                       const Silencios& toma, const Timbre& timbre);

}  // namespace tovel::voz::limpieza
