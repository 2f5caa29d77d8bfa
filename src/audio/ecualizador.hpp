#pragma once

#include <array>
#include <span>

#include "audio/biquad.hpp"

namespace tovel::audio {

/// Low, middle and high gain in dB. Each is limited to +-12; one that is not finite counts as 0.
using GananciasEq = std::array<float, 3>;

/// A clip's equaliser: shelves at 120 Hz and 8 kHz and a peak at 1 kHz. It remembers the sound
/// before, so consecutive blocks join and a change of gains does not click.
class FiltroEq {
public:
    FiltroEq(GananciasEq ganancias, double frecuencia);

    void fijar_ganancias(GananciasEq ganancias);
    /// Filters interleaved stereo in place. A sample that is not finite counts as silence.
    void procesar(std::span<float> muestras);

private:
    void disenar();

    std::array<Biquad, 3> secciones_;
    std::array<std::array<Biquad::Memoria, 3>, 2> memorias_;  // For each channel and section.
    double frecuencia_;
    GananciasEq ganancias_;
};

}  // namespace tovel::audio
