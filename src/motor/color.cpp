#include "motor/color.hpp"

#include "base/numeros.hpp"

namespace tovel::motor {

std::optional<Rgba> color_de_hex(std::string_view texto) {
    if (texto.starts_with('#')) texto.remove_prefix(1);
    if ((texto.size() != 6 && texto.size() != 8) || texto.contains('+')) return std::nullopt;
    Rgba color = negro;
    for (size_t canal = 0; canal < texto.size() / 2; ++canal) {
        const auto byte = base::leer_entero<unsigned char>(texto.substr(2 * canal, 2), 16);
        if (!byte) return std::nullopt;
        color[canal] = static_cast<float>(*byte) / 255;
    }
    return color;
}

}  // namespace tovel::motor
