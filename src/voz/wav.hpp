#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/ruta.hpp"
#include "voz/parametros.hpp"

namespace tovel::voz {

/// The header of a WAV file of that many samples. Fails for what the format cannot hold (4 GiB).
Resultado<std::string> cabecera_wav(uint64_t muestras, uint16_t canales, uint32_t frecuencia,
                                    FormatoWav formato);

/// What a write does when a file is already where it goes.
enum class SiExiste {
    Reemplazar,
    Fallar,  ///< For a name that was chosen because it was free: what came there meanwhile stays.
};

/// Writes interleaved samples, creating the folder. A failure leaves an earlier file untouched.
Resultado<> escribir_wav(const Ruta& ruta, std::span<const float> muestras, uint16_t canales,
                         uint32_t frecuencia, FormatoWav formato,
                         SiExiste si_existe = SiExiste::Reemplazar,
                         std::optional<unsigned> permisos = {});
/// The same for a sound that every one of `canales` carries alike, given once: no interleaved copy
/// is ever held.
Resultado<> escribir_wav_repetido(const Ruta& ruta, std::span<const float> sonido, uint16_t canales,
                                  uint32_t frecuencia, FormatoWav formato,
                                  SiExiste si_existe = SiExiste::Reemplazar,
                                  std::optional<unsigned> permisos = {});

}  // namespace tovel::voz
