#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "audio/interno/dispositivos.hpp"
#include "audio/interno/muestras.hpp"
#include "base/resultado.hpp"

// A microphone, straight from the sound server's client library.
namespace tovel::audio {

/// A running capture from one input, at the rate, channels and kind of sample asked for, handed
/// over as floats. It never follows the input elsewhere: once that is gone, it is `perdida`. When
/// it has been destroyed, its function is not running and is not called again.
class EntradaDeSonido {
public:
    /// Called on the server connection's thread with whole frames.
    using Funcion = std::function<void(std::span<const float> muestras)>;

    /// `muestra` is not `Otra`.
    static Resultado<std::unique_ptr<EntradaDeSonido>> abrir(const std::string& id,
                                                             FormatoFlujo formato, Muestra muestra,
                                                             Funcion funcion);
    ~EntradaDeSonido();

    /// From any thread, and cheap.
    bool perdida() const;
    /// Once `perdida`, the system's text for why.
    std::string motivo() const;

private:
    struct Estado;
    explicit EntradaDeSonido(std::unique_ptr<Estado> estado);
    std::unique_ptr<Estado> estado_;
};

}  // namespace tovel::audio
