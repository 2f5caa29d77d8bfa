#pragma once

#include <string>
#include <string_view>

#include "voz/habla.hpp"

// Where a filler's voice starts and ends, against what the recogniser wrote: its words may lie on
// part of its voice, and its voice may run on from the word before.
namespace tovel::voz::limpieza {

/// Whether the voice that a filler was put on is the end of the word before it: it runs on from
/// the voice that the middle of that word lies in, with no quiet longer than the breaks that this
/// speaker makes within a word. The recogniser may put a filler early, on the last syllable of
/// the word before, parted from it only by the closure of a stop: «Siem|pre» with «Bueno,» on
/// «pre». A filler said on its own is parted from that word by a pause, though its own voice may
/// break where the noise hides a soft sound, and the first piece is then the filler's.
bool de_la_palabra_de_antes(const proyecto::Tramo& voz, const Silencios& toma,
                            double mitad_de_antes, double cierre, double hueco, double relieve_db);

/// Where the voice of a filler starts: the words may lie on its last sound alone, «Bueno,» on
/// «no», and the sounds before it that follow one another after breaks no longer than those
/// that this speaker makes within a word are the filler's too. `sobre_el_ruido` hears those
/// sounds by what still sounds over a noise near the voice once its bursts even out: by the take's
/// threshold, the bursts in the pause before a filler chain into voice over breaks as short as
/// those within a word, and «Pues...» said alone seems to start as much as a word earlier.
double inicio_de_su_voz(const proyecto::Tramo& voz, const Silencios& toma, double cierre,
                        double hueco, double relieve_db, bool sobre_el_ruido = false);

/// The recogniser may put a filler's words late, on its last syllable alone: «Este...» with
/// «Este,» on its «te», its «Es» before the closure of the «t». While the voice under the words
/// holds fewer syllables than the filler has, the sound before it, after a break no longer than
/// those that this speaker makes within a word and no earlier than the middle of the word before,
/// is the filler's own. Over a noise near the voice, so is a sound after a longer break that no
/// word was written on, that lies nearer the filler than the voice before it, and that still
/// sounds once the noise's bursts even out.
proyecto::Tramo con_sus_silabas_de_antes(proyecto::Tramo voz, const CorteDePalabras& corte,
                                         const Silencios& toma, size_t silabas, double cierre,
                                         double hueco, double relieve_db);

/// The normalised words of a cut's text, run together.
std::string formas_de(std::string_view texto);

/// The recogniser may end a filler's words before its voice ends: «Este...» with its words on
/// «Es» alone, the «te» after the closure of its «t». While the voice under the words holds fewer
/// syllables than the filler has, the voice that follows it after a break no longer than those
/// that this speaker makes within a word, and stops before the next word was put to start, is the
/// filler's own, and the cut takes it. A held sound does not break, and «O sea que» heard as
/// «O sea» goes on into «que», where the next word lies. Voice before the words is left alone: it
/// may be the end of the word before, put early, «Europa.» heard on «Eu» alone.
void con_el_resto_de_su_voz(CorteDePalabras& corte, const Silencios& toma, double cierre);

}  // namespace tovel::voz::limpieza
