#include "voz/lectura.hpp"

#include <algorithm>
#include <cmath>

#include "base/numeros.hpp"
#include "medios/audio.hpp"

namespace tovel::voz {

Resultado<std::vector<float>> leer_mono(const Ruta& ruta, unsigned frecuencia,
                                        const Progreso& progreso, std::stop_token parar) {
    auto lector = INTENTAR(medios::LectorAudio::abrir(ruta, frecuencia));
    const double previstas = lector.duracion() * frecuencia;
    // A damaged header can state any length, so it is believed only so far.
    constexpr double reserva_maxima_s = 4 * 3600;
    std::vector<float> mono;
    mono.reserve(base::saturar<size_t>(std::min(previstas, reserva_maxima_s * frecuencia)) +
                 frecuencia);

    const auto recibir = [&](std::span<const float> estereo) {
        if (previstas > 0) informar(progreso, mono.size(), base::saturar<uint64_t>(previstas));
        for (size_t i = 0; i + 1 < estereo.size(); i += 2) {
            // One NaN would stay in every filter's memory, and silence the rest of the take.
            const float muestra = (estereo[i] + estereo[i + 1]) * 0.5f;
            mono.push_back(std::isfinite(muestra) ? muestra : 0);
        }
    };
    const auto leido = lector.recorrer(recibir, parar);
    if (parar.stop_requested()) return cancelado();
    if (!leido) return fallo(leido.error());
    if (mono.empty()) return fallo("{} no tiene audio que leer", ruta);

    // A file that was cut short keeps its stated length, which the clips on it rely on.
    if (previstas > static_cast<double>(mono.size() + frecuencia) &&
        previstas <= reserva_maxima_s * frecuencia) {
        mono.resize(base::saturar<size_t>(std::ceil(lector.duracion() - 1)) * frecuencia);
    }
    informar(progreso, 1, 1);
    return mono;
}

}  // namespace tovel::voz
