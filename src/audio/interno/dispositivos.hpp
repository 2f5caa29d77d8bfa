#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "audio/interno/muestras.hpp"
#include "base/resultado.hpp"

// The sound server's inputs and outputs, as its own client library describes them.
namespace tovel::audio {

struct FormatoFlujo {
    uint32_t frecuencia = 0;
    uint16_t canales = 0;
};

/// Rates from `minima` to `maxima`, both included, with that many channels.
struct RangoFuente {
    uint32_t minima = 0;
    uint32_t maxima = 0;
    uint16_t canales = 0;
};

/// One input or output of the sound server. Outputs' monitors are not inputs here.
struct DispositivoSonido {
    std::string id;        ///< The server's name for it, kept through unplugging and renaming.
    std::string nombre;    ///< What a person reads; empty when it has none.
    FormatoFlujo formato;  ///< Its own rate and channels; zeros when the server gave none.
    /// What a stream may ask for: the server converts the rate, but keeps the channels.
    std::vector<RangoFuente> rangos;
    Muestra muestra = Muestra::Otra;  ///< Its own kind of sample, which a stream takes as it is.
    std::string nombre_muestra;       ///< The server's name for that kind.
};

enum class Sentido { Entrada, Salida };

struct ListaDispositivos {
    std::vector<DispositivoSonido> dispositivos;  ///< In the server's order.
    std::optional<std::string> predeterminado;    ///< The id of the system's default one.
};

/// The error is the system's text.
Resultado<ListaDispositivos> listar_dispositivos(Sentido sentido);

/// What a search says when it finds nothing, as message keys.
struct TextosDeBusqueda {
    const char* ninguno;    ///< There is none to take as the default.
    const char* sin_lista;  ///< With `$error`: the devices could not be listed.
    const char* ausente;    ///< None has the wanted key, given as `variable`.
    const char* variable;
};

/// Without `clave`, the system's default device, or else the first. With it, the first whose
/// `campo` is that, byte for byte.
Resultado<DispositivoSonido> buscar_dispositivo(Sentido sentido,
                                                const std::optional<std::string>& clave,
                                                std::string DispositivoSonido::*campo,
                                                const TextosDeBusqueda& textos);

/// A running output on one device, in the device's own channels and kind of sample, converted
/// from stereo floats: one channel hears the mean of the two, further ones silence. Once it is
/// destroyed, its function is not running and is not called again.
class FlujoDeSonido {
public:
    /// Called on the server connection's thread with stereo frames to fill; `latencia` is the
    /// seconds until the first one is heard. It says false when it gave silence and has no sound
    /// to come until `reanudar`: once what the device holds is silence too, the stream rests.
    using Funcion = std::function<bool(std::span<float> muestras, double latencia)>;

    /// The device's `muestra` is not `Otra`. With `seguir_al_sistema` the stream goes to the
    /// default device and is lost when that changes. The error is the system's text.
    static Resultado<std::unique_ptr<FlujoDeSonido>> abrir(const DispositivoSonido& dispositivo,
                                                           bool seguir_al_sistema,
                                                           uint32_t frecuencia, Funcion funcion);
    ~FlujoDeSonido();

    /// Whether the device is gone, or the stream has left it for another. From any thread, and
    /// cheap. The function of a lost device may go on being called.
    bool perdido() const;

    /// Whether the stream rests, and so calls its function no more. From any thread, and cheap.
    bool descansa() const;
    /// Starts a resting stream again, at once: the silence it held is dropped.
    void reanudar();

private:
    struct Estado;
    explicit FlujoDeSonido(std::unique_ptr<Estado> estado);
    std::unique_ptr<Estado> estado_;
};

}  // namespace tovel::audio
