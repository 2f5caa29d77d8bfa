#pragma once

#include "voz/habla.hpp"
#include "voz/timbre.hpp"

// A short answer said again to build on it.
namespace tovel::voz::limpieza {

/// Whether the first of two tellings is an answer to the question another speaker asked just
/// before it, given as a sentence of its own and then said again whole to open a longer one that
/// runs on from it, to weigh it: «¿Cuántos años lleva aquí? / Doce años. Doce años por lo
/// menos.», «How old are they? / Ten years. Ten years at least.». The answer was given; the
/// speaker dwells on it, and nothing was taken again. A speaker who takes a sentence again says
/// it after one of their own, «We sell the fish. We sell the fish at the market.», and one who
/// sets the words said again apart before going on, «About an hour. About an hour, sometimes
/// more.», may have left the first unsaid: both are other cases. Given as an answer, its voice
/// falls to its end as far as the speaker's does where the sentences they tell in the take end;
/// a start given up and heard closed by a full stop, «What do you bake? / We bake rye. We bake rye
/// bread…», leaves it higher, as a comma does. Where the question's voice cannot be told from
/// the answer's, or either end holds too little pitch, nothing tells.
bool respuesta_dicha_otra_vez(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                              const Timbre& timbre);

}  // namespace tovel::voz::limpieza
