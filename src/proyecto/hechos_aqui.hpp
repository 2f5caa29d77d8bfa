#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/json/declarar.hpp"
#include "base/resultado.hpp"
#include "base/ruta.hpp"

// What was chosen and made on this machine, kept in the data root `raiz` rather than in a project
// file, which may have come from elsewhere. Lines are only appended; readers skip what they
// cannot read, and a record that cannot be written costs only a question later.
namespace tovel::proyecto {

/// A render folder that the person named for a project on this machine.
struct CarpetaElegida {
    Ruta proyecto;  ///< Absolute.
    Ruta carpeta;   ///< As a write reaches it: absolute, with links followed.

    bool operator==(const CarpetaElegida&) const = default;
};

/// A processed voice that tovel wrote from a take, as it left it.
struct VozHecha {
    Ruta toma;    ///< Absolute.
    Ruta salida;  ///< Absolute.
    uint64_t bytes = 0;
    std::string sha256;

    bool operator==(const VozHecha&) const = default;
};

JSON_DECLARAR(CarpetaElegida);
JSON_DECLARAR(VozHecha);

namespace hechos_aqui {

/// Notes that the person named `carpeta` for the renders of `archivo_proyecto`.
Resultado<> anotar_carpeta(const Ruta& raiz, const Ruta& archivo_proyecto, const Ruta& carpeta);
/// Whether the person named the folder that a write into `carpeta` reaches for that project.
bool carpeta_elegida(const Ruta& raiz, const Ruta& archivo_proyecto, const Ruta& carpeta);

/// Notes that tovel wrote the processed voice of `toma` at `salida`, as it is now.
Resultado<> anotar_voz(const Ruta& raiz, const Ruta& toma, const Ruta& salida);
/// Whether `salida` is a processed voice that tovel wrote from `toma` and that nobody changed
/// since: a file, not a link, of the same size and content. Replacing it loses nothing.
bool voz_intacta(const Ruta& raiz, const Ruta& toma, const Ruta& salida);

}  // namespace hechos_aqui
}  // namespace tovel::proyecto
