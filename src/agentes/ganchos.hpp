#pragma once

#include <string>
#include <vector>

#include "base/ruta.hpp"

// What an installation sets up for the person who runs it: our commands on their PATH, the agents'
// guide, and Claude Code's skill and server entry. A record in the data root says which of the last
// two were ours, so that an update refreshes, and a removal undoes, only those.
//
// Each step goes on whatever became of the one before. What the person must know comes back as
// lines to show: a guide that they edited is kept, not replaced.
namespace tovel::agentes::ganchos {

struct Instalacion {
    Ruta programas;  ///< The folder that holds them.
    Ruta datos;      ///< The data root.
};

std::vector<std::string> al_instalar(const Instalacion& instalacion);
std::vector<std::string> al_actualizar(const Instalacion& instalacion);
std::vector<std::string> al_desinstalar(const Instalacion& instalacion);

/// The guide that any agent can be told to read.
inline Ruta ruta_de_guia(const Ruta& carpeta) {
    return carpeta / "AGENTS.md";
}

}  // namespace tovel::agentes::ganchos
