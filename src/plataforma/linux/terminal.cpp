/*
 * Reads answers from standard input, with echo turned off around the same line reader when the
 * answer must not show.
 */
#include "plataforma/terminal.hpp"

#include <termios.h>

#include "plataforma/linux/posix.hpp"

namespace tovel::plataforma {

bool entrada_es_terminal() {
    return isatty(STDIN_FILENO) == 1;
}

Resultado<std::string> leer_linea_de_entrada() {
    std::string linea;
    // One byte at a time, so that nothing after the '\n' is taken from later readers. The end of
    // input also ends the line.
    for (char byte = 0;; linea += byte) {
        const auto leidos = sin_interrupcion([&] { return read(STDIN_FILENO, &byte, 1); });
        if (leidos < 0) return fallo(std::generic_category().message(errno));
        if (leidos == 0 || byte == '\n') return linea;
    }
}

Resultado<std::string> leer_linea_oculta() {
    termios antes{};
    if (tcgetattr(STDIN_FILENO, &antes) != 0) return leer_linea_de_entrada();
    termios oculta = antes;
    oculta.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // Now, not after a flush: what was typed ahead is the answer.
    if (tcsetattr(STDIN_FILENO, TCSANOW, &oculta) != 0) return leer_linea_de_entrada();
    auto linea = leer_linea_de_entrada();
    // Reached also when the read failed, so echo returns.
    tcsetattr(STDIN_FILENO, TCSANOW, &antes);
    return linea;
}

}  // namespace tovel::plataforma
