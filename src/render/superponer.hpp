#pragma once

#include <memory>

#include "medios/cuadro.hpp"
#include "motor/cuadro.hpp"

namespace tovel::render {

/// One zone of a YUV picture with something laid over it: only the zone's own samples, so that a
/// caption over a picture costs its box rather than a copy of the whole picture.
struct Parche {
    motor::Zona zona;               ///< Its edges are at even pixels.
    std::vector<uint8_t> lumas;     ///< `zona.ancho` a row.
    std::vector<uint8_t> cromas_u;  ///< `zona.ancho / 2` a row, as `cromas_v`.
    std::vector<uint8_t> cromas_v;

    bool vacio() const { return lumas.empty(); }
};

/// The zone of `fondo`, a YUV picture (BT.709, limited range, even size), with premultiplied RGBA
/// laid over it, `zona.ancho` pixels a row. Where `encima` is transparent nothing changes.
Parche mezclar(const medios::Cuadro& fondo, std::span<const uint8_t> encima, motor::Zona zona);

/// Pixels that one picture after another is written into, as long as whoever took the last one has
/// let go of it.
class Lienzo {
public:
    /// A copy of `fondo` with `parche` in place. It shares the lienzo's pixels until it and its
    /// copies are gone; new ones are taken meanwhile.
    medios::Cuadro pegar(const medios::Cuadro& fondo, const Parche& parche);

private:
    std::shared_ptr<std::vector<uint8_t>> pixeles_;
};

}  // namespace tovel::render
