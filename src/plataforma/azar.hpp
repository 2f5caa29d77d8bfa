#pragma once

#include <string>

namespace tovel::plataforma {

/// From the system's secure generator.
std::string bytes_al_azar(size_t cuantos);

}  // namespace tovel::plataforma
