#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tovel::motor {

/// `Bgra8` is `Rgba8` with blue and red swapped, as windows keep their pixels.
enum class FormatoCuadro : uint8_t { Rgba8, Yuv420p, Nv12, Bgra8 };

enum class Matriz : uint8_t { Bt709, Bt601, Bt2020 };

/// The share of each primary in the luma.
struct PesosDeLuma {
    float rojo;
    float azul;

    constexpr float verde() const { return 1 - rojo - azul; }
};

constexpr PesosDeLuma pesos_de(Matriz matriz) {
    constexpr std::array<PesosDeLuma, 3> pesos{
        {{0.2126f, 0.0722f}, {0.299f, 0.114f}, {0.2627f, 0.0593f}}};
    return pesos[static_cast<size_t>(matriz)];
}

/// A rectangle of whole pixels, from the top-left corner.
struct Zona {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t ancho = 0;
    uint32_t alto = 0;
};

struct Plano {
    std::span<const uint8_t> datos;  ///< The last row needs no padding.
    size_t paso = 0;                 ///< Bytes from one row to the next.
};

/// A picture handed to the engine, which reads its bytes only during the call.
struct CuadroMotor {
    FormatoCuadro formato = FormatoCuadro::Rgba8;
    std::array<Plano, 3> planos{};  ///< RGBA; Y, U and V; or Y and interleaved UV.
    uint32_t ancho = 0;
    uint32_t alto = 0;
    bool rango_completo = false;
    Matriz matriz = Matriz::Bt709;
    bool premultiplicado = false;
    /// The clockwise turn that sets it upright: 0, 90, 180 or 270. Layers fit and crop the upright
    /// picture.
    int rotacion = 0;

    /// Tightly packed RGBA rows with straight alpha.
    static CuadroMotor rgba(uint32_t ancho, uint32_t alto, std::span<const uint8_t> pixeles) {
        return {.planos = {Plano{pixeles, size_t{ancho} * 4}}, .ancho = ancho, .alto = alto};
    }
};

}  // namespace tovel::motor
