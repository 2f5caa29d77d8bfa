/*
 * Converts between screen points and canvas pixels for a canvas fitted into a panel, zoomed and
 * panned. The conversions all derive from `rect`, which combines the panel, the zoom and the pan,
 * so `situar` has to supply the panel first. Every pan, including the one a zoom causes, goes
 * through `desplazar`, which limits it.
 */
#include "app/lienzo/encuadre.hpp"

#include "base/numeros.hpp"

namespace tovel::app {

void Encuadre::situar(const ui::Rect& panel, uint32_t ancho, uint32_t alto) {
    panel_ = panel;
    lienzo_ = {static_cast<float>(std::max(ancho, 1U)), static_cast<float>(std::max(alto, 1U))};
}

void Encuadre::ampliar(float factor, ui::Punto punto) {
    const float antes = zoom_;
    zoom_ = std::clamp(zoom_ * factor, 1.F, zoom_maximo);
    // With the point 100 to the right of the canvas's centre, going from 1 to 2 pushes it to 200,
    // so the pan shifts by -100. The ratio uses the clamped zoom, so nothing slides once the limit
    // is reached.
    const ui::Punto desde_el_punto = panel_.centro() + desplazamiento_ - punto;
    desplazar(desde_el_punto * (zoom_ / antes - 1));
}

void Encuadre::desplazar(ui::Punto cuanto) {
    const auto acotar = [](float valor, float exceso) {
        const float limite = std::max(exceso / 2, 0.F);
        return std::clamp(valor, -limite, limite);
    };
    // A canvas 1200 wide in a panel of 800 may shift 200 either way; one that fits has a limit of
    // 0 and stays centred.
    const ui::Punto exceso = tamano() - panel_.tamano();
    desplazamiento_ = {acotar(desplazamiento_.x + cuanto.x, exceso.x),
                       acotar(desplazamiento_.y + cuanto.y, exceso.y)};
}

void Encuadre::encajar() {
    zoom_ = 1;
    desplazamiento_ = {};
}

ui::Rect Encuadre::rect() const {
    return ui::Rect::anclado(panel_.centro() + desplazamiento_, tamano(), ui::ancla::centro);
}

float Encuadre::puntos_por_pixel() const {
    // The floor lets `a_lienzo` divide even when the panel has no size.
    return std::max(tamano().x / lienzo_.x, 1e-6F);
}

motor::Punto Encuadre::a_lienzo(ui::Punto punto) const {
    const ui::Punto dentro = punto - rect().min;
    return {dentro.x / puntos_por_pixel(), dentro.y / puntos_por_pixel()};
}

ui::Punto Encuadre::a_pantalla(motor::Punto punto) const {
    return rect().min + ui::Punto{punto.x, punto.y} * puntos_por_pixel();
}

std::array<uint32_t, 2> Encuadre::resolucion(float pixeles_por_punto) const {
    const auto lado = [&](float en_pantalla, float del_lienzo) {
        constexpr float redondeo = .01F;  // A side that fills the panel may come out a hair short.
        const float pixeles = std::min(en_pantalla * pixeles_por_punto + redondeo, del_lienzo);
        // Clearing the lowest bit rounds down to even: 721 becomes 720. The minimum is itself
        // even, so it survives.
        return std::max(base::saturar<uint32_t>(pixeles), 16U) & ~1U;
    };
    return {lado(tamano().x, lienzo_.x), lado(tamano().y, lienzo_.y)};
}

}  // namespace tovel::app
