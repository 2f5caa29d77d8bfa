#pragma once

#include <cstddef>
#include <span>

#include "proyecto/modelo.hpp"
#include "proyecto/transcripcion.hpp"

// A word that the alignment stretched over voice the decoder wrote nothing of.
namespace tovel::voz {

/// The most voice that one word holds, seconds: a long word said slowly and the short pause after
/// it, which the alignment gives it up to the next word.
constexpr double voz_de_una_palabra = 3.0;

/// The least voice that the words after a stretched one hold, seconds, where they lie on their
/// voice again: a syllable's.
constexpr double voz_de_lo_que_sigue = 0.1;

/// How many seconds of `voz` lie under `palabras`, word by word.
double voz_bajo(std::span<const proyecto::Palabra> palabras, std::span<const proyecto::Tramo> voz);

/// How many of a segment's first `palabras`, as the alignment places them, lie where they were not
/// said: all of them up to the last that holds more than `voz_de_una_palabra` seconds of `voz`, or
/// none. Where the decoder leaves much of what is said out of its text, the alignment, which
/// places the whole text over the whole sound, puts the words written before what it left out at
/// the segment's start and stretches the last of them over the voice it has no words for; the
/// words after that one lie on their voice again. On a take cleaned of its noise the decoder may
/// write a phrase of the middle first, or a stock phrase heard nowhere, and time it from the
/// segment's start. Where the words after the stretched one, with those of the segments after,
/// which hold `voz_despues`, hold less than `voz_de_lo_que_sigue` of voice, piled at the sound's
/// end, the alignment found no voice for the text at all, and none is left out.
size_t antes_de_la_estirada(std::span<const proyecto::Palabra> palabras,
                            std::span<const proyecto::Tramo> voz, double voz_despues);

}  // namespace tovel::voz
