#pragma once

#include <span>
#include <utility>

#include "medios/picos.hpp"
#include "proyecto/modelo.hpp"
#include "ui/estilo.hpp"
#include "ui/geometria.hpp"

namespace tovel::app {

struct OpcionesDeOnda {
    /// With a media clip, the bars follow its volume and fades.
    const proyecto::Clip* clip = nullptr;
    float ganancia = 1;                                   ///< Linear, on top of the clip's.
    std::span<const std::pair<double, double>> marcados;  ///< Stretches to shade, in order.
    ui::Color color{179, 179, 179, 179};
};

/// A stretch of a file across `rect`, a bar for each column. Bars that would clip are in the colour
/// of danger.
void dibujar_onda(const ui::Rect& rect, const medios::Picos& picos, proyecto::Tramo tramo,
                  const OpcionesDeOnda& opciones = {});

}  // namespace tovel::app
