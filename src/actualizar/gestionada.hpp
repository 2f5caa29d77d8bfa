#pragma once

#include <stop_token>

#include "actualizar/distribucion.hpp"
#include "actualizar/instalar.hpp"

// A managed installation updates itself without asking: a check downloads the package into the
// folder ".gestionada" beside the program, and the next start puts it in place.
namespace tovel::actualizar {

/// Whether the program's folder has been set up that way.
bool es_gestionada(const Ruta& carpeta);

struct EstadoGestionada {
    enum Cual { Nada, Pendiente, Descargada };

    Cual cual = Nada;
    std::string version;
    std::string notas;  ///< Markdown, of a version that has just been downloaded.

    bool operator==(const EstadoGestionada&) const = default;
};

/// Follows the channel's feed, also to an older version: that is the way back from the beta
/// channel. With a package already waiting, the feed is not asked.
Desenlace<EstadoGestionada> comprobar_gestionada(const Ruta& carpeta, const Fuentes& fuentes,
                                                 bool beta, std::string_view version_actual,
                                                 std::stop_token parar = {});

/// Installs the package that is waiting, if any, and runs the new program's update hook. A package
/// that fails is forgotten, and the old program stays.
Desenlace<std::optional<Reemplazada>> aplicar_pendiente(const Ruta& carpeta);

}  // namespace tovel::actualizar
