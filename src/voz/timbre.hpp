#pragma once

#include <array>
#include <span>
#include <vector>

#include "proyecto/modelo.hpp"

namespace tovel::voz {

/// What a take sounds like from moment to moment, whatever its loudness: the shape of its spectrum
/// every 10 ms, as the ear hears it, in bands spaced by pitch.
struct Timbre {
    static constexpr double salto = 0.01;  ///< s between frames
    static constexpr size_t coeficientes = 12;
    std::vector<std::array<float, coeficientes>> tramas;
    std::vector<float> nivel;  ///< dB of each frame
};

namespace timbre {

Timbre de(std::span<const float> muestras, unsigned frecuencia);

/// How unlike the two stretches of the take sound, said at their own pace: 0 when they are the
/// same, about 1 for two stretches of different speech by the same voice. The one is laid on the
/// other where they fit best, so that a word said a little faster matches itself.
double diferencia(const Timbre& timbre, const proyecto::Tramo& una, const proyecto::Tramo& otra);

}  // namespace timbre
}  // namespace tovel::voz
