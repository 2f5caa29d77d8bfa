#pragma once

#include <array>

namespace tovel::audio {

/// What a level meter shows: linear values, left then right.
struct Niveles {
    std::array<float, 2> pico{};
    std::array<float, 2> rms{};
};

}  // namespace tovel::audio
