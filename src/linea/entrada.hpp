#pragma once

#include <optional>
#include <vector>

#include "linea/cargas.hpp"
#include "tema/atajos.hpp"
#include "ui/respuesta.hpp"

namespace tovel::catalogo {
struct CatalogoLocal;
}

namespace tovel::linea {

/// All that the timeline learns of one frame. It is plain data: no window is needed to make one.
struct EntradaLinea {
    ui::Rect rect;
    /// The width of the box at the right end of the ruler's row that holds the razor and the
    /// split; the ruler ends where it begins.
    float mandos = 0;
    double tiempo = 0;  ///< The input's clock, in seconds.
    double cursor = 0;  ///< The playhead.
    bool reproduciendo = false;
    const catalogo::CatalogoLocal* catalogo = nullptr;

    std::optional<ui::Punto> puntero;
    bool dentro = false;  ///< The pointer is over the timeline, with no window in between.
    ui::Punto origen;     ///< Of the last press.
    ui::Punto movimiento;
    ui::Punto rueda;
    float zoom = 1;
    tema::Modificadores modificadores;
    ui::Respuesta regla, pistas, barra;

    std::vector<tema::Accion> acciones;
    bool escape = false;

    std::optional<Carga> carga;  ///< What the pointer carries from another panel,
    bool soltada = false;        ///< and whether it lets go of it now.
};

}  // namespace tovel::linea
