#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tovel::motor {

/// Red, green, blue and alpha from 0 to 1; not premultiplied unless its use says so.
using Rgba = std::array<float, 4>;

inline constexpr Rgba blanco{1, 1, 1, 1};
inline constexpr Rgba negro{0, 0, 0, 1};
inline constexpr Rgba transparente{0, 0, 0, 0};

/// "#rrggbb" or "#rrggbbaa"; the "#" may be left out.
std::optional<Rgba> color_de_hex(std::string_view texto);

/// Within 0 and 1; NaN gives 0.
constexpr float acotar_a_uno(float valor) {
    return valor > 1 ? 1 : valor > 0 ? valor : 0;
}

/// The colour within range, faded by `opacidad`, with its channels multiplied by its alpha.
constexpr Rgba premultiplicar(const Rgba& color, float opacidad = 1) {
    const float alfa = acotar_a_uno(color[3]) * opacidad;
    return {acotar_a_uno(color[0]) * alfa, acotar_a_uno(color[1]) * alfa,
            acotar_a_uno(color[2]) * alfa, alfa};
}

}  // namespace tovel::motor
