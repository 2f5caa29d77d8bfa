#pragma once

#include <atomic>

#include "audio/interno/anillo.hpp"
#include "audio/interno/tablon.hpp"
#include "audio/niveles.hpp"
#include "base/tiempo.hpp"

namespace tovel::audio {

/// Each time the player places the playhead it numbers that command. The engine announces where
/// the command's sound begins in the ring...
struct AnuncioMotor {
    uint64_t numero = 0;
    uint64_t marca = 0;  ///< The samples written to the ring before it.
    double posicion = 0;
};

/// ...and the device's callback announces how much of it will have been heard, and by when.
struct AnuncioSalida {
    uint64_t numero = 0;
    double sonado = 0;  ///< Seconds.
    double fin = 0;     ///< On `EstadoCompartido::ahora`.
    double posicion = 0;
};

/// All that the player, its engine thread and the device's callback share. Nothing in it locks.
struct EstadoCompartido {
    EstadoCompartido(uint32_t frecuencia, size_t cuadros)
        : frecuencia(frecuencia), anillo(2 * cuadros) {}

    /// Seconds since it was made.
    double ahora() const { return base::segundos_desde(inicio); }

    const base::Instante inicio = base::Reloj::now();
    const uint32_t frecuencia;
    Anillo anillo;  ///< Stereo, from the engine to the device.

    std::atomic<uint64_t> contador = 0;  ///< The number of the newest command.
    std::atomic<bool> reproduciendo = false;
    Tablon<AnuncioMotor> motor;
    Tablon<AnuncioSalida> salida;
    Tablon<Niveles> niveles;
    /// When each last ran.
    std::atomic<double> latido_motor = 0;
    std::atomic<double> latido_salida = 0;
};

}  // namespace tovel::audio
