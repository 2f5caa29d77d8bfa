#pragma once

#include "voz/habla.hpp"

// Words said again at once whose tellings the recogniser put a telling early.
namespace tovel::voz::limpieza {

/// Whether the take's sound bears out words said again at once that the recogniser put a telling
/// early: the first telling's words on the voice of the phrase before it, the second's on the
/// first telling's own voice, and the telling kept on voice after it that holds none of them.
/// «…sin voces. / Luego viene el, / Luego viene el boletín…», heard with «Luego viene el,» over
/// the end of «sin voces» and the second «luego viene el» over the first: the words' tellings
/// sound like two voices, and nothing was proposed. Where the voice that holds the second
/// telling's words holds them alone, set apart by pauses, and the voice after it starts with as
/// long a stretch that sounds as that one does, those two are the tellings; the cut then takes
/// the first, and nothing of the voice after it.
bool tomas_puestas_antes(CorteDePalabras& corte, const Silencios& toma, const Timbre& timbre,
                         const OpcionesLimpieza& opciones);

}  // namespace tovel::voz::limpieza
