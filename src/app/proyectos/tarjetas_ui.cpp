/*
 * Draws the local projects as a grid of cards or a list of rows, both from the same filtered list.
 * cuerpo_lista() lays out the cells, and tarjeta_proyecto() handles the mouse in each one, paints
 * the background and hands over to pintar_tarjeta() or pintar_fila(). Both show the cover through
 * pintar_portada(), which falls back to a tinted box when there is no picture. Positions are
 * worked out by hand from the cell's rectangle, so the offsets in one function depend on each
 * other.
 */
#include "app/proyectos/locales.hpp"
#include "base/acortar.hpp"

namespace tovel::app::proyectos {
namespace {

using ui::Punto;
using ui::Rect;
namespace ancla = ui::ancla;

constexpr uint32_t lado_de_miniatura = 200;
constexpr Punto tamano_de_tarjeta{232, 190};
constexpr float alto_de_fila = 48;
constexpr float hueco_entre_tarjetas = 12;
constexpr float proporcion_de_portada = 9.F / 16;

/// The same name always gets the same one.
ui::Color tinte_de(std::string_view nombre) {
    constexpr std::array<std::array<int, 3>, 6> tintes{{{255, 133, 71},
                                                        {77, 150, 255},
                                                        {46, 184, 138},
                                                        {160, 118, 245},
                                                        {236, 98, 150},
                                                        {38, 176, 204}}};
    // The sum of the name's bytes picks the tint: "Ana" is 65 + 110 + 97 = 272, and 272 % 6 = 2
    // gives the third. The cast keeps bytes above 127, as in accented letters, from counting as
    // negative where char is signed.
    size_t suma = 0;
    for (const char letra : nombre) suma += static_cast<unsigned char>(letra);
    const auto [rojo, verde, azul] = tintes[suma % tintes.size()];
    return ui::rgba(rojo, verde, azul);
}

void pintar_sin_imagen(const EntradaProyecto& entrada, const Rect& caja, float redondeo) {
    const ui::Color tinte = tinte_de(entrada.nombre);
    // The caption needs a tall box, so the 36-high cover of a row goes without. A project that has
    // videos gets none either, since its picture is merely not available.
    const bool con_pie = caja.alto() > 80 && entrada.videos.empty();
    ui::pintar::relleno(caja, ui::mezcla(ui::paleta().fondo, tinte, .16F), redondeo);
    // The sign grows with the box up to 40: a height of 36 gives 16.2, rounded to 16, while 122
    // would give 54.9 and is cut to 40. With a caption it sits a little higher to leave room.
    ui::pintar::texto(
        caja.lugar({.5F, con_pie ? .45F : .5F}), ancla::centro,
        entrada.videos.empty() ? base::mayusculas(base::primeros_caracteres(entrada.nombre, 1))
                               : "🎬",
        ui::letra::fuerte().de(std::round(std::min(caja.alto() * .45F, 40.F))).en(tinte));
    if (con_pie) {
        ui::pintar::texto(caja.lugar({.5F, .45F}) + Punto{0, 36}, ancla::centro,
                          i18n::t("proyectos-sin-video"), ui::letra::suave().de(12));
    }
}

// Returns the box of the text as drawn, after any shortening. pintar_fila() places the status next
// to the name with it.
Rect pintar_linea(Punto donde, const std::string& texto, const ui::Letra& letra, float ancho) {
    return ui::pintar::texto(donde, ancla::arriba_izquierda,
                             ui::texto_que_cabe(texto, letra, ancho), letra);
}

void pintar_tarjeta(const Locales& locales, const EntradaProyecto& entrada, const Rect& rect) {
    // Eight units are left free on either side. A card 232 wide has a cover of 216 by 121.5,
    // rounded to 122, and the text below starts from the cover's lower edge.
    const float ancho = rect.ancho() - 16;
    const Rect caja =
        Rect::en(rect.min + Punto{8, 8}, {ancho, std::round(ancho * proporcion_de_portada)});
    pintar_portada(locales.miniaturas, entrada, caja);

    const auto estado = locales.estado_de(entrada);
    // What the agent reports takes the place of the usual details, in the status colour.
    const bool con_detalle = estado && estado->detalle;
    const Punto pie{rect.min.x + 12, caja.max.y};
    pintar_linea(pie + Punto{0, 10}, entrada.nombre, ui::letra::fuerte().de(14), ancho - 8);
    pintar_linea(
        pie + Punto{0, 32}, con_detalle ? *estado->detalle : texto_meta(entrada),
        {.tamano = 11.5F, .color = con_detalle ? color_de(*estado) : ui::paleta().texto_suave},
        ancho - 8);
    // Drawn after the cover, as it lies over its top right corner.
    if (estado) {
        dibujar_estado_agente(*estado, caja.lugar(ancla::arriba_derecha) + Punto{-6, 6},
                              ancla::arriba_derecha, ancho - 12, false);
    }
}

void pintar_fila(const Locales& locales, const EntradaProyecto& entrada, const Rect& rect) {
    pintar_portada(locales.miniaturas, entrada, Rect::en(rect.min + Punto{6, 5}, {64, 36}));
    // Text starts at 84, past the 64-wide cover, and stops 12 short of the right edge: 84 + 12 =
    // 96.
    const float ancho = rect.ancho() - 96;
    const Rect nombre = pintar_linea(rect.min + Punto{84, 6}, base::acortar(entrada.nombre, 60),
                                     ui::letra::fuerte().de(14), ancho);
    pintar_linea(rect.min + Punto{84, 26}, texto_meta(entrada), ui::letra::suave().de(11.5F),
                 ancho);

    // The right end of what is drawn on the name's line. The status, if there is one, pushes it
    // further, and the folder below must stay clear of it.
    float ocupado = nombre.max.x;
    if (const auto estado = locales.estado_de(entrada)) {
        ocupado = dibujar_estado_agente(*estado, nombre.lugar(ancla::derecha) + Punto{10, 0},
                                        ancla::izquierda,
                                        std::min(rect.max.x - nombre.max.x - 24, 420.F), true)
                      .max.x;
    }
    const std::string carpeta = base::acortar(entrada.carpeta.string(), 70);
    const ui::Letra tenue{.tamano = 11, .color = ui::atenuado(ui::paleta().texto_suave, .75F)};
    const Punto fin = rect.lugar(ancla::derecha) - Punto{12, 0};
    // The folder is left out whole when it lacks room. In a row from 0 to 800 it ends at 788, so
    // one 200 wide starts at 588 and is drawn only if the name and status end before 576. It must
    // also start beyond 344, however short the name is.
    if (fin.x - ui::medir_texto(carpeta, tenue).x > std::max(rect.min.x + 344, ocupado + 12))
        ui::pintar::texto(fin, ancla::derecha, carpeta, tenue);
}

void pintar_fondo(const Rect& rect, bool encima, bool elegido, bool como_fila) {
    const tema::Paleta& paleta = ui::paleta();
    const float redondeo = como_fila ? 6 : 10;
    // A row at rest has no background, while a card always has one. Hovering and selection share
    // the raised colour, and the accent border tells them apart.
    if (encima || elegido || !como_fila)
        ui::pintar::relleno(rect, encima || elegido ? paleta.panel_alto : paleta.panel, redondeo);
    if (elegido) {
        ui::pintar::borde(rect, paleta.acento, redondeo, como_fila ? 1.5F : 2);
    } else if (!como_fila) {
        ui::pintar::borde(
            rect, encima ? ui::estilo().borde_encima : ui::atenuado(paleta.borde, .6F), redondeo);
    }
}

void tarjeta_proyecto(const Locales& locales, const EntradaProyecto& entrada, const Rect& rect,
                      bool como_fila) {
    const Ruta& carpeta = entrada.carpeta;
    // By folder: a scan that reorders the list must not hand an open menu to another project.
    ui::con_id(carpeta.native(), [&] {
        // The area comes before any painting because the background depends on whether the pointer
        // is over it.
        const ui::Respuesta area = ui::area("proyecto_" + entrada.nombre, rect);
        // A secondary click selects too, so the menu it opens belongs to the project that is
        // highlighted.
        if (area.clic || area.clic_secundario) locales.lista.seleccionar(carpeta);
        pintar_fondo(rect, area.encima, locales.lista.esta_seleccionado(carpeta), como_fila);
        (como_fila ? pintar_fila : pintar_tarjeta)(locales, entrada, rect);
        if (area.encima) area.ayuda(ui::t("proyectos-tarjeta-ayuda", {{"carpeta", carpeta}}));
        area.menu([&] { menu_proyecto(locales, carpeta); });
        // Opening comes last, when this project's drawing and menu are done.
        if (area.doble_clic) locales.lista.abrir(carpeta);
    });
}

}  // namespace

void pintar_portada(Miniaturas& miniaturas, const EntradaProyecto& entrada, const Rect& caja) {
    const float redondeo = caja.alto() > 80 ? 6 : 4;
    std::shared_ptr<ui::Textura> textura;
    // Only the first video gives the cover. Without videos, or while no texture is returned, the
    // tinted box is drawn instead.
    if (!entrada.videos.empty()) {
        const VideoProyecto& video = entrada.videos.front();
        textura = miniaturas.pedir(
            {video.ruta, escritorio::ClaseMiniatura::Video, lado_de_miniatura, video.sello});
    }
    if (!textura) return pintar_sin_imagen(entrada, caja, redondeo);
    const Rect imagen = caja.encajar(textura->tamano());
    // A difference under 4 units is too small for bars, so the picture is stretched to the whole
    // box and gets its round corners. In a box of 216 by 122 a 16:9 picture fits as 216 by 121.5
    // and fills it, while a 4:3 one is about 163 wide and is drawn with square corners over a dark
    // ground.
    const bool la_llena = (caja.tamano() - imagen.tamano()).largo() < 4;
    if (!la_llena) ui::pintar::relleno(caja, ui::rgba(14, 14, 14), redondeo);
    ui::pintar::imagen(*textura, la_llena ? caja : imagen, la_llena ? redondeo : 0);
}

void cuerpo_lista(const Locales& locales, bool como_lista) {
    const auto& proyectos = locales.lista.filtrados();
    if (como_lista) {
        return ui::lista_virtual(proyectos.size(), alto_de_fila, [&](size_t i) {
            // Each row gives up 2 of its 48 units at the bottom, which separates it from the next.
            const Rect celda = ui::disponible();
            tarjeta_proyecto(locales, *proyectos[i], {celda.min, celda.max - Punto{0, 2}}, true);
        });
    }
    // The layout's own spacing counts towards the wanted gap, and the cell makes up the rest. With
    // a spacing of 8, `margen` is 4: cells are asked for at 236 by 194, and taking `sobra` off
    // again leaves a card of 232 by 190. A spacing above 12 adds nothing.
    const float margen = std::max(hueco_entre_tarjetas - ui::estilo().separacion.x, 0.F);
    const Punto sobra{margen, margen};
    ui::cuadricula(
        proyectos.size(), tamano_de_tarjeta + sobra, proporcion_de_portada, [&](size_t i) {
            const Rect celda = ui::disponible();
            tarjeta_proyecto(locales, *proyectos[i], {celda.min, celda.max - sobra}, false);
        });
}

}  // namespace tovel::app::proyectos
