/*
 * Turns mono samples into a grid of mel levels in dB. The filters, the window and the transform
 * are prepared once; then each column windows a stretch of sound around its centre, transforms it
 * and sums the power of its bins under each filter.
 */
#include "medios/espectro.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "base/numeros.hpp"
#include "medios/fft.hpp"

namespace tovel::medios {
namespace {

constexpr size_t max_columnas = 8192;
constexpr size_t max_tamano_fft = 1 << 24;

struct Peso {
    size_t casilla;
    float peso;
};
using Banda = std::vector<Peso>;

/// Triangular filters, evenly spaced in mels, over the bins of a transform of `puntos`.
std::vector<Banda> banco_mel(size_t cuantas, float tope, size_t puntos, float frecuencia) {
    // Hertz to mels; `borde` is the inverse. Edges 0 to `cuantas` + 1 run from 0 Hz to `tope`, and
    // band b takes edges b, b + 1 and b + 2, so neighbours overlap by half.
    const float mel_tope = 2595 * std::log10(1 + tope / 700);
    const auto borde = [&](size_t i) {
        return 700 * (std::pow(10.0f, i * mel_tope / (cuantas + 1) / 2595) - 1);
    };
    std::vector<Banda> bandas(cuantas);
    for (size_t b = 0; b < cuantas; ++b) {
        const float bajo = borde(b), centro = borde(b + 1), alto = borde(b + 2);
        for (size_t k = 0; k <= puntos / 2; ++k) {
            const float f = k * frecuencia / puntos;
            // Strict on both sides, which also keeps the divisors below above zero.
            if (!(bajo < f && f < alto)) continue;
            bandas[b].push_back(
                {k, f <= centro ? (f - bajo) / (centro - bajo) : (alto - f) / (alto - centro)});
        }
        // Low bands can be narrower than the gap between bins. With 512 points at 48000 Hz, bins
        // are 93.75 Hz apart, so a band from 0 to 35 Hz catches none; it takes the nearest, bin 0,
        // instead of reading as silence.
        if (bandas[b].empty()) {
            const auto cercana = base::saturar<size_t>(std::round(centro * puntos / frecuencia));
            bandas[b].push_back({std::min(cercana, puntos / 2), 1});
        }
    }
    return bandas;
}

/// A periodic Hann window, scaled so that a full-scale sine reads 1 in its bin.
std::vector<float> ventana_de_hann(size_t puntos) {
    std::vector<float> ventana(puntos);
    for (size_t i = 0; i < puntos; ++i) {
        // The weights add up to 2, and a sine of amplitude 1 puts half of that sum in its bin.
        ventana[i] =
            static_cast<float>((2 - 2 * std::cos(2 * std::numbers::pi * i / puntos)) / puntos);
    }
    return ventana;
}

}  // namespace

Espectro calcular_espectro(std::span<const float> muestras, uint32_t frecuencia, double inicio,
                           size_t columnas, const AjustesEspectro& ajustes) {
    // Rounded up to a power of two, so 3000 becomes 4096. This also gives `FftReal` the even size
    // it needs.
    const size_t puntos = std::bit_ceil(std::clamp<size_t>(ajustes.tamano_fft, 16, max_tamano_fft));
    Espectro espectro{
        .inicio = inicio,
        .fin = inicio + static_cast<double>(muestras.size()) / std::max(frecuencia, 1u),
        .columnas = std::clamp<size_t>(columnas, 1, max_columnas),
        .bandas = std::max<size_t>(ajustes.bandas, 1),
        .frecuencia_max = std::min(0.5f * frecuencia, ajustes.frecuencia_max),
    };
    const auto bandas = banco_mel(espectro.bandas, espectro.frecuencia_max, puntos, frecuencia);
    const auto ventana = ventana_de_hann(puntos);
    FftReal fft(puntos);

    std::vector<float> tramo(puntos);
    std::vector<std::complex<float>> casillas(puntos / 2 + 1);
    espectro.valores.reserve(espectro.columnas * espectro.bandas);
    for (size_t c = 0; c < espectro.columnas; ++c) {
        // The middle of the column's share: 4 columns over 1000 samples centre on 125, 375, 625
        // and 875.
        const auto centro = static_cast<size_t>((c + 0.5) / espectro.columnas * muestras.size());
        for (size_t i = 0; i < puntos; ++i) {
            const size_t lugar =
                centro + i - puntos / 2;  // Before the start, it wraps past the end.
            tramo[i] = lugar < muestras.size() ? muestras[lugar] * ventana[i] : 0;
        }
        fft.directa(tramo, casillas);
        for (const Banda& banda : bandas) {
            // Keeps the logarithm finite: with no power at all, 10 * log10(1e-20) is -200 dB. The
            // factor is 10, not 20, because `std::norm` is already squared.
            float potencia = 1e-20f;
            for (const auto& [k, peso] : banda) {
                potencia += peso * std::norm(casillas[k]);
            }
            espectro.valores.push_back(10 * std::log10(potencia));
        }
    }
    return espectro;
}

}  // namespace tovel::medios
