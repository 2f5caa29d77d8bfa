/*
 * Fails a render order with a fixed text, whatever its options.
 */
#include "cli/manejadores.hpp"

namespace tovel::cli {

Respuesta manejar(const orden::Render&) {
    return fallo("orden sin construir");
}

}  // namespace tovel::cli
