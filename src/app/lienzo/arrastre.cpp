/*
 * Works out which part of a layer's box the pointer takes, and what transform a drag of that part
 * leads to. `asa_en` picks the handle; `ArrastreDeCapa::hasta` then sends the pointer's travel to
 * a move, a crop or a scale. Nothing here keeps state between calls: every step is computed from
 * the box, the transform and the pointer position stored when the drag began.
 */
#include "app/lienzo/arrastre.hpp"

#include <algorithm>
#include <cmath>

namespace tovel::app {
namespace {

using motor::CajaCapa;
using motor::Punto;

// In screen points.
constexpr float alcance_de_esquina = 12;
// Divided by the points per pixel before use: at 2 points per pixel the snap reaches 4 canvas
// pixels, which looks the same on screen at any zoom.
constexpr float alcance_de_iman = 8;

Punto resta(Punto a, Punto b) {
    return {a.x - b.x, a.y - b.y};
}

float distancia(Punto a, Punto b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// From the box's centre, along its own axes.
Punto local(const CajaCapa& caja, Punto punto) {
    // Turning by minus the rotation undoes the box's own, so its edges can be tested as if it
    // stood upright.
    return motor::girar(resta(punto, caja.centro), -caja.rotacion);
}

size_t indice_del_menor(const std::array<float, 4>& valores) {
    return static_cast<size_t>(std::ranges::min_element(valores) - valores.begin());
}

size_t borde_cercano(const CajaCapa& caja, Punto punto) {
    const auto [x, y] = local(caja, punto);
    // The distances to the left, top, right and bottom edges, in the order that `recortar`
    // switches on. With half sides of 100 and 50, the local point (-90, 10) gives 10, 60, 190 and
    // 40, hence edge 0, the left.
    return indice_del_menor(
        {caja.medio.x + x, caja.medio.y + y, caja.medio.x - x, caja.medio.y - y});
}

std::optional<size_t> esquina_cercana(const CajaCapa& caja, Punto punto, float alcance) {
    std::array<float, 4> distancias{};
    std::ranges::transform(motor::esquinas(caja), distancias.begin(),
                           [&](Punto esquina) { return distancia(esquina, punto); });
    const size_t cual = indice_del_menor(distancias);
    return distancias[cual] <= alcance ? std::optional(cual) : std::nullopt;
}

/// Adjusts `avance` so that an end or the middle of a span meets an end or the middle of the
/// canvas, when one is within reach, and gives that line.
std::optional<float> imantar(float& avance, float centro, float medio, float largo, float alcance) {
    std::optional<float> guia;
    float ajuste = 0;
    for (const float ancla : {centro - medio, centro, centro + medio}) {
        for (const float linea : {0.F, largo / 2, largo}) {
            const float falta = linea - (ancla + avance);
            // The first line has to be within reach; after that only a strictly nearer one
            // replaces it. With a canvas 1000 long, a centre at 300, a half side of 100 and an
            // advance of 195, the centre lands on 495, so the advance becomes 200 and the guide is
            // 500.
            if (guia ? std::abs(falta) < std::abs(ajuste) : std::abs(falta) <= alcance) {
                guia = linea;
                ajuste = falta;
            }
        }
    }
    avance += ajuste;
    return guia;
}

void mover(const ArrastreDeCapa& arrastre, Punto avance, float alcance, bool un_eje,
           ArrastreDeCapa::Paso& paso) {
    // Drops the shorter component; on a tie the horizontal one is kept.
    if (un_eje) (std::abs(avance.x) >= std::abs(avance.y) ? avance.y : avance.x) = 0;
    // Snapping compares upright edges, so a rotated box is measured by the upright box around its
    // corners.
    const CajaCapa recta = motor::envolver(motor::esquinas(arrastre.caja)).value_or(arrastre.caja);
    const auto [ancho, alto] = arrastre.lienzo;
    // The axis that was dropped is not snapped, or the snap itself would push the layer off the
    // line it is held to.
    if (!un_eje || avance.x != 0)
        paso.guias.vertical = imantar(avance.x, recta.centro.x, recta.medio.x, ancho, alcance);
    if (!un_eje || avance.y != 0)
        paso.guias.horizontal = imantar(avance.y, recta.centro.y, recta.medio.y, alto, alcance);
    // Positions are stored as fractions of the canvas: 192 pixels across a canvas 1920 wide add
    // 0.1.
    paso.transform.x += avance.x / ancho;
    paso.transform.y += avance.y / alto;
}

proyecto::Recorte recortar(proyecto::Recorte recorte, const CajaCapa& caja, size_t borde,
                           Punto avance) {
    const Punto propio = motor::girar(avance, -caja.rotacion);
    // The crop is a fraction of the box's whole side, hence twice the half. On a box 400 wide, a
    // drag of 40 to the right adds 0.1 to the left crop or takes 0.1 from the right one. The floor
    // keeps a flat box from dividing by zero.
    const float x = propio.x / std::max(2 * caja.medio.x, .001F);
    const float y = propio.y / std::max(2 * caja.medio.y, .001F);
    switch (borde) {
        case 0: recorte.izquierda += x; break;
        case 1: recorte.arriba += y; break;
        case 2: recorte.derecha -= x; break;
        default: recorte.abajo -= y;
    }
    return recorte.normalizar();
}

}  // namespace

bool contiene(const CajaCapa& caja, Punto punto) {
    const auto [x, y] = local(caja, punto);
    return std::abs(x) <= caja.medio.x && std::abs(y) <= caja.medio.y;
}

std::array<Punto, 4> esquinas_visibles(const CajaCapa& caja, const proyecto::Recorte& recorte) {
    const auto [x, y] = caja.medio;
    // An uneven crop shifts the centre of what remains. With a half width of 200 and 0.2 cropped
    // on the left, the centre moves 40 right and the half width becomes 160, so the view runs from
    // -120 to 200: 80 fewer, a fifth of 400. The shift is turned with the box because it is
    // measured along its axes.
    const Punto corrido = motor::girar(
        {x * (recorte.izquierda - recorte.derecha), y * (recorte.arriba - recorte.abajo)},
        caja.rotacion);
    return motor::esquinas(
        {{caja.centro.x + corrido.x, caja.centro.y + corrido.y},
         {x * (1 - recorte.izquierda - recorte.derecha), y * (1 - recorte.arriba - recorte.abajo)},
         caja.rotacion});
}

std::optional<Asa> asa_en(const CajaCapa& caja, Punto punto, float puntos_por_pixel,
                          bool recortando) {
    const bool dentro = contiene(caja, punto);
    // While cropping, the inside goes to the edges before the corners are considered; just outside
    // the box a corner can still be taken to scale.
    if (recortando && dentro) return Asa{TipoGesto::Recortar, borde_cercano(caja, punto)};
    if (const auto esquina = esquina_cercana(caja, punto, alcance_de_esquina / puntos_por_pixel))
        return Asa{TipoGesto::Escalar, *esquina};
    return dentro ? std::optional(Asa{}) : std::nullopt;
}

ArrastreDeCapa::Paso ArrastreDeCapa::hasta(Punto punto, float puntos_por_pixel, bool un_eje) const {
    // Starts from the initial transform and not from the previous step, so bringing the pointer
    // back to its origin undoes the drag exactly.
    Paso paso{inicial, {}};
    if (asa.tipo == TipoGesto::Mover) {
        mover(*this, resta(punto, origen), alcance_de_iman / puntos_por_pixel, un_eje, paso);
    } else if (asa.tipo == TipoGesto::Recortar) {
        paso.transform.recorte = recortar(inicial.recorte, caja, asa.cual, resta(punto, origen));
    } else if (const float radio = distancia(origen, caja.centro); radio * puntos_por_pixel >= 1) {
        // Grabbed 100 pixels from the centre and pulled to 150, the layer becomes 1.5 times its
        // initial scale. A grab less than one screen point from the centre leaves the scale alone,
        // as the ratio would explode.
        paso.transform.escala *= distancia(punto, caja.centro) / radio;
    }
    return paso;
}

}  // namespace tovel::app
