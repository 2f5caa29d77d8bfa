#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>

#include "medios/error.hpp"

namespace tovel::medios {

/// The sound of a file as interleaved stereo floats at a chosen rate. Consecutive reads never
/// seek and join exactly; memory stays near the size of one read. One thread at a time.
class LectorAudio {
public:
    static ResultadoMedios<LectorAudio> abrir(const Ruta& ruta, uint32_t frecuencia);
    LectorAudio(LectorAudio&&) noexcept;
    LectorAudio& operator=(LectorAudio&&) noexcept;
    ~LectorAudio();

    /// Fills `destino` with the sound from `t` seconds on, and zeros where there is none. Gives
    /// the number of values that lie between time 0 and the end of the sound, gaps included, so
    /// a short count from `t` >= 0 is the end, or a failure: a job then checks `error`.
    size_t leer(double t, std::span<float> destino);

    /// Hands the sound from `desde` to `hasta` (or its end) to `recibir`, in order, a tenth of a
    /// second at a time. Fails with the reader's error, or with `Cancelado`.
    ResultadoMedios<> recorrer(const std::function<void(std::span<const float>)>& recibir,
                               std::stop_token parar = {}, double desde = 0,
                               double hasta = std::numeric_limits<double>::infinity());

    /// The first failure that cost sound. Damaged frames and a file cut short are not failures.
    const std::optional<ErrorMedios>& error() const;
    /// The container's, in seconds; 0 when it gives none.
    double duracion() const;
    uint32_t frecuencia() const;

private:
    class Estado;
    explicit LectorAudio(std::unique_ptr<Estado> estado);
    std::unique_ptr<Estado> estado_;
};

}  // namespace tovel::medios
