/*
 * Hex text goes through the base parser and comes out as fractions; text it rejects gives none.
 */
#include "motor/color.hpp"

#include "base/color.hpp"

namespace tovel::motor {

std::optional<Rgba> color_de_hex(std::string_view texto) {
    const auto color = base::leer_color_hex(texto, {.almohadilla = base::Almohadilla::Opcional});
    return color ? std::optional(base::en_fracciones(*color)) : std::nullopt;
}

}  // namespace tovel::motor
