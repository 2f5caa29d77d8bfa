/*
 * Gathers peaks and sums of squares for two channels, frame by frame, until `tomar` turns them
 * into levels and starts again from zero; with no lock, both belong to one thread.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "audio/niveles.hpp"

namespace tovel::audio {

/// The peak and the RMS of the frames since it was last read.
class Medidor {
public:
    void anadir(std::array<float, 2> cuadro) {
        for (size_t canal = 0; canal < 2; ++canal) {
            pico_[canal] = std::max(pico_[canal], std::abs(cuadro[canal]));  // Ignores NaN.
            cuadrados_[canal] += double{cuadro[canal]} * cuadro[canal];
        }
        ++cuadros_;
    }

    size_t cuadros() const { return cuadros_; }

    Niveles tomar() {
        Niveles niveles{.pico = pico_};
        for (size_t canal = 0; canal < 2; ++canal) {
            // The 1 avoids dividing by zero, so no frames give 0; samples 0.5 and -0.5 give 0.5.
            niveles.rms[canal] =
                static_cast<float>(std::sqrt(cuadrados_[canal] / std::max<size_t>(cuadros_, 1)));
        }
        *this = {};
        return niveles;
    }

private:
    std::array<float, 2> pico_{};
    std::array<double, 2> cuadrados_{};
    size_t cuadros_ = 0;
};

}  // namespace tovel::audio
