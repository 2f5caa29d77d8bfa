#pragma once

#include "base/numeros.hpp"
#include "base/texto.hpp"

namespace tovel::base {

/// The text if it has at most `maximo` characters; else its start and "…", that many in all.
inline std::string acortar(std::string_view texto, size_t maximo) {
    if (contar_caracteres(texto) <= maximo) return std::string(texto);
    return std::string(primeros_caracteres(texto, restar<size_t>(maximo, 1))) + "…";
}

}  // namespace tovel::base
