/*
 * Plants a shell script at the front of the PATH and reads back the arguments of its runs through
 * a note file, deleted once read so that the next wait is for a new run.
 */
#pragma once

#include "apoyo/apoyo.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::apoyo {

/// Puts a program on the PATH that only notes its arguments.
class ProgramaFalso {
public:
    explicit ProgramaFalso(std::string_view nombre)
        : nota_(carpeta() / fmt::format("{}.txt", nombre)) {
        const Ruta bin = carpeta() / "bin";
        bien(plataforma::crear_carpetas(bin));
        // The note is written under a name with the shell's pid and then renamed, so whoever sees
        // it finds it whole.
        const auto guion =
            fmt::format("#!/bin/sh\necho \"$*\" >'{0}.$$' && mv '{0}.$$' '{0}'\n", nota_);
        bien(plataforma::escribir_atomico(bin / nombre, guion, 0700));
        poner_variable("PATH", bin.string() + ":" + *plataforma::variable_de_entorno("PATH"));
    }

    /// Waits for its next run.
    std::string argumentos() const {
        esperar([&] { return plataforma::existe(nota_); });
        const std::string linea = leer(nota_);
        bien(plataforma::borrar(nota_));
        return linea.substr(0, linea.size() - 1);
    }

private:
    Ruta nota_;
};

}  // namespace tovel::apoyo
