#pragma once

#include <cstddef>

#include "voz/palabras_sin_muletillas.hpp"

// Clauses said alike on purpose: items of a list, or sayings of one frame.
namespace tovel::voz::limpieza {

/// Whether the `n` words from `c` on and the `m` from `s` on are two clauses of a list, not a
/// telling mended: they change only the word near their start that names what each is about,
/// after one or two words the same, say again the three or more words after it, and the second
/// goes on past them within its sentence. «El lunes abre la tienda, el martes abre la tienda de
/// al lado.» names two days, «La señora Ana vende fruta fresca, la señora Rosa vende fruta fresca
/// del campo.» two people; a speaker who mends a word gets it wrong near where the telling ends,
/// «for two minutes, for three minutes», or ends the second where the first ended. After a step
/// phrase that opens both, «uno por uno», the word that each names comes after the saying, and
/// the second may end where the first did.
bool clausulas_paralelas(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s,
                         size_t m);

/// Whether the clause from `c` up to `s`, which the one from `s` opens with the same `iguales`
/// words, is a saying of the same frame said whole, not a start given up: the frame opens on a
/// word said twice about another, the first ends on a word that a clause may end on, set apart
/// by a mark, and the second, after the words they share, says about as many words of its own
/// to the end of its sentence. «Poco a poco llega la gente, poco a poco se llena la plaza.»,
/// «step by step it gets easier / step by step it gets faster». Where they share the frame alone,
/// the second may say more of its own, to its mark, «Paso a paso subimos, paso a paso se ve el
/// valle.»: a saying goes on by its steps, though a breath or a noise lies between. Such a frame
/// said again alone, «poco a poco, poco a poco», is a retake still; a speaker who mends a word
/// names another thing, after a word that leads to one, «in the morning. / in the evening.», and
/// one who gives a start up goes on past where it broke off.
bool de_un_marco(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t iguales);

}  // namespace tovel::voz::limpieza
