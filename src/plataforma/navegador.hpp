#pragma once

#include <string_view>

#include "base/resultado.hpp"

namespace tovel::plataforma {

/// Hands an http or https address to the person's browser, without waiting for it. Anything else is
/// refused: addresses come from services and files, and another scheme could start any program.
Resultado<> abrir_url(std::string_view url);

}  // namespace tovel::plataforma
