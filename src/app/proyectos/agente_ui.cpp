/*
 * Paints an agent's state as a pill with an icon, a text and a border in one colour.
 * `dibujar_estado_agente` fits the text first, sizes the pill from it, and then sets icon and text
 * at fixed distances from the left edge. It returns the rectangle, so the caller knows the room
 * taken. The pulsing icon depends on the clock and asks for its own repaints; the others change
 * only with the state.
 */
#include <numbers>

#include "app/ia/adjuntos/vistas.hpp"
#include "app/proyectos/locales.hpp"

namespace tovel::app::proyectos {
namespace {

using ui::Color;
using ui::Punto;

void pintar_anillo(Punto centro, double fraccion, Color color) {
    constexpr int tramos = 24;
    ui::pintar::aro(centro, 4.5F, ui::atenuado(color, .3F), 1.5F);
    std::vector<Punto> arco;
    // The loop includes its end, since n segments need n + 1 points: .5 gives 12 segments and 13
    // points. Rounding up shows a first segment as soon as there is progress, and the clamp stops
    // the arc at one full turn.
    for (int i = 0; i <= std::ceil(std::clamp(fraccion, 0.0, 1.0) * tramos); ++i) {
        const float angulo = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / tramos;
        // Sine across and minus cosine down start the arc at the top and run it clockwise.
        arco.push_back(centro + Punto{std::sin(angulo), -std::cos(angulo)} * 4.5F);
    }
    ui::pintar::trazo(arco, color, 2);
}

void pintar_latido(Punto centro, Color color) {
    // Swings between 0 and 1 about every 1.6 seconds, taking the radius from 3 to 4 and the
    // opacity from .35 to 1.
    const auto pulso = static_cast<float>(.5 + .5 * std::sin(4 * ui::entrada().tiempo));
    ui::pintar::circulo(centro, 3 + pulso, ui::atenuado(color, .35F + .65F * pulso));
    // Some 20 repaints a second, asked for only while the dot is visible, so that cards scrolled
    // out of sight don't keep the window busy.
    if (ui::visible().contiene(centro)) ui::repintar_en(.05);
}

void pintar_reloj(Punto centro, Color color) {
    ui::pintar::aro(centro, 4.5F, color, 1.3F);
    ui::pintar::trazo(std::array{centro + Punto{0, -2.8F}, centro, centro + Punto{2.2F, .8F}},
                      color);
}

void pintar_icono(const EstadoAgente& estado, Punto centro, Color color) {
    const auto signo = [&](const char* texto, float tamano) {
        ui::pintar::texto(centro, ui::ancla::centro, texto, {tamano, color, true});
    };
    switch (estado.tipo) {
        case EstadoAgente::Pregunta: return signo("?", 13);
        case EstadoAgente::Renderizando: return pintar_anillo(centro, estado.fraccion, color);
        case EstadoAgente::Voz:
        case EstadoAgente::Trabajando: return pintar_latido(centro, color);
        case EstadoAgente::Esperando: return pintar_reloj(centro, color);
        case EstadoAgente::EnCola: return ui::pintar::aro(centro, 3.5F, color, 1.5F);
        case EstadoAgente::Error: return signo("✕", 11);
        case EstadoAgente::Hecho: return signo("✓", 13);
    }
}

}  // namespace

Color color_de(const EstadoAgente& estado) {
    using cola::EstadoNota;
    switch (estado.tipo) {
        case EstadoAgente::Pregunta:
        case EstadoAgente::Renderizando:
        case EstadoAgente::Voz: return ia::color_de_estado(EstadoNota::Pregunta);
        case EstadoAgente::Trabajando: return ia::color_de_estado(EstadoNota::EnCurso);
        case EstadoAgente::Esperando: return ui::gris();
        case EstadoAgente::EnCola: return ia::color_de_estado(EstadoNota::Pendiente);
        case EstadoAgente::Error: return ia::color_de_estado(EstadoNota::Error);
        case EstadoAgente::Hecho: break;
    }
    return ia::color_de_estado(EstadoNota::Hecha);
}

ui::Rect dibujar_estado_agente(const EstadoAgente& estado, Punto donde, Punto ancla,
                               float ancho_maximo, bool con_detalle) {
    // Of the 33, 25 go before the text for the icon and 8 after it. They must agree with the
    // offset at which the text is painted below.
    constexpr Punto margenes{33, 6};
    const Color color = color_de(estado);
    const ui::Letra letra{.tamano = 12, .color = color};
    // A maximum of 120 leaves 87 for the text. However small the maximum, the text is given 12, so
    // a pill can come out wider than asked.
    const std::string texto = ui::texto_que_cabe(estado.texto(con_detalle), letra,
                                                 std::max(ancho_maximo - margenes.x, 12.F));
    const auto pastilla = ui::Rect::anclado(donde, ui::medir_texto(texto, letra) + margenes, ancla);
    const float redondeo = pastilla.alto() / 2;
    ui::pintar::relleno(pastilla, ui::atenuado(ui::paleta().fondo, .9F), redondeo);
    ui::pintar::borde(pastilla, color, redondeo, estado.tipo == EstadoAgente::Hecho ? 1.5F : 1);
    const Punto inicio = pastilla.lugar(ui::ancla::izquierda);
    pintar_icono(estado, inicio + Punto{14, 0}, color);
    ui::pintar::texto(inicio + Punto{25, 0}, ui::ancla::izquierda, texto, letra);
    return pastilla;
}

}  // namespace tovel::app::proyectos
