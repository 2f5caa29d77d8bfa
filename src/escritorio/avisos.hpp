#pragma once

#include "escritorio/config.hpp"

namespace tovel::escritorio {

/// The agent has finished something.
struct AvisoEscritorio {
    std::string texto;
    std::optional<Ruta> proyecto;
};

/// What the window does about a notice.
struct AvisoEnVentana {
    std::string mensaje_breve;  ///< For the top bar.
    bool pedir_atencion = false;
};

/// Tells the desktop as the settings ask, without waiting for it.
[[nodiscard]] AvisoEnVentana notificar(const AvisoEscritorio& aviso, const Avisos& ajustes);

}  // namespace tovel::escritorio
