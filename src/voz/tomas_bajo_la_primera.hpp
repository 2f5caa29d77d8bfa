#pragma once

#include "voz/habla.hpp"

// A sentence said twice whole whose words the recogniser put a telling late.
namespace tovel::voz::limpieza {

/// Whether the voice under the first telling's words holds both tellings of a sentence said twice
/// whole: over a noise, the recogniser may spread the first telling's words over the voice of both,
/// «Keep the door closed at night. / Keep the door closed at night.» heard with «Keep… door» on
/// the first and «closed… night.» on the second, and put the second's on the sentence after them.
/// Where those words lie on two stretches of voice parted by a pause between phrases, as long as
/// each other within the pace two tellings keep, said by one speaker and sounding as alike as the
/// same words do, and more alike than the voice the second's words were put on, those two are
/// the tellings, and the cut takes the first. Only of a sentence ended by a full stop, neither
/// asked nor answered nor started again as a longer one.
bool tomas_bajo_la_primera(CorteDePalabras& corte, const ContextoPalabras& palabras,
                           const Silencios& toma, const Timbre& timbre,
                           const OpcionesLimpieza& opciones);

}  // namespace tovel::voz::limpieza
