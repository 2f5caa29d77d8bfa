#pragma once

#include "app/comun/graficos.hpp"
#include "app/medios/tarjeta.hpp"

// The two ways in which the Media and Library tabs draw a file. A control is named by its caption.
namespace tovel::app {

/// A scrolling grid that calls `celda` for the cells in view.
void cuadricula_de_medios(size_t cuantos, ui::CuerpoCon<size_t> celda);
/// Fills a cell of that grid.
ui::Respuesta celda_de_medio(const TarjetaMedio& tarjeta, bool elegida, Miniaturas& miniaturas);

ui::Respuesta renglon_de_medio(const TarjetaMedio& tarjeta, bool elegida);

}  // namespace tovel::app
