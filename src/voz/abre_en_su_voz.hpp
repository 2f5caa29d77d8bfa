#pragma once

#include <span>

#include "proyecto/transcripcion.hpp"
#include "voz/voz_en_tramos.hpp"

// The first words of a sentence that the alignment put on a sound said before it.
namespace tovel::voz::en_tramos {

/// The first two or three words of a sentence, none closed by a mark, that the alignment put alone
/// on a piece of voice set apart by a gap between words from the rest of their sentence, a piece
/// far shorter than their sounds take at the speaker's pace `paso` (less than half), were not said
/// there: that piece is a sound that was not written, a hesitation before the sentence. They were
/// said where the voice after the gap begins, and share it with the words of their sentence placed
/// on it, where all their sounds fit it at about the pace.
void llevar_el_comienzo_a_su_voz(std::span<proyecto::Palabra> palabras,
                                 std::span<const size_t> suyo, std::span<const Tramo> tramos,
                                 const Nivel& nivel, double paso);

}  // namespace tovel::voz::en_tramos
