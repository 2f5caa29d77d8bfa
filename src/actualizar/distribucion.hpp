#pragma once

#include <optional>
#include <string>

#include "actualizar/instalacion.hpp"

namespace tovel::actualizar {

/// Where a check looks. An empty address is never asked.
struct Fuentes {
    std::string manifiesto;
    std::string publicaciones;  ///< The list of releases.
    std::string versiones;      ///< The feed of managed installations, without a final "/".
    std::string clave;          ///< When there is one, every manifest must be signed by it.
};

/// What this copy knows of where it came from: see docs/distribuir.md.
struct Distribucion {
    /// From the build settings, the environment and the running program's place.
    static Distribucion detectar();

    TipoInstalacion tipo;
    std::optional<Ruta> gestionada;  ///< The program's folder, when it is a managed installation.
    Fuentes fuentes;
    Ruta descargas;
    std::string dsn;  ///< Where error reports go.
    std::string web;  ///< The origin of the site and its documentation.

    bool tiene_actualizaciones() const {
        return !(gestionada ? fuentes.versiones : fuentes.manifiesto).empty();
    }
    std::string_view nombre() const { return gestionada ? "gestionada" : tipo.nombre(); }
    bool en_desarrollo() const { return !gestionada && tipo.clase == TipoInstalacion::Desarrollo; }
};

}  // namespace tovel::actualizar
