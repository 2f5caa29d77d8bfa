#pragma once

#include <cstdint>

#include "base/ruta.hpp"

namespace tovel::apoyo {

/// A real but tiny multilingual model for whisper.cpp, with random weights: whatever it hears, it
/// says words such as "voz123". When `bytes` is given the file is padded, sparsely, to that size.
Ruta crear_modelo_whisper(const Ruta& ruta, uint64_t bytes = 0);

}  // namespace tovel::apoyo
