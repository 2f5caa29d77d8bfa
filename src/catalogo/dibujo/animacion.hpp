#pragma once

#include <cstddef>

#include "catalogo/plantillas/plantilla.hpp"

// How a template moves: pure functions of the time. Distances are in canvas pixels, y downwards.
namespace tovel::catalogo {

struct Rectangulo {
    float x = 0, y = 0, ancho = 0, alto = 0;
};

/// The frame on which a template is drawn, and the moment of its clip.
struct Momento {
    float ancho = 0;
    float alto = 0;
    double t = 0;
    double duracion = 0;

    /// Canvas pixels for each pixel of a template.
    float escala() const;
};

struct EstadoAnimacion {
    float dx = 0;
    float dy = 0;
    float escala = 1;
    float rotacion = 0;  ///< Degrees, clockwise.
    float opacidad = 1;
};

/// The entrance, exit and loop of a whole template, whose place at rest is `caja`.
EstadoAnimacion estado_animacion(const Plantilla& plantilla, const Rectangulo& caja,
                                 const Momento& momento);

/// Unit `indice` of the `cuantas` letters, words or lines of an animated text.
EstadoAnimacion estado_unidad(const AnimTexto& animacion, size_t indice, size_t cuantas,
                              const Momento& momento);

}  // namespace tovel::catalogo
