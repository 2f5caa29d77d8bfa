#pragma once

#include <cstddef>

#include "voz/palabras_sin_muletillas.hpp"

// A thing named in a sentence of one word, which the sentence after it opens with and then says
// something of. Positions are those of the words that say something.
namespace tovel::voz::limpieza {

/// Whether the word at `c` is a sentence of its own, closed by a full stop, that the next
/// sentence opens with and goes on from: «Honey. Honey was his pride.», «Lechugas. Lechugas y
/// cebollas…». The speaker named the thing first and then told of it; neither was taken again.
/// Not a word said just before it too: one said over and over is taken again.
/// A start broken off on one word is left open, on a comma or the dots of a break, or on a word
/// that waits for what it leads to, «The. The oven is hot.», whatever mark the recogniser puts
/// after it.
bool nombrada_antes(const PalabrasSinMuletillas& palabras, size_t c);

}  // namespace tovel::voz::limpieza
