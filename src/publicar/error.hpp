#pragma once

#include <cstdint>
#include <string>

#include "base/resultado.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::publicar {

/// Why a publishing operation failed. People are shown `texto_error` (textos.hpp).
struct Error {
    enum Tipo {
        Red,
        Http,
        Formato,
        SinCliente,
        Autorizacion,  ///< The browser came back with a refusal.
        Tiempo,
        SinCuenta,
        Revocada,
        FaltaPermiso,
        Cuota,
        Sesion,  ///< The upload session has expired.
        Cancelada,
        Archivo,
        Almacen,
    };

    Tipo tipo = Red;
    std::string detalle;
    uint16_t codigo = 0;  ///< The status, for `Http`.

    /// The library's own wording, which is what a failed upload keeps.
    std::string texto() const;
    /// The same request may succeed in a moment.
    bool es_pasajero() const;
    /// An upload that ended with this keeps its session and can be continued.
    bool se_puede_seguir() const;

    bool operator==(const Error&) const = default;
};

template <class T = void>
using Intento = Resultado<T, Error>;

[[nodiscard]] inline std::unexpected<Error> fallar(Error::Tipo tipo, std::string detalle = {}) {
    return std::unexpected(Error{tipo, std::move(detalle)});
}

/// A result whose error is a plain text, with that text as the detail of a `tipo`.
template <class T>
Intento<T> como(Error::Tipo tipo, Resultado<T> resultado) {
    if (!resultado) return fallar(tipo, std::move(resultado).error());
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return Intento<T>(std::in_place, std::move(*resultado));
    }
}

/// A file operation's result, with the system's text as the detail.
template <class T>
Intento<T> de_archivo(plataforma::ResultadoArchivo<T> resultado) {
    if (!resultado) return fallar(Error::Archivo, resultado.error().causa());
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return Intento<T>(std::in_place, std::move(*resultado));
    }
}

}  // namespace tovel::publicar
