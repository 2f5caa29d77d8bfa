#pragma once

#include <cstddef>

#include "voz/palabras_sin_muletillas.hpp"

// Where a sentence ends that the recogniser closed with a comma. Positions are those of the words
// that say something.
namespace tovel::voz::limpieza {

/// Whether the word at `k`, closed by a comma, ends its sentence all the same: the speaker is
/// quiet after it as long as before a new phrase, and longer than between the clause before `s`
/// and the one from `s` on that `k` ends. Over noise the recogniser may write a comma where the
/// voice fell: «El trabajo era duro, el trabajo era largo.» heard «…en el duro, del trabajo en la
/// largo,».
bool acaba_callada(const PalabrasSinMuletillas& palabras, size_t s, size_t k);

}  // namespace tovel::voz::limpieza
