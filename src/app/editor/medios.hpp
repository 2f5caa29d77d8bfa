#pragma once

#include <optional>
#include <span>
#include <string>

#include "app/nucleo/sesion.hpp"
#include "linea/operacion.hpp"

namespace tovel::app {

/// One undo step that adds a clip of a medium, by its id or a new one, and selects the clip. By
/// default it goes at the end of the first track of its kind. Gives whether that was saved.
bool anadir_clip_de_medio(Sesion& sesion, const linea::Fuente& medio,
                          const linea::Colocacion& donde = {});

/// Adds files to the open project's media, one undo step each, and says how it went in the status
/// line. Gives the id of the last one, which becomes the chosen medium.
std::optional<std::string> importar_medios(Sesion& sesion, Mensajes& mensajes,
                                           std::span<const Ruta> rutas);

}  // namespace tovel::app
