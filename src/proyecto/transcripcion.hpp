#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/json/declarar.hpp"
#include "base/resultado.hpp"
#include "base/ruta.hpp"

// The timed text of the speech in one media file. Times are seconds of that file.
namespace tovel::proyecto {

/// Tells whether a media file is still the one that was transcribed.
struct Huella {
    uint64_t bytes = 0;
    uint64_t modificado = 0;  ///< Seconds since 1970.

    static std::optional<Huella> de_archivo(const Ruta& ruta);
    bool operator==(const Huella&) const = default;
};

/// A phrase. Its range of words comes from a file: check it before indexing with it.
struct Segmento {
    double t0 = 0;
    double t1 = 0;
    std::string texto;
    uint64_t primera = 0;
    uint64_t cuantas = 0;

    bool operator==(const Segmento&) const = default;
};

struct Palabra {
    double t0 = 0;
    double t1 = 0;
    std::string texto;
    float confianza = 0;

    bool operator==(const Palabra&) const = default;
};

struct Transcripcion {
    std::string formato = "tovel-transcripcion";
    uint32_t version = 1;
    std::string idioma;
    std::string modelo;
    double duracion = 0;
    std::optional<Huella> huella;
    std::vector<Segmento> segmentos;
    std::vector<Palabra> palabras;

    static Resultado<Transcripcion> leer(const Ruta& ruta);
    /// Replaces the file atomically; on failure it is untouched. A new file takes `permisos`.
    Resultado<> guardar(const Ruta& ruta, std::optional<unsigned> permisos = {}) const;
    bool operator==(const Transcripcion&) const = default;
};

JSON_DECLARAR(Huella);
JSON_DECLARAR(Segmento);
JSON_DECLARAR(Palabra);
JSON_DECLARAR(Transcripcion);

namespace transcripcion {

/// "clase.mp4" has "clase.mp4.transcripcion.json" beside it.
Ruta ruta_junto_a(const Ruta& medio);
std::string a_srt(std::span<const Segmento> segmentos);
/// Every word, trimmed, with one space between.
std::string unir_palabras(const Transcripcion& transcripcion);

}  // namespace transcripcion
}  // namespace tovel::proyecto
