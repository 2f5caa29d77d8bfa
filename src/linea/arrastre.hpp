#pragma once

#include <optional>

#include "linea/iman.hpp"
#include "linea/operacion.hpp"
#include "linea/puntero.hpp"

// What dragging a part of a clip would do.
namespace tovel::linea {

/// A part of a clip in the person's hand.
struct Agarre {
    std::string clip;
    Zona zona = Zona::Cuerpo;
    double desfase = 0;  ///< From that part to the pointer, in seconds.
};

Agarre agarrar(const Blanco& blanco, double t);

struct Propuesta {
    Operacion operacion;
    std::optional<double> punto;  ///< What it snapped to.
};

/// Nothing when the clip is gone.
std::optional<Propuesta> operacion_de_arrastre(const Agarre& agarre, const proyecto::Ids& seleccion,
                                               const proyecto::Proyecto& proyecto,
                                               const DisposicionLinea& disposicion, Punto puntero,
                                               const Iman& iman);

}  // namespace tovel::linea
