#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "apoyo/apoyo.hpp"
#include "base/resultado.hpp"
#include "base/ruta.hpp"

// Spoken takes whose every phrase has a known start and end, and the trained speech model that
// hears them. Both lie in the folder beside the source tree; the tests that need them are skipped,
// saying why, where it is missing, and in an instrumented build, where transcription is too slow.
namespace tovel::apoyo {

/// One phrase of a take. `tipo` is "keep", or what the clean-up should cut: "filler", "retake"
/// (the earlier of two tellings) or "false-start".
struct Tramo {
    double t0 = 0;
    double t1 = 0;
};

struct Pieza {
    std::string tipo;
    std::string texto;
    double t0 = 0;
    double t1 = 0;
    /// The pauses within it, between its sentences or at a comma, where the clean take holds no
    /// voice: a cut there takes nothing of what was said.
    std::vector<Tramo> calladas;
};

struct Toma {
    Ruta limpia;   ///< NAME.wav, 48 kHz mono
    Ruta ruidosa;  ///< NAME.noisy.wav: pink noise 15 dB below the speech
    std::string idioma;
    double duracion = 0;
    std::vector<Pieza> piezas;
    std::vector<Tramo> pausas_largas;  ///< The pauses of a second or more.
    std::string texto;                 ///< The kept phrases joined.
};

/// The trained model file, or "skipped: <why>" when a test cannot have it.
Resultado<Ruta> modelo_entrenado();
/// Points TOVEL_MODELOS of this test at a folder of its own that links to the trained model, and
/// keeps the test to the processor that ctest gave it, if it gave one.
Resultado<> usar_modelo_entrenado();
/// The take NAME ("en-intro", "es-consejos"), or "skipped: <why>".
Resultado<Toma> leer_toma(std::string_view nombre);
/// A take laid out as those are, anywhere: its phrases in FILE.json, its recording in FILE.wav.
Resultado<Toma> leer_toma_de(const Ruta& descripcion);

/// Lower case, punctuation dropped: the words that the error rate compares.
std::vector<std::string> normalizar(std::string_view texto);
/// Word error rate of what was heard against the reference: edits over reference words.
double tasa_de_error(std::string_view referencia, std::string_view oido);
/// Every phrase of the take, in order.
std::string texto_de_piezas(std::span<const Pieza> piezas);

struct PalabraOida {
    std::string texto;
    double t0 = 0;
    double t1 = 0;
};

template <class Palabras>
std::vector<PalabraOida> oidas(const Palabras& palabras) {
    std::vector<PalabraOida> lista;
    for (const auto& palabra : palabras) lista.push_back({palabra.texto, palabra.t0, palabra.t1});
    return lista;
}

/// Whether the words heard hold the planted filler, within a second of where it was said.
bool oida(const Pieza& relleno, std::span<const PalabraOida> palabras);
/// Whether one of the stretches lies as near: where the list read a filler in the words.
bool leida(const Pieza& relleno, std::span<const Tramo> leidas);

/// How much of `pieza` the stretches `tramos` (from, to, in seconds) cover, counting what two of
/// them share once.
double cubierto(const Pieza& pieza, std::vector<std::pair<double, double>> tramos);

/// The phrase each word heard belongs to, matched by the same alignment as the error rate, and a
/// word misheard by the letters it shares with the words said between those heard right; a word
/// heard that was never said goes with the nearer of the phrases of the words around it. None for
/// a word with no letters, or when no phrase has any.
std::vector<std::optional<size_t>> piezas_de_palabras(std::span<const Pieza> piezas,
                                                      std::span<const PalabraOida> palabras);

/// How the words' times fit the phrases they belong to.
struct Desvio {
    size_t fuera = 0;                ///< words reaching more than the margin outside their phrase
    size_t palabras = 0;             ///< words compared
    double peor = 0;                 ///< the largest excess, in seconds
    size_t enteras = 0;              ///< of them, words wholly outside: a whole word late or early
    std::string primera;             ///< the first word outside, with its times, for messages
    std::vector<std::string> todas;  ///< every word outside, told as the first is
};
Desvio desvio_de_palabras(std::span<const Pieza> piezas, std::span<const PalabraOida> palabras,
                          double margen = 0.15);

/// A proposed cut as the clean-up lists it: `tipo` "silencio", "muletilla" or "repeticion".
struct Corte {
    std::string tipo;
    double t0 = 0;
    double t1 = 0;
};

/// How the clean-up's cuts fit what the take holds: each long pause cut but for 0.4 s, each
/// filler of the clean-up's list and each retake and false start cut for 80 % of it, and how much
/// of the kept phrases is cut.
struct Puntuacion {
    struct Cuenta {
        size_t hallados = 0;
        size_t plantados = 0;
    };
    size_t hallados = 0;
    size_t plantados = 0;
    /// Fillers of the list planted but not written by the recogniser: no rule on words finds them,
    /// so they are counted apart, not among those planted.
    size_t sin_escribir = 0;
    /// Fillers of the list written where the list does not take them for one, as a «¿No?» that
    /// opens a question of its own: apart too.
    size_t fuera_de_lugar = 0;
    /// Each planted cut not found: its kind, its words and where it was said.
    std::vector<std::string> perdidos;
    double habla_cortada = 0;  ///< seconds of kept phrases under some cut
    /// The same under the cuts of each kind ("silencio", "muletilla", "repeticion"), and of that
    /// what lies past what a cut of that kind may take of a phrase: 0.1 s for a silence or a
    /// filler, 0.25 s for a repetition.
    std::map<std::string, double, std::less<>> cortada_por_tipo;
    std::map<std::string, double, std::less<>> de_mas_por_tipo;
    /// The same by kind: "pause", and the pieces' own kinds.
    std::map<std::string, Cuenta, std::less<>> por_tipo;

    /// Adds up the two.
    Puntuacion& operator+=(const Puntuacion& otra);
};
/// With the words the recogniser wrote, a filler is judged only where they hold it; with the
/// stretches of those words that the list reads as fillers, only where it is one of them.
Puntuacion puntuar(const Toma& toma, std::span<const Corte> cortes,
                   std::span<const std::string> muletillas,
                   std::optional<std::span<const PalabraOida>> escritas = std::nullopt,
                   std::optional<std::span<const Tramo>> leidas = std::nullopt);

/// A proposal of some kind that lies over a kept phrase which the cuts of that kind take more of
/// than such a cut may, with the kept speech it cuts and the kept words heard under it.
struct CorteDeMas {
    Corte corte;
    double cortada = 0;                 ///< seconds of kept phrases under it
    std::vector<std::string> palabras;  ///< the words heard under it that belong to a kept phrase
};
std::vector<CorteDeMas> cortes_de_mas(const Toma& toma, std::span<const Corte> cortes,
                                      std::span<const PalabraOida> palabras);

/// Takes joined one after another, with their phrases and pauses moved along.
Toma unir_tomas(std::span<const Toma> tomas, std::span<const double> duraciones);

}  // namespace tovel::apoyo

/// Skips the test, saying why, unless the result holds a value.
#define TOVEL_O_SALTAR(resultado) \
    if (!(resultado)) GTEST_SKIP() << ::tovel::apoyo::texto_de_error((resultado).error())
