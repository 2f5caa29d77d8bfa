#pragma once

#include <optional>
#include <string>
#include <variant>

#include "linea/medios.hpp"

// What the timeline accepts from `ui::arrastrar`.
namespace tovel::linea {

/// A media item of the project.
struct ArrastreMedio {
    std::string medio;
};

/// A file, which need not be in the project yet.
struct ArrastreArchivo {
    Ruta ruta;  ///< Absolute.
    proyecto::TipoMedio tipo = proyecto::TipoMedio::Video;
    std::optional<double> duracion;
    std::optional<TrozoMedio> rango;
};

struct ArrastrePlantilla {
    std::string id;
};

struct ArrastreTransicion {
    std::string id;
    double duracion = 0.5;  ///< The length asked for; a stinger keeps its own.
};

using Carga = std::variant<ArrastreMedio, ArrastreArchivo, ArrastrePlantilla, ArrastreTransicion>;

}  // namespace tovel::linea
