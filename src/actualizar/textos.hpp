#pragma once

#include "actualizar/distribucion.hpp"
#include "actualizar/instalar.hpp"

// What people read about updates, in their language.
namespace tovel::actualizar {

std::string texto_error(const Error& fallido);
std::string texto_manual(const Manual& manual);
std::string texto_tipo_instalacion(const Distribucion& distribucion);

}  // namespace tovel::actualizar
