/*
 * Builds the catalogue that comes inside the program: a fixed list of transitions, and the
 * templates parsed from the embedded resources. The parsing happens at the first request, and each
 * caller gets a copy of the result.
 */
#include "catalogo/catalogo.hpp"
#include "catalogo/recursos_plantillas.hpp"

namespace tovel::catalogo {
namespace {

std::vector<TransicionCatalogo> transiciones_incluidas() {
    // These texts are shared by the entries that differ just in direction.
    const std::string desliza = "El clip nuevo entra deslizándose sobre el anterior.";
    const std::string empuja = "El clip nuevo empuja al anterior fuera del cuadro.";
    const std::string barre = "Un borde suave barre de un lado al otro.";
    return {
        {"cruzado", "Cruzado", "Un clip se funde en el otro."},
        {"fundido-negro", "Fundido a negro", "Baja a negro y sube con el clip nuevo."},
        {"deslizar-izquierda", "Deslizar a la izquierda", desliza},
        {"deslizar-derecha", "Deslizar a la derecha", desliza},
        {"deslizar-arriba", "Deslizar hacia arriba", desliza},
        {"deslizar-abajo", "Deslizar hacia abajo", desliza},
        {"empujar-izquierda", "Empujar a la izquierda", empuja},
        {"empujar-derecha", "Empujar a la derecha", empuja},
        {"barrido-izquierda", "Barrido a la izquierda", barre},
        {"barrido-derecha", "Barrido a la derecha", barre},
        {"zoom", "Zoom", "El anterior se acerca y el nuevo aparece desde el centro."},
        {"circulo", "Círculo", "El clip nuevo se abre en un círculo desde el centro."},
    };
}

CatalogoLocal leer_integrado() {
    CatalogoLocal catalogo{.transiciones = transiciones_incluidas()};
    for (const base::Recurso& archivo : recursos_plantillas()) {
        // A template that fails to parse becomes a problem in the catalogue, and the rest still
        // load.
        if (auto plantilla = leer_plantilla(archivo.datos)) {
            catalogo.plantillas.push_back(std::move(*plantilla));
        } else {
            catalogo.problemas.push_back("plantilla incluida: " + plantilla.error());
        }
    }
    return catalogo;
}

}  // namespace

CatalogoLocal CatalogoLocal::integrado() {
    // The language initialises a local static once, even when several threads arrive together, and
    // it stays constant afterwards. Returning by value lets a caller add to its catalogue without
    // changing what others receive.
    static const CatalogoLocal leido = leer_integrado();
    return leido;
}

}  // namespace tovel::catalogo
