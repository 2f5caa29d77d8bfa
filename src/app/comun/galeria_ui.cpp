/*
 * Lays out and paints gallery cards. The grid works out a cell height that leaves room for a 16:9
 * picture, the text strip and the caller's reserve; the card then cuts its cell at the same
 * distances, measured from the bottom. The caller's function paints the picture, usually with the
 * helpers below, and the border goes on last so that it stays on top.
 */
#include "app/comun/galeria_ui.hpp"

namespace tovel::app::galeria {
namespace {

constexpr float margen = 4;
constexpr float alto_del_pie = 40;
constexpr float proporcion = 9.F / 16;

void pintar_pie(const Tarjeta& tarjeta, const ui::Rect& pie) {
    const ui::Letra letra = tarjeta.compacta ? ui::letra::pequena() : ui::letra::fuerte();
    const ui::Punto inicio = pie.lugar(ui::ancla::izquierda);
    const auto linea = [&](const std::string& texto, const ui::Letra& suya, ui::Punto ancla) {
        ui::pintar::texto(inicio, ancla, ui::texto_que_cabe(texto, suya, pie.ancho()), suya);
    };
    // With a detail, both lines hang from the strip's middle, the name above it and the detail
    // below, each cut to the width. Without one, a compact name may wrap if it fits the strip's
    // height; otherwise it is cut to a single line.
    if (!tarjeta.detalle.empty()) {
        linea(tarjeta.nombre, letra, ui::ancla::abajo_izquierda);
        const ui::Letra nota = ui::letra::nota();
        linea(tarjeta.detalle, tarjeta.detalle_es_aviso ? nota.en(ui::paleta().aviso) : nota,
              ui::ancla::arriba_izquierda);
    } else if (tarjeta.compacta &&
               ui::medir_texto(tarjeta.nombre, letra, pie.ancho()).y <= pie.alto()) {
        ui::pintar::texto(inicio, ui::ancla::izquierda, tarjeta.nombre, letra, pie.ancho());
    } else {
        linea(tarjeta.nombre, letra, ui::ancla::izquierda);
    }
}

}  // namespace

void cuadricula(size_t cuantas, float ancho, ui::CuerpoCon<size_t> celda, float reserva) {
    // A card 168 wide has a picture of 160 by 90, so it is 4 + 90 + 40 = 134 high, plus the
    // reserve. These terms must match the cut made in the card, or the picture loses its 16:9
    // shape.
    const float alto = margen + (ancho - 2 * margen) * proporcion + alto_del_pie + reserva;
    ui::cuadricula(cuantas, {ancho, alto}, proporcion, celda);
}

ui::Respuesta tarjeta(const Tarjeta& tarjeta, ui::CuerpoCon<const ui::Rect&> imagen) {
    const tema::Paleta& paleta = ui::paleta();
    const ui::Rect rect = ui::disponible();
    const ui::Respuesta respuesta = ui::area(tarjeta.id, rect);
    // The colours follow the pointer's place in the rectangle, while the cursor follows the
    // control's own answer.
    const bool encima = ui::puntero_en(rect);
    if (respuesta.encima) ui::poner_cursor(ui::Cursor::Mano);

    const ui::Color relleno = encima ? ui::estilo().relleno_encima : paleta.panel_alto;
    ui::pintar::relleno(rect, tarjeta.elegida ? ui::mezcla(relleno, paleta.acento, .12F) : relleno,
                        redondeo + 3);
    // Where the picture ends and the text strip begins. The reserve stays below the strip, and
    // nothing but the card's ground is painted there.
    const float corte = rect.max.y - tarjeta.reserva - alto_del_pie;
    imagen({rect.min + ui::Punto{margen, margen}, {rect.max.x - margen, corte}});
    pintar_pie(tarjeta, {{rect.min.x + 8, corte}, {rect.max.x - 6, corte + alto_del_pie}});
    const ui::Color borde = encima ? paleta.texto_suave : paleta.borde;
    ui::pintar::borde(rect, tarjeta.elegida ? paleta.acento : borde, redondeo + 3,
                      tarjeta.elegida ? 2 : 1);
    return respuesta;
}

void pintar_imagen(const ui::Rect& rect, const ui::Imagen& imagen, ui::Color fondo) {
    const ui::Rect lugar = rect.encajar(imagen.tamano);
    // A picture that misses the frame by under 3 points is stretched to fill it, which avoids thin
    // strips of ground and gives it the rounded corners.
    const bool llena = imagen.textura != 0 && (rect.tamano() - lugar.tamano()).largo() < 3;
    if (llena) return ui::pintar::imagen(imagen, rect, redondeo);
    ui::pintar::relleno(rect, fondo, redondeo);
    ui::pintar::imagen(imagen, lugar);
}

void pintar_insignia(const ui::Rect& rect, std::string_view texto, ui::Color color) {
    const ui::Letra letra{.tamano = 11, .color = ui::paleta().fondo, .negrita = true};
    const ui::Rect pastilla =
        ui::Rect::en(rect.min + ui::Punto{6, 6}, ui::medir_texto(texto, letra) + ui::Punto{14, 5});
    // A dark rim, one point wider, sets the pill off from a picture of similar colour.
    ui::pintar::relleno(pastilla.ampliado(1), ui::rgba(0, 0, 0, 90), pastilla.alto());
    ui::pintar::relleno(pastilla, color, pastilla.alto());
    ui::pintar::texto(pastilla.centro(), ui::ancla::centro, texto, letra);
}

bool filtro(const ui::Rotulo& texto, bool elegido) {
    return ui::boton(texto, {.elegido = elegido, .pequeno = true}).clic;
}

}  // namespace tovel::app::galeria
