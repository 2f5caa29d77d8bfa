/*
 * Paints a media file either as a grid cell with a thumbnail or as a row with an icon. Both return
 * the response of the area they fill, so the caller answers the clicks. A card without `sello` is
 * shown as a problem in both: its name takes the danger colour, and the cell also gets a warning
 * sign and no thumbnail. Painting goes from back to front, so the order of the calls decides what
 * covers what.
 */
#include "app/medios/celda_ui.hpp"

#include "plataforma/rutas.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

using proyecto::TipoMedio;

// Added to the height of a cell by cuadricula_de_medios() and taken off again by celda_de_medio(),
// which leaves the picture its 16:9 shape.
constexpr float alto_del_pie = 24;
constexpr float redondeo = 6;

struct Icono {
    const char* simbolo;
    ui::Color color;
};

// Whatever is neither video nor audio gets the picture icon.
Icono icono_de(TipoMedio tipo) {
    if (tipo == TipoMedio::Video) return {"🎞", ui::paleta().pista_video};
    if (tipo == TipoMedio::Audio) return {"🔊", ui::paleta().pista_audio};
    return {"🖼", ui::paleta().pista_superposicion};
}

ui::Letra letra_del_nombre(const TarjetaMedio& tarjeta) {
    return {.color = tarjeta.sello ? ui::paleta().texto : ui::paleta().peligro};
}

std::shared_ptr<ui::Textura> miniatura_de(const TarjetaMedio& tarjeta, Miniaturas& miniaturas) {
    // Null makes pintar_imagen() fall back on the icon. This test also has to come before the
    // request, which reads the stamp.
    if (!tarjeta.sello || tarjeta.tipo == TipoMedio::Audio) return nullptr;
    using enum escritorio::ClaseMiniatura;
    // Matters only for stills: a video asks for its own class whatever its extension.
    const auto fija = plataforma::extension_minusculas(tarjeta.ruta) == "svg" ? Svg : Imagen;
    return miniaturas.pedir(
        {tarjeta.ruta, tarjeta.tipo == TipoMedio::Video ? Video : fija, 240, *tarjeta.sello});
}

void pintar_imagen(const TarjetaMedio& tarjeta, const ui::Rect& rect, Miniaturas& miniaturas) {
    // Shapes run on under the caption and are clipped, so only their top corners are round.
    const ui::Rect prolongado{rect.min, rect.max + ui::Punto{0, redondeo}};
    ui::pintar::recortado(rect, [&] {
        if (const auto textura = miniatura_de(tarjeta, miniaturas)) {
            ui::pintar::relleno(prolongado, ui::rgba(0, 0, 0), redondeo);
            const ui::Rect sitio = rect.encajar(textura->tamano());
            // Only a picture that reaches the sides needs round corners. In an area of 104 by 58.5
            // a 16:9 picture leaves no margin and gets them; a square one leaves about 23 on each
            // side, so its corners lie on the black and stay square.
            const bool toca_las_esquinas = sitio.min.x - rect.min.x < 2;
            ui::pintar::imagen(*textura, sitio, toca_las_esquinas ? redondeo : 0);
            return;
        }
        const auto [simbolo, color] = icono_de(tarjeta.tipo);
        ui::pintar::relleno(prolongado, ui::atenuado(color, .22F), redondeo);
        ui::pintar::texto(rect.centro(), ui::ancla::centro, simbolo,
                          {.tamano = 24, .color = color});
    });
}

void pintar_duracion(const std::string& texto, const ui::Rect& imagen) {
    const ui::Letra letra{.tamano = 10, .color = ui::rgba(255, 255, 255)};
    // The box ends 4 short of the picture's bottom right corner. The 6 and 2 added to the text's
    // size leave 3 at each side and 1 above and below it.
    const ui::Rect caja = ui::Rect::anclado(imagen.max - ui::Punto{4, 4},
                                            ui::medir_texto(texto, letra) + ui::Punto{6, 2},
                                            ui::ancla::abajo_derecha);
    ui::pintar::relleno(caja, ui::rgba(0, 0, 0, 180), 3);
    ui::pintar::texto(caja.centro(), ui::ancla::centro, texto, letra);
}

}  // namespace

