#pragma once

#include "app/comun/graficos.hpp"
#include "app/tienda/tienda.hpp"

namespace tovel::app {

/// The store's cards, or the detail of the open one.
void dibujar_tienda(Tienda& tienda, Miniaturas& miniaturas);

}  // namespace tovel::app
