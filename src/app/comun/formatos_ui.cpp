/*
 * Draws the pickers for a project's canvas and frame rate. The grid divides the row's width among
 * its cards, and each card paints a small picture, of a canvas or a sound wave, above three lines
 * of text. Both pickers write the choice straight into the caller's variable, and only on a click.
 */
#include "app/comun/formatos.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

constexpr float hueco = 8;
constexpr float alto_de_tarjeta = 122;

void pintar_onda(ui::Punto centro, ui::Color color) {
    float x = centro.x - 24;
    // Nine bars, 6 points apart, run from 24 points left of the centre to 24 right of it. Another
    // number of bars needs another starting x to stay centred.
    for (const float largo : {10.F, 22.F, 34.F, 18.F, 40.F, 26.F, 14.F, 30.F, 12.F}) {
        ui::pintar::relleno(ui::Rect::anclado({x, centro.y}, {3, largo}, ui::ancla::centro), color,
                            1.5F);
        x += 6;
    }
}

void pintar_lienzo(const Formato& formato, ui::Punto centro, ui::Color color) {
    // The canvas keeps its proportions inside a box of 64 by 46: 1920×1080 becomes 64×36.
    const ui::Rect marco =
        ui::Rect::anclado(centro, {64, 46}, ui::ancla::centro)
            .encajar({static_cast<float>(formato.ancho), static_cast<float>(formato.alto)});
    ui::pintar::relleno(marco, ui::atenuado(color, .14F), 4);
    ui::pintar::borde(marco, color, 4, 1.5F);
    ui::pintar::texto(centro, ui::ancla::centro, formato.proporcion,
                      {.tamano = 10, .color = color});
}

bool tarjeta_formato(const Formato& formato, bool elegida, float ancho) {
    // A width of zero marks the format without a canvas. It has no proportion to show either, so
    // the card, its size line and its help each take another form.
    const bool con_lienzo = formato.ancho > 0;
    const std::string nombre = i18n::t(formato.clave);
    const std::string uso = i18n::t(formato.uso);
    const std::string medida = con_lienzo ? fmt::format("{}×{}", formato.ancho, formato.alto)
                                          : i18n::t("proyectos-formato-audio-medida");
    const auto dibujo = [&] {
        const ui::Punto arriba = ui::disponible().lugar(ui::ancla::arriba);
        const ui::Color color = elegida ? ui::paleta().acento : ui::paleta().texto_suave;
        const ui::Punto centro = arriba + ui::Punto{0, 34};
        con_lienzo ? pintar_lienzo(formato, centro, color) : pintar_onda(centro, color);
        const auto renglon = [&](float y, const std::string& texto, const ui::Letra& letra) {
            ui::pintar::texto(arriba + ui::Punto{0, y}, ui::ancla::centro,
                              ui::texto_que_cabe(texto, letra, ancho - 4), letra);
        };
        renglon(72, nombre, ui::letra::fuerte().de(13.5F));
        renglon(89, medida, ui::letra::suave().de(10.5F));
        renglon(106, uso, ui::letra::suave().de(11));
    };
    const ui::OpcionesDeTarjeta aspecto{
        .ancho = ancho, .alto = alto_de_tarjeta, .margen = 0, .pulsable = true, .elegida = elegida};
    return ui::tarjeta(formato.clave, aspecto, dibujo)
        .ayuda(con_lienzo
                   ? fmt::format("{} · {} · {} · {}", nombre, formato.proporcion, medida, uso)
                   : fmt::format("{} · {}", nombre, uso))
        .clic;
}

}  // namespace

void rejilla_formatos(size_t& elegido, bool con_audio) {
    // The audio format's index doubles as the number of formats before it, so that format must
    // stay last in the array.
    const size_t cuantos = con_audio ? formatos.size() : formato::solo_audio;
    // One gap is added before dividing because n cards have only n − 1 gaps. With 492 points and
    // five cards, 500 / 5 − 8 gives 92, and 5 × 92 + 4 × 8 fills the 492. Rounding down keeps the
    // row from overflowing.
    const float ancho =
        std::floor((ui::disponible().ancho() + hueco) / static_cast<float>(cuantos) - hueco);
    ui::fila({.separacion = hueco}, [&] {
        for (size_t i = 0; i < cuantos; ++i) {
            if (tarjeta_formato(formatos[i], i == elegido, ancho)) elegido = i;
        }
    });
}

void elegir_fps(uint32_t& fps) {
    ui::fila({.separacion = 14}, [&] {
        ui::etiqueta(ui::t("proyectos-fps"), ui::letra::suave());
        // A rate that is not in this list leaves all the buttons unmarked, and is kept until one
        // is clicked.
        for (const uint32_t opcion : {24U, 25U, 30U, 60U}) {
            if (ui::radio(std::to_string(opcion), fps == opcion)) fps = opcion;
        }
    });
}

}  // namespace tovel::app
