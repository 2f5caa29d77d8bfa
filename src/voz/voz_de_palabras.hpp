#pragma once

#include <span>

#include "proyecto/transcripcion.hpp"
#include "voz/progreso.hpp"
#include "voz/silencios.hpp"

namespace tovel::voz {

/// The recogniser places a word by the text it wrote, and lets the last word of a phrase run on
/// into the pause after it. This takes each word's ends off the quiet around it, by the level of
/// the take. First a sentence that the recogniser heard seconds away from its voice, as it does
/// for a run of sentences after it misheard a stretch, goes onto the stretches whose voice its
/// sounds take at the speaker's pace, in order; unless the noise lies too near the voice to part
/// them. Then each word goes to the stretch of voice between pauses that it was said in (the rest
/// of a sentence that the recogniser placed after a pause, having run the word before it, or the
/// words of its clause, on across that pause, goes back to the voice that they leave before it,
/// where it fits):
/// the recogniser may put the last words of a phrase on the voice after the pause, or in the pause
/// where it ends a word that it lets run on, or the first on a hesitation before it, where they
/// leave too little time for the words said there or leave voice to no word (a phrase's last word
/// is drawn out within its voice, not over a gap between words), or start a word early, in the
/// pause before the voice that most of its time lies on. Then a start in a pause moves on
/// to where the voice comes back, and the end comes back to where the voice that the word starts
/// in stops for longer than any gap within a word; after a pause, a start within the voice comes
/// back to where it begins. A sound held evenly on its own, longer than a syllable,
/// just before a word, which the recogniser did not write, is not taken for the word's start: the
/// word starts where the voice after it does. A hesitation that the recogniser did write, but on
/// the voice after it (with no length there, or too little room to be said after the held sound),
/// goes back onto the held sound, and the words after it keep to their own voice. A word given no
/// time at the start of a stretch, where the next word starts, is the voice of that word's time up
/// to its first gap between words. Words that the recogniser gives no time, piled up where the
/// word before them ends, share that word's time, and any other word given none where the voice
/// goes on takes some from the words beside it. In a take that has been through noise suppression
/// the voice is told by its highs, as the silences are. A word that no voice reaches keeps its
/// times. Within a stretch, the pieces of voice between gaps between words are said at about one
/// pace: where lateness leaves a piece's start to no word after a word squeezed before it, the
/// words slid over the gaps go back a piece each, as far as that evens the pace without squeezing
/// them. A start given up and said again after a pause, or a sentence's last words
/// said again so, keeps its words on its own voice, though the recogniser heard them over what is
/// said again, and what says them again keeps its own; so does a clause whose last word the
/// recogniser started at a pause and ran on over all of the stretch after it, and a start
/// given up that the recogniser placed whole with what says it again, a stretch late, after the
/// last words of the sentence before, which go back to that sentence's voice. Words said again
/// straight on, whose first telling the recogniser ran on over the voice of both, squeezing the
/// second at the end of that voice or piling it after the pause, share that voice by their sounds,
/// and so does their clause (or the whole stretch, where the first telling shows the recogniser
/// came as late on the words before it) when the recogniser came late on it sooner, heard the first
/// telling on the voice of the second and squeezed that at the end of the stretch or piled it after
/// the pause; and a start given up that the recogniser heard a stretch late, with the last words
/// said again before it, goes back a stretch with them; unless the noise lies too near the voice to
/// show the pauses. No word lasts longer than twice what its sounds take at the speaker's pace, nor
/// than a filler held (the voice past that is no word's). The segments are drawn in to their words.
/// `progreso` follows the words through each pass.
void ajustar_a_la_voz(proyecto::Transcripcion& transcripcion, const Silencios& voz,
                      const Progreso& progreso = {});

}  // namespace tovel::voz
