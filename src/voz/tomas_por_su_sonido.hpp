#pragma once

#include <optional>
#include <utility>

#include "voz/habla.hpp"

// The two tellings of last words said again at once, found by the sound of the voice where the
// words' times do not show them.
namespace tovel::voz::limpieza {

/// Whether the voice that starts at `t` starts after quiet of `hueco` at least: the start of a
/// word, not a break within one.
bool tras_un_hueco(const Silencios& toma, double t, double hueco);

/// The first and the second telling of the last words of `corte`, found by their sound alone up
/// to where the voice stops at the phrase's end; none where they cannot be heard apart.
std::optional<std::pair<proyecto::Tramo, proyecto::Tramo>> tomas_por_su_sonido(
    const CorteDePalabras& corte, const Timbre& timbre, const Silencios& toma);

/// Whether the tellings of the last words said again at once are found by their sound; the cut
/// then takes the first. With `sobre_sus_palabras`, only where they lie near the words' tellings
/// and sound more alike than those; with `puestas_tarde` as well, only where both lie before
/// their words.
bool partidas_por_su_sonido(CorteDePalabras& corte, const Timbre& timbre, const Silencios& toma,
                            bool sobre_sus_palabras = false, bool puestas_tarde = false);

/// Whether the tellings of last words said again at once, parted by their words' times, part
/// instead where the level of the two lines up far better, syllable by syllable, up to where the
/// voice stops at the phrase's end; the cut then takes the first. «…are sold to small shops, to
/// small shops.», its cut ended on the stop within the first «shops», before its «s»: measured
/// from there, the telling kept seemed longer by the «s», and the start went back onto «sold».
bool partidas_al_compas(CorteDePalabras& corte, const Timbre& timbre, const Silencios& toma);

/// The same of words said again at once that the telling kept goes on from, over the first's
/// length, where a cut by their words finds no quiet to lie in; the cut then takes the first.
bool seguidas_al_compas(CorteDePalabras& corte, const Timbre& timbre, const Silencios& toma);

/// Whether the voice runs on from the first telling of last words said again at once into the
/// second with no break as long as one between words, where the words' times part them.
bool sin_hueco_entre_palabras(const CorteDePalabras& corte, const Silencios& toma);

}  // namespace tovel::voz::limpieza
