#pragma once

#include <functional>
#include <string_view>

#include "cli/manejadores.hpp"

namespace tovel::proyecto {
struct Proyecto;
}

namespace tovel::cli {

/// Changes the project and builds the answer. It runs under the project's lock, so slow work
/// (copying, measuring, transcribing) is done before.
using Cambio = std::function<Respuesta(proyecto::Proyecto&)>;

/// The transaction behind every edit: lock, load, `cambio` and, if the project is now different,
/// validate, keep an undo copy named `etiqueta`, save and mark the project as being edited.
/// A failure leaves the project file as it was.
///
///     return editar(orden.proyecto, t("cli-historial-mover"), [&](Proyecto& p) -> Respuesta {…});
Respuesta editar(const Ruta& ruta, std::string_view etiqueta, const Cambio& cambio);

}  // namespace tovel::cli
