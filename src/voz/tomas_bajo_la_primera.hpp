#pragma once

#include "voz/habla.hpp"

// A sentence said twice whole whose words the recogniser put off the voice of its tellings.
namespace tovel::voz::limpieza {

/// Whether the voice under the words of a sentence said twice whole holds its two tellings, where
/// the words' times do not show them. Over a noise, the recogniser may spread the first telling's
/// words over the voice of both, «Keep the door closed at night. / Keep the door closed at
/// night.» heard with «Keep… door» on the first and «closed… night.» on the second, and put the
/// second's on the sentence after them: where the first's words lie on two stretches of voice
/// parted by a pause, those are the tellings, if they sound more alike than the voice the
/// second's words were put on. Or it may pack the second's words into the end of their voice:
/// where each telling's words lie on a stretch of voice of their own, the next after the other
/// with no word kept on either, those are the tellings. Either way only where the two are as long
/// as each other within the pace two tellings keep, said by one speaker and sounding as alike as
/// the same words do; the cut then takes the first. Only of a sentence of three words or more,
/// ended by a mark, neither asked nor answered nor started again as a longer one.
bool tomas_bajo_la_primera(CorteDePalabras& corte, const ContextoPalabras& palabras,
                           const Silencios& toma, const Timbre& timbre,
                           const OpcionesLimpieza& opciones);

}  // namespace tovel::voz::limpieza
