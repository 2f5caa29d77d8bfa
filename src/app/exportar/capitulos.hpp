#pragma once

#include "app/nucleo/sesion.hpp"
#include "proyecto/consultas.hpp"

// The chapter list that a video platform reads from a description.
namespace tovel::app {

bool hay_marcadores_con_nombre(const proyecto::Proyecto& proyecto);
/// With the opening chapter named in the current language.
proyecto::Capitulos capitulos_de(const proyecto::Proyecto& proyecto);

/// Writes the list beside the project's file and tells what the platform would object to. Gives
/// the text, for the clipboard.
std::string exportar_capitulos(const Sesion& sesion, Mensajes& mensajes);

}  // namespace tovel::app
