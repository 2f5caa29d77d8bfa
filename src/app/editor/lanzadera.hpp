#pragma once

#include <optional>
#include <span>

namespace tovel::app {

/// Faster than this, the player is silent.
inline constexpr int velocidad_con_sonido = 4;

/// The J/K/L shuttle of a tape deck: J and L step through the speeds, K stops, and with K held a
/// tap moves one frame and a longer press plays in slow motion.
class Lanzadera {
public:
    struct Tecla {
        bool pulsada = false;  ///< In this frame, repeats aside.
        bool mantenida = false;
    };

    struct Teclas {
        Tecla atras, parar, adelante;
        double ahora = 0;
        bool grabando = false;  ///< Only stopping works then.
    };

    struct Orden {
        double velocidad = 0;
        int paso = 0;  ///< Frames to step.
    };

    /// `escalones` are the speeds of the settings, in any order.
    Orden decidir(const Teclas& teclas, double velocidad, std::span<const double> escalones);

    /// A press is waiting to turn out a tap or a hold, so time matters even without input.
    bool esperando() const { return toque_.has_value(); }

private:
    struct Toque {
        int direccion;
        double desde;
    };

    std::optional<Toque> toque_;
};

}  // namespace tovel::app
