#pragma once

#include <optional>
#include <string>

#include "app/inspector/edicion_audio.hpp"
#include "app/nucleo/trabajos.hpp"

namespace tovel::app {

/// Measures a clip's loudness in the background, one at a time, and then sets the gain that takes
/// it to the standard one. The result goes to the measured clip, whatever is selected by then.
class Normalizacion {
public:
    Normalizacion(Sesion& sesion, Mensajes& mensajes, Trabajos& trabajos, EdicionAudio& edicion);

    void normalizar(const std::string& clip);

    bool midiendo() const { return trabajo_.activo(); }
    /// The fraction measured, when it is that clip's turn.
    std::optional<double> progreso_de(std::string_view clip) const;
    /// What the last normalisation did, when it was of that clip; otherwise empty.
    std::string resumen_de(std::string_view clip) const;

private:
    struct UltimaNormalizacion {
        std::string clip;
        double medido = 0;
        float volumen = 0;
    };

    void aplicar(const Resultado<std::optional<double>>& medida);

    Sesion& sesion_;
    Mensajes& mensajes_;
    Trabajos& trabajos_;
    EdicionAudio& edicion_;
    std::string clip_;
    std::optional<UltimaNormalizacion> ultima_;
    Trabajo trabajo_;
};

}  // namespace tovel::app
