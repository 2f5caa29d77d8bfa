#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/resultado.hpp"

// The output devices. This is the only code that knows SDL.
namespace tovel::audio {

struct FormatoFlujo {
    uint32_t frecuencia = 0;
    uint16_t canales = 0;
};

struct Dispositivo {
    uint32_t instancia;  ///< Valid while a `SistemaDeSonido` lives.
    std::string id;      ///< Stable: the name, numbered when it is repeated.
    std::string nombre;
    FormatoFlujo formato;  ///< Zeros when it cannot be read.
};

/// The connection to the sound server, shared by all who hold one. When the last one goes it is
/// closed, so the next finds a server that has been started or restarted since.
class SistemaDeSonido {
public:
    static Resultado<std::shared_ptr<SistemaDeSonido>> conectar();
    SistemaDeSonido(const SistemaDeSonido&) = delete;
    ~SistemaDeSonido();

    std::vector<Dispositivo> listar() const;
    std::optional<Dispositivo> predeterminado() const;

private:
    SistemaDeSonido() = default;
};

/// A running output of interleaved floats, converted to whatever the device uses. Once it is
/// destroyed, its function is not running and is not called again.
class FlujoDeSonido {
public:
    /// Called on the device's thread with whole frames to fill; `latencia` is the seconds until the
    /// first one is heard.
    using Funcion = std::function<void(std::span<float> muestras, double latencia)>;

    /// With `seguir_al_sistema`, `dispositivo` is the default one and the stream moves when that
    /// changes. The error is the system's text.
    static Resultado<std::unique_ptr<FlujoDeSonido>> abrir(std::shared_ptr<SistemaDeSonido> sistema,
                                                           Dispositivo dispositivo,
                                                           bool seguir_al_sistema,
                                                           FormatoFlujo formato, Funcion funcion);
    ~FlujoDeSonido();

    /// Whether the device is gone, or the stream has left it for a new default. From any thread,
    /// and cheap. The function of a lost device goes on being called, with silence.
    bool perdido() const;

private:
    struct Estado;
    explicit FlujoDeSonido(std::unique_ptr<Estado> estado);
    std::unique_ptr<Estado> estado_;
};

}  // namespace tovel::audio
