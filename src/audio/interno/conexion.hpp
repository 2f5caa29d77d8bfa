#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include <pulse/pulseaudio.h>

#include "audio/interno/dispositivos.hpp"
#include "audio/interno/muestras.hpp"
#include "base/canal.hpp"
#include "base/resultado.hpp"

// The sound server's own client library, as the microphones and the outputs use it.
namespace tovel::audio {

/// Those in another byte order, and any the server may add, are `Otra`.
Muestra muestra_de(pa_sample_format_t formato);
/// `PA_SAMPLE_INVALID` for a kind the server does not have.
pa_sample_format_t formato_de(Muestra muestra);

/// A connection to the server with its own thread, on which every callback runs, holding `Cierre`.
class Conexion {
public:
    /// `hilo` names the thread. The error is the system's text.
    static Resultado<std::unique_ptr<Conexion>> abrir(const char* hilo);
    Conexion(const Conexion&) = delete;
    ~Conexion();

    class Cierre {
    public:
        explicit Cierre(const Conexion& conexion) : bucle_(conexion.bucle_) {
            pa_threaded_mainloop_lock(bucle_);
        }
        Cierre(const Cierre&) = delete;
        ~Cierre() { pa_threaded_mainloop_unlock(bucle_); }

    private:
        pa_threaded_mainloop* bucle_;
    };

    /// Holding `Cierre`: until some callback calls `despertar`.
    void esperar() const { pa_threaded_mainloop_wait(bucle_); }
    /// From a callback.
    void despertar() const { pa_threaded_mainloop_signal(bucle_, 0); }

    /// Holding `Cierre`: until the operation is over, done or not.
    void terminar(pa_operation* operacion) const;
    /// Holding `Cierre`, once the stream is connected: until it is ready, or the server's error.
    Resultado<> esperar_flujo(pa_stream* flujo) const;

    std::string error() const { return pa_strerror(pa_context_errno(contexto_)); }
    pa_context* contexto() const { return contexto_; }

private:
    Conexion();

    pa_threaded_mainloop* bucle_;
    pa_context* contexto_;
};

/// Holding `Cierre`: a stream to or from the device `id`, its channels in the device's own order
/// when it has `canales`, so that the server moves none of them, else in the usual order for that
/// many. The error is the system's text.
Resultado<pa_stream*> nuevo_flujo(const Conexion& conexion, Sentido sentido, const std::string& id,
                                  Muestra muestra, uint32_t frecuencia, uint16_t canales);

/// A stream on a connection of its own, watched for its loss: the server or the stream failing,
/// or `perder` from another of its callbacks, with the server's text for why. Its owner sets its
/// other callbacks and connects it holding `Cierre`; they are undone before the stream goes.
class FlujoVigilado {
public:
    /// `hilo` names the connection's thread; the rest as for `nuevo_flujo`.
    static Resultado<std::unique_ptr<FlujoVigilado>> abrir(const char* hilo, Sentido sentido,
                                                           const std::string& id, Muestra muestra,
                                                           uint32_t frecuencia, uint16_t canales);
    FlujoVigilado(const FlujoVigilado&) = delete;
    ~FlujoVigilado();

    /// Holding `Cierre`, with what connecting the stream gave: until it is ready, or the
    /// server's error. Only what happens from then on is a loss.
    Resultado<> conectado(int resultado);

    void perder();
    bool perdido() const { return perdido_; }
    /// Once `perdido`.
    std::string motivo() const { return motivo_.copia(); }

    const Conexion& conexion() const { return *conexion_; }
    pa_stream* flujo() const { return flujo_; }

private:
    explicit FlujoVigilado(std::unique_ptr<Conexion> conexion);

    std::unique_ptr<Conexion> conexion_;
    pa_stream* flujo_ = nullptr;
    std::atomic<bool> perdido_ = false;
    base::Protegido<std::string> motivo_;
};

}  // namespace tovel::audio
