#include "plataforma/terminal.hpp"

#include "plataforma/linux/posix.hpp"

namespace tovel::plataforma {

bool entrada_es_terminal() {
    return isatty(STDIN_FILENO) == 1;
}

Resultado<std::string> leer_linea_de_entrada() {
    std::string linea;
    for (char byte = 0;; linea += byte) {
        const auto leidos = sin_interrupcion([&] { return read(STDIN_FILENO, &byte, 1); });
        if (leidos < 0) return fallo(std::generic_category().message(errno));
        if (leidos == 0 || byte == '\n') return linea;
    }
}

}  // namespace tovel::plataforma
