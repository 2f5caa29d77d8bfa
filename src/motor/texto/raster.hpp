#pragma once

#include "motor/texto/sistema.hpp"

namespace tovel::motor {

/// How far a text's panel reaches beyond its block on each side, in font sizes.
inline constexpr Tamano margen_de_fondo{0.35f, 0.15f};

/// A text drawn on the CPU with its panel, shadow and outline, and its block in the centre.
struct TextoRaster {
    uint32_t ancho = 0;
    uint32_t alto = 0;
    std::vector<uint8_t> pixeles;  ///< Premultiplied RGBA, tightly packed.
    Tamano tamano_lienzo;          ///< What it covers in scene pixels.
};

/// The scale at which a text shown at `escala` output pixels for each scene pixel is drawn:
/// sixteenths of an octave, so that a slow zoom keeps using the same image.
float escala_de_raster(float escala);

/// Draws at `escala` pixels for each scene pixel, or softer where that would be too large an image.
/// None when nothing of it could be seen.
std::optional<TextoRaster> rasterizar(SistemaTexto& sistema, const Texto& texto, float escala,
                                      uint32_t lado_maximo);

/// The key of everything that changes those pixels.
uint64_t clave_de_raster(const Texto& texto, float escala, uint64_t generacion_de_fuentes);

}  // namespace tovel::motor
