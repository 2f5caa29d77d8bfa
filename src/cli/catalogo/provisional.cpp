/*
 * Answers the commands about the catalogue, templates, fields, transitions, styles and music with
 * one fixed failure. Overload resolution on the order's type picks the handler, and the parameter
 * is left unnamed because no handler reads it, so no project or file is touched.
 */
#include "cli/manejadores.hpp"

namespace tovel::cli {

Respuesta manejar(const orden::Catalogo&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Plantilla&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Campos&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Transicion&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Estilos&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Estilo&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::EstiloImportar&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Musica&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::EtiquetarMusica&) {
    return fallo("orden sin construir");
}

}  // namespace tovel::cli
