#pragma once

#include "app/nucleo/transporte.hpp"

namespace tovel::app {

/// Plays one file through a player of its own, so that it can be heard before it is used. It and
/// the transport never sound together.
class EscuchaPrevia {
public:
    EscuchaPrevia(Transporte& transporte, Mensajes& mensajes);
    ~EscuchaPrevia();

    /// When the file has nothing to hear, the status line says so and the transport plays on.
    void escuchar(const Ruta& ruta, double desde = 0);
    void detener();
    /// Once a frame: stops at the end or when the transport plays, and follows the output device.
    void revisar();

    /// The file being heard, or null.
    const Ruta* archivo() const { return reproductor_ ? &ruta_ : nullptr; }

private:
    Transporte& transporte_;
    Mensajes& mensajes_;
    std::unique_ptr<audio::Reproductor> reproductor_;
    Ruta ruta_;
    double duracion_ = 0;
    base::Instante inicio_;
};

}  // namespace tovel::app
