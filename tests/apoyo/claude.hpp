#pragma once

#include "apoyo/apoyo.hpp"
#include "base/texto.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::apoyo {

/// A stand-in for Claude Code's command, first on the PATH. Like the real one it keeps one server
/// entry, refuses to add over it, and fails when asked about one that is not there.
class Claude {
public:
    Claude() {
        escribir(programa(), R"sh(#!/bin/sh
cd "$(dirname "$0")"
echo "$2" >> llamadas
case $2 in
    get) [ -e entrada ] && printf 'tovel:\n  Type: stdio\n  Command: %s\n' "$(cat entrada)" ;;
    add) [ -e entrada ] && echo ' already exists ' >&2 && exit 1
         [ $# = 7 ] && printf %s "$7" > entrada && echo Added ;;
    remove) rm entrada && echo Removed ;;
esac
)sh");
        std::filesystem::permissions(programa(), std::filesystem::perms::owner_all);
        poner_variable("PATH",
                       fmt::format("{}:{}", carpeta_, *plataforma::variable_de_entorno("PATH")));
    }

    Ruta programa() const { return carpeta_ / "claude"; }
    void registrar(std::string_view comando) const { escribir(carpeta_ / "entrada", comando); }
    /// The entry's command; empty without one.
    std::string registrado() const { return contenido("entrada"); }
    /// Its subcommands since the last call: "get add".
    std::string tomar_llamadas() const {
        const std::string llamadas = contenido("llamadas");
        escribir(carpeta_ / "llamadas", "");
        return base::unir(base::lineas(llamadas), " ");
    }

private:
    std::string contenido(const char* nombre) const {
        return std::filesystem::exists(carpeta_ / nombre) ? leer(carpeta_ / nombre) : "";
    }

    Ruta carpeta_ = carpeta() / "agente";
};

}  // namespace tovel::apoyo
