#pragma once

#include <mutex>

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

/// Memory for pictures that comes back to be used again once every copy of the picture made in
/// it is gone, so that an export that makes a picture for every frame does not map and fault in
/// megabytes from the system each time. One thread takes memory; any thread may let it go.
class ReservaDePixeles {
public:
    /// `bytes` whose values are unknown.
    std::shared_ptr<uint8_t[]> tomar(size_t bytes);

private:
    struct Libres {
        std::mutex cerrojo;
        std::vector<std::pair<size_t, std::unique_ptr<uint8_t[]>>> bloques;
    };

    std::shared_ptr<Libres> libres_ = std::make_shared<Libres>();
};

/// A YUV picture, turned clockwise by `rotacion` (a multiple of 90) and placed on a black frame of
/// even size. It samples as the engine does, at a fraction of what a software OpenGL takes, and
/// gives `Yuv420p` in BT.709 and limited range. Every extent must be finite, and the whole
/// picture's not empty.
medios::Cuadro remuestrear(const medios::Cuadro& cuadro, uint32_t rotacion, const Encaje& encaje,
                           medios::Tamano tamano, ReservaDePixeles& reserva);

}  // namespace tovel::render
