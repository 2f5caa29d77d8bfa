/*
 * Draws labels, buttons, marks and progress in immediate mode: one call measures, claims a
 * rectangle from the layout, reads the pointer there and paints. Tabs, list rows and toggles are
 * buttons with other options, so their size and frame follow from the same code, while check boxes
 * and radio buttons share their mark and label. Values stay with the caller: a toggle flips the
 * one it is given, and a radio button just reports its click. Moving controls ask for their next
 * frame themselves.
 */
#include <numbers>

#include "ui/interno/estado.hpp"

namespace tovel::ui {

using interno::ancho_maximo;
using interno::ancho_pedido;
using interno::anunciar;
using interno::caja;
using interno::colocar;
using interno::Flujo;
using interno::id_de;
using interno::interactuar;
using interno::pintar_marco;
using interno::redondeado;

namespace {

// The label starts 16 + 7 = 23 points in; measuring and painting both count on these two.
constexpr float lado_de_marca = 16;
constexpr float tras_la_marca = 7;

struct TextoColocado {
    Rect rect;
    bool cortado = false;
};

TextoColocado colocar_texto(const std::string& texto, const Letra& letra, bool una_linea) {
    const float sitio = ancho_maximo();
    if (una_linea) {
        // The text is shortened before it is placed, so the layout reserves only what is shown.
        const std::string cabe = texto_que_cabe(texto, letra, sitio);
        const Rect rect = colocar(medir_texto(cabe, letra));
        pintar::texto(rect.min, ancla::arriba_izquierda, cabe, letra);
        return {rect, cabe != texto};
    }
    // The half point keeps a rounding difference from wrapping text that just fits. Painting must
    // use the same width, or its lines would break elsewhere than measured.
    const Rect rect = colocar(medir_texto(texto, letra, sitio + .5F));
    // Text out of view still takes its place, so the layout does not change while scrolling; just
    // the painting is skipped.
    if (!rect.cortado(visible()).vacio())
        pintar::texto(rect.min, ancla::arriba_izquierda, texto, letra, sitio + .5F);
    return {rect};
}

bool en_una_linea() {
    return caja().flujo == Flujo::Fila || caja().flujo == Flujo::FilaInversa;
}

Respuesta texto_llano(const Rotulo& texto, const Letra& letra, bool una_linea) {
    const auto [rect, cortado] = colocar_texto(texto.texto, letra, una_linea);
    const Respuesta respuesta = zona(rect);
    anunciar(texto, respuesta);
    // A shortened text offers the whole of it as help.
    return cortado ? respuesta.ayuda(texto) : respuesta;
}

/// The box or circle of a check or a radio button, and its label, as one control.
Respuesta con_marca(const Rotulo& texto, Rect& marca) {
    // In 100 points the label gets 77. The lower bound of 20 lets a very narrow column overflow
    // instead of wrapping at no width.
    const float sitio = std::max(ancho_maximo() - lado_de_marca - tras_la_marca, 20.F);
    const Punto medida = medir_texto(texto.texto, {}, sitio);
    // The height of one line, by which the mark is centred on the label's first line and not on
    // the whole label.
    const float linea = medir_texto({}).y;
    const float ancho = lado_de_marca + (texto.texto.empty() ? 0 : tras_la_marca + medida.x);
    // Mark and label share one rectangle, so a click on either counts. The 4 extra points are
    // split by the offset of 2 below.
    const Respuesta respuesta = interactuar(id_de(texto.id()), colocar({ancho, medida.y + 4}));
    const Punto esquina = respuesta.rect.min + Punto{0, 2};
    marca = Rect::en(redondeado(esquina + Punto{0, (linea - lado_de_marca) / 2}),
                     {lado_de_marca, lado_de_marca});
    pintar::texto(esquina + Punto{lado_de_marca + tras_la_marca, 0}, ancla::arriba_izquierda,
                  texto.texto, {}, sitio);
    return respuesta;
}

Color borde_de_marca(const Respuesta& respuesta) {
    return respuesta.encima ? paleta().acento : mezcla(paleta().borde, paleta().texto_suave, .45F);
}

bool de_color(const OpcionesDeBoton& opciones) {
    return opciones.aspecto == Aspecto::Principal || opciones.aspecto == Aspecto::Peligro;
}

/// A button's letters and its size before it is placed.
struct FormaDeBoton {
    Letra letra;
    float margen;
    Punto medida;
    float alto;
    float natural;
};

FormaDeBoton forma_de_boton(const Rotulo& texto, const OpcionesDeBoton& opciones) {
    Letra letra = opciones.letra;
    // A size given by the caller wins over the small one.
    if (opciones.pequeno && letra.tamano <= 0) letra.tamano = estilo().letra * .87F;
    // The letters lie on a coloured fill, so they take the background's colour unless the caller
    // chose one.
    if (de_color(opciones)) letra = {letra.tamano, letra.color.value_or(paleta().fondo), true};
    const float margen = estilo().relleno_boton.x + (opciones.pequeno ? -2 : 2);
    const Punto medida = medir_texto(texto.texto, letra);
    // A given height wins; otherwise it follows the text. With a height of 26, a text narrower
    // than 20 makes a 26 by 26 button, and one of 40 with margins of 12 makes it 64 wide.
    const float alto = opciones.alto > 0  ? opciones.alto
                       : opciones.pequeno ? medida.y + 6
                                          : std::max(alto_de_control(), medida.y + 6);
    // A lone symbol makes a square button.
    const float natural = medida.x < alto - 6 ? alto : medida.x + 2 * margen;
    return {letra, margen, medida, alto, natural};
}

Respuesta dibujar_boton(const Rotulo& texto, const OpcionesDeBoton& opciones) {
    const auto [letra, margen, medida, alto, natural] = forma_de_boton(texto, opciones);
    // A negative width asks for all the room; any other is a minimum that the text can stretch.
    float ancho = opciones.ancho < 0 ? ancho_pedido(todo) : std::max(natural, opciones.ancho);
    // If the text fits in the requested width with a point to spare on each side, that width is
    // kept though the margins would want more: for 60 asked, a text of 50 and margins of 12 it
    // stays 60, not 74.
    if (medida.x < opciones.ancho - 2) ancho = opciones.ancho;
    // Rows are left out, as there the button keeps its width.
    if (!en_una_linea()) ancho = std::min(ancho, ancho_maximo());

    // Comes before the painting, because the frame's colours depend on the pointer.
    const Respuesta respuesta = interactuar(id_de(texto.id()), colocar({ancho, alto}));
    pintar_marco(respuesta, opciones);
    const Punto ancla = opciones.a_la_izquierda ? ancla::izquierda : ancla::centro;
    // Text on the left gives up its margin on that side; centred text may use nearly the whole
    // width.
    const std::string cabe =
        texto_que_cabe(texto.texto, letra, ancho - (opciones.a_la_izquierda ? margen + 2 : 2));
    // Shrinking the rectangle moves the left anchor inwards and leaves the centre where it was.
    pintar::texto(respuesta.rect.ampliado(-margen, 0).lugar(ancla), ancla, cabe, letra);
    anunciar(texto, respuesta, opciones.elegido);
    return cabe == texto.texto ? respuesta : respuesta.ayuda(texto);
}

void conmutar(Respuesta& respuesta, bool& valor) {
    respuesta.editable = true;
    // A toggle is finished with its click, so the change is also the confirmation, unlike in a
    // text field.
    respuesta.cambiado = respuesta.confirmado = respuesta.clic;
    // The exclusive or flips the value in the frame of the click and leaves it alone in the
    // others.
    valor ^= respuesta.clic;
}

}  // namespace

void interno::pintar_marco(const Respuesta& respuesta, const OpcionesDeBoton& opciones) {
    // Reads the flags in force at this moment, so it must be called inside the `habilitado` block
    // that surrounds the button. A disabled one shows no reaction to the pointer above it.
    const bool activo = !(ImGui::GetCurrentContext()->CurrentItemFlags & ImGuiItemFlags_Disabled);
    const bool encima = activo && respuesta.encima;
    const float redondeo = estilo().redondeo;
    // Coloured buttons return here, so `elegido` does not change their frame. Their fill leans
    // towards the text's colour, by .15 under the pointer and .3 while held.
    if (de_color(opciones)) {
        const Color color =
            opciones.aspecto == Aspecto::Principal ? paleta().acento : paleta().peligro;
        const float luz = respuesta.sujeto ? .3F : encima ? .15F : 0;
        return pintar::relleno(respuesta.rect, mezcla(color, paleta().texto, luz), redondeo);
    }
    const bool plano = opciones.aspecto == Aspecto::Plano;
    // Being chosen goes before the pointer's state, which here only strengthens the fill from .55
    // to .8.
    if (opciones.elegido) {
        pintar::relleno(respuesta.rect, atenuado(estilo().seleccion, encima ? .8F : .55F),
                        redondeo);
        if (!plano) pintar::borde(respuesta.rect, paleta().acento, redondeo);
    } else if (encima || respuesta.sujeto) {
        pintar::relleno(respuesta.rect,
                        respuesta.sujeto ? estilo().relleno_pulsado : estilo().relleno_encima,
                        redondeo);
        if (!plano)
            pintar::borde(respuesta.rect,
                          respuesta.sujeto ? paleta().acento : estilo().borde_encima, redondeo);
    } else if (!plano) {
        // A flat button at rest matches no branch, and nothing is painted for it.
        pintar::relleno(respuesta.rect, paleta().panel_alto, redondeo);
        pintar::borde(respuesta.rect, paleta().borde, redondeo);
    }
}

void interno::pintar_flecha(Punto centro, bool hacia_abajo, Color color) {
    // Swaps the axes, so one list of points serves both directions: (-2, -4), (2, 0), (-2, 4)
    // points right, and with x and y exchanged it points down.
    const auto punto = [&](float largo, float ancho) {
        return centro + (hacia_abajo ? Punto{ancho, largo} : Punto{largo, ancho});
    };
    pintar::trazo({{punto(-2, -4), punto(2, 0), punto(-2, 4)}}, color, 1.5F);
}

Respuesta etiqueta(const Rotulo& texto, const Letra& letra) {
    return texto_llano(texto, letra, en_una_linea());
}

Respuesta etiqueta_corta(const Rotulo& texto, const Letra& letra) {
    return texto_llano(texto, letra, true);
}

Respuesta enlace(const Rotulo& texto, const Letra& letra) {
    const Color color = letra.color.value_or(paleta().acento);
    // The text is placed and painted first, since its rectangle is what reacts to the pointer; the
    // underline can only follow after that.
    const Rect rect = colocar_texto(texto.texto, letra.en(color), en_una_linea()).rect;
    const Respuesta respuesta = interactuar(id_de(texto.id()), rect);
    if (respuesta.encima) {
        poner_cursor(Cursor::Mano);
        pintar::linea(rect.lugar(ancla::abajo_izquierda), rect.max, color);
    }
    anunciar(texto, respuesta);
    return respuesta;
}

Respuesta insignia(const Rotulo& texto, Color color) {
    const Letra letra = letra::pequena().en(color);
    const std::string cabe = texto_que_cabe(texto.texto, letra, ancho_maximo() - 14);
    // Leaves 7 points on each side: a text of 30 by 14 gives 44 by 19, and the radius of half the
    // height rounds both ends fully.
    const Rect rect = colocar(medir_texto(cabe, letra) + Punto{14, 5});
    pintar::relleno(rect, atenuado(color, .16F), rect.alto() / 2);
    pintar::texto(rect.centro(), ancla::centro, cabe, letra);
    const Respuesta respuesta = zona(rect);
    anunciar(texto, respuesta);
    return respuesta;
}

Punto tamano_de_boton(const Rotulo& texto, const OpcionesDeBoton& opciones) {
    // Measures with the same function as the drawing, so a caller can plan room ahead. It knows
    // nothing of the column: a negative width gives the natural one, and no limit is applied.
    const FormaDeBoton forma = forma_de_boton(texto, opciones);
    return {std::max(forma.natural, opciones.ancho), forma.alto};
}

Respuesta boton(const Rotulo& texto, const OpcionesDeBoton& opciones) {
    Respuesta respuesta;
    // Everything happens inside the block, so the disabled state covers both the interaction and
    // the frame.
    habilitado(opciones.activo, [&] { respuesta = dibujar_boton(texto, opciones); });
    return respuesta;
}

Respuesta pestana(const Rotulo& texto, bool elegida) {
    return boton(texto, {.aspecto = Aspecto::Plano, .elegido = elegida});
}

Respuesta renglon(const Rotulo& texto, bool elegido, const Letra& letra) {
    return boton(texto, {.aspecto = Aspecto::Plano,
                         .elegido = elegido,
                         .ancho = todo,
                         .a_la_izquierda = true,
                         .letra = letra});
}

Respuesta conmutador(const Rotulo& texto, bool& valor) {
    // The button is drawn with the value from before the click, so the new look shows from the
    // next frame.
    Respuesta respuesta = boton(texto, {.elegido = valor});
    conmutar(respuesta, valor);
    return respuesta;
}

Respuesta casilla(const Rotulo& texto, bool& valor) {
    Rect marca;
    Respuesta respuesta = con_marca(texto, marca);
    // Flips the value before the mark is painted, so the box already shows the click in this
    // frame.
    conmutar(respuesta, valor);
    // A radius of 8 would turn the 16-point box into a circle, like a radio button, so very round
    // themes are held to 4.
    const float redondeo = std::min(estilo().redondeo, 4.F);
    pintar::relleno(marca, valor ? paleta().acento : paleta().fondo, redondeo);
    if (valor) {
        pintar::trazo(
            {{marca.lugar({.24F, .52F}), marca.lugar({.43F, .7F}), marca.lugar({.77F, .3F})}},
            paleta().fondo, 2);
    } else {
        pintar::borde(marca, borde_de_marca(respuesta), redondeo);
    }
    anunciar(texto, respuesta, valor);
    return respuesta;
}

Respuesta radio(const Rotulo& texto, bool elegido) {
    Rect marca;
    const Respuesta respuesta = con_marca(texto, marca);
    // Two filled discs make the ring. Unchosen, the inner radius of 7 inside 8 leaves a line of 1
    // point; chosen, a radius of 3 leaves a thick ring with a small hole.
    pintar::circulo(marca.centro(), lado_de_marca / 2,
                    elegido ? paleta().acento : borde_de_marca(respuesta));
    pintar::circulo(marca.centro(), elegido ? 3 : lado_de_marca / 2 - 1, paleta().fondo);
    anunciar(texto, respuesta, elegido);
    return respuesta;
}

Respuesta barra_de_progreso(std::optional<double> fraccion, const Rotulo& texto, float ancho) {
    const bool con_texto = !texto.texto.empty();
    // Widens the bar to hold its text with 14 points on each side. A negative width goes to the
    // layout unchanged.
    if (ancho >= 0) ancho = std::max(ancho, medir_texto(texto.texto).x + 28);
    const Rect rect = reservar({ancho, con_texto ? alto_de_control() : 8});
    float desde = 0;
    // Values above 1 fill the bar; negative ones and NaN fail the comparison and leave it empty.
    float hasta = fraccion && *fraccion > 0 ? static_cast<float>(std::min(*fraccion, 1.0)) : 0;
    if (!fraccion) {
        // Without a fraction, a stretch of .3 crosses the bar about every 1.4 seconds. The end
        // runs from 0 to 1.3, so the stretch enters at the left and leaves fully at the right:
        // halfway it covers .35 to .65.
        hasta = static_cast<float>(std::fmod(entrada().tiempo * .7, 1)) * 1.3F;
        desde = hasta - .3F;
        repintar_en(.06);
    }
    // Cutting with the bar removes what lies before 0 or beyond 1.
    const Rect lleno = Rect{rect.lugar({desde, 0}), rect.lugar({hasta, 1})}.cortado(rect);
    const std::string cabe = texto_que_cabe(texto.texto, {}, rect.ancho() - 8);
    pintar::relleno(rect, paleta().panel_alto, 4);
    pintar::texto(rect.centro(), ancla::centro, cabe);
    // Paints the bar and its text a second time in other colours, clipped to the filled part, so
    // letters change colour exactly at its edge.
    pintar::recortado(lleno, [&] {
        pintar::relleno(rect, paleta().acento, 4);
        pintar::texto(rect.centro(), ancla::centro, cabe, {.color = paleta().fondo});
    });
    pintar::borde(rect, con_texto ? paleta().acento : paleta().borde, 4);
    const Respuesta respuesta = zona(rect);
    anunciar(texto, respuesta);
    return respuesta;
}

void girando() {
    const Rect rect = colocar({16, 16});
    // Returns before asking for a frame, so a spinner out of view does not keep the window
    // drawing.
    if (rect.cortado(visible()).vacio()) return;
    std::array<Punto, 16> arco;
    // Sixteen points a tenth of pi apart span 15 steps, or 270 degrees, which leaves a quarter
    // open. At 5 radians a second a turn takes about 1.26 seconds.
    for (double angulo = entrada().tiempo * 5; Punto & punto : arco) {
        punto =
            rect.centro() +
            Punto{static_cast<float>(std::cos(angulo)), static_cast<float>(std::sin(angulo))} * 6;
        angulo += std::numbers::pi / 10;
    }
    pintar::trazo(arco, paleta().acento, 2);
    // About 16 frames a second, well below the window's limit of 60.
    repintar_en(.06);
}

}  // namespace tovel::ui
