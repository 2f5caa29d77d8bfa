/*
 * Answers the `Voz` and `Normalizar` orders with one fixed failure, ignoring their contents.
 */
#include "cli/manejadores.hpp"

namespace tovel::cli {

Respuesta manejar(const orden::Voz&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Normalizar&) {
    return fallo("orden sin construir");
}

}  // namespace tovel::cli
