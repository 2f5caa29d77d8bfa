#pragma once

#include <string>

#include "cli/argumentos/definicion.hpp"

// Help in the current language, with no final line feed.
namespace tovel::cli {

std::string linea_de_uso(const Nivel& nivel);
std::string texto_de_ayuda(const Nivel& nivel);

/// The command's own help, with the variables of its arguments' ranges.
std::string texto_de_la_orden(const Nivel& nivel);

/// Message `clave` with an argument's variables.
std::string texto_de(std::string_view clave, const std::vector<Variable>& variables);

}  // namespace tovel::cli
