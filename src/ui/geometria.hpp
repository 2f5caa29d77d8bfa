#pragma once

#include <algorithm>
#include <cmath>

// Lengths are in points, with y growing downwards from the window's top left corner.
namespace tovel::ui {

struct Punto {
    float x = 0, y = 0;

    Punto operator+(Punto otro) const { return {x + otro.x, y + otro.y}; }
    Punto operator-(Punto otro) const { return {x - otro.x, y - otro.y}; }
    Punto operator*(float factor) const { return {x * factor, y * factor}; }
    float largo() const { return std::hypot(x, y); }
    bool operator==(const Punto&) const = default;
};

/// A place in a rectangle, as fractions of its width and height.
namespace ancla {
inline constexpr Punto arriba_izquierda{0, 0}, arriba{.5F, 0}, arriba_derecha{1, 0};
inline constexpr Punto izquierda{0, .5F}, centro{.5F, .5F}, derecha{1, .5F};
inline constexpr Punto abajo_izquierda{0, 1}, abajo{.5F, 1}, abajo_derecha{1, 1};
}  // namespace ancla

struct Rect {
    Punto min, max;

    static Rect en(Punto esquina, Punto tamano) { return {esquina, esquina + tamano}; }
    /// With the place `ancla` of it at `punto`.
    static Rect anclado(Punto punto, Punto tamano, Punto ancla) {
        return en({punto.x - tamano.x * ancla.x, punto.y - tamano.y * ancla.y}, tamano);
    }

    float ancho() const { return max.x - min.x; }
    float alto() const { return max.y - min.y; }
    Punto tamano() const { return max - min; }
    Punto lugar(Punto ancla) const { return {min.x + ancho() * ancla.x, min.y + alto() * ancla.y}; }
    Punto centro() const { return lugar(ancla::centro); }
    bool vacio() const { return !(ancho() > 0 && alto() > 0); }
    bool contiene(Punto p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }

    Rect movido(Punto cuanto) const { return {min + cuanto, max + cuanto}; }
    /// Negative margins shrink it.
    Rect ampliado(float x, float y) const { return {min - Punto{x, y}, max + Punto{x, y}}; }
    Rect ampliado(float margen) const { return ampliado(margen, margen); }
    Rect cortado(const Rect& otro) const {
        return {{std::max(min.x, otro.min.x), std::max(min.y, otro.min.y)},
                {std::min(max.x, otro.max.x), std::min(max.y, otro.max.y)}};
    }
    Rect unido(const Rect& otro) const {
        return {{std::min(min.x, otro.min.x), std::min(min.y, otro.min.y)},
                {std::max(max.x, otro.max.x), std::max(max.y, otro.max.y)}};
    }
    /// The largest centred rectangle with the proportions of `forma` that fits inside.
    Rect encajar(Punto forma) const {
        if (!(forma.x > 0 && forma.y > 0)) return *this;
        return anclado(centro(), forma * std::min(ancho() / forma.x, alto() / forma.y),
                       ancla::centro);
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace tovel::ui
