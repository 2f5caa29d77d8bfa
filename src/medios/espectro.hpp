#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tovel::medios {

struct AjustesEspectro {
    size_t tamano_fft = 2048;
    size_t bandas = 128;
    uint32_t frecuencia = 48000;  ///< The rate at which the caller decodes the sound.
    float frecuencia_max = 16000;

    bool operator==(const AjustesEspectro&) const = default;
};

/// A mel spectrogram. Silence reads -200 dB.
struct Espectro {
    std::vector<float> valores;  ///< In dB, column by column, the lowest band first.
    double inicio = 0;
    double fin = 0;
    size_t columnas = 0;
    size_t bandas = 0;
    float frecuencia_max = 0;

    float nivel(size_t columna, size_t banda) const { return valores[columna * bandas + banda]; }
};

/// Of mono samples that start at `inicio` seconds. It has from 1 to 8192 columns.
Espectro calcular_espectro(std::span<const float> muestras, uint32_t frecuencia, double inicio,
                           size_t columnas, const AjustesEspectro& ajustes);

}  // namespace tovel::medios
