#pragma once

#include "app/ia/notas/notas.hpp"
#include "app/nucleo/ajustes.hpp"
#include "linea/disposicion.hpp"

namespace tovel::app::ia {

/// The window of the note being written, if there is one, in a corner of `centro`.
void ventana_de_borrador(Notas& notas, Adjuntos& adjuntos, const ui::Rect& centro);

/// The open project's notes. `visible` goes false when the person folds the panel.
void panel_de_notas(Notas& notas, Adjuntos& adjuntos, Ajustes& ajustes, bool& visible);

/// The notes, the marked range and the draft, over a timeline that has just been drawn.
void marcas_de_notas(Notas& notas, const linea::DisposicionLinea& disposicion);

}  // namespace tovel::app::ia
