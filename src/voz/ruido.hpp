#pragma once

#include <span>
#include <stop_token>

#include "voz/progreso.hpp"

namespace tovel::voz::ruido {

inline constexpr unsigned frecuencia_del_modelo = 48000;

/// Removes the noise of a mono signal with DeepFilterNet3, in place and without delaying it.
/// Fails when the program was built without the model. Several threads may run it at once.
Resultado<> reducir(std::span<float> muestras, unsigned frecuencia, const Progreso& progreso = {},
                    std::stop_token parar = {});

}  // namespace tovel::voz::ruido
