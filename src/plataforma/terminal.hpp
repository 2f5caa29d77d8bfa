#pragma once

#include <string>

#include "base/resultado.hpp"

namespace tovel::plataforma {

/// Whether standard input is an interactive terminal, rather than a pipe or a file.
bool entrada_es_terminal();

/// Waits for a line of standard input, and gives its bytes without the line feed; at the end of
/// the input, those that are left.
Resultado<std::string> leer_linea_de_entrada();
/// The same, with what is typed kept off the screen when standard input is a terminal.
Resultado<std::string> leer_linea_oculta();

}  // namespace tovel::plataforma
