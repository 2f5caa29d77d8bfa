#pragma once

#include "apoyo/apoyo.hpp"
#include "base/texto.hpp"
#include "proyecto/transcripcion.hpp"

namespace tovel::app {

/// Leaves a transcript beside the file, with a word every `paso` seconds.
inline void transcribir(const Ruta& archivo, std::string_view texto, double paso = .3) {
    proyecto::Transcripcion transcripcion{.idioma = "es", .modelo = "base"};
    for (const std::string_view palabra : base::palabras(texto)) {
        const double t = transcripcion.duracion;
        transcripcion.palabras.push_back({t, t + paso * .9, std::string(palabra), 1});
        transcripcion.duracion += paso;
    }
    apoyo::bien(transcripcion.guardar(proyecto::transcripcion::ruta_junto_a(archivo)));
}

}  // namespace tovel::app
