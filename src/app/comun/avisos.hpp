#pragma once

#include "app/nucleo/mensajes.hpp"
#include "escritorio/avisos.hpp"

namespace tovel::app {

/// Shows a notice in the top bar, and on the desktop as the settings ask.
void avisar(const escritorio::AvisoEscritorio& aviso, const escritorio::Avisos& ajustes,
            Mensajes& mensajes);

}  // namespace tovel::app
