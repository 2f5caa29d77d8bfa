#pragma once

#include "base/ruta.hpp"

// What an installation sets up for the person who runs it: our commands on their PATH, the agents'
// guide, and Claude Code's skill and server entry. A record in the data root says which of the last
// two were ours, so that an update refreshes, and a removal undoes, only those.
//
// Each step goes on whatever became of the one before, and nothing is reported.
namespace tovel::agentes::ganchos {

struct Instalacion {
    Ruta programas;  ///< The folder that holds them.
    Ruta datos;      ///< The data root.
};

void al_instalar(const Instalacion& instalacion);
void al_actualizar(const Instalacion& instalacion);
void al_desinstalar(const Instalacion& instalacion);

/// The guide that any agent can be told to read.
inline Ruta ruta_de_guia(const Ruta& carpeta) {
    return carpeta / "AGENTS.md";
}

}  // namespace tovel::agentes::ganchos
