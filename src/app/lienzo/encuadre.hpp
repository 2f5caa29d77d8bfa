#pragma once

#include <array>
#include <cstdint>

#include "motor/escena.hpp"
#include "ui/geometria.hpp"

namespace tovel::app {

/// Where a canvas is shown in its panel: fitted, then zoomed and panned. `ui::Punto`s are on the
/// screen and `motor::Punto`s in canvas pixels.
class Encuadre {
public:
    static constexpr float zoom_maximo = 8;

    /// Before anything else in a frame. A side of 0 counts as 1.
    void situar(const ui::Rect& panel, uint32_t ancho, uint32_t alto);
    /// What is under `punto` stays there, as far as the frame may be panned.
    void ampliar(float factor, ui::Punto punto);
    void desplazar(ui::Punto cuanto);
    void encajar();

    float zoom() const { return zoom_; }
    bool ampliado() const { return zoom_ > 1.0001F; }
    const ui::Rect& panel() const { return panel_; }
    motor::Tamano lienzo() const { return {lienzo_.x, lienzo_.y}; }
    /// The whole canvas, which overflows the panel when it is zoomed.
    ui::Rect rect() const;
    float puntos_por_pixel() const;

    motor::Punto a_lienzo(ui::Punto punto) const;
    ui::Punto a_pantalla(motor::Punto punto) const;

    /// The size worth composing: even, at least 16, and no finer than the screen or the canvas.
    std::array<uint32_t, 2> resolucion(float pixeles_por_punto) const;

private:
    ui::Punto tamano() const { return panel_.encajar(lienzo_).tamano() * zoom_; }

    ui::Rect panel_;
    ui::Punto lienzo_{1, 1};
    float zoom_ = 1;
    ui::Punto desplazamiento_;  ///< From the panel's centre to the canvas's.
};

}  // namespace tovel::app
