#pragma once

#include <cstddef>

#include "voz/palabras_sin_muletillas.hpp"

// The last words of a sentence that the speaker then says twice more. Positions are those of the
// words that say something.
namespace tovel::voz::limpieza {

/// Whether the words from `c` on, at most `largo_max`, end a sentence begun before them, and are
/// said again straight after, as they are or with a word added or left out within, in a telling
/// that is said again whole in turn, or with a word put in before its last or before it: «…go in
/// the top drawer. The top drawer. The top drawer on the left.», «…moist but not wet. Not too wet.
/// Not too wet or the roots rot.», «…cold in the afternoon. In the afternoon, in the late
/// afternoon.», «…basil next to them. Next to them. Right next to them.». The first telling ends
/// what its sentence set out to say, and nothing from it is cut: of the two that follow, the
/// speaker took the earlier again.
bool acaba_su_frase(const PalabrasSinMuletillas& palabras, size_t c, size_t largo_max);

/// Whether the take from `c` up to `s`, which runs on from words of its sentence before it with
/// no mark nor pause, closes that sentence with a full stop: «…hago unos diez viajes cada día.
/// Diez viajes, diez viajes en verano…». A start given up begins where the speaker starts, and
/// breaks off before its sentence ends; these words end the one they are in.
bool cierra_la_suya(const PalabrasSinMuletillas& palabras, size_t c, size_t s);

/// Of last words said three times straight on from `c`, the first telling ending a phrase begun
/// before it and the last gone on from, «Let the tea sit for five minutes, five minutes, five
/// minutes or more.», or mended with a word put in before its last or before it, «…cold in the
/// afternoon, in the afternoon, in the late afternoon.», where the middle telling starts: the first
/// is its phrase's own end and is kept, and the one taken again is the middle one, given up for the
/// last. Zero where the words from `c`, at most `largo_max` of them, are not so.
size_t media_de_tres(const PalabrasSinMuletillas& palabras, size_t c, size_t largo_max);

/// Whether the words of three tellings of `n` words each, the middle one from `media`, were put a
/// telling late: the first over the middle one's voice, the middle one over the last's, and the
/// last packed in where the words after it start, in less than three quarters of the time the
/// first one's words take, where a telling said again on its own voice takes about as long as
/// the first. Only then may the first telling's words stand for the one taken again.
bool tres_veces_tarde(const PalabrasSinMuletillas& palabras, size_t media, size_t n);

}  // namespace tovel::voz::limpieza
