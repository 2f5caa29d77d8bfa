/*
 * Turns linear sound levels into decibels, held peaks and readable text.
 */
#include "app/comun/medidor.hpp"

#include <algorithm>
#include <cmath>

#include "base/texto.hpp"
#include "i18n/i18n.hpp"

namespace tovel::app {

std::string texto_decibelios(float db) {
    if (!std::isfinite(db) || db < -90) return "−∞ dB";
    return base::reemplazar(i18n::decimal(db, 1), "-", "−") + " dB";
}

float a_decibelios(float lineal) {
    return 20 * std::log10(std::max(lineal, 1e-10F));
}

void Medidor::medir(const Canales& pico, const Canales& rms, double ahora) {
    // The factor makes peaks fall 20 dB a second: after 0.1 s it is 10^−0.1, about 0.79, or −2 dB.
    // The clamp keeps a clock that goes back from raising them.
    const auto caida = static_cast<float>(std::pow(10, -std::clamp(ahora - instante_, 0.0, 1.0)));
    instante_ = ahora;
    for (size_t canal = 0; canal < pico.size(); ++canal) {
        retenido_[canal] = std::fmax(retenido_[canal] * caida, pico[canal]);
        if (pico[canal] >= plena_escala) satura_desde_ = ahora;
    }
    if (leido_en_ && ahora - *leido_en_ < .25) return;
    leido_en_ = ahora;
    pico_db_ = a_decibelios(std::ranges::max(retenido_));
    // Channels are averaged as power, before the conversion to decibels.
    rms_db_ = a_decibelios(std::sqrt((rms[0] * rms[0] + rms[1] * rms[1]) / 2));
}

}  // namespace tovel::app
