#pragma once

#include <optional>
#include <string>

#include "base/resultado.hpp"
#include "base/ruta.hpp"

namespace tovel::proyecto {
struct Medio;
struct Proyecto;
}  // namespace tovel::proyecto

// The files that a command names, seen from a project.
namespace tovel::cli {

/// The absolute folder that holds `ruta`, worked out by name alone.
Ruta carpeta_de_ruta(const Ruta& ruta);

/// The path as a project in `base` stores it: relative when it lies inside, else absolute.
std::string ruta_relativa(const Ruta& ruta, const Ruta& base);

/// Probes a file as a media item of the project that lives in `carpeta`. `duracion` replaces the
/// probed length.
Resultado<proyecto::Medio> sondear_medio(const Ruta& carpeta, const Ruta& archivo,
                                         std::optional<double> duracion = {});

/// Adds that item too, and gives its id: the earlier one if the project had it already.
Resultado<std::string> registrar_medio(proyecto::Proyecto& proyecto, const Ruta& carpeta,
                                       const Ruta& archivo);

}  // namespace tovel::cli
