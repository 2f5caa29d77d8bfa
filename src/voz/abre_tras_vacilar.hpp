#pragma once

#include <cstddef>

#include "voz/habla.hpp"

// Where a sentence opens, as the rules of starts given up read it.
namespace tovel::voz::limpieza {

/// Whether the word at `i` is a sound of hesitation: one that the options take for a filler
/// wherever it comes, or a held sound of vowels that ends on a hum or a breath, «um», «uh», «eh»,
/// whatever the options hold. It says nothing, and asks nothing.
bool vacila_en(const ContextoPalabras& palabras, size_t i);

/// Whether the word at `i` opens a sentence, or follows nothing but sounds of hesitation that
/// open one: «Um, we sell the, / we sell the juice.» is weighed from «we» as after a full stop.
bool abre_tras_vacilar(const ContextoPalabras& palabras, size_t i);

}  // namespace tovel::voz::limpieza
