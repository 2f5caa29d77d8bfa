#pragma once

#include <cstddef>
#include <optional>

#include "voz/palabras_sin_muletillas.hpp"

// What the recogniser's words alone show of words said twice: whether the second telling sets them
// apart, ends a phrase the first left open, runs on over a sentence's end or joins a third telling.
// Positions are those of the words that say something.
namespace tovel::voz::limpieza {

/// Whether the second telling, from `s` on, sets apart with a comma or a pause, before it goes
/// on, the `iguales` words it says again of the `n` from `c` on: a whole sentence, «Ten years.
/// Ten years, at least.», its last words, «¿Hay que darle la vuelta? Darle la vuelta, sí…», or
/// its start, «¿Cuántas colmenas tiene? ¿Cuántas colmenas? Unas sesenta…», as whoever answers
/// a question by saying it again sets what it says apart from the answer, however the
/// recogniser wrote either. A speaker who takes some words again runs on from them into what
/// the new take adds, «Wait two minutes. Wait two minutes before you pump it.», «La luz tiene,
/// la luz… debe venir de delante», ends with them a phrase that the first left open, «…en la
/// sierra, en la sierra.», or asks a whole question again whole, «How long does it take? How
/// long does it take?», and is answered. Where it does, the end of the last word that it sets
/// apart.
std::optional<double> dichas_aparte(const PalabrasSinMuletillas& palabras, size_t c, size_t s,
                                    size_t n, size_t iguales);

/// Whether the `n` words from `c` on are the last of a phrase, left open, that those from `s`
/// on say again and end it with: «…poca nieve en la sierra, en la sierra.». Not the words that
/// end one sentence and open the next, «…entre el Sol y la Luna. La Luna no desaparece…». Nor
/// words said a third time after the second, «…más que el calendario, que el calendario, que
/// el calendario, y tenía razón.»: the phrase goes on from the last telling.
bool ultimas_palabras(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t n);

/// Whether the `n` words from `c` on run from within a sentence on into the next: who says
/// again words that run past a sentence's end starts again where a sentence starts, so these
/// are two sayings that meet, «…from the coast. From the coast?», and no retake.
bool de_dos_frases(const PalabrasSinMuletillas& palabras, size_t c, size_t n);

/// Whether the `n` words from `s` on, said just before as well, are joined by a word that
/// joins to a third telling of them: said three times on purpose, «Done, done and done.».
bool tres_veces(const PalabrasSinMuletillas& palabras, size_t s, size_t n);

}  // namespace tovel::voz::limpieza
