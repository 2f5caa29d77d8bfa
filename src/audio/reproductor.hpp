#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/mezclador.hpp"
#include "audio/niveles.hpp"

namespace tovel::audio {

struct OpcionesReproductor {
    std::optional<uint32_t> frecuencia;  ///< None: the device's own.
    size_t bloque = 512;                 ///< Frames mixed at a time.
    double segundos = 0.15;              ///< How far the mix runs ahead of the device.
    bool con_salida = true;
};

/// Plays a mix on the chosen output, and is the clock that the picture follows. Without a device
/// it is a silent clock. For one thread, which no call makes wait for sound.
class Reproductor {
public:
    /// Never fails: it tries the chosen output, then the default one, then goes without.
    explicit Reproductor(const OpcionesReproductor& opciones = {});
    Reproductor(Reproductor&&) noexcept;
    Reproductor& operator=(Reproductor&&) noexcept;
    ~Reproductor();

    /// The sources give sound at `frecuencia()`. What is already mixed still plays, unless
    /// `buscar` follows.
    void fijar_clips(std::vector<ClipMezcla> clips);
    /// It plays on past the last clip: the caller decides where to stop.
    void reproducir();
    void pausar();
    void buscar(double segundos);
    /// Negative plays backwards. Beyond +-4 the playhead moves in silence.
    void fijar_velocidad(double velocidad);

    /// The time being heard now. Between seeks it never moves against the direction of play.
    double posicion();
    bool reproduciendo() const;
    double velocidad() const;
    /// Of what the device was last given.
    Niveles niveles() const;

    /// Whether to drop this player and then make a new one: its output is gone or stalled, another
    /// was chosen, or the one that was missing is back. Cheap enough for every frame.
    bool salida_caida();
    /// Whether that is because the devices changed, and not because one stalled.
    bool salida_cambiada() const;
    uint32_t frecuencia() const;
    /// The device in use, or else why there is none.
    const std::optional<std::string>& nombre_salida() const;
    const std::optional<std::string>& error_salida() const;

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

}  // namespace tovel::audio
