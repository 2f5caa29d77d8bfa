#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tovel::medios {

enum class FormatoCuadro {
    Rgba8,    ///< One plane of R, G, B and straight alpha.
    Yuv420p,  ///< Y, then U and V at half the size, rounded up.
    Nv12,     ///< Y, then U and V interleaved.
    /// As `Rgba8` with blue and red swapped: the order windows keep their pixels in, in which a
    /// preview's pictures reach them as plain copies of memory.
    Bgra8,
};

/// Of one plane of four bytes a pixel, alpha last.
constexpr bool es_rgb(FormatoCuadro formato) {
    return formato == FormatoCuadro::Rgba8 || formato == FormatoCuadro::Bgra8;
}

enum class MatrizColor { Bt601, Bt709, Bt2020 };

struct Tamano {
    uint32_t ancho = 0;
    uint32_t alto = 0;

    bool operator==(const Tamano&) const = default;
};

struct Plano {
    std::shared_ptr<const uint8_t> datos;
    size_t paso = 0;  ///< Bytes from one row to the next; rows may be padded.

    const uint8_t* fila(size_t y) const { return datos.get() + y * paso; }
};

/// A decoded picture. Its pixels never change and copies share them, on any thread; they may be
/// the decoder's own buffers, and outlive the reader.
struct Cuadro {
    std::vector<Plano> planos;
    double tiempo = 0;  ///< Seconds from the start of the file.
    uint32_t ancho = 0;
    uint32_t alto = 0;
    bool rango_completo = false;              ///< Of the YUV formats.
    MatrizColor matriz = MatrizColor::Bt709;  ///< Of the YUV formats.
    FormatoCuadro formato = FormatoCuadro::Rgba8;
    /// Known to be opaque in every pixel, as an `Rgba8` picture of a source without alpha is.
    bool opaco = false;
    /// Equal in copies, and unlike that of any other picture. Addresses are reused; this is not.
    uint64_t serie = nueva_serie();

    /// From `ancho` x `alto` x 4 bytes without padding.
    static Cuadro de_rgba(std::vector<uint8_t> pixeles, uint32_t ancho, uint32_t alto);
    /// The rows of an `Rgba8` picture without padding; empty for the other formats.
    std::vector<uint8_t> rgba() const;
    /// Turned clockwise by 90, 180 or 270 degrees. Only `Rgba8` turns; the rest come back as is.
    Cuadro rotar(uint32_t grados) const;

    static uint64_t nueva_serie();
};

}  // namespace tovel::medios
