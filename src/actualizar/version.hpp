#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "actualizar/error.hpp"

namespace tovel::actualizar {

/// A semantic version. Build metadata breaks ties, so that a rebuild can be published.
struct Version {
    std::array<uint64_t, 3> numeros{};
    std::string previa;       ///< After "-".
    std::string compilacion;  ///< After "+".

    /// Blanks around it and one leading "v" are allowed.
    static Desenlace<Version> leer(std::string_view texto);

    std::string texto() const;
    bool operator==(const Version&) const = default;
    std::strong_ordering operator<=>(const Version& otra) const;
};

}  // namespace tovel::actualizar
