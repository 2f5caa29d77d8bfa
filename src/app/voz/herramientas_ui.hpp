#pragma once

#include "app/voz/limpieza.hpp"
#include "app/voz/proceso.hpp"
#include "ui/geometria.hpp"

namespace tovel::app {

// In the transport row: each tool's button, or its progress.
void ver_control_de_voz(ProcesoDeVoz& proceso);
/// The clean-up waits while the voice of its clip is being processed.
void ver_control_de_limpieza(Limpieza& limpieza, const ProcesoDeVoz& proceso);

// limpieza_ui.cpp

/// The review's window, at first at the top of `centro`.
void ventana_de_limpieza(Limpieza& limpieza, const proyecto::Proyecto& proyecto,
                         const ui::Rect& centro);
/// The proposals over a clip of the reviewed file. `rect` shows the stretch `fuente` of that file.
void pintar_propuestas(const RevisionLimpieza& revision, const ui::Rect& rect,
                       const proyecto::Tramo& fuente);

}  // namespace tovel::app
