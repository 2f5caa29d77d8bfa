#pragma once

#include "voz/habla.hpp"

// The middle of three tellings of a phrase's last words, found by the voice where the words'
// times do not show it.
namespace tovel::voz::limpieza {

/// Whether the words said again at once of `corte` are the last words of a phrase said three
/// times, «Let the tea sit for five minutes, / five minutes, / five minutes or more.», whatever
/// the recogniser wrote of them: two tellings, the middle one run into the first or the last, or
/// all three a telling late. The first ends its phrase and is kept, the last is gone on from, and
/// the one taken again is the middle one: voice set apart by quiet on both sides that rises and
/// falls as the end of the voice before it does and as the start of the voice after it, syllable
/// by syllable, and no sentence ends before the telling kept. The cut then takes that voice
/// alone; where no voice lines up so, `corte` is left as it was.
bool la_de_en_medio(CorteDePalabras& corte, const ContextoPalabras& palabras, const Silencios& toma,
                    const Timbre& timbre);

}  // namespace tovel::voz::limpieza
