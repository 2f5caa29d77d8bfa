/*
 * Each report handler here ignores its record and answers with the same fixed failure; a program
 * can link only one definition of each.
 */
#include "cli/manejadores.hpp"

namespace tovel::cli {

Respuesta manejar(const orden::Info&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::En&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Validar&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Marcadores&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Actividad&) {
    return fallo("orden sin construir");
}

}  // namespace tovel::cli
