#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "medios/cuadro.hpp"

namespace tovel::render {

/// A view of one component of a picture. Its strides may be swapped or negative, which turns it.
template <class Byte>
struct Muestras {
    Byte* datos = nullptr;
    ptrdiff_t ancho = 0;
    ptrdiff_t alto = 0;
    ptrdiff_t paso = 0;   ///< From one row to the next.
    ptrdiff_t salto = 1;  ///< From one sample to the next in a row.

    Byte& en(ptrdiff_t x, ptrdiff_t y) const { return datos[y * paso + x * salto]; }

    /// A quarter turn clockwise.
    Muestras giradas() const { return {&en(0, alto - 1), alto, ancho, salto, -paso}; }
};

/// The Y, U and V of a YUV picture. They may be written only while nobody else has its planes.
template <class Byte>
std::array<Muestras<Byte>, 3> muestras_de(const medios::Cuadro& cuadro) {
    std::array<Muestras<Byte>, 3> yuv;
    for (size_t i = 0; i < cuadro.planos.size(); ++i) {
        const auto lado = [&](ptrdiff_t entero) { return i == 0 ? entero : (entero + 1) / 2; };
        yuv.at(i) = {const_cast<Byte*>(cuadro.planos[i].datos.get()), lado(cuadro.ancho),
                     lado(cuadro.alto), static_cast<ptrdiff_t>(cuadro.planos[i].paso)};
    }
    if (cuadro.formato == medios::FormatoCuadro::Nv12) {
        yuv[1].salto = 2;
        yuv[2] = yuv[1];
        ++yuv[2].datos;
    }
    return yuv;
}

}  // namespace tovel::render
