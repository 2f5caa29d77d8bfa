#pragma once

#include <span>
#include <vector>

#include "audio/mezclador.hpp"

namespace tovel::audio {

/// Reads a mix from some point on at any speed, as a tape head would: pitch follows speed. The mix
/// itself is always made forwards and on the timeline's own frames.
class Cabezal {
public:
    explicit Cabezal(uint32_t frecuencia) : mezcla_(frecuencia) {}

    void reemplazar_clips(std::vector<ClipMezcla> clips) {
        mezcla_.reemplazar_clips(std::move(clips));
    }
    /// Gives the position rounded to a frame.
    double situar(double posicion, double velocidad);
    /// The next interleaved stereo frames; there is at least one.
    void leer(std::span<float> destino);

private:
    double lugar(size_t cuadro) const { return base_ + (leidos_ + cuadro) * velocidad_; }
    int64_t fin_de_cinta() const { return inicio_de_cinta_ + std::ssize(cinta_) / 2; }
    /// These leave the timeline's frames [desde, hasta) in `cinta_`.
    void cubrir_hacia_delante(int64_t desde, int64_t hasta);
    void cubrir_hacia_atras(int64_t desde, int64_t hasta);

    Mezcla mezcla_;
    int64_t base_ = 0;
    int64_t leidos_ = 0;  // Since `situar`.
    double velocidad_ = 1;
    std::vector<float> cinta_;  // Mixed sound near the head, when the speed is not 1.
    int64_t inicio_de_cinta_ = 0;
};

}  // namespace tovel::audio
