/*
 * Answers both of its commands with the same fixed failure message.
 */
#include "cli/manejadores.hpp"
namespace tovel::cli {
Respuesta manejar(const orden::Importar&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Reunir&) {
    return fallo("orden sin construir");
}
}  // namespace tovel::cli
