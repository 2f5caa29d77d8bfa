#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/numeros.hpp"
#include "base/texto.hpp"

namespace tovel::base {

/// The text if it has at most `maximo` characters; else its start and "…", that many in all.
inline std::string acortar(std::string_view texto, size_t maximo) {
    if (contar_caracteres(texto) <= maximo) return std::string(texto);
    return std::string(primeros_caracteres(texto, restar<size_t>(maximo, 1))) + "…";
}

/// Ever shorter forms of a text whose paths give up their middle folders, one at a time and the
/// longest path first, down to "/home/…/name.txt": the name and where it starts say most.
std::vector<std::string> rutas_acortadas(std::string_view texto);

}  // namespace tovel::base
