#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "base/resultado.hpp"

// TCP on 127.0.0.1 only. Each object belongs to one thread at a time, is not inherited by child
// processes, and closes when it is destroyed. Errors are the system's text.
namespace tovel::plataforma {

class Enchufe;

class Conexion {
public:
    static Resultado<Conexion> abrir(uint16_t puerto, std::chrono::nanoseconds plazo);

    explicit Conexion(std::shared_ptr<Enchufe> enchufe) : enchufe_(std::move(enchufe)) {}

    /// Up to and including the next line feed; less at the end of the stream or after `maximo`
    /// bytes. `plazo` is for the whole line, so a peer that trickles bytes cannot stretch it.
    /// Running out of time and being stopped are errors.
    Resultado<std::string> leer_linea(size_t maximo, std::chrono::nanoseconds plazo,
                                      std::stop_token parar = {});

    /// All of `bytes`. A peer that has gone is an error, never a signal.
    Resultado<> escribir(std::string_view bytes,
                         std::chrono::nanoseconds plazo = std::chrono::seconds(5));

private:
    std::shared_ptr<Enchufe> enchufe_;
    std::string leido_;
};

class Escucha {
public:
    /// On a port that the system chooses.
    static Resultado<Escucha> abrir();

    uint16_t puerto() const { return puerto_; }

    /// The next connection; none when `plazo` runs out or the wait is stopped, which is immediate.
    Resultado<std::optional<Conexion>> aceptar(std::chrono::nanoseconds plazo,
                                               std::stop_token parar = {});

private:
    Escucha(std::shared_ptr<Enchufe> enchufe, uint16_t puerto)
        : enchufe_(std::move(enchufe)), puerto_(puerto) {}

    std::shared_ptr<Enchufe> enchufe_;
    uint16_t puerto_;
};

}  // namespace tovel::plataforma
