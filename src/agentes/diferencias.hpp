#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovel::agentes {

struct Diferencia {
    enum Signo : char { Igual = ' ', Anadida = '+', Quitada = '-' } signo = Igual;
    std::string linea;
};

/// The lines that change from one text to the other, with two unchanged ones on either side.
std::vector<Diferencia> diferencias(std::string_view antes, std::string_view despues);

}  // namespace tovel::agentes
