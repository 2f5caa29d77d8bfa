#pragma once

#include <optional>

#include "app/nucleo/gestos.hpp"
#include "motor/geometria.hpp"

// What the pointer does to a layer's box. Points are in canvas pixels; `puntos_por_pixel` turns
// them into the screen distances by which nearness is judged.
namespace tovel::app {

bool contiene(const motor::CajaCapa& caja, motor::Punto punto);

/// The corners of the part that the crop leaves in view, in the order of `motor::esquinas`.
std::array<motor::Punto, 4> esquinas_visibles(const motor::CajaCapa& caja,
                                              const proyecto::Recorte& recorte);

/// A place by which a box is taken.
struct Asa {
    TipoGesto tipo = TipoGesto::Mover;
    /// To scale, the corner, clockwise from the top left; to crop, the edge, from the left one.
    size_t cual = 0;

    bool operator==(const Asa&) const = default;
};

/// With `recortando`, anywhere inside the box takes its nearest edge.
std::optional<Asa> asa_en(const motor::CajaCapa& caja, motor::Punto punto, float puntos_por_pixel,
                          bool recortando);

/// The canvas lines that a moved box has snapped to.
struct Guias {
    std::optional<float> vertical;
    std::optional<float> horizontal;
};

/// A drag, from the state in which it began.
struct ArrastreDeCapa {
    Asa asa;
    motor::CajaCapa caja;
    motor::Punto origen;
    proyecto::Transform inicial;
    motor::Tamano lienzo;

    struct Paso {
        proyecto::Transform transform;
        Guias guias;
    };
    /// With the pointer at `punto`. `un_eje` keeps a move to the axis on which it is longer.
    Paso hasta(motor::Punto punto, float puntos_por_pixel, bool un_eje) const;
};

}  // namespace tovel::app
