#pragma once

#include <span>

#include "voz/parametros.hpp"

// The tone and level stages of the voice chain, in place on a mono signal.
namespace tovel::voz::ruido {

/// A low shelf and a high shelf.
void ecualizar(std::span<float> muestras, double frecuencia, const ParametrosVoz& parametros);

/// Gate, compressor, leveller, limiter and make-up gain. The result may exceed full scale.
void dinamica(std::span<float> muestras, double frecuencia, const ParametrosVoz& parametros);

}  // namespace tovel::voz::ruido
