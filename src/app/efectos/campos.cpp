/*
 * Keeps a working copy of the selected template clip's field values and writes it back as one
 * edit. `al_dia` fills the copy when the clip or its content changes, the inputs alter it and set
 * `editado_`, and `confirmar` sends the differences to the project.
 */
#include "app/efectos/campos.hpp"

#include "catalogo/catalogo.hpp"
#include "catalogo/plantillas/insertar.hpp"
#include "i18n/i18n.hpp"

namespace tovel::app {

EditorDeCampos::EditorDeCampos(Sesion& sesion, Mensajes& mensajes)
    : sesion_(sesion), mensajes_(mensajes) {
    sesion.confirmar_pendientes.conectar([this] { confirmar(); });
    sesion.al_cambiar_de_proyecto.conectar([this] { olvidar(); });
}

void EditorDeCampos::olvidar() {
    clip_.clear();
    valores_.clear();
    editado_ = false;
}

void EditorDeCampos::al_dia(const catalogo::CatalogoLocal& catalogo) {
    const std::string id = sesion_.seleccion.size() == 1 ? sesion_.seleccion.front() : "";
    // Must come before anything is refilled: `confirmar` still needs the old clip's id, content
    // and typed values.
    if (id != clip_) confirmar();
    const proyecto::Clip* clip = sesion_.proyecto().clip(id);
    const auto* contenido = clip ? clip->contenido.plantilla() : nullptr;
    if (!contenido) return olvidar();
    // Unchanged content keeps what is being typed. After an accepted edit the content differs from
    // `guardado_`, so the inputs are filled afresh.
    if (id == clip_ && *contenido == guardado_ && !valores_.empty()) return;
    olvidar();
    clip_ = id;
    guardado_ = *contenido;
    if (const auto* plantilla = catalogo.buscar_plantilla(contenido->plantilla))
        valores_ = plantilla->valores_campos(contenido->campos);
}

void EditorDeCampos::confirmar() {
    // The mark is cleared even if the edit is then refused, so the same text is not sent again
    // until something is typed or chosen.
    if (!std::exchange(editado_, false) || !sesion_.proyecto().clip(clip_)) return;
    const auto cargado = catalogo::cargar_catalogo(sesion_.carpeta());
    const catalogo::Plantilla* plantilla = cargado->buscar_plantilla(guardado_.plantilla);
    if (!plantilla) return;
    auto anteriores = plantilla->valores_campos(guardado_.campos);
    auto cambios = valores_;
    // Leaves just the fields that differ: from title A and colour X to title B and colour X, the
    // title alone is sent. A field with no earlier value compares as empty text.
    std::erase_if(cambios, [&](const auto& par) { return anteriores[par.first] == par.second; });
    if (cambios.empty()) return;
    const auto cambiar = [&, clip = clip_](proyecto::Proyecto& p) {
        return catalogo::editar_campos_plantilla(p, clip, cambios, plantilla);
    };
    if (sesion_.editar(i18n::t("catalogo-op-editar-campos"), cambiar))
        mensajes_.informar(
            i18n::t("catalogo-campos-cambiados", {{"plantilla", plantilla->nombre}}));
}

}  // namespace tovel::app
