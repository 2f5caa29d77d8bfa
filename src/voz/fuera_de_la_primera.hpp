#pragma once

#include "voz/habla.hpp"

// A cut by the words of a phrase's last words said three times kept off the telling kept.
namespace tovel::voz::limpieza {

/// Of the cut `corte` that the words of two tellings said again at once put, as `propuesto`
/// proposed them, where the first is written longer than the second by a word's worth and the
/// recogniser did not pack the second: the first's words lie over two tellings, and the first of
/// those, kept, runs on from the phrase before it. A cut that starts within that stretch of voice
/// takes kept speech: it then starts after the longest quiet it holds, the one before the telling
/// taken again, where that telling ends in quiet within the cut, and is left as it was where it
/// does not. Whether any of it is left: none where it holds no quiet, or too short a telling.
bool fuera_de_la_primera(CorteDePalabras& corte, const CorteDePalabras& propuesto,
                         const ContextoPalabras& palabras, const Silencios& toma,
                         const Timbre& timbre);

}  // namespace tovel::voz::limpieza
