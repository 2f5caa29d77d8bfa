#pragma once

#include <initializer_list>

#include "ui/controles.hpp"

namespace tovel::app {

/// A tab for each value of an enumeration, whose message keys are given in order.
template <class Enumerado>
void pestanas_de(Enumerado& valor, std::initializer_list<const char*> claves,
                 bool pequenas = false) {
    for (int i = 0; const char* clave : claves) {
        const auto este = static_cast<Enumerado>(i++);
        if (ui::boton(
                ui::t(clave),
                {.aspecto = ui::Aspecto::Plano, .elegido = valor == este, .pequeno = pequenas})) {
            valor = este;
        }
    }
}

}  // namespace tovel::app
