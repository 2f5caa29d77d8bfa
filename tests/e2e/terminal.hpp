#pragma once

#include <string>
#include <vector>

#include "apoyo/apoyo.hpp"
#include "plataforma/procesos.hpp"

// Runs the built `tovel` in the test's folder. The last three throw, which fails the test, when it
// ends otherwise than they expect.
namespace tovel::e2e {

using Palabras = std::vector<std::string>;

plataforma::Comando comando(Palabras palabras);
plataforma::FinDeProceso correr(Palabras palabras);

/// What a command that succeeds prints, without the final line feed.
std::string texto(Palabras palabras);
/// The same with `--json`.
json::Valor en_json(Palabras palabras);
/// The message of a command that fails with exit code 1 and nothing on standard output.
std::string error(Palabras palabras);

}  // namespace tovel::e2e
