#pragma once

#include <span>
#include <vector>

#include "medios/interno/contenedor.hpp"

namespace tovel::medios {

struct EspecAudio {
    const char* nombre;
    AVSampleFormat formato_muestra;  ///< Planar floats, or interleaved 32-bit integers.
    int64_t bitrate = 0;
    int bits_por_muestra = 0;
    std::span<const uint32_t> frecuencias;  ///< Those it accepts; empty for any.
};

EspecAudio espec_aac(int64_t bitrate);

/// Encodes interleaved stereo, given in pieces of any length, into a stream of a container.
class PistaAudio {
public:
    /// A rate that the encoder does not accept is resampled to 48 kHz.
    static ResultadoMedios<PistaAudio> abrir(const EspecAudio& espec, uint32_t frecuencia);

    ResultadoMedios<> unir_a(Contenedor& contenedor);
    ResultadoMedios<> escribir(Contenedor& contenedor, std::span<const float> muestras);
    ResultadoMedios<> vaciar(Contenedor& contenedor);

private:
    ResultadoMedios<> anadir(std::span<const float> muestras);
    ResultadoMedios<> codificar(Contenedor& contenedor, bool ultimo);
    ResultadoMedios<Marco> hacer_marco(std::span<const float> muestras) const;

    Contexto codificador_;
    Remuestreador remuestreador_;
    std::vector<float> pendientes_;  // At the encoder's rate; less than one of its frames.
    int64_t siguiente_pts_ = 0;
    int indice_ = 0;
};

}  // namespace tovel::medios