void cuadricula_de_medios(size_t cuantos, ui::CuerpoCon<size_t> celda) {
    constexpr float ancho = 104;
    constexpr float forma = 9.F / 16;
    ui::desplazable("celdas", [&] {
        // The height is 104 * 9 / 16 + 24 = 82.5: 58.5 for the picture and 24 for the caption.
        ui::cuadricula(cuantos, {ancho, ancho * forma + alto_del_pie}, forma, celda);
    });
}

ui::Respuesta celda_de_medio(const TarjetaMedio& tarjeta, bool elegida, Miniaturas& miniaturas) {
    // The area comes first, because its rectangle and whether the pointer is over it decide all
    // that is painted below.
    const ui::Respuesta area = ui::area(tarjeta.nombre, ui::disponible());
    const ui::Rect& celda = area.rect;
    const ui::Rect imagen{celda.min, celda.max - ui::Punto{0, alto_del_pie}};
    const tema::Paleta& paleta = ui::paleta();

    ui::pintar::relleno(celda, elegida || area.encima ? paleta.panel_alto : paleta.panel, redondeo);
    pintar_imagen(tarjeta, imagen, miniaturas);
    if (!tarjeta.duracion.empty()) pintar_duracion(tarjeta.duracion, imagen);
    const ui::Letra letra = letra_del_nombre(tarjeta).de(12);
    // Painted after the picture, which would otherwise cover it.
    if (!tarjeta.sello)
        ui::pintar::texto(celda.min + ui::Punto{6, 4}, ui::ancla::arriba_izquierda, "⚠",
                          letra.de(14));
    // The name keeps 6 free at each side, so a cell 104 wide leaves it 92.
    ui::pintar::texto({celda.min.x + 6, celda.max.y - alto_del_pie / 2}, ui::ancla::izquierda,
                      ui::texto_que_cabe(tarjeta.nombre, letra, celda.ancho() - 12), letra);

    // Being chosen wins over a missing stamp, and that over the pointer. A chosen file without a
    // stamp still shows its trouble by the sign and the colour of its name.
    if (elegida) {
        ui::pintar::borde(celda, paleta.acento, redondeo, 2);
    } else if (!tarjeta.sello) {
        ui::pintar::borde(celda, paleta.peligro, redondeo, 1.5F);
    } else {
        ui::pintar::borde(celda, area.encima ? paleta.texto_suave : paleta.borde, redondeo);
    }
    return area;
}

ui::Respuesta renglon_de_medio(const TarjetaMedio& tarjeta, bool elegida) {
    // The row's own text is left empty, because the name is painted below, after the icon and in
    // its own colour.
    const ui::Respuesta fila = ui::renglon({"", tarjeta.nombre}, elegida);
    const ui::Rect dentro = fila.rect.ampliado(-6, 0);
    const ui::Punto inicio = dentro.lugar(ui::ancla::izquierda);
    const auto [simbolo, color] = icono_de(tarjeta.tipo);
    ui::pintar::texto(inicio + ui::Punto{8, 0}, ui::ancla::centro, simbolo, {.color = color});
    // Painted before the name, since where the duration begins limits the name's width.
    const ui::Rect duracion = ui::pintar::texto(
        dentro.lugar(ui::ancla::derecha), ui::ancla::derecha, tarjeta.duracion, ui::letra::nota());
    const ui::Letra letra = letra_del_nombre(tarjeta);
    // The 30 is the 24 where the name starts plus a gap of 6: with the duration beginning 200 from
    // `inicio`, the name gets 170.
    ui::pintar::texto(inicio + ui::Punto{24, 0}, ui::ancla::izquierda,
                      ui::texto_que_cabe(tarjeta.nombre, letra, duracion.min.x - inicio.x - 30),
                      letra);
    return fila;
}

}  // namespace tovel::app
