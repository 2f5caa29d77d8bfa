/*
 * Converts between straight and premultiplied colours: `leer_color` premultiplies by scaling an
 * opaque colour with `al`, and `empaquetado` divides alpha out again.
 */
#include "tema/color.hpp"

#include "base/color.hpp"
#include "base/numeros.hpp"

namespace tovel::tema {

Color Color::al(float fraccion) const {
    const auto canal = [&](float valor) { return base::saturar<uint8_t>(valor * fraccion + 0.5f); };
    return {canal(r), canal(g), canal(b), canal(a)};
}

Color Color::desplazado(float paso) const {
    const auto canal = [&](float valor) { return base::saturar<uint8_t>(valor + paso); };
    return {canal(r), canal(g), canal(b), a};
}

// Zero alpha returns early because the division needs it nonzero. A channel of 64 at alpha 128
// becomes 128.
uint32_t Color::empaquetado() const {
    if (a == 0) return 0;
    const auto recto = [&](uint8_t valor) -> uint32_t {
        return base::saturar<uint8_t>(valor * 255.0 / a + 0.5);
    };
    return recto(r) | recto(g) << 8 | recto(b) << 16 | uint32_t{a} << 24;
}

std::optional<Color> leer_color(std::string_view texto) {
    const auto color = base::leer_color_hex(texto, {.espacios = true});
    if (!color) return std::nullopt;
    const auto [r, g, b, a] = *color;
    return Color{r, g, b, 255}.al(a / 255.0f);
}

}  // namespace tovel::tema
