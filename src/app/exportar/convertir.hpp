#pragma once

#include "app/nucleo/sesion.hpp"

namespace tovel::app {

/// The dialog that gives an audio-only project a canvas and a frame rate.
class VentanaConvertir {
public:
    VentanaConvertir(Sesion& sesion, Mensajes& mensajes);
    VentanaConvertir(const VentanaConvertir&) = delete;

    /// On the choices nearest to what the open project has.
    void abrir();
    void dibujar();

private:
    void aplicar();

    Sesion& sesion_;
    Mensajes& mensajes_;
    bool abierta_ = false;
    size_t formato_ = 0;  ///< A place in `formatos`.
    uint32_t fps_ = 30;
};

}  // namespace tovel::app
