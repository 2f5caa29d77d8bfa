#pragma once

#include <stop_token>
#include <vector>

#include "voz/parametros.hpp"
#include "voz/progreso.hpp"

namespace tovel::voz {

struct VozLimpia {
    std::vector<float> muestras;  ///< One channel, which each of `canales` carries.
    unsigned canales = 1;
    double lufs_antes = 0;  ///< As it would sound on those channels; -infinity for silence.
    double lufs_despues = 0;
};

/// Turns a mono recording into a finished voice: noise, tone, dynamics and loudness, in that order.
/// The caller has validated the parameters.
Resultado<VozLimpia> limpiar_voz(std::vector<float> muestras, unsigned frecuencia,
                                 const ParametrosVoz& parametros, const ProgresoVoz& progreso = {},
                                 std::stop_token parar = {});

}  // namespace tovel::voz
