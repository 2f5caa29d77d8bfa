#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "audio/interno/dispositivos.hpp"
#include "audio/interno/muestras.hpp"
#include "base/resultado.hpp"

// The microphones, straight from the sound server's client library: it names each one for good,
// and says how it delivers its samples.
namespace tovel::audio {

/// Rates from `minima` to `maxima`, both included, with that many channels.
struct RangoFuente {
    uint32_t minima = 0;
    uint32_t maxima = 0;
    uint16_t canales = 0;
};

/// One input of the sound server. Outputs' monitors are left out.
struct FuenteSonido {
    std::string id;        ///< The server's name for it, kept through unplugging and renaming.
    std::string nombre;    ///< What a person reads; empty when it has none.
    FormatoFlujo formato;  ///< Its own rate and channels; zeros when the server gave none.
    /// What a capture may ask for: the server converts the rate, but keeps the channels.
    std::vector<RangoFuente> rangos;
    Muestra muestra = Muestra::Otra;  ///< Its own kind of sample, which a capture takes as it is.
    std::string nombre_muestra;       ///< The server's name for that kind.
};

struct FuentesSonido {
    std::vector<FuenteSonido> fuentes;          ///< In the server's order.
    std::optional<std::string> predeterminada;  ///< The id of the system's default input.
};

/// The error is the system's text.
Resultado<FuentesSonido> listar_fuentes();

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
