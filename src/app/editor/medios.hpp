#pragma once

#include <optional>
#include <span>
#include <string>

#include "app/nucleo/sesion.hpp"

namespace tovel::app {

/// Adds files to the open project's media, one undo step each, and says how it went in the status
/// line. Gives the id of the last one, which becomes the chosen medium.
std::optional<std::string> importar_medios(Sesion& sesion, Mensajes& mensajes,
                                           std::span<const Ruta> rutas);

}  // namespace tovel::app
