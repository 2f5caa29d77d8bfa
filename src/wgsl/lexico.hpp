#pragma once

#include <string_view>
#include <vector>

#include "wgsl/traductor.hpp"

namespace tovel::wgsl {

struct Ficha {
    enum class Clase { palabra, numero, signo, fin };

    Clase clase = Clase::fin;
    std::string_view texto;  ///< Points into the source.
    int linea = 0;
};

/// The tokens of a source, without its comments, and then one of class `fin`.
Resultado<std::vector<Ficha>, ErrorWgsl> leer_fichas(std::string_view fuente);

}  // namespace tovel::wgsl
