#pragma once

#include <vector>

#include "voz/silencios.hpp"

namespace tovel::voz::silencios {

/// How far under the whole level of the loud voice of `toma`, by its fine envelopes, its highs
/// lie, in dB: where the voice is taken in the voice's range, in that range.
double agudos_bajo_la_voz(const Silencios& toma);

/// Whether the sound over `tramo`, taken alone, is no word's: it dies away at once (a tap on the
/// desk, a click of the lips) or is only hiss, far softer than the voice and far brighter than the
/// take's loud voice is (a breath). `toma` has its fine envelopes; `voz_db` is the level of the
/// loudest voice.
bool de_ninguna_palabra(const Silencios& toma, const proyecto::Tramo& tramo, double voz_db);

/// Leaves out of `voz`, a take's stretches of voice in order, those that no word makes: a sound
/// with quiet on both sides of it that dies away at once (a tap on the desk, a click of the lips)
/// or that is only hiss, far softer than the voice (a breath, but not the hiss that ends a word
/// close after its last stop), and a breath drawn close before a phrase, quiet before it only. A
/// pause that holds one is a pause still. `toma` has its fine envelopes; `voz_db` is the level of
/// the loudest voice.
std::vector<proyecto::Tramo> sin_sonidos_sueltos(std::vector<proyecto::Tramo> voz,
                                                 const Silencios& toma, double voz_db);

}  // namespace tovel::voz::silencios
