#pragma once

#include <array>
#include <optional>
#include <string>

#include "ui/geometria.hpp"

namespace tovel::app {

/// One decimal and a true minus sign; "−∞ dB" below −90 dB.
std::string texto_decibelios(float db);

float a_decibelios(float lineal);

/// What a stereo level meter remembers between frames.
class Medidor {
public:
    using Canales = std::array<float, 2>;

    /// A peak this high is clipping.
    static constexpr float plena_escala = .9999F;

    /// Takes this frame's linear levels; `ahora` is in seconds.
    void medir(const Canales& pico, const Canales& rms, double ahora);

    /// The recent peaks, which fall by 20 dB a second.
    const Canales& retenido() const { return retenido_; }
    /// For three seconds after it clipped.
    bool satura() const { return satura_desde_ && instante_ - *satura_desde_ < 3; }
    /// These change four times a second at most, so that they can be read.
    float pico_db() const { return pico_db_; }
    float rms_db() const { return rms_db_; }

private:
    Canales retenido_{};
    double instante_ = 0;
    std::optional<double> satura_desde_;
    std::optional<double> leido_en_;
    float pico_db_ = 0;
    float rms_db_ = 0;
};

/// One channel's bar, from linear levels.
void pintar_nivel(const ui::Rect& barra, float pico, float rms, float retenido);

/// The bars, the readout and the clipping warning, in the current row.
void ver_medidor(Medidor& medidor, const Medidor::Canales& pico, const Medidor::Canales& rms);

}  // namespace tovel::app
