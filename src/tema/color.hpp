#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tovel::tema {

/// RGBA with the colour channels premultiplied by alpha.
struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    /// The same colour, that much as opaque: `al(0.45f)`.
    Color al(float fraccion) const;
    /// With `paso` added to red, green and blue.
    Color desplazado(float paso) const;
    /// As 0xAABBGGRR with straight alpha, which is what the GUI toolkit draws with.
    uint32_t empaquetado() const;

    bool operator==(const Color&) const = default;
};

/// "#rrggbb" or "#rrggbbaa", with any white space around it.
std::optional<Color> leer_color(std::string_view texto);

}  // namespace tovel::tema
