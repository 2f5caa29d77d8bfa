#pragma once

#include <memory>
#include <optional>
#include <string>

#include "escritorio/miniaturas.hpp"
#include "motor/motor.hpp"
#include "ui/pintar.hpp"

// The editor's pictures on the window's GPU context. GUI thread only.
namespace tovel::app {

using Miniaturas = escritorio::Miniaturas<ui::Textura>;

/// From an `Rgba8` picture.
std::shared_ptr<ui::Textura> textura_de(const medios::Cuadro& cuadro);

inline ui::Imagen imagen_de(const motor::Salida& salida) {
    return {salida.textura(),
            {static_cast<float>(salida.ancho()), static_cast<float>(salida.alto())},
            salida.version(),
            salida.como_la_ventana()};
}

/// The program's icon, 128 pixels square; none if it cannot be drawn.
std::optional<medios::Cuadro> icono_ventana();

class Graficos {
public:
    Graficos();

    /// The engine that every preview shares, made on first use. Null when it cannot be had.
    motor::Motor* motor();
    /// An empty image if there is no icon.
    ui::Imagen logo();

    Miniaturas miniaturas;

private:
    std::optional<motor::Motor> motor_;
    bool sin_motor_ = false;  ///< Tried once and failed: not tried again.
    std::shared_ptr<ui::Textura> logo_;
};

}  // namespace tovel::app
