#pragma once

#include "plataforma/archivos.hpp"
#include "proyecto/modelo.hpp"

namespace tovel::app {

/// What the Media and Library tabs show of one file.
struct TarjetaMedio {
    Ruta ruta;  ///< Absolute.
    std::string nombre;
    std::string duracion;  ///< Empty when it has none.
    proyecto::TipoMedio tipo = proyecto::TipoMedio::Video;
    std::optional<plataforma::Sello> sello;  ///< None when the file is missing.
};

}  // namespace tovel::app
