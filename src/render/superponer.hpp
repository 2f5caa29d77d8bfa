#pragma once

#include "medios/cuadro.hpp"
#include "motor/cuadro.hpp"

namespace tovel::render {

/// A copy of a YUV picture (BT.709, limited range, even size) with premultiplied RGBA laid over one
/// zone of it, whose edges are at even pixels. Where `encima` is transparent nothing changes.
medios::Cuadro superponer(const medios::Cuadro& fondo, std::span<const uint8_t> encima,
                          motor::Zona zona);

}  // namespace tovel::render
