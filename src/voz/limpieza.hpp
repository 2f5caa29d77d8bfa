#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "proyecto/transcripcion.hpp"
#include "voz/progreso.hpp"
#include "voz/silencios.hpp"
#include "voz/timbre.hpp"

namespace tovel::voz {

/// Repeated words and phrases, false starts and cut words are all `Repeticion`.
enum class TipoPropuesta { Silencio, Muletilla, Repeticion };
JSON_DECLARAR(TipoPropuesta);
std::string_view etiqueta(TipoPropuesta tipo);

/// A stretch that could be cut, in seconds of the media file.
struct Propuesta {
    std::string texto;  ///< The words that it removes.
    std::string motivo;
    double t0 = 0;
    double t1 = 0;
    TipoPropuesta tipo = TipoPropuesta::Silencio;

    bool operator==(const Propuesta&) const = default;
};
JSON_DECLARAR(Propuesta);

/// Where a word counts as a filler.
enum class Lugar {
    Siempre,
    Inicio,     ///< Opening a phrase, with a pause after it.
    Suelta,     ///< With a pause after it.
    Coletilla,  ///< As a tag at the end of a phrase.
};
JSON_DECLARAR(Lugar);

struct Muletilla {
    std::string texto;  ///< Normalised words, one space between.
    Lugar lugar = Lugar::Siempre;

    bool operator==(const Muletilla&) const = default;
};

namespace limpieza {

std::vector<Muletilla> muletillas_por_defecto();

/// From "o sea" or "Bueno@inicio".
Resultado<Muletilla> leer_muletilla(std::string_view texto);

}  // namespace limpieza

/// Times in seconds.
struct OpcionesLimpieza {
    std::vector<Muletilla> muletillas = limpieza::muletillas_por_defecto();
    /// Words in the longest repeated phrase; a start given up, or a sentence said again whole
    /// before the new telling goes on, may have up to twice as many.
    size_t largo_max = 6;
    double hueco_max = 2;  ///< Between a take and its repetition.
    double pausa = 0.25;   ///< The shortest pause; twice as long starts a new phrase.
    double margen = 0.12;  ///< Left before the word that follows a cut.
    bool proponer_silencios = true;
    bool proponer_muletillas = true;
    bool proponer_repeticiones = true;
};

namespace limpieza {

/// What could be cut from a take, in order of time, with no proposal inside another. Of a
/// repetition the last take stays. Any input may be null; with the silences, cuts move into
/// pauses and fillers must sound like fillers; with the timbre, a repetition must sound like one.
/// `progreso` follows each kind's search and each cut it finds checked against the sound.
std::vector<Propuesta> analizar(const Silencios* silencios,
                                const proyecto::Transcripcion* transcripcion,
                                const OpcionesLimpieza& opciones, const Timbre* timbre = nullptr,
                                const Progreso& progreso = {});

}  // namespace limpieza
}  // namespace tovel::voz
