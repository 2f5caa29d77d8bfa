/*
 * Draws the teleprompter, either in a floating window or docked in the preview's place, with the
 * same contents in both. The scroll position lives in Teleprompter, and the scroll area on screen
 * is a second copy of it. lectura decides in each frame which of the two leads: the stored one
 * during a take or just after a change of place, the area's own while the person scrolls freely.
 * recolocar asks for the stored position to be imposed again.
 */
#include "app/teleprompter/teleprompter_ui.hpp"

#include "app/comun/vistas.hpp"

namespace tovel::app {
namespace {

void ajuste(std::string_view clave, std::string_view nombre, double& valor, double minimo,
            double maximo) {
    ui::fila([&] {
        ui::etiqueta(ui::t(clave), ui::letra::suave());
        ui::deslizador(nombre, valor, {.minimo = minimo, .maximo = maximo, .ancho = 170});
    });
}

}  // namespace

void VistaTeleprompter::boton() {
    const bool abierto = teleprompter_.abierto();
    if (boton_con_ayuda("teleprompter-boton", {.elegido = abierto}))
        teleprompter_.mostrar(!abierto);
}

void VistaTeleprompter::ventana(const ui::Rect& libre) {
    // Asked for in every closed frame, so that on opening the text starts from the stored
    // position.
    if (!teleprompter_.abierto()) return recolocar();
    if (teleprompter_.acoplado) return;
    constexpr float ancho = 560;
    const float derecha = std::max(libre.max.x, margen + ancho_minimo);
    // The window starts at the left of the free area, but moves further left when that is too
    // narrow: with `libre` from 700 to 1000 and a small `margen`, it starts at 440 and keeps its
    // 560.
    const float izquierda = std::clamp(derecha - ancho, margen, libre.min.x + margen);
    const ui::OpcionesDeVentana opciones{
        .ancho = std::clamp(derecha - izquierda, ancho_minimo, ancho),
        .alto = 420,
        .alto_maximo = libre.alto() - 2 * margen,
        .posicion = ui::Punto{izquierda, libre.min.y + margen},
        .ancla = ui::ancla::arriba_izquierda};
    // Closing the frame counts as the person's choice, so it goes through mostrar and is
    // remembered.
    if (!ui::ventana(ui::t("teleprompter-titulo"), opciones, [&] { contenido(); }))
        teleprompter_.mostrar(false);
}

// Returns whether it was drawn, so that the caller knows if the place is taken.
bool VistaTeleprompter::acoplado(const std::optional<ui::Rect>& tapa) {
    if (!teleprompter_.abierto() || !teleprompter_.acoplado) return false;
    ui::Rect caja = ui::disponible();
    // The comparisons are strict, so a `tapa` that only touches the edge does not narrow the text.
    if (tapa && tapa->min.x < caja.max.x && tapa->max.x > caja.min.x && tapa->min.y < caja.max.y &&
        tapa->max.y > caja.min.y) {
        // Ends the text to the left of `tapa`, with two margins between, though never below
        // `ancho_minimo`.
        caja.max.x = std::clamp(tapa->min.x - 2 * margen, caja.min.x + ancho_minimo, caja.max.x);
    }
    ui::dentro_de(caja, [&] { contenido(); });
    return true;
}

void VistaTeleprompter::contenido() {
    ui::fila_envuelta([&] { controles(); });
    ui::separador();
    // Fetched after the controls, because their edit button may have just created or ended the
    // draft.
    if (std::string* borrador = teleprompter_.borrador()) {
        ui::campo_texto("guion", *borrador,
                        {.pista = i18n::t("teleprompter-pega"), .lineas = 14, .alto = ui::todo});
        // The reading area is not drawn meanwhile, so its place has to be restored when editing
        // ends.
        recolocar();
    } else if (teleprompter_.hay_guion()) {
        lectura();
    } else {
        ver_vacio(ui::t("teleprompter-vacio"));
    }
}

void VistaTeleprompter::controles() {
    ajuste("teleprompter-velocidad", "velocidad_del_guion", teleprompter_.velocidad, 5, 200);
    ajuste("teleprompter-tamano", "tamano_del_guion", teleprompter_.tamano, 16, 120);
    if (ui::boton(ui::t("teleprompter-inicio"))) {
        teleprompter_.desplazamiento = 0;
        recolocar();
    }
    const bool editando = teleprompter_.borrador() != nullptr;
    // Not offered during a take, when avanzar ends any edit in each frame.
    if (!teleprompter_.grabando() &&
        ui::boton(ui::t("teleprompter-editar"), {.elegido = editando})) {
        editando ? teleprompter_.terminar_edicion() : teleprompter_.empezar_edicion();
    }
    if (boton_con_ayuda(teleprompter_.acoplado ? "teleprompter-soltar" : "teleprompter-acoplar")) {
        teleprompter_.acoplado = !teleprompter_.acoplado;
        recolocar();
    }
    // Docked, there is no window frame to close it by.
    if (teleprompter_.acoplado && ui::boton(ui::t("teleprompter-cerrar")))
        teleprompter_.mostrar(false);
    if (teleprompter_.grabando()) ui::etiqueta(ui::t("teleprompter-grabando"), ui::letra::suave());
}

void VistaTeleprompter::lectura() {
    const ui::Rect vista = ui::disponible();
    // Taken before the countdown below, so that the whole frame works with one answer.
    const bool recolocando = cuadros_para_recolocar_ > 0;
    const bool guiado = teleprompter_.grabando() || recolocando;
    double& desplazamiento = teleprompter_.desplazamiento;
    // While the position is imposed, the area's own scrolling has no effect, so the wheel is
    // applied here by hand and stops at 0.
    if (guiado && ui::puntero_en(vista))
        desplazamiento = std::max(desplazamiento - ui::entrada().rueda.y, 0.0);

    const auto ir_a = guiado ? std::optional(static_cast<float>(desplazamiento)) : std::nullopt;
    const double real = ui::desplazable("lectura_del_guion", {.ir_a = ir_a}, [&] {
        ui::espacio(40);
        ui::etiqueta({teleprompter_.texto(), "texto_del_guion"},
                     {.tamano = static_cast<float>(teleprompter_.tamano)});
        ui::espacio(std::max(vista.alto(), 400.F));  // So that the last line can reach the top.
    });
    // While the place is being restored, the area's answer is not taken, as it could overwrite the
    // stored position before the area has reached it.
    if (recolocando) {
        --cuadros_para_recolocar_;
    } else if (!guiado || desplazamiento > real + 1) {
        // Also corrects a guided position that ran past the end: 900 against a real 850 becomes
        // 850. A difference of up to one point is left, so that small steps keep adding up.
        desplazamiento = real;
    }
    // The text has to move on without any input, so the next frame is requested here.
    if (guiado) ui::repintar();
}

}  // namespace tovel::app
