#pragma once

#include <filesystem>
#include <string_view>

#include <fmt/format.h>

namespace tovel {

using Ruta = std::filesystem::path;

}  // namespace tovel

/// Paths are formatted as they are, without quotes.
template <>
struct fmt::formatter<tovel::Ruta> : fmt::formatter<std::string_view> {
    template <class Contexto>
    auto format(const tovel::Ruta& ruta, Contexto& contexto) const {
        return fmt::formatter<std::string_view>::format(ruta.string(), contexto);
    }
};
