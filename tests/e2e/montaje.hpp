#pragma once

#include "base/texto.hpp"
#include "e2e/terminal.hpp"
#include "proyecto/modelo.hpp"

// A small project for commands that never open its media.
namespace tovel::e2e {

/// The words of a command line that has no blanks inside an argument.
inline Palabras linea(std::string_view escrita) {
    const auto palabras = base::palabras(escrita);
    return {palabras.begin(), palabras.end()};
}

inline proyecto::Proyecto cargar(const Ruta& ruta = "p.tovel") {
    return apoyo::bien(proyecto::Proyecto::cargar(ruta));
}

/// Writes "p.tovel": a minute of video m1 as c1 on v1, and of voice m2 as c2 on a1. m3 is a short
/// animation and m4 a still picture.
inline proyecto::Proyecto crear_montaje() {
    using proyecto::TipoMedio;
    auto p = proyecto::Proyecto::nuevo("Demo");
    p.anadir_medio({.ruta = "toma.mp4", .duracion = 90, .tiene_audio = true});
    p.anadir_medio(
        {.ruta = "voz.wav", .tipo = TipoMedio::Audio, .duracion = 90, .tiene_audio = true});
    p.anadir_medio({.ruta = "gato.gif", .duracion = 1.2, .tiene_audio = false});
    p.anadir_medio({.ruta = "foto.png", .tipo = TipoMedio::Imagen});
    apoyo::bien(p.anadir_clip("v1", proyecto::Clip::de_medio("m1", 0, 60)));
    apoyo::bien(p.anadir_clip("a1", proyecto::Clip::de_medio("m2", 0, 60)));
    apoyo::bien(p.guardar("p.tovel"));
    return p;
}

}  // namespace tovel::e2e
