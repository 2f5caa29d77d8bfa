/*
 * Fails the account, publishing, upload and store orders with one fixed text. Linked beside the
 * real handlers, it would define them twice.
 */
#include "cli/manejadores.hpp"

namespace tovel::cli {

Respuesta manejar(const orden::Cuentas&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Publicar&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Subidas&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Tienda&) {
    return fallo("orden sin construir");
}

}  // namespace tovel::cli
