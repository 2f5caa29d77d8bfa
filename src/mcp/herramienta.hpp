#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/argumentos/definicion.hpp"
#include "cli/orden.hpp"

// The tools that an agent is offered: the commands that the command table marks for agents, with
// the arguments that it declares. A command without a mark cannot be run from the server.
namespace tovel::mcp {

struct Argumento {
    std::string nombre;
    json::Valor tipo;  ///< As a JSON Schema.
    bool requerido = false;
    /// The key of its description. When empty, the tool's key followed by the argument's name.
    std::string descripcion;
    std::vector<cli::Variable> variables;
};

struct Herramienta {
    std::string nombre;
    std::string camino;  ///< The command's words after `tovel`.
    std::vector<Argumento> argumentos;
    std::vector<cli::Variable> variables;  ///< Of its description: its arguments' ranges.

    /// Its entry in the tool list, in the current language.
    json::Valor describir() const;
    /// The message key that describes one of its arguments.
    std::string clave_de(const Argumento& argumento) const;

    /// The command that a call stands for. Unknown keys are skipped. The error, which is never
    /// translated, is about the first bad value in key order, else the first missing argument.
    Resultado<cli::Orden> decodificar(const json::Valor& objeto) const;
};

/// In the order in which they are listed.
const std::vector<Herramienta>& herramientas();

}  // namespace tovel::mcp
