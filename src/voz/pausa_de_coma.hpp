#pragma once

#include <optional>

#include "voz/habla.hpp"

// How long a speaker stops at a comma within a phrase, as a filler that opens a phrase is told by.
namespace tovel::voz::limpieza {

/// The pause, in seconds, that this speaker makes in the take at a comma within a phrase: the
/// middle of the quiets in the voice between each word closed by a comma and the next, where a
/// phrase goes on after it and the word is none that could be a filler. Measured as
/// `muletilla_oida` measures the quiet after a filler, over the noise where it lies near the
/// voice. None where too few such commas are heard to tell.
std::optional<double> pausa_de_coma(const ContextoPalabras& palabras, const Silencios& toma);

}  // namespace tovel::voz::limpieza
