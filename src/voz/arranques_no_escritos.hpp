#pragma once

#include <vector>

#include "voz/habla.hpp"

// Starts given up that the recogniser did not write, found by the sound of the voice.
namespace tovel::voz::limpieza {

/// The starts given up that the recogniser wrote as the opening of the telling kept: the voice
/// before a pause within a sentence holds more syllables than the words put on it, and sounds
/// like the voice that the sentence goes on in after that pause. And a linking word said alone
/// and again as the first word of the next sentence, which the recogniser wrote once, «And, / And
/// the first thing…»: the sound alone shows it. Each cut takes that voice.
std::vector<CorteDePalabras> arranques_no_escritos(const ContextoPalabras& palabras,
                                                   const Silencios& toma, const Timbre& timbre);

}  // namespace tovel::voz::limpieza
