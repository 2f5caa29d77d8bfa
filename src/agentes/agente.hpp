#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agentes/configuracion.hpp"
#include "base/ruta.hpp"

// The coding agents that we can connect to, and where they are on this machine. Nothing here
// writes, fails or remembers.
namespace tovel::agentes {

enum class Agente { Claude, Codex, Gemini, Cursor, Opencode };

struct FichaAgente {
    Agente agente;
    std::string_view nombre;    ///< As people know it.
    std::string_view programa;  ///< Its command.
    FormatoConfig formato;
};

inline constexpr std::array<FichaAgente, 5> fichas{{
    {Agente::Claude, "Claude Code", "claude", FormatoConfig::JsonMcpServers},
    {Agente::Codex, "Codex", "codex", FormatoConfig::Toml},
    {Agente::Gemini, "Gemini CLI", "gemini", FormatoConfig::JsonMcpServers},
    {Agente::Cursor, "Cursor", "cursor-agent", FormatoConfig::JsonMcpServers},
    {Agente::Opencode, "opencode", "opencode", FormatoConfig::JsonOpencode},
}};

inline const FichaAgente& ficha_de(Agente agente) {
    return fichas[static_cast<size_t>(agente)];
}

inline constexpr std::string_view programa_servidor = "tovel-mcp";

/// On the PATH, or else where that agent is usually installed.
std::optional<Ruta> buscar_agente(Agente agente);
/// One of our programs: beside the running one, or else where an installation would have it.
std::optional<Ruta> buscar_programa_propio(std::string_view nombre);
/// Whether or not it exists.
Ruta ruta_config_agente(Agente agente);
/// Some agent's program is there, or the folder of its settings.
bool hay_agente_instalado();

struct DeteccionAgente {
    Agente agente = Agente::Claude;
    EstadoConexion estado;
    Ruta config;
    std::optional<Ruta> programa;
    bool hay_config = false;  ///< The file's folder exists, and is the agent's own.
    bool hay_archivo = false;
};

struct Deteccion {
    std::optional<Ruta> servidor;
    std::optional<Ruta> cli;
    std::vector<DeteccionAgente> agentes;

    /// What an agent is told to run: the server's path, or its bare name when it was not found.
    std::string comando_servidor() const { return servidor.value_or(programa_servidor); }
};

Deteccion detectar_conexion();

}  // namespace tovel::agentes
