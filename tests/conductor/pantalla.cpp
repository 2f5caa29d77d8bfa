#include "conductor/pantalla.hpp"

#include <csignal>

#include "apoyo/apoyo.hpp"

namespace tovel::apoyo {

Pantalla::Pantalla(int ancho, int alto)
    // setpriv ends it with us, even when a test crashes.
    : servidor_(bien(
          plataforma::Proceso::lanzar({"setpriv",
                                       {"--pdeathsig", "TERM", "Xvfb", "-displayfd", "1", "-screen",
                                        "0", fmt::format("{}x{}x24", ancho, alto), "-nolisten",
                                        "tcp", "-noreset", "-extension", "GLX"}}))) {
    const auto numero = servidor_.leer_linea(std::chrono::seconds(60));
    if (!numero)
        throw std::runtime_error("Xvfb did not start: " +
                                 servidor_.esperar({.plazo = std::chrono::seconds(1)}).errores);
    poner_variable("DISPLAY", ':' + *numero);
}

Pantalla::~Pantalla() {
    // Asked politely, it removes its socket.
    kill(static_cast<pid_t>(servidor_.id()), SIGTERM);
    servidor_.esperar({.plazo = std::chrono::seconds(5)});
}

}  // namespace tovel::apoyo
