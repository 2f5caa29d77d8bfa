#pragma once

#include "voz/habla.hpp"

// Words said again at once, found as the tellings that the voice sets apart by quiet where the
// words' times do not show them.
namespace tovel::voz::limpieza {

/// Whether the take's sound bears out words said again at once where the sound under their words
/// did not: the recogniser may put a telling's words on other voice than its own. Of the voice
/// that holds the second telling's words alone, where the first's lie on other voice before it
/// that does not sound as it does, «…sin voces. / Luego viene el, / Luego viene el boletín…»
/// heard with «Luego viene el,» over the end of «sin voces» and the second «luego viene el» over
/// the first; or else of the voice that the first telling's words end on, where it stops with
/// them and the second's lie after it: where the voice after it starts with as long a stretch
/// that sounds as that one does, those two are the tellings, and the cut takes the first, and
/// nothing of the voice after it. Only of a first telling left open by a comma: one that ends its
/// sentence may be a question whose words the answer says again and goes on from, «Ten years?
/// Ten years at least.»; nor of a question answered or a sentence started with the same words.
bool tomas_apartadas(CorteDePalabras& corte, const ContextoPalabras& palabras,
                     const Silencios& toma, const Timbre& timbre, const OpcionesLimpieza& opciones);

}  // namespace tovel::voz::limpieza
