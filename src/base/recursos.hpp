#pragma once

#include <span>
#include <string_view>

namespace tovel::base {

/// A file built into the program by `tovel_embeber`. A NUL follows its data.
struct Recurso {
    std::string_view nombre;
    std::string_view datos;
};

using Recursos = std::span<const Recurso>;

/// The data of the resource of that name; empty when there is none.
inline std::string_view recurso(Recursos recursos, std::string_view nombre) {
    for (const Recurso& uno : recursos) {
        if (uno.nombre == nombre) return uno.datos;
    }
    return {};
}

}  // namespace tovel::base
