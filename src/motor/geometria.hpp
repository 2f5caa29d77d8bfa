#pragma once

#include <span>

#include "motor/escena.hpp"

// Where layers lie on the canvas.
namespace tovel::motor {

/// The canvas of a scene of that size; a side of 0 counts as 1.
Tamano lienzo_de(uint32_t ancho, uint32_t alto);

/// The vector turned clockwise on screen.
Punto girar(Punto vector, float grados);

/// The centre of a layer in canvas pixels.
Punto centro_de(const CapaEscena& capa, Tamano lienzo);

/// The size that a source takes on the canvas at scale 1.
Tamano ajustar(Tamano fuente, Ajuste ajuste, Tamano lienzo);

/// Where the canvas of a group lies on the scene's.
struct Colocacion {
    Punto origen;
    float escala = 1;
    float rotacion = 0;

    /// Where a point of the group's canvas lands.
    Punto llevar(Punto punto) const;
    /// The placement of the children of `capa`, a group that lies on this canvas.
    Colocacion dentro_de(const CapaEscena& capa, Punto pivote, Tamano lienzo) const;
};

/// The layer as it is drawn when its canvas is placed so and faded by `opacidad`.
CapaEscena transformar(CapaEscena capa, const Colocacion& colocacion, float opacidad,
                       Tamano lienzo);

/// A layer's box in canvas pixels.
struct CajaCapa {
    Punto centro;
    Punto medio;  ///< Half its width and height, never negative.
    float rotacion = 0;
};

/// Top-left, top-right, bottom-right and bottom-left of the box before it is turned.
std::array<Punto, 4> esquinas(const CajaCapa& caja);

/// The upright box around the points; none without a point that is a number.
std::optional<CajaCapa> envolver(std::span<const Punto> puntos);

}  // namespace tovel::motor
