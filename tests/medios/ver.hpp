/*
 * Turns pictures of any tested format into frames whose pixels can be read, and builds matchers
 * for those pixels.
 */
#pragma once

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "medios/imagen.hpp"

namespace tovel::medios {

inline apoyo::Fotograma ver(const Cuadro& cuadro) {
    // Scaling to the same size changes no dimension; it serves to get RGBA out.
    const Cuadro rgba = apoyo::bien(escalar(cuadro, {cuadro.ancho, cuadro.alto}));
    return {static_cast<int>(cuadro.ancho), static_cast<int>(cuadro.alto), rgba.rgba()};
}

/// Matches a pixel within `margen` levels.
inline auto color(int r, int g, int b, int a = 255, int margen = 3) {
    const auto cerca = [=](int nivel) {
        return testing::AllOf(testing::Ge(nivel - margen), testing::Le(nivel + margen));
    };
    return testing::ElementsAre(cerca(r), cerca(g), cerca(b), cerca(a));
}

}  // namespace tovel::medios
