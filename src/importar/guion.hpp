#pragma once

#include <optional>
#include <string>
#include <vector>

#include "importar/montaje.hpp"

// What the engine's files say. Private to this library.
namespace tovel::importar {

struct EscenaMontaje {
    std::string id;
    double t0 = 0;
    double t1 = 0;
    std::optional<Ruta> render;  ///< Its own render, when that file exists.
};

struct TramoMusica {
    Ruta ruta;
    std::string nombre;
    double t0 = 0;
    double t1 = 0;
    double desde = 0;
    double fade_in = 0;
    double fade_out = 0;
    float db = 0;
};

struct Guion {
    std::vector<EscenaMontaje> escenas;  ///< At least one. Both lists are ordered by start.
    std::vector<TramoMusica> musica;
    std::optional<Ruta> voz;  ///< The voice's own file, when there is one.
};

Resultado<Guion> leer_guion(const Montaje& montaje);

}  // namespace tovel::importar
