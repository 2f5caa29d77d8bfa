#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "motor/color.hpp"

// The design tokens (tokens.json), as far as they name colours. Safe from any thread.
namespace tovel::catalogo {

using motor::Rgba;

/// "{acento}", "{gris.950}", "#rrggbb" or "#rrggbbaa". Nothing is trimmed.
std::optional<Rgba> color_de_texto(std::string_view texto);

/// A token by its name, without braces, always in the dark theme. `nivel` counts the references
/// followed so far; a chain of more than eight gives nothing.
std::optional<Rgba> resolver_color(std::string_view nombre, uint32_t nivel = 1);

}  // namespace tovel::catalogo
