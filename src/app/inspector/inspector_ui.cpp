/*
 * Shows the first selected clip and decides when its live edits end. While drawing, the sections
 * raise colocando_ or sonorizando_ if a control is in use; confirmar_lo_soltado commits the edit
 * whose flag is down. It runs at the end of dibujar and also in logica, which covers frames where
 * the panel is not drawn.
 */
#include "app/comun/vistas.hpp"
#include "app/inspector/inspector.hpp"
#include "linea/medios.hpp"

namespace tovel::app {

// normalizacion_ receives audio_, so audio_ has to stay declared before it.
Inspector::Inspector(Sesion& sesion, Mensajes& mensajes, Trabajos& trabajos,
                     const Peticiones& peticiones, const tema::TemaVivo& tema, Gestos& gestos)
    : sesion_(sesion),
      peticiones_(peticiones),
      tema_(tema),
      gestos_(gestos),
      audio_(sesion, mensajes),
      normalizacion_(sesion, mensajes, trabajos, audio_) {}

void Inspector::logica() {
    // Must precede the reset, or every drag would be committed on the next frame. If the panel is
    // hidden mid-drag, this call still sees the flag up, and the one in the next frame finds it
    // down and commits.
    confirmar_lo_soltado();
    colocando_ = sonorizando_ = false;
}

void Inspector::confirmar_lo_soltado() {
    // The type check leaves gestures begun elsewhere alone.
    if (!colocando_ && gestos_.tipo() == TipoGesto::Inspector) gestos_.aplicar_transformacion();
    if (!sonorizando_) audio_.cerrar();
}

void Inspector::dibujar() {
    ui::etiqueta(ui::t("inspector-titulo"), ui::letra::titulo());
    ui::separador();
    if (sesion_.seleccion.empty()) {
        ver_vacio(ui::t("inspector-sin-clip"));
    } else if (const std::string id = sesion_.seleccion.front(); sesion_.proyecto().clip(id)) {
        // Another clip has other controls, so what was being typed does not carry over to it.
        ui::con_id(id, [&] { mostrar_clip(id); });
    }
    confirmar_lo_soltado();
}

Inspector::Inspeccionado Inspector::inspeccionar(const std::string& id) const {
    const proyecto::Proyecto& proyecto = sesion_.proyecto();
    const bool en_vivo = gestos_.abierto_en(id) || audio_.abierta_en(id);
    // Falls back to the saved clip when the visible project lacks it. The id must exist in the
    // project, which dibujar checks.
    const proyecto::Clip* vivo = en_vivo ? sesion_.proyecto_visible().clip(id) : nullptr;
    const proyecto::Clip& clip = vivo ? *vivo : *proyecto.clip(id);
    const proyecto::Medio* medio = proyecto.medio_de(clip);
    const proyecto::Pista& pista = *proyecto.pista_de(id);
    return {clip,
            medio ? std::optional(*medio) : std::nullopt,
            proyecto.ajustes,
            pista.id,
            pista.es_audio(),
            pista.bloqueada};
}

void Inspector::mostrar_clip(const std::string& id) {
    // Taken once, so both sections show the same state even if a control edits the project in
    // between.
    const Inspeccionado cual = inspeccionar(id);
    const proyecto::Proyecto& proyecto = sesion_.proyecto();
    const bool con_lienzo = se_ve(proyecto, id);
    const bool con_audio = se_oye(proyecto, id);

    ui::etiqueta_corta(linea::nombre_de_clip(proyecto, cual.clip) + " · " + cual.pista,
                       ui::letra::fuerte());
    // Counts the others: three clips in all show 2.
    if (const size_t todos = proyecto.ampliar_con_grupos(sesion_.seleccion).size(); todos > 1) {
        ui::etiqueta(ui::t("inspector-varios", {{"n", todos - 1}}),
                     ui::letra::pequena().en(ui::paleta().acento));
    }
    if (!con_lienzo && !con_audio) return ver_vacio(ui::t("inspector-no-se-ve"));
    if (cual.bloqueado)
        ui::etiqueta(ui::t("editor-lienzo-bloqueada", {{"pista", cual.pista}}),
                     {.color = ui::paleta().aviso});

    ui::desplazable("inspector", [&] {
        ui::formulario([&] {
            if (con_lienzo) seccion_de_lienzo(cual);
            if (con_lienzo && con_audio) ui::separador();
            if (con_audio) seccion_de_audio(cual);
        });
    });
}

}  // namespace tovel::app
