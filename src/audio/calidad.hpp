#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "medios/fft.hpp"

namespace tovel::audio {

/// The spectrum of a voice, relative to its band from 100 Hz to 1 kHz.
struct MedidaCalidad {
    double voz_s = 0;
    float medios_db = 0;  ///< 1 to 4 kHz; about -10 in a normal voice.
    float agudos_db = 0;  ///< 4 to 8 kHz; about -22.

    /// The highs are missing, as with a webcam's microphone.
    bool apagada() const { return medios_db < -25 && agudos_db < -25; }
    bool operator==(const MedidaCalidad&) const = default;
};

/// Averages the spectrum of everything it hears above -50 dBFS. To start over, make a new one.
class AnalizadorCalidad {
public:
    explicit AnalizadorCalidad(uint32_t frecuencia);

    void alimentar(std::span<const float> mono) { alimentar_entrelazado(mono, 1); }
    /// An incomplete last frame is ignored.
    void alimentar_entrelazado(std::span<const float> muestras, size_t canales);

    /// None before 2.5 s of voice.
    std::optional<MedidaCalidad> resultado() const;

private:
    void analizar();
    double potencia_media(float desde_hz, float hasta_hz) const;

    uint32_t frecuencia_;
    medios::FftReal fft_;
    std::vector<float> ventana_;
    std::vector<float> pendientes_;
    std::vector<float> trama_;
    std::vector<std::complex<float>> espectro_;
    double banda_graves_ = 0;
    double banda_medios_ = 0;
    double banda_agudos_ = 0;
    uint64_t tramos_con_voz_ = 0;
};

}  // namespace tovel::audio
