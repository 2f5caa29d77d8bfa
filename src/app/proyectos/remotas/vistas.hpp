#pragma once

#include "app/proyectos/remotas/editor.hpp"

// The remote sources on the projects page.
namespace tovel::app::remotas {

/// This computer's tab, one for each source, and the button that adds a source.
void pestanas_de_fuentes(FuentesRemotas& remotas, EditorFuente& editor);
/// A source's uploads and pieces, in all that is left of the current box.
void ver_fuente(FuentesRemotas& remotas, EditorFuente& editor, const fuentes::Fuente& fuente);
/// Draws the dialog while there is a form.
void ventana_fuente(EditorFuente& editor);

}  // namespace tovel::app::remotas
