#pragma once

#include "apoyo/apoyo.hpp"
#include "apoyo/colores.hpp"
#include "apoyo/medios.hpp"
#include "motor/motor.hpp"

namespace tovel::motor {

inline constexpr Rgba rojo{1, 0, 0, 1};
inline constexpr Rgba verde{0, 1, 0, 1};
inline constexpr Rgba azul{0, 0, 1, 1};

/// A real engine, and the pixels that it makes of some layers.
class ConMotor : public testing::Test {
protected:
    apoyo::Fotograma pintar(const Escena& escena) {
        Salida salida = motor.crear_salida(escena.ancho, escena.alto);
        motor.componer(escena, salida);
        return {static_cast<int>(salida.ancho()), static_cast<int>(salida.alto()),
                apoyo::bien(motor.leer_cuadro(salida))};
    }

    /// On a black canvas of 100 by 100.
    apoyo::Fotograma pintar(const CapaEscena& capa) {
        return pintar(Escena{.capas = {capa}, .ancho = 100, .alto = 100});
    }

    Motor motor = apoyo::bien(Motor::nuevo());
};

}  // namespace tovel::motor
