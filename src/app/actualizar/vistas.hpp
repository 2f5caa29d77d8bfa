#pragma once

#include "app/actualizar/actualizador.hpp"
#include "app/actualizar/portada.hpp"

namespace tovel::app::actualizaciones {

// These two windows draw nothing unless they have something to tell.
void aviso(Actualizador& actualizador, Portada& portada);
void ventana_novedades(Actualizador& actualizador, Portada& portada);

/// The updates and error reports section of the settings page, with its heading.
void seccion_de_ajustes(Actualizador& actualizador);

/// For a row: the button that starts a check, and what the last one found.
void boton_de_buscar(Actualizador& actualizador, const ui::Rotulo& texto);
void estado_de_la_busqueda(Actualizador& actualizador);

}  // namespace tovel::app::actualizaciones
