/*
 * Writes the origin of a catalogue item as a JSON object.
 */
#include "catalogo/origen.hpp"

#include "base/json/esquema.hpp"

namespace tovel::catalogo {

void escribir_json(json::Escritor& escritor, TipoOrigen tipo) {
    // Names pair with `TipoOrigen` by position, so both must keep the same order: `Integrada` is
    // written "incluida", `CarpetaEstilo` "estilo".
    json::enumeracion("incluida", "biblioteca", "proyecto", "estilo").escribir(escritor, tipo);
}

void escribir_json(json::Escritor& escritor, const OrigenCatalogo& origen) {
    static constexpr auto tabla =
        json::registro("OrigenCatalogo", json::campo("tipo", &OrigenCatalogo::tipo),
                       json::omitible("ruta", &OrigenCatalogo::ruta));
    tabla.escribir(escritor, origen);
}

}  // namespace tovel::catalogo
