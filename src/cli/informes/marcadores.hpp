#pragma once

#include <string>

#include "proyecto/modelo.hpp"

namespace tovel::cli {

/// "mk1   0:05,000–0:08,000 [azul] Intro · una nota"
std::string linea_de_marcador(const proyecto::Marcador& marcador);

}  // namespace tovel::cli
