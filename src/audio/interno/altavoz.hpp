#pragma once

#include <memory>
#include <span>

#include "audio/interno/compartido.hpp"

namespace tovel::audio {

/// The output device's callback. It drains the ring, fades over 5 ms at every start, stop and
/// jump, and announces what is heard. It never locks or allocates.
class Altavoz {
public:
    explicit Altavoz(std::shared_ptr<EstadoCompartido> compartido);

    /// Fills stereo frames, of which the first will be heard in `latencia` seconds. False once it
    /// is paused and has faded out: until the player plays again, there is only silence to give.
    bool operator()(std::span<float> destino, double latencia);

private:
    /// Drops what is left of older commands; false while some of that has yet to arrive.
    bool saltar_a(const AnuncioMotor& nuevo, uint64_t escritas);
    /// The next frame before `tope`, one step further along the fade; none for silence.
    std::optional<std::array<float, 2>> tomar(bool subir, uint64_t tope);

    std::shared_ptr<EstadoCompartido> compartido_;
    AnuncioMotor actual_;  // The command that is playing.
    float fundido_ = 0;
    float paso_fundido_;
};

}  // namespace tovel::audio
