#pragma once

#include <memory>
#include <thread>
#include <variant>
#include <vector>

#include "audio/interno/compartido.hpp"
#include "audio/mezclador.hpp"
#include "base/canal.hpp"
#include "base/resultado.hpp"

namespace tovel::audio {

struct Situar {
    uint64_t numero;
    double posicion;
    double velocidad;
};

using ComandoMotor = std::variant<Situar, std::vector<ClipMezcla>>;

/// The thread that mixes ahead of the device and keeps the ring full.
class Motor {
public:
    /// It mixes `bloque` frames at a time.
    static Resultado<Motor> iniciar(std::shared_ptr<EstadoCompartido> compartido, size_t bloque);
    Motor(Motor&&) = default;
    /// Waits for the thread, unless that is stuck, as in reading from a dead disk.
    ~Motor();

    void enviar(ComandoMotor comando) { comandos_->enviar(std::move(comando)); }

private:
    Motor() = default;

    std::shared_ptr<EstadoCompartido> compartido_;
    std::shared_ptr<base::Canal<ComandoMotor>> comandos_;
    std::jthread hilo_;
};

}  // namespace tovel::audio
