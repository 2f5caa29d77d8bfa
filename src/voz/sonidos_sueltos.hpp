#pragma once

#include <vector>

#include "voz/silencios.hpp"

namespace tovel::voz::silencios {

/// Leaves out of `voz`, a take's stretches of voice in order, those that no word makes: a sound
/// with quiet on both sides of it that dies away at once (a tap on the desk, a click of the lips)
/// or that is only hiss, far softer than the voice (a breath). A pause that holds one is a pause
/// still. `toma` has its fine envelopes; `voz_db` is the level of the loudest voice.
std::vector<proyecto::Tramo> sin_sonidos_sueltos(std::vector<proyecto::Tramo> voz,
                                                 const Silencios& toma, double voz_db);

}  // namespace tovel::voz::silencios
