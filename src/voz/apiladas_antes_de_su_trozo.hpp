#pragma once

#include <span>

#include "voz/voz_en_tramos.hpp"

namespace tovel::voz::en_tramos {

/// Within a stretch, words that the recogniser heard with no time of their own, piled where the
/// word before them ends, share that word's time; where that time runs on over a gap between words
/// and the voice stops there, they are squeezed at the end of the piece before the gap, and the
/// start of the piece after it is left to no word. Those of them that the recogniser ended on that
/// piece (`crudas`) go onto it, as many as even the pace of the two pieces out, and share its voice
/// up to the end of the first word placed there; the word left last before the gap keeps the voice
/// up to it.
void llevar_lo_apilado_a_su_trozo(std::span<proyecto::Palabra> palabras,
                                  std::span<const size_t> suyo, std::span<const Tramo> tramos,
                                  const Nivel& nivel, std::span<const double> crudas);

}  // namespace tovel::voz::en_tramos
