#pragma once

#include <span>
#include <vector>

#include "proyecto/modelo.hpp"

namespace tovel::voz::silencios {

/// `agudos`, the coarse levels in dB of the highs of a take whose voice is told by them, with
/// each window whose level in the voice's range (`banda`, over the rumble) stands farther over the
/// quiet of `pausas` than `umbral_db`, the threshold of the highs, stands over theirs lifted over
/// that threshold by as much. After noise suppression a vowel said softly, or by a dull voice,
/// keeps few highs: a short word's («¿desde…») lies under the threshold of the highs whole, its
/// consonants too soft to lift them, and a pause found by the highs alone runs on over it. In the
/// voice's range it stands far over what the suppression left of the noise in the pauses, which
/// lies as far under the voice there as in the highs. Unchanged where the pauses hold too few
/// windows of sound to measure their quiet by. Windows of `largo` seconds every `salto`.
std::vector<double> con_vocales_sin_agudos(std::vector<double> agudos,
                                           std::span<const double> banda,
                                           std::span<const proyecto::Tramo> pausas,
                                           double umbral_db, double largo, double salto);

}  // namespace tovel::voz::silencios
