#pragma once

#include "app/ia/adjuntos/adjuntos.hpp"
#include "cola/cola.hpp"
#include "ui/ui.hpp"

// The views that every place which writes to the agent, or lists what was written, is made of.
namespace tovel::app::ia {

/// A text area that takes pasted and dropped files and pictures while it has the keyboard, and
/// under it the draft's attachments and the links in its text. Gives the area's response.
ui::Respuesta campo_con_adjuntos(Adjuntos& adjuntos, std::string_view nombre, Borrador& borrador,
                                 ui::OpcionesDeCampo opciones);
void boton_adjuntar(Borrador& borrador);
void ayuda_de_adjuntos();

/// The box under a question of the agent, with its buttons. True when the reply is to be sent now.
bool campo_respuesta(Adjuntos& adjuntos, Borrador& borrador);

/// A queued note's attachments and links.
void ver_adjuntos(Adjuntos& adjuntos, const cola::NotaCola& nota);

/// A small frameless button, named by the key of its tooltip.
bool boton_de_icono(const char* icono, const ui::Rotulo& ayuda);

ui::Color color_de_estado(cola::EstadoNota estado);

}  // namespace tovel::app::ia
