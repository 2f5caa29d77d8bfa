#pragma once

#include <vector>

#include "voz/silencios.hpp"

namespace tovel::voz::silencios {

/// Whether the sound over `tramo`, taken alone, is no word's: it dies away at once (a tap on the
/// desk, a click of the lips) or is only hiss, far softer than the voice (a breath). `toma` has
/// its fine envelopes; `voz_db` is the level of the loudest voice.
bool de_ninguna_palabra(const Silencios& toma, const proyecto::Tramo& tramo, double voz_db);

/// Leaves out of `voz`, a take's stretches of voice in order, those that no word makes: a sound
/// with quiet on both sides of it that dies away at once (a tap on the desk, a click of the lips)
/// or that is only hiss, far softer than the voice (a breath), and a breath drawn close before a
/// phrase, quiet before it only. A pause that holds one is a pause still. `toma` has its fine
/// envelopes; `voz_db` is the level of the loudest voice.
std::vector<proyecto::Tramo> sin_sonidos_sueltos(std::vector<proyecto::Tramo> voz,
                                                 const Silencios& toma, double voz_db);

}  // namespace tovel::voz::silencios
