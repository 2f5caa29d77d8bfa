/*
 * Swaps the process's environment and current folder for a temporary set while an `Entorno` lives,
 * and gives tests small helpers for files and waiting. The folder functions read the root that
 * `Entorno` fills, so they work only during its life. File errors pass through `bien`, which turns
 * them into exceptions.
 */
#include "apoyo/apoyo.hpp"

#include <cstdlib>
#include <thread>

#include <unistd.h>

#include "base/tiempo.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::apoyo {
namespace {

// One root for the process, so two `Entorno` objects must not overlap. While it is empty,
// `value()` throws.
std::optional<plataforma::CarpetaTemporal> raiz;

}  // namespace

Entorno::Entorno() {
    // Copied first, since the loop below removes variables and could not walk `environ` itself
    // meanwhile.
    for (char** variable = environ; *variable; ++variable) anterior_.emplace_back(*variable);
    raiz.emplace(bien(plataforma::CarpetaTemporal::crear("tovel-")));

    for (const std::string& variable : anterior_) {
        // Matched against the whole `NAME=value` text: `DISPLAY=` takes that variable alone, while
        // `LANG` takes `LANGUAGE` as well.
        for (const char* prefijo : {"TOVEL_", "LUSMARIT_", "XDG_", "LC_", "LANG",
                                    "DISPLAY=", "WAYLAND_", "PULSE_", "CODEX_"}) {
            if (variable.starts_with(prefijo))
                quitar_variable(variable.substr(0, variable.find('=')).c_str());
        }
    }
    for (const auto& [variable, nombre] : {std::pair("HOME", "casa"),
                                           {"TMPDIR", "tmp"},
                                           {"XDG_RUNTIME_DIR", "run"},
                                           {"PWD", "obra"}}) {
        bien(plataforma::crear_carpetas(raiz->ruta() / nombre));
        // A runtime folder must be closed to other users, whatever the umask gave.
        std::filesystem::permissions(raiz->ruta() / nombre, std::filesystem::perms::owner_all);
        poner_variable(variable, raiz->ruta() / nombre);
    }
    poner_variable("TOVEL_DIR", carpeta_datos());
    poner_variable("TOVEL_IDIOMA", "es");
    poner_variable("LANG", "C.UTF-8");
    // Set rather than removed, because a D-Bus library without an address may look for a bus by
    // itself.
    poner_variable("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    std::filesystem::current_path(carpeta());
}

Entorno::~Entorno() {
    // Leaves the folder before the root is let go.
    std::filesystem::current_path("/");
    raiz.reset();
    clearenv();
    for (const std::string& variable : anterior_) {
        // Cut at the first `=`, so `A=b=c` gives back `A` with the value `b=c`.
        const size_t igual = variable.find('=');
        poner_variable(variable.substr(0, igual).c_str(), variable.substr(igual + 1));
    }
}

Ruta carpeta() {
    return raiz.value().ruta() / "obra";
}

Ruta carpeta_datos() {
    return raiz.value().ruta() / "datos";
}

void poner_variable(const char* nombre, const std::string& valor) {
    setenv(nombre, valor.c_str(), 1);
}

void quitar_variable(const char* nombre) {
    unsetenv(nombre);
}

Ruta escribir(const Ruta& ruta, std::string_view contenido) {
    bien(plataforma::crear_carpetas(ruta.parent_path()));
    bien(plataforma::escribir_atomico(ruta, contenido));
    return plataforma::absoluta(ruta);
}

std::string leer(const Ruta& ruta) {
    return bien(plataforma::leer_bytes(ruta));
}

std::vector<std::string> nombres_en(const Ruta& carpeta) {
    std::vector<std::string> nombres;
    for (const Ruta& entrada : bien(plataforma::listar(carpeta)))
        nombres.push_back(entrada.filename());
    return nombres;
}

bool esperar(const std::function<bool()>& condicion, std::chrono::milliseconds plazo) {
    const auto limite = base::Reloj::now() + plazo;
    // The condition is tried before the clock, so it runs at least once, and a success during the
    // last sleep still counts.
    while (!condicion()) {
        if (base::Reloj::now() > limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace tovel::apoyo
