#pragma once

#include "ui/ui.hpp"

// Small views that the projects page and its dialogs share.
namespace tovel::app::proyectos {

/// A form's label, above its field.
void rotulo_de_campo(std::string_view clave);

/// A line of a dialog that keeps its height while it has nothing to say, so that the buttons
/// below stay under the pointer when an error comes or goes.
void linea_de_aviso(const std::optional<ui::Rotulo>& texto, const ui::Letra& letra);

/// A tinted band with a message. Whether its "✕" was clicked.
bool franja(const ui::Rotulo& texto, ui::Color color, const ui::Rotulo& ayuda_de_cerrar = {});
/// A red one while there is a message, which its "✕" dismisses.
void aviso_error(std::optional<std::string>& mensaje);
/// A turning wheel and what is being waited for.
void aviso_en_marcha(const ui::Rotulo& texto);

}  // namespace tovel::app::proyectos
