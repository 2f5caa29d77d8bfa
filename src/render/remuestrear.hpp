#pragma once

#include "medios/cuadro.hpp"

namespace tovel::render {

/// Where a picture lies along one side of a frame, in pixels.
struct Extension {
    double desde = 0;
    double hasta = 0;

    bool operator==(const Extension&) const = default;
};

/// Along each side, where the whole picture would lie, and the part of that which is shown.
struct Encaje {
    Extension x, y;
    Extension x_visible, y_visible;
};

/// A YUV picture, turned clockwise by `rotacion` (a multiple of 90) and placed on a black frame of
/// even size. It samples as the engine does, at a fraction of what a software OpenGL takes, and
/// gives `Yuv420p` in BT.709 and limited range. Every extent must be finite, and the whole
/// picture's not empty.
medios::Cuadro remuestrear(const medios::Cuadro& cuadro, uint32_t rotacion, const Encaje& encaje,
                           medios::Tamano tamano);

}  // namespace tovel::render
