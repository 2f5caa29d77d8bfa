#pragma once

#include "voz/habla.hpp"

// Starts given up whose words said again do not tell the speaker by their own times.
namespace tovel::voz::limpieza {

/// Whether the take's sound bears out a start given up that the telling kept says again only the
/// first word of, where the sound of that word alone did not: «If the oven is, / If you have a
/// stone…» says again only «If», 0.26 s against 0.18 s, too little voice to tell one speaker by.
/// The speaker is then told by as much voice as the start holds, the whole start against as long
/// a stretch from where the telling kept starts; where either holds too little voice with a
/// pitch, nothing is proposed. Nor can so short a word tell by its sound that it is the same word
/// said again, 0.91 of the difference from other speech there: the words tell that, and all else
/// is heard as for any repetition told by its words, which may move the cut. A lone word that only
/// links, «Y, / y luego planto…», holds too little voice with a pitch even for that: its pitch
/// alone tells the speaker, and the cut takes its voice, set apart by quiet on either side. A start
/// said again but for the words it breaks off on, «The teacher should, / the teacher must…», is
/// told by the voice of the words said again alone, where each telling starts: the recogniser may
/// lay those words over the ones that follow them, which differ. Over a noise near the voice, which
/// puts the words late, each telling starts where the level over that noise shows, and the cut
/// goes from the start's voice to the telling kept's.
/// So, over such a noise, is the lone linking word's voice found.
bool arranque_por_su_voz(CorteDePalabras& corte, const ContextoPalabras& palabras,
                         const Silencios& toma, const Timbre& timbre,
                         const OpcionesLimpieza& opciones, double cierre);

}  // namespace tovel::voz::limpieza
