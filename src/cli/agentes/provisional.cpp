/*
 * Answers each of three commands with the same fixed failure, without looking at its arguments.
 */
#include "cli/manejadores.hpp"

namespace tovel::cli {

Respuesta manejar(const orden::Cola&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Proyectos&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Estado&) {
    return fallo("orden sin construir");
}

}  // namespace tovel::cli
