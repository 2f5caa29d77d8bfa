/*
 * Draws the recording panel afresh in each frame and turns its clicks and keys into calls on the
 * shared recorder, which holds the state of the take. The setting `grabar_modo` picks the place:
 * `flotante`, `acoplado` and `aparte` each return early unless the panel is open in their mode,
 * and otherwise draw the same `contenido()`. Between frames the panel itself keeps only the level
 * meter, the rectangle of the floating content, and whether that window was last sent to the
 * screen's edge.
 */
#include "app/grabar/panel_ui.hpp"

#include "app/comun/vistas.hpp"
#include "app/teleprompter/teleprompter_ui.hpp"
#include "base/utiles.hpp"
#include "linea/tiempo.hpp"

namespace tovel::app {
namespace {

using Fase = Grabadora::Fase;

/// In the order of `Modo`: how the settings name each, and its button.
constexpr std::pair<std::string_view, std::string_view> modos[] = {
    {"flotante", "grabar-modo-flotante"},
    {"acoplado", "grabar-modo-acoplado"},
    {"aparte", "grabar-modo-aparte"}};

constexpr float alto_de_mando = 32;
// Placement and the room left beside the window both count on a strip of 460 + 2 * 12 = 484.
constexpr float ancho_flotante = 460, margen_flotante = 12;

ui::Letra de_peligro() {
    return {.color = ui::paleta().peligro};
}

ui::Respuesta mando(std::string_view clave, ui::Letra letra = {}) {
    return ui::boton(ui::t(clave), {.alto = alto_de_mando, .letra = letra});
}

}  // namespace

PanelGrabacion::Modo PanelGrabacion::modo() const {
    const auto* hallado =
        base::buscar(modos, ajustes_->grabar_modo, [](const auto& modo) { return modo.first; });
    // The distance from the start of the table is the enum's value: "aparte" is found at index 2,
    // which is `Modo::Aparte`. A name that is not in the table counts as floating.
    return hallado ? static_cast<Modo>(hallado - modos) : Modo::Flotante;
}

// Choosing the place in use writes nothing. An unknown name in the settings already reads as
// `Flotante`, so choosing that leaves the name as it was.
void PanelGrabacion::poner_modo(Modo nuevo) {
    if (nuevo == modo()) return;
    ajustes_.poner(&escritorio::Config::grabar_modo,
                   std::string(modos[std::to_underlying(nuevo)].first));
}

void PanelGrabacion::boton() {
    // During a take the button only shows that it is on: its click is not read, so the panel
    // cannot be toggled from here.
    if (grabadora_.ocupada()) {
        boton_con_ayuda("editor-grabando", {.elegido = true, .letra = de_peligro()});
    } else if (ui::boton(ui::t("editor-grabar"), {.elegido = grabadora_.abierta()})
                   .ayuda(ui::t("editor-grabar-ayuda",
                                {{"atajo", tema_.atajos().texto_primero(tema::Accion::grabar)}}))) {
        grabadora_.alternar();
    }
}

void PanelGrabacion::atender_tecla() {
    // However many presses came in this frame, the panel toggles once.
    if (!tema_.atajos().tomar_acciones(ui::teclas_de_atajo(), {tema::Accion::grabar}).empty())
        grabadora_.alternar();
}

void PanelGrabacion::flotante(const ui::Rect& centro, bool guion_en_el_centro) {
    // Cleared before the early return, so that a hidden panel does not leave the rectangle of an
    // earlier frame behind.
    tapa_.reset();
    if (!se_ve(Modo::Flotante)) return;
    // It moves once, when the teleprompter arrives; the person may then put it anywhere.
    const bool al_borde = guion_en_el_centro || sin_sitio_para_el_guion(centro);
    // True in one frame only. When `al_borde` turns true, the old value false differs and the
    // window is moved; in the next frame both are true and it is left alone. Turning false again
    // moves nothing. While the panel is hidden this is not reached, so a change made meanwhile
    // counts when it is next drawn.
    const bool mover = std::exchange(al_borde_, al_borde) != al_borde && al_borde;
    const float derecha = al_borde ? ui::entrada().pantalla.max.x : centro.max.x;
    const ui::OpcionesDeVentana opciones{
        // As tall as it needs: on a low screen it reaches over the transport row rather than put
        // its own Record button out of sight.
        .ancho = ancho_flotante,
        .cerrable = !grabadora_.ocupada(),
        .posicion = ui::Punto{derecha - margen_flotante, centro.min.y + margen_flotante},
        .ancla = ui::ancla::arriba_derecha,
        .fija = mover};
    const bool sigue = ui::ventana(ui::t("grabar-titulo"), opciones,
                                   [&] { tapa_ = ui::columna([&] { contenido(); }); });
    // The window can be closed only while the recorder is not busy, so this does not cut a take
    // short.
    if (!sigue) grabadora_.cerrar();
}

// With `centro.max.x` at 1000 the panel's strip starts at 516, and there is no room when the
// teleprompter's margin and least width together need more than that. A closed teleprompter needs
// none.
bool PanelGrabacion::sin_sitio_para_el_guion(const ui::Rect& centro) const {
    return teleprompter_.abierto() &&
           centro.max.x - ancho_flotante - 2 * margen_flotante <
               VistaTeleprompter::margen + VistaTeleprompter::ancho_minimo;
}

ui::Rect PanelGrabacion::junto_a_flotante(const ui::Rect& centro) const {
    if (modo() != Modo::Flotante) return centro;
    // This must pick the same right edge as `flotante` does for a narrow `centro`, or the space
    // given out would not match the window. With that edge at 1000, what is left ends at 516.
    const float derecha =
        sin_sitio_para_el_guion(centro) ? ui::entrada().pantalla.max.x : centro.max.x;
    return {centro.min, {derecha - ancho_flotante - 2 * margen_flotante, centro.max.y}};
}

void PanelGrabacion::acoplado() {
    if (!se_ve(Modo::Acoplado)) return;
    ui::panel("grabacion", ui::Lado::Derecha, {.tamano = 340, .minimo = 300, .maximo = 560},
              [&] { ui::desplazable("grabacion_acoplada", [&] { contenido(); }); });
}

void PanelGrabacion::aparte() {
    if (!se_ve(Modo::Aparte)) return;
    const bool sigue =
        ui::ventana_aparte(ui::t("grabar-ventana-titulo"), {460, 360}, {340, 260}, true, [&] {
            // The take's keys are read only here, so they act only while the panel is in its own
            // window.
            teclas_de_toma();
            ui::desplazable("grabacion_aparte", [&] {
                contenido();
                const tema::Atajos& atajos = tema_.atajos();
                ui::etiqueta(ui::t("grabar-aparte-atajos",
                                   {{"grabar", atajos.texto_primero(tema::Accion::grabar)},
                                    {"pausa", atajos.texto_primero(tema::Accion::reproducir)}}),
                             ui::letra::nota());
            });
        });
    // Closing the system's window brings the panel back as the floating one. The recorder stays
    // open, and a take in progress goes on.
    if (!sigue) poner_modo(Modo::Flotante);
}

void PanelGrabacion::teclas_de_toma() {
    using enum tema::Accion;
    // While a question is open the keys are not even asked for, so neither can start, stop or
    // pause a take behind it.
    if (grabadora_.pregunta()) return;
    // Without repeats: a key that is held must not chop the take into pieces.
    for (const auto accion :
         tema_.atajos().acciones_pulsadas(ui::teclas_de_atajo(), {grabar, reproducir}, false)) {
        accion == grabar ? grabadora_.grabar_o_detener() : grabadora_.alternar_pausa();
    }
}

void PanelGrabacion::contenido() {
    cabecera();
    ver_microfono(grabadora_, *ajustes_);
    // Comes before `avisos()`, which reads the same meter for its clipping warning in this frame.
    ver_nivel_de_entrada(grabadora_, medidor_);
    estado();
    ui::fila_envuelta([&] { controles(); });
    interruptores();
    avisos();
    ver_pregunta_de_microfono(grabadora_);
    // Asks for about 30 frames a second, so that the clock and the level move without any input.
    // Only a panel that is drawn asks for it.
    ui::repintar_en(.033);
}

void PanelGrabacion::cabecera() {
    // Only the docked panel needs a title and a close button of its own; the other two places have
    // those of their window.
    const bool acoplado = modo() == Modo::Acoplado;
    ui::extremos(
        [&] {
            if (acoplado) ui::etiqueta(ui::t("grabar-titulo"), ui::letra::fuerte());
        },
        [&] {
            if (acoplado && boton_de_cerrar("grabar-cerrar", !grabadora_.ocupada()))
                grabadora_.cerrar();
            ui::fila({.separacion = 0}, [&] {
                for (const Modo uno : {Modo::Flotante, Modo::Acoplado, Modo::Aparte}) {
                    const ui::OpcionesDeBoton aspecto{
                        .aspecto = ui::Aspecto::Plano, .elegido = uno == modo(), .pequeno = true};
                    if (boton_con_ayuda(modos[std::to_underlying(uno)].second, aspecto))
                        poner_modo(uno);
                }
            });
        });
}

void PanelGrabacion::estado() {
    const audio::Grabacion* grabacion = grabadora_.grabacion();
    const auto texto = [&] {
        const ui::Letra de_aviso{.color = ui::paleta().aviso};
        // The recording and paused cases use `grabacion` unchecked, so the recorder must have one
        // in both phases. The clock below also runs without one and then shows zero.
        switch (grabadora_.fase()) {
            case Fase::CuentaAtras:
                return ui::etiqueta(
                    ui::t("grabar-empieza-en", {{"n", grabadora_.segundos_para_empezar()}}),
                    de_aviso);
            case Fase::Grabando:
                return ui::etiqueta(
                    ui::t("grabar-grabando-con", {{"microfono", grabacion->dispositivo()}}),
                    de_peligro());
            case Fase::EnPausa:
                return ui::etiqueta(
                    ui::t("grabar-en-pausa-con", {{"microfono", grabacion->dispositivo()}}),
                    de_aviso);
            default: return ui::etiqueta(ui::t("grabar-lista"), ui::letra::suave());
        }
    };
    ui::extremos(texto, [&] {
        const double segundos = grabacion ? grabacion->segundos_capturados() : 0;
        ui::etiqueta({linea::formatear_tiempo(segundos, 1, false), "reloj_de_toma"},
                     ui::letra::mono().de(26));
    });
}

void PanelGrabacion::controles() {
    const Fase fase = grabadora_.fase();
    // The question takes the place of the whole row, the teleprompter's button included, until it
    // is answered. Raising it does not pause the take.
    if (grabadora_.confirmar_descarte) {
        ui::etiqueta(ui::t("grabar-confirmar-descarte"));
        if (mando("grabar-descartar", de_peligro())) grabadora_.descartar();
        if (mando("grabar-seguir")) grabadora_.confirmar_descarte = false;
        return;
    }
    // Tested before `ocupada()`, so that a countdown gets its cancel button whether or not it
    // counts as busy.
    if (fase == Fase::CuentaAtras) {
        if (mando("grabar-cancelar")) grabadora_.cancelar_cuenta();
    } else if (grabadora_.ocupada()) {
        controles_de_toma();
    } else if (boton_con_ayuda("grabar-grabar", {.aspecto = ui::Aspecto::Principal,
                                                 .activo = fase == Fase::Lista,
                                                 .ancho = 120,
                                                 .alto = alto_de_mando})) {
        grabadora_.pedir_toma();
    }
    if (!teleprompter_.hay_guion()) return;
    const bool visible = teleprompter_.abierto();
    if (ui::boton(ui::t(visible ? "teleprompter-ocultar" : "teleprompter-leer"),
                  {.elegido = visible, .alto = alto_de_mando})
            .ayuda(ui::t("teleprompter-boton-ayuda"))) {
        teleprompter_.mostrar(!visible);
    }
}

// Drawn for a busy recorder past its countdown; a phase other than `Grabando` offers to resume.
// Discarding only raises the flag that `controles()` reads in the next frame, so a single click
// loses nothing.
void PanelGrabacion::controles_de_toma() {
    if (mando(grabadora_.fase() == Fase::Grabando ? "grabar-pausar" : "grabar-reanudar"))
        grabadora_.alternar_pausa();
    if (boton_con_ayuda("grabar-detener",
                        {.aspecto = ui::Aspecto::Principal, .alto = alto_de_mando}))
        grabadora_.detener();
    if (mando("grabar-descartar", de_peligro())) grabadora_.confirmar_descarte = true;
}

void PanelGrabacion::interruptores() {
    ui::habilitado(!grabadora_.ocupada(), [&] {
        ui::fila_envuelta([&] {
            // The checkbox changes a copy, and only a change goes through `poner` into the
            // settings. `escuchar` below is the recorder's own field and is changed in place.
            bool conteo = ajustes_->grabar_conteo;
            if (ui::casilla(ui::t("grabar-cuenta-atras"), conteo))
                ajustes_.poner(&escritorio::Config::grabar_conteo, conteo);
            ui::casilla(ui::t("grabar-escuchar"), grabadora_.escuchar)
                .ayuda(ui::t("grabar-escuchar-ayuda"));
        });
    });
}

void PanelGrabacion::avisos() {
    // The recorder's own error comes first because it can exist without a `grabacion`; the
    // warnings after the null check are about the capture itself, and several can show at once.
    if (const auto& error = grabadora_.error()) {
        ui::etiqueta(*error, de_peligro());
        if (ui::boton(ui::t("grabar-reintentar"))) grabadora_.buscar_microfonos();
    }
    const audio::Grabacion* grabacion = grabadora_.grabacion();
    if (!grabacion) return;
    if (grabacion->saturo() || medidor_.satura())
        ui::etiqueta(ui::t("grabar-saturo"), de_peligro());
    // The sound is judged only while it is being captured and once there is a measurement.
    if (const auto calidad = grabacion->calidad();
        grabacion->grabando() && calidad && calidad->apagada()) {
        ui::etiqueta(ui::t("grabar-apagado"), de_peligro());
        ui::etiqueta(
            ui::t("grabar-apagado-detalle", {{"medios", i18n::decimal(calidad->medios_db, 0)},
                                             {"agudos", i18n::decimal(calidad->agudos_db, 0)}}),
            ui::letra::nota());
    }
    if (const auto error = grabacion->error()) ui::etiqueta(*error, de_peligro());
    if (const double perdidos = grabacion->segundos_perdidos(); perdidos > 0) {
        ui::etiqueta(ui::t("grabar-perdido", {{"segundos", i18n::decimal(perdidos, 1)}}),
                     {.color = ui::paleta().aviso});
    }
}

}  // namespace tovel::app
