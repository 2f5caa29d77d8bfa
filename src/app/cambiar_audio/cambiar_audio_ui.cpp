/*
 * Draws the dialog for choosing a clip's audio and turns keys and clicks into calls on
 * `CambiarAudio`. The drawing functions only note in a `Hecho` what was done, and
 * `ventana_de_cambiar_audio` acts on it once the window is drawn, because those actions may
 * destroy the dialog being drawn. The search, the focus and the scroll request live in the
 * `Dialogo`, so they last from frame to frame and go when it closes.
 */
#include "app/cambiar_audio/cambiar_audio.hpp"
#include "app/comun/vistas.hpp"
#include "linea/medios.hpp"

namespace tovel::app {
namespace {

/// What the person did in this frame.
struct Hecho {
    // An index into all the candidates, not into those that the search leaves.
    std::optional<size_t> clic;
    bool usar = false;
    bool cancelar = false;
};

/// Whatever has the keyboard, and with or without Alt and Shift.
bool tomar(ui::Tecla tecla) {
    // Takes the events out of the queue, so that a widget reading it later does not react to the
    // same key. Those with Ctrl stay in.
    return std::erase_if(ui::teclas(), [&](const tema::EventoTecla& evento) {
               return evento.tecla == tecla && !evento.modificadores.ctrl;
           }) > 0;
}

ui::Rotulo titulo_de(GrupoCandidata grupo) {
    // Indexed by the value of the group, so the keys must keep the order of `GrupoCandidata`, and
    // a new group needs one here.
    constexpr const char* claves[] = {"cambiar-audio-grupo-candidatas",
                                      "cambiar-audio-grupo-proyecto",
                                      "cambiar-audio-grupo-library"};
    return ui::t(claves[static_cast<size_t>(grupo)]);
}

void lista_candidatas(CambiarAudio::Dialogo& dialogo, Hecho& hecho) {
    const auto halladas = filtrar_candidatas(dialogo.candidatas, dialogo.busqueda);
    if (halladas.empty()) return ver_vacio(ui::t("cambiar-audio-nada"));
    std::optional<GrupoCandidata> grupo;
    for (const size_t i : halladas) {
        const CandidataAudio& candidata = dialogo.candidatas[i];
        // Writes a heading when the group differs from the row before. `grupo` starts empty, so
        // the first row always gets one. This relies on the candidates of a group being together,
        // as `audios_candidatos` leaves them.
        if (std::exchange(grupo, candidata.grupo) != candidata.grupo) {
            ui::espacio(4);
            ui::etiqueta(titulo_de(candidata.grupo), ui::letra::nota());
        }
        const std::string texto = i == dialogo.actual
                                      ? candidata.nombre + " · " + i18n::t("cambiar-audio-actual")
                                      : candidata.nombre;
        const auto renglon = ui::renglon({texto, candidata.nombre}, i == dialogo.seleccion)
                                 .ayuda(candidata.ruta.string());
        // The request is used up only when the selected row is drawn. If the search hides that
        // row, it waits until the row is back.
        if (i == dialogo.seleccion && std::exchange(dialogo.ir_a_seleccion, false))
            renglon.mostrar();
        if (renglon.clic) hecho.clic = i;
        hecho.usar |= renglon.doble_clic;
    }
}

void mostrar_dialogo(CambiarAudio::Dialogo& dialogo, const std::string& clip,
                     const tema::Atajos& atajos, Hecho& hecho) {
    ui::etiqueta_corta(ui::t("cambiar-audio-clip", {{"clip", clip}}), ui::letra::fuerte());
    ui::etiqueta(ui::t("cambiar-audio-ayuda", {{"atajos", atajos_de_vecino(atajos)}}),
                 ui::letra::nota());
    // Asks for the focus in each frame until the field has it once, and then never again, so the
    // person can move elsewhere.
    dialogo.enfocado |=
        ui::campo_texto("buscar_audio", dialogo.busqueda,
                        {.pista = i18n::t("cambiar-audio-buscar"), .enfocar = !dialogo.enfocado})
            .editando;
    ui::panel("botones", ui::Lado::Abajo, {.margen = ui::Punto{0, 6}}, [&] {
        ui::a_la_derecha([&] {
            // Inactive while the selection is the file that the clip already has. A double click
            // on a row sets the same flag.
            hecho.usar |= ui::boton(ui::t("cambiar-audio-usar"), {.aspecto = ui::Aspecto::Principal,
                                                                  .activo = dialogo.hay_cambio()})
                              .clic;
            hecho.cancelar = ui::boton(ui::t("cambiar-audio-cancelar")).clic;
        });
    });
    ui::desplazable("candidatas", [&] {
        ui::columna({.separacion = 2}, [&] { lista_candidatas(dialogo, hecho); });
    });
}

}  // namespace

void teclas_de_cambiar_audio(CambiarAudio& cambiar, const tema::Atajos& atajos) {
    using enum tema::Accion;
    if (!cambiar.dialogo()) {
        const auto acciones =
            atajos.tomar_acciones(ui::teclas_de_atajo(), {audio_anterior, audio_siguiente});
        // Only the first action of the frame counts, so one frame moves by one candidate at most.
        if (!acciones.empty()) cambiar.pasar_al_vecino(acciones.front() == audio_anterior ? -1 : 1);
        return;
    }
    // All four are taken before any is acted on, so that the ones that lose do not reach other
    // widgets. Escape wins over Enter, and Enter over the arrows.
    const bool escape = tomar(ui::Tecla::Escape);
    const bool intro = tomar(ui::Tecla::Intro);
    const bool abajo = tomar(ui::Tecla::Abajo);
    const bool arriba = tomar(ui::Tecla::Arriba);
    if (escape) return cambiar.cerrar();
    if (intro) return cambiar.aplicar_cambio();
    // If both arrows came in one frame, down wins.
    if (abajo || arriba) cambiar.mover_seleccion(abajo ? 1 : -1);
}

void ventana_de_cambiar_audio(CambiarAudio& cambiar, const Sesion& sesion,
                              const tema::Atajos& atajos) {
    // Must come before the dialog is fetched: it closes the dialog when its clip is gone, and the
    // clip is dereferenced below without a test.
    cambiar.revisar();
    CambiarAudio::Dialogo* dialogo = cambiar.dialogo();
    if (!dialogo) return;
    const std::string clip =
        linea::nombre_de_clip(sesion.proyecto(), *sesion.proyecto().clip(dialogo->clip));
    Hecho hecho;
    const bool sigue = ui::ventana(ui::t("cambiar-audio-titulo"), {.ancho = 420, .alto = 460},
                                   [&] { mostrar_dialogo(*dialogo, clip, atajos, hecho); });
    // The click goes before the use, so that a double click applies the row it landed on and not
    // the one selected before.
    if (hecho.clic) cambiar.probar_candidata(*hecho.clic);
    // `aplicar_cambio` has closed the dialog by the time it returns, so nothing after this may use
    // it.
    if (hecho.usar) return cambiar.aplicar_cambio();
    if (hecho.cancelar || !sigue) cambiar.cerrar();
}

}  // namespace tovel::app
