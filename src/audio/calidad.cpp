/*
 * Mixes interleaved sound down to mono, cuts it into half-overlapping windows and sums the power
 * of three frequency bands over the windows that are loud enough. Samples wait in `pendientes_`
 * between calls until a window is full, so blocks of any size join up. `analizar` adds each window
 * to the sums, and `resultado` gives two of them relative to the lowest band.
 */
#include "audio/calidad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "base/numeros.hpp"

namespace tovel::audio {
namespace {

constexpr size_t tamano = 2048;
constexpr size_t salto = tamano / 2;
constexpr float umbral_de_voz_db = -50;
constexpr double voz_minima_s = 2.5;

}  // namespace

AnalizadorCalidad::AnalizadorCalidad(uint32_t frecuencia)
    : frecuencia_(std::max(frecuencia, 1u)),
      fft_(tamano),
      ventana_(tamano),
      trama_(tamano),
      espectro_(tamano / 2 + 1) {
    pendientes_.reserve(tamano);
    for (size_t i = 0; i < tamano; ++i) {
        // A Hann window. Dividing by `tamano` and not by one less makes two copies half a window
        // apart add up to 1.
        ventana_[i] = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / tamano));
    }
}

void AnalizadorCalidad::alimentar_entrelazado(std::span<const float> muestras, size_t canales) {
    canales = std::max<size_t>(canales, 1);
    for (; muestras.size() >= canales; muestras = muestras.subspan(canales)) {
        const auto trama = muestras.first(canales);
        pendientes_.push_back(std::accumulate(trama.begin(), trama.end(), 0.0f) / canales);
        if (pendientes_.size() < tamano) continue;
        analizar();
        pendientes_.erase(pendientes_.begin(), pendientes_.begin() + salto);
    }
}

void AnalizadorCalidad::analizar() {
    const float energia =
        std::inner_product(pendientes_.begin(), pendientes_.end(), pendientes_.begin(), 0.0f);
    // One NaN or infinity would stay in the sums for good, so its window is dropped whole. Digital
    // silence gives minus infinity here and is dropped too.
    if (!std::isfinite(energia) || 10 * std::log10(energia / tamano) < umbral_de_voz_db) return;

    std::ranges::transform(pendientes_, ventana_, trama_.begin(), std::multiplies());
    fft_.directa(trama_, espectro_);
    banda_graves_ += potencia_media(100, 1000);
    banda_medios_ += potencia_media(1000, 4000);
    banda_agudos_ += potencia_media(4000, 8000);
    ++tramos_con_voz_;
}

/// Bins that the sample rate cannot hold count as empty.
double AnalizadorCalidad::potencia_media(float desde_hz, float hasta_hz) const {
    const float ancho_hz = static_cast<float>(frecuencia_) / tamano;
    // At 48000 Hz a bin is 23.4 Hz wide, so 100 to 1000 Hz takes bins 5 to 42.
    const auto primero = base::saturar<size_t>(std::ceil(desde_hz / ancho_hz));
    const auto ultimo = base::saturar<size_t>(std::floor(hasta_hz / ancho_hz));
    double suma = 0;
    for (size_t i = primero; i <= std::min(ultimo, tamano / 2 - 1); ++i)
        suma += std::norm(espectro_[i]);
    // At 8000 Hz the top band finds no bins to add and gives 0, which `resultado` limits to -120
    // dB.
    return suma / static_cast<double>(base::restar(ultimo, primero) + 1);
}

std::optional<MedidaCalidad> AnalizadorCalidad::resultado() const {
    // A window counts as the 1024 frames it adds, not as its 2048: at 48000 Hz, 2.5 s takes 118
    // windows.
    const double voz_s = static_cast<double>(tramos_con_voz_ * salto) / frecuencia_;
    if (voz_s < voz_minima_s || banda_graves_ <= 0) return std::nullopt;
    const auto relativo = [&](double banda) {
        return static_cast<float>(std::max(10 * std::log10(banda / banda_graves_), -120.0));
    };
    return MedidaCalidad{voz_s, relativo(banda_medios_), relativo(banda_agudos_)};
}

}  // namespace tovel::audio
