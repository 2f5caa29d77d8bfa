#pragma once

#include "app/nucleo/sesion.hpp"

namespace tovel::motor {
class Motor;
}

namespace tovel::app::ia {

/// Writes the open project's picture at `t` as a JPEG file of at most 1280 pixels a side, creating
/// its folder. Without an engine it fails.
Resultado<> capturar_cuadro(const Sesion& sesion, double t, motor::Motor* motor,
                            const Ruta& destino);

}  // namespace tovel::app::ia
