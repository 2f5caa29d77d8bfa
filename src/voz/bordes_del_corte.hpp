#pragma once

#include <vector>

#include "proyecto/modelo.hpp"
#include "voz/habla.hpp"

// Where a cut found by its words starts and ends in the take's sound: in the quiet between the
// words it takes and those it keeps, not at the recogniser's times.
namespace tovel::voz::limpieza {

inline constexpr double corte_minimo = 0.001;  // s: a cut shorter than this is none

/// The stretches of voice from `t0` to `t1` where the noise lies near the voice and is louder in
/// some stretches than in others: where it is louder than the take's floor, its bursts chain into
/// the voice beside them by the take's threshold, so that the noise before the first word of a
/// take ran on into «Hoy» of «Hoy visitamos,», and bursts in a pause joined the phrases around it
/// and made the speaker seem slower. The voice is told there by the level averaged over a break,
/// against the noise near it; that level rises as much as half a break before the voice does,
/// where the voice starts.
std::vector<proyecto::Tramo> voz_tras_el_ruido(const Silencios& toma, double t0, double t1,
                                               double hueco);

/// Brings the edges of `corte`, found by its words, to the quiet in the take's sound that parts
/// what it cuts from what it keeps; `cierre` is the longest break within most of the speaker's
/// words. False where the sound shows no such quiet and what is left would no longer
/// hold most of the voice of the words cut: nothing is then proposed.
bool en_su_sitio(CorteDePalabras& corte, const Silencios& toma, const Timbre* timbre,
                 double cierre);

}  // namespace tovel::voz::limpieza
