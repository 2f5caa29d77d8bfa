#pragma once

#include <gmock/gmock.h>

namespace tovel::apoyo {

/// Matches an RGBA pixel whose channels are each within `margen` levels of these.
inline auto es_color(int rojo, int verde, int azul, int alfa = 255, int margen = 2) {
    const auto cerca = [margen](int nivel) {
        return testing::AllOf(testing::Ge(nivel - margen), testing::Le(nivel + margen));
    };
    return testing::ElementsAre(cerca(rojo), cerca(verde), cerca(azul), cerca(alfa));
}

}  // namespace tovel::apoyo
