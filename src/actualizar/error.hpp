#pragma once

#include <string>

#include "plataforma/archivos.hpp"

namespace tovel::actualizar {

/// Why a check, a download or an installation failed.
struct Error {
    enum class Causa {
        Red,
        Http,  ///< `detalle` is the status.
        Formato,
        ClaveInvalida,
        SinFirma,
        FirmaInvalida,
        Sha256,  ///< `detalle` is the digest that was computed, and `sobre` the expected one.
        Incompleta,
        Cancelada,
        Archivo,
        SinPermiso,  ///< `sobre` is the folder.
        Falta,       ///< `sobre` is the package.
        ZipSinExe,   ///< `sobre` is the program's file name.
        DmgSinApp,
        Instalar,
    };

    Causa causa = Causa::Red;
    std::string detalle;
    std::string sobre;

    /// Short, and always in Spanish. People are shown `texto_error` instead.
    std::string texto() const;
    bool operator==(const Error&) const = default;
};

using Causa = Error::Causa;

template <class T = void>
using Desenlace = Resultado<T, Error>;

inline std::unexpected<Error> error(Causa causa, std::string detalle = {}, std::string sobre = {}) {
    return fallo(Error{causa, std::move(detalle), std::move(sobre)});
}

template <class T>
Desenlace<T> en_disco(plataforma::ResultadoArchivo<T> resultado) {
    if (!resultado) return error(Causa::Archivo, resultado.error().causa());
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return std::move(*resultado);
    }
}

}  // namespace tovel::actualizar
