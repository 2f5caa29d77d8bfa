#pragma once

#include <memory>
#include <optional>
#include <span>

#include "medios/error.hpp"

namespace tovel::audio {

/// Where the mixer gets sound. Clips and mixers share a source, so it may be called from any
/// thread.
class FuenteAudio {
public:
    virtual ~FuenteAudio() = default;

    /// Writes interleaved stereo at the mixer's rate from `t` seconds on, and gives how many
    /// values it wrote: fewer than asked at the end of the sound or after a failure.
    virtual size_t leer(double t, std::span<float> destino) = 0;
    /// The first failure that cost sound. An export checks it; playback carries on.
    virtual std::optional<medios::ErrorMedios> error() const { return std::nullopt; }
};

/// The sound of a media file, decoded as it is asked for. One source serves all the clips of a
/// file, even those that overlap. Fails with `SinAudio` when the file has none.
medios::ResultadoMedios<std::shared_ptr<FuenteAudio>> abrir_fuente(const Ruta& ruta,
                                                                   uint32_t frecuencia);

}  // namespace tovel::audio
