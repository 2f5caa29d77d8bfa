#pragma once

#include <optional>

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

/// Whether the two tellings of `corte` are words said again at once that their voice may tell
/// apart where their times do not: two words or more, the first left open by a comma, or with
/// `sin_marca` by no mark at all, and neither a question answered nor a sentence started with the
/// same words.
bool dichas_de_nuevo_a_la_vez(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                              const Silencios& toma, const Timbre& timbre, bool sin_marca = false);

/// Of the voice `dejada`, set apart by quiet, the telling kept that says it again: as long a
/// stretch from where the voice after it starts, within the longest gap between two tellings,
/// where that voice runs on with no pause between phrases for about as long, and sounds as
/// `dejada` does. None where no such voice follows.
std::optional<proyecto::Tramo> dicha_otra_vez(const proyecto::Tramo& dejada, const Silencios& toma,
                                              const Timbre& timbre,
                                              const OpcionesLimpieza& opciones);

/// Puts the cut of `corte` on the voice `dejada` of the telling given up, as its sound found it,
/// before the telling kept in `queda`.
void cortar_la_dejada(CorteDePalabras& corte, const proyecto::Tramo& dejada,
                      const proyecto::Tramo& queda);

}  // namespace tovel::voz::limpieza
