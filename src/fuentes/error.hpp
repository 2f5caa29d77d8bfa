#pragma once

#include <cstdint>
#include <string>

#include "base/resultado.hpp"

namespace tovel::fuentes {

struct ErrorFuentes {
    enum Tipo { Red, Http, Formato, Archivo, Almacen, SinToken };

    Tipo tipo = Red;
    std::string detalle;
    uint16_t codigo = 0;  ///< The status, for `Http`.

    /// The library's own wording, which is what a failed upload keeps.
    std::string texto() const;
    /// The same request may succeed later.
    bool es_pasajero() const;

    bool operator==(const ErrorFuentes&) const = default;
};

template <class T = void>
using Intento = Resultado<T, ErrorFuentes>;

[[nodiscard]] inline std::unexpected<ErrorFuentes> fallar(ErrorFuentes::Tipo tipo,
                                                          std::string detalle = {}) {
    return std::unexpected(ErrorFuentes{tipo, std::move(detalle)});
}

/// What people are shown, in the current language.
std::string texto_error(const ErrorFuentes& error);

}  // namespace tovel::fuentes
