#pragma once

// The cues that the captions would make of a transcript, and the fillers that the clean-up's list
// reads in it, for the benchmarks of speech.

#include <cstddef>
#include <string>
#include <vector>

#include "apoyo/tomas.hpp"
#include "base/texto.hpp"
#include "proyecto/transcripcion.hpp"
#include "voz/habla.hpp"
#include "voz/subtitulos.hpp"

namespace tovel::medir {

struct Cues {
    size_t cues = 0;
    size_t cortos = 0;  ///< Those shown for less than 0.2 s, too short to read.
};

/// The cues of `transcripcion`'s words, grouped as the captions group them.
inline Cues contar_cues(const proyecto::Transcripcion& transcripcion) {
    std::vector<voz::PalabraEnLinea> en_linea;
    for (const auto& palabra : transcripcion.palabras) {
        const std::string texto(base::recortar(palabra.texto));
        if (!texto.empty()) en_linea.push_back({texto, "c", palabra.t0, palabra.t1});
    }
    Cues cuenta;
    const voz::LimitesFrase limites;
    for (const auto& cue : voz::agrupar_tramos(en_linea, limites.max_palabras, limites.max_segundos,
                                               limites.max_hueco)) {
        ++cuenta.cues;
        if (cue.hasta - cue.desde < 0.2 - 1e-9) ++cuenta.cortos;
    }
    return cuenta;
}

/// Where the default list reads a filler in the words, as the clean-up does before it listens: a
/// filler written elsewhere, as a «¿No?» that opens a question of its own, is no filler to find.
inline std::vector<apoyo::Tramo> muletillas_escritas(const proyecto::Transcripcion& transcripcion) {
    const voz::OpcionesLimpieza opciones;
    std::vector<apoyo::Tramo> leidas;
    for (const auto& leida :
         voz::limpieza::muletillas(voz::limpieza::ContextoPalabras(transcripcion, opciones)))
        leidas.push_back({leida.propuesta.t0, leida.fin_palabras});
    return leidas;
}

}  // namespace tovel::medir
