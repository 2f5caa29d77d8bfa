#pragma once

#include <cmath>
#include <optional>

namespace tovel::voz {

inline double amplitud_de(double db) {
    return db <= -200 ? 0 : std::pow(10.0, db / 20);
}

/// A level as it is reported: silence has none.
inline std::optional<double> si_finito(double nivel) {
    return std::isfinite(nivel) ? std::optional(nivel) : std::nullopt;
}

}  // namespace tovel::voz
