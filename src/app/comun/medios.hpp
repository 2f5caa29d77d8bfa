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

/// The open project's item for that file, or else a new one, probed. Either way,
/// `Proyecto::anadir_medio` with the project's folder gives its id, also in the newer project that
/// an edit may find on disk.
Resultado<proyecto::Medio> medio_del_proyecto(const Sesion& sesion, const Ruta& ruta);

/// Makes a clip show that file, as one undo step, and selects it. The status line tells how it
/// went.
bool reemplazar_clip(Sesion& sesion, Mensajes& mensajes, const std::string& clip, const Ruta& ruta);

}  // namespace tovel::app
