#pragma once

#include <optional>
#include <string>

#include "base/json/declarar.hpp"
#include "catalogo/origen.hpp"

namespace tovel::catalogo {

/// The length proposed for a transition that states none, in seconds.
inline constexpr double duracion_de_transicion = 0.5;

/// A video that plays over the cut and hides it.
struct Stinger {
    Ruta video;
    std::optional<Ruta> miniatura;
    std::optional<double> corte;     ///< When the clips change, in the video; else half-way.
    std::optional<double> duracion;  ///< How much of the video plays; else all of it.
};

/// With neither `shader` nor `stinger` it is one that the engine draws by its id.
struct TransicionCatalogo {
    std::string id;
    std::string nombre;
    std::string descripcion;
    double duracion = duracion_de_transicion;  ///< The proposed length, always above 0.
    OrigenCatalogo origen;
    std::optional<std::string> shader;  ///< A WGSL body.
    std::optional<std::string> error;   ///< Why `shader` does not compile: "línea 3: …".
    std::optional<Stinger> stinger;
};

/// As the `catalogo` command prints it.
void escribir_json(json::Escritor& escritor, const TransicionCatalogo& transicion);

/// The content of a `transicion.json`, or of the `.json` beside a shader.
struct FichaTransicion {
    std::string nombre;
    std::string descripcion;
    std::optional<double> duracion;
    std::optional<std::string> video;
    std::optional<double> corte;
    std::optional<std::string> miniatura;
};
JSON_DECLARAR(FichaTransicion);

}  // namespace tovel::catalogo
