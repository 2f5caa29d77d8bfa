/*
 * Ties the timeline to the session, the transport, the messages and the requests of the editor.
 * The timeline reads and edits the project through the functions of `documento_de`, and hands back
 * whatever it can't do itself in a `SalidaLinea`, which `atender` carries out step by step. A
 * change of project replaces the whole timeline.
 */
#include "app/linea/panel.hpp"

#include "app/comun/medios.hpp"
#include "app/linea/catalogo.hpp"
#include "i18n/i18n.hpp"
#include "linea/linea.hpp"

namespace tovel::app {
namespace {

linea::Documento documento_de(Sesion& sesion, Mensajes& mensajes) {
    const auto editar = [&](std::string etiqueta, const linea::Cambio& cambio) -> Resultado<> {
        // What is still being typed or dragged elsewhere came first, and may concern the same clip.
        sesion.confirmar_pendientes();
        if (sesion.editar(std::move(etiqueta), cambio)) return {};
        // `Sesion::editar` gives only true or false, so the reason for a failure is taken from the
        // status line, or is empty if there is none.
        return fallo(mensajes.estado().value_or(Mensaje{}).texto);
    };
    // These functions refer to the session and the messages instead of owning them, so both must
    // outlive the timeline.
    return {.proyecto = [&]() -> const proyecto::Proyecto& { return sesion.proyecto(); },
            .revision = [&] { return sesion.revision(); },
            .editar = editar,
            .paso_de_historial =
                [&](bool rehacer) {
                    rehacer ? sesion.rehacer("linea-rehecho") : sesion.deshacer("linea-deshecho");
                },
            .seleccion = sesion.seleccion,
            .transicion_elegida = sesion.transicion_elegida};
}

/// The timeline knows a dropped file only by what its drag said of it; here it is probed.
void colocar_archivo(Sesion& sesion, Mensajes& mensajes, const linea::Operacion& operacion) {
    const auto ruta_de = [](const linea::Fuente& fuente) {
        // `std::get` throws for any other kind of source, so operations that come here must carry
        // a media file.
        return Ruta(std::get<proyecto::Medio>(fuente).ruta);
    };
    if (const auto* reemplazo = std::get_if<linea::ReemplazarMedio>(&operacion)) {
        reemplazar_clip(sesion, mensajes, reemplazo->clip, ruta_de(reemplazo->fuente));
        return;
    }
    // Whatever is not a replacement must be an addition, or this throws too.
    const auto& [fuente, donde] = std::get<linea::AnadirMedio>(operacion);
    const auto medio = medio_del_proyecto(sesion, ruta_de(fuente));
    // A file that can't be taken into the project is reported, and nothing is added to the
    // timeline.
    if (!medio) return mensajes.error(medio.error());
    if (anadir_clip_de_medio(sesion, *medio, donde))
        mensajes.informar(i18n::t("editor-op-anadir-clip"));
}

}  // namespace

PanelLinea::PanelLinea(Sesion& sesion, Mensajes& mensajes, Transporte& transporte,
                       Peticiones& peticiones, const tema::TemaVivo& tema, CachePicos& picos)
    : sesion_(sesion),
      mensajes_(mensajes),
      transporte_(transporte),
      peticiones_(peticiones),
      tema_(tema),
      picos_(picos) {
    // The timeline must exist before the signals are connected, as a handler below dereferences
    // it. That handler looks `linea_` up each time it runs, so it keeps working after `reiniciar`
    // has put another in its place.
    reiniciar();
    sesion.al_cambiar_de_proyecto.conectar([this] { reiniciar(); });
    peticiones.mostrar_en_linea.conectar([this](double t) { linea_->encuadre.mostrar(t); });
}

// Defined here, where `linea::Linea` is a complete type, as `unique_ptr` needs to destroy it.
PanelLinea::~PanelLinea() = default;

const linea::DisposicionLinea& PanelLinea::disposicion() const {
    return linea_->disposicion();
}

void PanelLinea::reiniciar() {
    linea_ = std::make_unique<linea::Linea>(documento_de(sesion_, mensajes_));
    // The stored paths are relative to the project's folder, so the same one may mean another file
    // in the next project.
    archivos_.clear();
}

void PanelLinea::atender(const linea::SalidaLinea& salida) {
    if (salida.buscar) transporte_.ir_a(*salida.buscar);
    if (salida.copiar_capitulos) peticiones_.copiar_capitulos();
    // An error wins over a notice when there are both. This comes before the operations below,
    // whose own messages are therefore the later ones.
    if (const auto& [aviso, error] = salida.noticias; error || aviso)
        mensajes_.poner(Mensaje{error ? *error : *aviso, error.has_value()});
    if (salida.colocar_archivo) colocar_archivo(sesion_, mensajes_, *salida.colocar_archivo);
    if (const auto& destino = salida.insertar_plantilla)
        insertar_plantilla(sesion_, mensajes_, peticiones_, *destino->plantilla, destino->inicio,
                           destino->pista);
    // The choice moves from clips to the new transition only if it was applied; after a failure
    // the selection stays as it was.
    if (const auto& destino = salida.poner_transicion;
        destino &&
        aplicar_transicion(sesion_, mensajes_, *destino->clip, destino->tipo, destino->duracion)) {
        sesion_.seleccion.clear();
        sesion_.transicion_elegida = destino->clip;
    }
    if (salida.cambiar_audio) peticiones_.cambiar_audio(*salida.cambiar_audio);
    if (salida.editar_con_ia) peticiones_.nota_para_clip(*salida.editar_con_ia);
}

}  // namespace tovel::app
