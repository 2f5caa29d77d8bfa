#include "cli/manejadores.hpp"

namespace tovel::cli {

Respuesta manejar(const orden::Nuevo&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Importar&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Reunir&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Deshacer&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Lienzo&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Pista&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::QuitarPista&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::QuitarPistasVacias&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::AjustesRender&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Medio&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Clip&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Texto&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Reemplazar&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Mover&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Agrupar&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Desagrupar&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Recortar&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Dividir&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Quitar&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::QuitarTramo&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Volumen&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Fundido&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Ecualizar&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Paneo&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Silenciar&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Bucle&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Desenfocar&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::RecortarBordes&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::Marcador&) {
    return fallo("orden sin construir");
}
Respuesta manejar(const orden::QuitarMarcador&) {
    return fallo("orden sin construir");
}

}  // namespace tovel::cli
