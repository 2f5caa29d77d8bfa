#pragma once

#include <algorithm>

#include "audio/interno/compartido.hpp"

namespace tovel::audio {

/// Turns what the device announces, or else the time that passes, into the playhead.
struct Reloj {
    /// How long the playhead waits for a silent device before it moves by itself.
    static constexpr double paciencia = 0.4;

    double ancla = 0;  ///< When the playhead was at `base`.
    double base = 0;
    double ultima = 0;
    double velocidad = 1;
    uint64_t numero = 0;
    bool reproduciendo = false;
    bool por_reloj = true;  ///< There is no device to follow.

    void anclar(double posicion, double ahora) {
        ancla = ahora;
        base = ultima = posicion;
    }

    double posicion(const AnuncioSalida& anuncio, double ahora) {
        if (!reproduciendo) return base;
        double origen = base, transcurrido = ahora - ancla;
        if (!por_reloj && anuncio.numero == numero) {
            origen = anuncio.posicion;
            transcurrido = std::max(anuncio.sonado - std::max(anuncio.fin - ahora, 0.0), 0.0) +
                           std::max(ahora - anuncio.fin - paciencia, 0.0);
        } else if (!por_reloj) {
            transcurrido = std::max(transcurrido - paciencia, 0.0);
        }
        const double posicion = std::max(origen + transcurrido * velocidad, 0.0);
        ultima = velocidad < 0 ? std::min(ultima, posicion) : std::max(ultima, posicion);
        return ultima;
    }
};

}  // namespace tovel::audio
