#include "audio/interno/cabezal.hpp"

#include <algorithm>
#include <cmath>

#include "base/numeros.hpp"

namespace tovel::audio {
namespace {

constexpr double max_velocidad_audible = 4;
/// Up to here a frame number is exact as a double.
constexpr double max_cuadro = 0x1p50;

int64_t suelo(double lugar) {
    return static_cast<int64_t>(std::floor(lugar));
}

}  // namespace

double Cabezal::situar(double posicion, double velocidad) {
    const double frecuencia = mezcla_.frecuencia();
    base_ = base::saturar<int64_t>(std::clamp(std::round(posicion * frecuencia), 0.0, max_cuadro));
    leidos_ = 0;
    velocidad_ = std::isfinite(velocidad) ? velocidad : 1;
    cinta_.clear();
    return base_ / frecuencia;
}

void Cabezal::leer(std::span<float> destino) {
    const size_t cuadros = destino.size() / 2;
    if (velocidad_ == 1) {
        mezcla_.mezclar(base_ + leidos_, destino);
    } else if (velocidad_ == 0 || std::abs(velocidad_) > max_velocidad_audible) {
        std::ranges::fill(destino, 0.0f);
    } else {
        const int64_t primero = suelo(lugar(0)), ultimo = suelo(lugar(cuadros - 1));
        if (velocidad_ > 0) {
            cubrir_hacia_delante(primero, ultimo + 2);
        } else {
            cubrir_hacia_atras(ultimo, primero + 2);
        }
        for (size_t i = 0; i < 2 * cuadros; ++i) {
            const double donde = lugar(i / 2);
            const size_t k = 2 * (suelo(donde) - inicio_de_cinta_) + i % 2;
            const auto fraccion = static_cast<float>(donde - suelo(donde));
            destino[i] = cinta_[k] + (cinta_[k + 2] - cinta_[k]) * fraccion;
        }
    }
    leidos_ += cuadros;
}

void Cabezal::cubrir_hacia_delante(int64_t desde, int64_t hasta) {
    if (cinta_.empty()) inicio_de_cinta_ = desde;
    // What a fast head jumps over between two reads is mixed too, so that filters hear no gap.
    const int64_t fin = fin_de_cinta();
    if (hasta > fin) {
        cinta_.resize(2 * (hasta - inicio_de_cinta_));
        mezcla_.mezclar(fin, std::span(cinta_).last(2 * (hasta - fin)));
    }
    cinta_.erase(cinta_.begin(), cinta_.begin() + 2 * (desde - inicio_de_cinta_));
    inicio_de_cinta_ = desde;
}

// Every step back is a seek in the sources, so it goes back a quarter of a second at a time.
void Cabezal::cubrir_hacia_atras(int64_t desde, int64_t hasta) {
    if (cinta_.empty()) inicio_de_cinta_ = hasta;
    if (desde < inicio_de_cinta_) {
        const int64_t nuevos =
            std::max<int64_t>(mezcla_.frecuencia() / 4, inicio_de_cinta_ - desde);
        cinta_.insert(cinta_.begin(), 2 * nuevos, 0.0f);
        inicio_de_cinta_ -= nuevos;
        mezcla_.mezclar(inicio_de_cinta_, std::span(cinta_).first(2 * nuevos));
    }
    cinta_.resize(2 * (hasta - inicio_de_cinta_));
}

}  // namespace tovel::audio
