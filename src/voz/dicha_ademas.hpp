#pragma once

#include <cstddef>

#include "voz/palabras_sin_muletillas.hpp"

// A sentence said whole, and then again with what is said besides.
namespace tovel::voz::limpieza {

/// Whether the telling from `s` on says, before its sentence ends, that it comes in addition to
/// the one from `c` up to `s`, a sentence said to its full stop that says nothing in addition
/// itself: «The chair by the window is mine. / The chair by the window is mine and the desk
/// too.», «We milk them at five in the morning. / We milk them again at five in the evening.».
/// The second takes the first as said, and so it was no take given up, however alike their words
/// are. Not where the first is left open, «Ella vende, / Ella vende también flores.», or is too
/// short to say what it names, «My sister. / My sister sells candles too.»; nor where it only
/// goes on from what was said before it, «Y pimientos. / y también pimientos.»: the second may
/// add to what came before both.
bool dicha_ademas(const PalabrasSinMuletillas& palabras, size_t c, size_t s);

}  // namespace tovel::voz::limpieza
