#pragma once

#include <cmath>
#include <vector>

#include "audio/mezclador.hpp"

// A sound in which every frame tells its own number, at any volume: the ratio of its channels.
namespace tovel::audio::regla {

inline constexpr double escala = 0x1p22;

struct Fuente : FuenteAudio {
    size_t leer(double t, std::span<float> destino) override {
        for (size_t i = 0; i < destino.size(); ++i) {
            destino[i] = i % 2 == 0
                             ? static_cast<float>((std::round(t * 48000) + i / 2) / escala / 2)
                             : 0.5f;
        }
        return destino.size();
    }
};

inline std::vector<ClipMezcla> clips() {
    return {{.fuente = std::make_shared<Fuente>(), .duracion = 80}};
}

inline std::vector<float> sonido(double desde, double segundos) {
    std::vector<float> muestras(2 * std::lround(segundos * 48000));
    Fuente().leer(desde, muestras);
    return muestras;
}

inline double numero(std::span<const float> muestras, size_t cuadro) {
    return escala * muestras[2 * cuadro] / muestras[2 * cuadro + 1];
}

/// Frames heard one after the other, whatever silence came between them.
struct Tramo {
    long primero;
    long cuadros = 0;
};

inline std::vector<Tramo> tramos(std::span<const float> muestras) {
    std::vector<Tramo> tramos;
    for (size_t cuadro = 0; cuadro < muestras.size() / 2; ++cuadro) {
        if (muestras[2 * cuadro + 1] == 0) continue;
        const long n = std::lround(numero(muestras, cuadro));
        if (tramos.empty() || n != tramos.back().primero + tramos.back().cuadros)
            tramos.push_back({n});
        ++tramos.back().cuadros;
    }
    return tramos;
}

}  // namespace tovel::audio::regla
