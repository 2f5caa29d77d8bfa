/*
 * Pairs a kind of engine failure with its detail, joins both into one message for people, and
 * fixes this pair as the error of the engine's results.
 */
#pragma once

#include <string>

#include "base/resultado.hpp"

namespace tovel::motor {

struct ErrorMotor {
    enum Tipo { SinGpu, ImagenInvalida, ShaderInvalido, Lectura };

    Tipo tipo = SinGpu;
    std::string detalle;

    std::string texto() const {
        switch (tipo) {
            case SinGpu: return "sin GPU: " + detalle;
            case ImagenInvalida: return "imagen inválida: " + detalle;
            case ShaderInvalido: return "shader inválido: " + detalle;
            case Lectura: return "no se pudo leer el cuadro: " + detalle;
        }
        // Reached when tipo holds a value outside the enumerators, so that the function still
        // returns.
        return detalle;
    }
};

template <class T = void>
using ResultadoMotor = Resultado<T, ErrorMotor>;

}  // namespace tovel::motor
