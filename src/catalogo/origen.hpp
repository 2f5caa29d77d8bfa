#pragma once

#include "base/json/declarar.hpp"
#include "base/ruta.hpp"

namespace tovel::catalogo {

enum class TipoOrigen { Integrada, Biblioteca, CarpetaProyecto, CarpetaEstilo };

/// Where a template or a transition was found.
struct OrigenCatalogo {
    TipoOrigen tipo = TipoOrigen::Integrada;
    Ruta ruta;  ///< The file that describes the item; empty for a built-in one.

    bool operator==(const OrigenCatalogo&) const = default;
};

void escribir_json(json::Escritor& escritor, const OrigenCatalogo& origen);

}  // namespace tovel::catalogo
