#pragma once

#include "medios/cuadro.hpp"
#include "motor/geometria.hpp"

namespace tovel::render {

/// A YUV picture, set upright by `rotacion`, stretched over an unturned box of a black frame of
/// even size. It samples as the engine does, at a fraction of what a software OpenGL takes, and
/// gives `Yuv420p` in BT.709 and limited range. The box must be finite and not empty.
medios::Cuadro remuestrear(const medios::Cuadro& cuadro, uint32_t rotacion,
                           const motor::CajaCapa& caja, medios::Tamano tamano);

}  // namespace tovel::render
