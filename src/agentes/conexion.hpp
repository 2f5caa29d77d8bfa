#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "agentes/agente.hpp"

// Connecting an agent, in two steps so that the person sees the exact change before it is made.
namespace tovel::agentes {

using Argumentos = std::vector<std::string>;

Argumentos args_claude_add(std::string_view servidor);
Argumentos args_claude_remove();

/// As it would be typed in a shell, each word quoted if it needs to be.
std::string linea_de_orden(std::string_view programa, const Argumentos& argumentos);

/// What to type, or the smallest whole settings file, to connect that agent by hand.
std::string bloque_de_conexion(Agente agente, std::string_view servidor);

/// Claude Code is connected through its own command line.
struct CambioDeOrdenes {
    Ruta programa;
    std::vector<Argumentos> ordenes;
};

struct CambioDeArchivo {
    Ruta ruta;
    std::optional<std::string> previo;  ///< None when the file does not exist.
    std::string nuevo;
};

using Cambio = std::variant<CambioDeOrdenes, CambioDeArchivo>;

/// Changes nothing yet.
Resultado<Cambio> preparar_cambio(const DeteccionAgente& agente, std::string_view servidor);

/// Runs the commands until one fails, and gives what they printed. It waits for them however long
/// they take, since one cut short could leave the agent's own settings half written.
Resultado<std::string> registrar(const CambioDeOrdenes& cambio);

/// Refused when the file is no longer as it was. A copy of it stays as "<name>.tovel.bak", which
/// nobody can read who could not read the file.
Resultado<> aplicar(const CambioDeArchivo& cambio);

}  // namespace tovel::agentes
