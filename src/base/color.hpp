#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The one reader of colours written in hexadecimal digits. Stored projects, themes and styles
// accept different spellings, and each keeps its own: a reader names the forms it takes.
namespace tovel::base {

/// Red, green, blue and alpha, straight (not multiplied by alpha).
using Rgba8 = std::array<uint8_t, 4>;

enum class Almohadilla {
    Obligatoria,  ///< "#rrggbb"
    Opcional,     ///< "#rrggbb" or "rrggbb"
    Varias,       ///< Any number of leading "#", none included.
};

struct FormasDeColor {
    Almohadilla almohadilla = Almohadilla::Obligatoria;
    /// White space around the text is ignored.
    bool espacios = false;
    /// "#rgb" too, each digit standing for itself twice.
    bool corta = false;
};

/// "#rrggbb" (opaque) or "#rrggbbaa", digits of either case, and the forms that `formas` adds.
/// Anything else gives none.
std::optional<Rgba8> leer_color_hex(std::string_view texto, FormasDeColor formas = {});

/// Each channel from 0 to 1.
std::array<float, 4> en_fracciones(const Rgba8& color);

}  // namespace tovel::base
