#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "proyecto/modelo.hpp"
#include "proyecto/transcripcion.hpp"

// What is said on the timeline, from the transcripts that exist. Nothing here transcribes.
namespace tovel::voz {

struct LimitesFrase {
    size_t max_palabras = 6;
    double max_segundos = 2.5;
    double max_hueco = 0.6;
};

struct PalabraEnLinea {
    std::string texto;
    std::string clip;
    double desde = 0;
    double hasta = 0;

    bool operator==(const PalabraEnLinea&) const = default;
};

struct LineaSubtitulo {
    std::string texto;
    double desde = 0;
    double hasta = 0;

    bool operator==(const LineaSubtitulo&) const = default;
};

/// Words as caption lines; a sentence's end or another clip also starts a line. Each line is shown
/// for long enough to be read: held where the lines beside it leave room, or else shown with one of
/// them.
std::vector<LineaSubtitulo> agrupar_tramos(std::span<const PalabraEnLinea> palabras,
                                           size_t max_palabras, double max_segundos,
                                           double max_hueco);

struct Subtitulos {
    std::vector<LineaSubtitulo> frases;
    size_t palabras = 0;

    std::string a_srt() const;
};

/// The transcript in a file; null when it cannot be read. A caller may put a cache here.
using LeerTranscripcion =
    std::function<std::shared_ptr<const proyecto::Transcripcion>(const Ruta&)>;
std::shared_ptr<const proyecto::Transcripcion> leer_transcripcion(const Ruta& ruta);

/// The phrases in timeline order. A word heard through two clips at once counts once.
Subtitulos subtitulos_de(const proyecto::Proyecto& proyecto, const Ruta& carpeta,
                         const LimitesFrase& limites = {},
                         const LeerTranscripcion& leer = leer_transcripcion);

}  // namespace tovel::voz
