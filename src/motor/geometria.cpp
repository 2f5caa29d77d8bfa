/*
 * Works out where layers lie, turning offsets in canvas widths and heights into pixels and back. A
 * group's placement is a scale, a turn and an origin: dentro_de chains one placement into the
 * next, and transformar applies the result to a layer. Boxes go the other way, from corners to the
 * upright box around them.
 */
#include "motor/geometria.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovel::motor {
namespace {

constexpr float radianes_por_grado = 0.017453292f;

Punto operator+(Punto a, Punto b) {
    return {a.x + b.x, a.y + b.y};
}
Punto operator*(float factor, Punto punto) {
    return {factor * punto.x, factor * punto.y};
}

// An offset of 0.25 on a canvas 1920 wide gives 0.25 * 1920 + 960 = 1440.
Punto a_pixeles(Punto desde_el_centro, Tamano lienzo) {
    return {desde_el_centro.x * lienzo.ancho + lienzo.ancho / 2,
            desde_el_centro.y * lienzo.alto + lienzo.alto / 2};
}

}  // namespace

Tamano lienzo_de(uint32_t ancho, uint32_t alto) {
    return {static_cast<float>(std::max(ancho, 1u)), static_cast<float>(std::max(alto, 1u))};
}

// With y growing downwards this matrix turns clockwise on screen: 90 degrees take (1, 0) to (0,
// 1), which lies below.
Punto girar(Punto vector, float grados) {
    const float coseno = std::cos(grados * radianes_por_grado);
    const float seno = std::sin(grados * radianes_por_grado);
    return {vector.x * coseno - vector.y * seno, vector.x * seno + vector.y * coseno};
}

Punto centro_de(const CapaEscena& capa, Tamano lienzo) {
    return a_pixeles({capa.x, capa.y}, lienzo);
}

Tamano ajustar(Tamano fuente, Ajuste ajuste, Tamano lienzo) {
    if (ajuste == Ajuste::original) return fuente;
    const float por_ancho = lienzo.ancho / fuente.ancho;
    const float por_alto = lienzo.alto / fuente.alto;
    // A 1920 × 1080 source on a 1080 × 1920 canvas has factors 0.5625 and 1.78; encajar takes the
    // smaller and gives 1080 × 607.5, while llenar takes the larger and overflows the sides.
    const float factor =
        ajuste == Ajuste::encajar ? std::min(por_ancho, por_alto) : std::max(por_ancho, por_alto);
    return {fuente.ancho * factor, fuente.alto * factor};
}

Punto Colocacion::llevar(Punto punto) const {
    return origen + escala * girar(punto, rotacion);
}

Colocacion Colocacion::dentro_de(const CapaEscena& capa, Punto pivote, Tamano lienzo) const {
    const Punto eje = a_pixeles(pivote, lienzo);
    const Punto desplazamiento{capa.x * lienzo.ancho, capa.y * lienzo.alto};
    // Subtracting the scaled and turned pivot keeps it fixed: llevar on the result sends eje to
    // where this placement puts eje + desplazamiento, whatever the group's own scale and turn.
    return {llevar(desplazamiento + eje + -capa.escala * girar(eje, capa.rotacion)),
            escala * capa.escala, rotacion + capa.rotacion};
}

CapaEscena transformar(CapaEscena capa, const Colocacion& colocacion, float opacidad,
                       Tamano lienzo) {
    const Punto centro = colocacion.llevar(centro_de(capa, lienzo));
    // Undoes a_pixeles, since the layer keeps its centre as a fraction of the canvas.
    capa.x = (centro.x - lienzo.ancho / 2) / lienzo.ancho;
    capa.y = (centro.y - lienzo.alto / 2) / lienzo.alto;
    capa.escala *= colocacion.escala;
    capa.rotacion += colocacion.rotacion;
    // A negative scale mirrors, but a blur radius is a length and must not change sign.
    capa.desenfoque *= std::abs(colocacion.escala);
    capa.opacidad *= opacidad;
    return capa;
}

std::array<Punto, 4> esquinas(const CajaCapa& caja) {
    const auto esquina = [&](float lado_x, float lado_y) {
        return caja.centro + girar({lado_x * caja.medio.x, lado_y * caja.medio.y}, caja.rotacion);
    };
    return {esquina(-1, -1), esquina(1, -1), esquina(1, 1), esquina(-1, 1)};
}

std::optional<CajaCapa> envolver(std::span<const Punto> puntos) {
    constexpr float infinito = std::numeric_limits<float>::infinity();
    Punto menor{infinito, infinito};
    Punto mayor{-infinito, -infinito};
    for (const Punto punto : puntos) {
        // fmin and fmax return the other operand when one is NaN, so such coordinates are skipped.
        // If an axis gets no number, its infinities stay crossed and the test below gives none.
        menor = {std::fmin(menor.x, punto.x), std::fmin(menor.y, punto.y)};
        mayor = {std::fmax(mayor.x, punto.x), std::fmax(mayor.y, punto.y)};
    }
    if (menor.x > mayor.x || menor.y > mayor.y) return std::nullopt;
    return CajaCapa{0.5f * (menor + mayor), 0.5f * (mayor + -1 * menor)};
}

}  // namespace tovel::motor
