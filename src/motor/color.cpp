#include "motor/color.hpp"

#include "proyecto/clip.hpp"

namespace tovel::motor {

std::optional<Rgba> color_de_hex(std::string_view texto) {
    if (texto.starts_with('#')) texto.remove_prefix(1);
    return proyecto::color_desde_hex("#" + std::string(texto));
}

}  // namespace tovel::motor
