#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tovel::motor {

/// How much of each pixel a shape covers, from 0 to 255. Everything outside it counts as 0.
struct Mascara {
    int ancho = 0;
    int alto = 0;
    std::vector<uint8_t> valores;

    Mascara(int su_ancho, int su_alto)
        : ancho(su_ancho), alto(su_alto), valores(static_cast<size_t>(su_ancho) * su_alto) {}

    Mascara desplazada(int x, int y) const;
    /// The shape grown by `radio` pixels in every direction.
    Mascara ensanchada(float radio) const;
    /// Three box blurs of `2 * radio + 1` pixels, which come close to a Gaussian.
    Mascara desenfocada(int radio) const;
};

}  // namespace tovel::motor
