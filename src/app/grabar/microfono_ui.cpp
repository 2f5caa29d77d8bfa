/*
 * Draws the choice of microphone, the details of the open one, and the question asked before
 * recording with one that isn't preferred. The views read their state from `Grabadora` and the
 * settings in each frame and hand clicks back to it. A click may release the microphone or end the
 * question at once, so the code reads such state again, or puts off the call until drawing is
 * over.
 */
#include "app/comun/vistas.hpp"
#include "app/grabar/microfonos.hpp"
#include "app/grabar/panel_ui.hpp"
#include "base/utiles.hpp"

namespace tovel::app {
namespace {

using audio::Microfono;

ui::Rotulo rotulo_predeterminado(std::span<const Microfono> microfonos) {
    // With no default in the list, which includes a list not made yet, the label speaks of the
    // system's default without a name.
    const Microfono* predeterminado = base::buscar(microfonos, true, &Microfono::predeterminado);
    return predeterminado ? ui::t("grabar-predeterminado", {{"nombre", predeterminado->nombre}})
                          : ui::t("grabar-predeterminado-sistema");
}

void lista_de_microfonos(Grabadora& grabadora, const escritorio::Config& config) {
    const auto microfonos = grabadora.microfonos();
    const auto elegido = microfono_elegido(config, microfonos);
    // The search can't come back empty: `microfono_elegido()` returns only ids that it found in
    // this same list.
    const ui::Rotulo actual = elegido ? base::buscar(microfonos, *elegido, &Microfono::id)->nombre
                                      : rotulo_predeterminado(microfonos);
    // Leaves room for the search button in the row. With 200 available the list is 160 wide; with
    // 100 it is held at 120, and with 400 at 280.
    const float ancho = std::clamp(ui::disponible().ancho() - 40, 120.F, 280.F);
    ui::desplegable("microfono", actual, ancho, [&] {
        // Marked when no id is in force, and choosing it stores none.
        if (ui::opcion(rotulo_predeterminado(microfonos), {.marcada = !elegido}))
            grabadora.elegir_microfono({});
        for (const Microfono& microfono : microfonos) {
            const std::string texto =
                es_preferido(config, microfono.id, microfono.nombre)
                    ? i18n::t("grabar-microfono-preferido-lista", {{"nombre", microfono.nombre}})
                    : microfono.nombre;
            // The id goes along with the text, so two microphones of the same name remain separate
            // entries.
            if (ui::opcion({texto, microfono.id}, {.marcada = elegido == microfono.id}))
                grabadora.elegir_microfono(microfono.id);
        }
    });
}

void linea_del_dispositivo(const audio::Grabacion& grabacion) {
    const uint16_t n = grabacion.canales();
    // One and two channels have words of their own; 6, for example, uses the general text with the
    // number.
    const std::string canales = i18n::t(n == 1   ? "grabar-mono"
                                        : n == 2 ? "grabar-estereo"
                                                 : "grabar-canales",
                                        {{"n", n}});
    ui::etiqueta(ui::t("grabar-dispositivo", {{"dispositivo", grabacion.dispositivo()},
                                              {"hz", grabacion.frecuencia()},
                                              {"canales", canales}}),
                 ui::letra::nota());
}

// Needs an open microphone, which `ver_microfono()` checks first.
void fila_del_preferido(Grabadora& grabadora, const escritorio::Config& config) {
    const audio::Grabacion& grabacion = *grabadora.grabacion();
    if (es_preferido(config, grabacion.dispositivo_id(), grabacion.dispositivo())) {
        ui::etiqueta(ui::t("grabar-es-preferido"), ui::letra::pequena().en(ui::paleta().exito))
            .ayuda(ui::t("grabar-es-preferido-ayuda"));
        return;
    }
    ui::fila_envuelta([&] {
        const auto& preferido = config.microfono_preferido;
        const ui::Rotulo aviso =
            preferido ? ui::t("grabar-no-es-preferido", {{"preferido", preferido->nombre}})
                      : ui::t("grabar-sin-preferido");
        // Turned off during a take or count-down, when `marcar_preferido()` would ignore it.
        if (boton_con_ayuda("grabar-marcar-preferido",
                            {.activo = !grabadora.ocupada(), .pequeno = true}))
            grabadora.marcar_preferido();
        ui::etiqueta(aviso, ui::letra::pequena().en(ui::paleta().aviso));
    });
}

// One button of the question: its text, and the answer it gives.
struct Eleccion {
    std::string_view clave;
    Grabadora::Respuesta respuesta;
    bool por_omision = false;  ///< Taken by Enter, so never one that records with this microphone.
};

// Three cases: with no preferred microphone, pick another or mark this one; with one that isn't
// connected, use this or cancel; with one connected, switching to it comes first and is the
// default. `UsarPreferido` is offered only in the last, because it needs the id in `conectado`.
std::vector<Eleccion> elecciones(const Grabadora::Pregunta& pregunta) {
    using enum Grabadora::Respuesta;
    if (!pregunta.preferido)
        return {{"grabar-confirmar-elegir-otro", Cancelar, true},
                {"grabar-confirmar-marcar-y-grabar", MarcarYGrabar}};
    const Eleccion con_este{"grabar-confirmar-grabar-con-este", GrabarConEste};
    if (!pregunta.conectado) return {con_este, {"grabar-cancelar", Cancelar, true}};
    return {{"grabar-confirmar-usar-preferido", UsarPreferido, true},
            con_este,
            {"grabar-cancelar", Cancelar}};
}

}  // namespace

void ver_microfono(Grabadora& grabadora, const escritorio::Config& config) {
    ui::fila([&] {
        ui::etiqueta(ui::t("grabar-microfono"), ui::letra::suave());
        // Changing or searching is refused while busy, so the controls show it.
        ui::habilitado(!grabadora.ocupada(), [&] {
            lista_de_microfonos(grabadora, config);
            if (ui::boton({"↻", "buscar_microfonos"}).ayuda(ui::t("grabar-buscar-microfonos")))
                grabadora.buscar_microfonos();
        });
    });
    // Tested after the row above, because a choice or a search there releases the microphone. The
    // rest then waits until it is open again.
    if (!grabadora.grabacion()) return;
    linea_del_dispositivo(*grabadora.grabacion());
    fila_del_preferido(grabadora, config);
}

void ver_pregunta_de_microfono(Grabadora& grabadora) {
    const auto& pregunta = grabadora.pregunta();
    if (!pregunta) return;
    const char* titulo =
        pregunta->preferido ? "grabar-confirmar-otro-titulo" : "grabar-confirmar-elegir-titulo";
    const char* texto = !pregunta->preferido  ? "grabar-confirmar-elegir"
                        : pregunta->conectado ? "grabar-confirmar-otro"
                                              : "grabar-confirmar-otro-desconectado";
    // The answer is only noted while the window is drawn. Calling `responder()` inside would empty
    // the question that the loop is still reading.
    std::optional<Grabadora::Respuesta> respuesta;
    const bool sigue =
        ui::modal(ui::t(titulo), std::min(440.F, ui::entrada().pantalla.ancho() - 16), [&] {
            // A question implies an open microphone: it is asked only in the `Lista` phase, and
            // releasing the microphone clears it.
            ui::etiqueta(ui::t(texto, {{"actual", grabadora.grabacion()->dispositivo()},
                                       {"preferido", pregunta->preferido.value_or("")}}));
            ui::espacio(6);
            ui::fila_envuelta([&] {
                for (const Eleccion& una : elecciones(*pregunta)) {
                    // The key is taken only for the default choice, so the other buttons don't use
                    // it up. It is read before the button, which is drawn whether or not Enter was
                    // pressed.
                    const bool con_intro = una.por_omision && ui::tomar_tecla(ui::Tecla::Intro);
                    if (ui::boton(ui::t(una.clave), {.elegido = una.por_omision}) || con_intro)
                        respuesta = una.respuesta;
                }
            });
        });
    // Closing the window without a choice counts as cancelling.
    if (respuesta || !sigue)
        grabadora.responder(respuesta.value_or(Grabadora::Respuesta::Cancelar));
}

}  // namespace tovel::app
