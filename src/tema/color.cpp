#include "tema/color.hpp"

#include <array>
#include <charconv>

#include "base/numeros.hpp"
#include "base/texto.hpp"

namespace tovel::tema {

Color Color::al(float fraccion) const {
    const auto canal = [&](float valor) { return base::saturar<uint8_t>(valor * fraccion + 0.5f); };
    return {canal(r), canal(g), canal(b), canal(a)};
}

Color Color::desplazado(float paso) const {
    const auto canal = [&](float valor) { return base::saturar<uint8_t>(valor + paso); };
    return {canal(r), canal(g), canal(b), a};
}

uint32_t Color::empaquetado() const {
    if (a == 0) return 0;
    const auto recto = [&](uint8_t valor) -> uint32_t {
        return base::saturar<uint8_t>(valor * 255.0 / a + 0.5);
    };
    return recto(r) | recto(g) << 8 | recto(b) << 16 | uint32_t{a} << 24;
}

std::optional<Color> leer_color(std::string_view texto) {
    texto = base::recortar(texto);
    if (!texto.starts_with('#') || (texto.size() != 7 && texto.size() != 9)) return std::nullopt;

    std::array<uint8_t, 4> canales{0, 0, 0, 255};
    for (size_t i = 0; i < texto.size() / 2; ++i) {
        const char* par = texto.data() + 1 + 2 * i;
        if (std::from_chars(par, par + 2, canales[i], 16).ptr != par + 2) return std::nullopt;
    }
    return Color{canales[0], canales[1], canales[2], 255}.al(canales[3] / 255.0f);
}

}  // namespace tovel::tema
