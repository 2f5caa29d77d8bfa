#pragma once

#include <span>

#include "proyecto/transcripcion.hpp"
#include "voz/voz_en_tramos.hpp"

// Words said again straight on, within one stretch of voice, that the recogniser heard a telling
// late.
namespace tovel::voz::clausulas {

/// Words said three times straight on, or the last words of the first telling said twice again, a
/// breath within the stretch of voice before the last telling: where the recogniser, as `oidas`
/// has it, ran the first telling on over the voice of the second up to the breath, heard the second
/// on the voice after it and piled the last where the words after it start, in far less time than
/// its sounds take at the speaker's pace `paso`, it came a telling late. The second telling then
/// goes back onto the voice before the breath, from the break that leaves it about the time it was
/// heard in (or that time, where the voice shows none), where its sounds fit that voice at about
/// the pace or up to twice as fast; the words of its sentence before it share
/// what voice is left them before that break, back to where their sounds fit it at the pace; and
/// the last telling takes the voice after the breath up to the words after it. Only where the
/// second telling still ends after the breath.
void devolver_la_penultima(std::span<proyecto::Palabra> palabras,
                           std::span<const proyecto::Palabra> oidas, const en_tramos::Nivel& nivel,
                           double paso);

}  // namespace tovel::voz::clausulas
