#include "conductor/pantalla.hpp"

#include <csignal>

#include "apoyo/apoyo.hpp"

namespace tovel::apoyo {

namespace {

plataforma::Comando servidor(int ancho, int alto, OpcionesPantalla opciones) {
    // setpriv ends it with us, even when a test crashes.
    std::vector<std::string> argumentos{
        "--pdeathsig", "TERM",    "Xvfb",     "-displayfd",
        "1",           "-screen", "0",        fmt::format("{}x{}x24", ancho, alto),
        "-nolisten",   "tcp",     "-noreset", "-extension",
        "GLX"};
    if (!opciones.memoria_compartida)
        argumentos.insert(argumentos.end(), {"-extension", "MIT-SHM"});
    return {"setpriv", std::move(argumentos)};
}

}  // namespace

Pantalla::Pantalla(int ancho, int alto, OpcionesPantalla opciones)
    : servidor_(bien(plataforma::Proceso::lanzar(servidor(ancho, alto, opciones)))) {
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
