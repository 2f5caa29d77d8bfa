#pragma once

#include "voz/habla.hpp"
#include "voz/timbre.hpp"

// Whether the words of two tellings lie where the voice says them: the checks a repetition told by
// its words must pass before its cut is trusted.
namespace tovel::voz::limpieza {

/// Where the voice runs on unbroken from the words cut into those kept, only the words' times
/// part them; voice between them that no word holds says that the words are not where they were
/// said, and a cut by them would take the kept words' voice. Where the noise lies too near the
/// voice, no break can be heard to tell.
bool partida_de_lo_que_queda(const CorteDePalabras& corte, const Silencios& toma, double margen);

/// A speaker who says words again stops first, if only for a break between words: the voice
/// shows quiet between the two tellings longer than the closures this speaker makes within a
/// word. Where it runs on from the first telling into the second with no such quiet, the words
/// were said once in one run, and the recogniser lost what lay between: a short word that ran
/// into the last sound of the first, «pieza a pieza» heard as «pieza pieza», parted only by the
/// closure of the second «p». Only a word said twice is so heard: two words or more said again
/// whole were taken again, and a speaker who ends a phrase left open by saying its last words again
/// may run on into them at once, «…un marrón suave y muy bonito, y muy bonito.», parted from them
/// by a break no longer than a closure within a word. Any break parts those, but not voice that
/// runs on unbroken, where the audio does not show where the telling kept starts. The quiet is
/// looked for between the middles of the two tellings, whose ends may lie off the voice. Where the
/// noise lies too near the voice, no break can be heard to tell.
bool partidas_por_un_hueco(const CorteDePalabras& corte, const Silencios& toma, double cierre);

/// Words said again that the recogniser packed into less time than they take are put at the start
/// of the voice that holds them, or they are not where they were said: that voice starts there,
/// after a pause, or a cut up to them would take the start of the telling kept. Where that voice
/// starts after a pause earlier than the words, but after the first telling starts, the telling
/// kept starts with it, as the audio shows, and the recogniser put the first telling's last words
/// on it: the cut ends in that pause. Where the noise lies too near the voice, no pause can be
/// heard to tell.
bool apretada_tras_una_pausa(CorteDePalabras& corte, const Silencios& toma, double pausa);

/// Between two tellings of some words, voice of a syllable or more that stands apart from both, a
/// pause on either side, and that no word of the transcript holds was said but not written: most
/// often the other speaker's turn, which the recogniser may leave out whole. «…de Valencia cada
/// martes. ¿Cada martes? Cada martes, en un camión.», heard without the question, read as a retake
/// of the answer's first words and cut the end of the sentence before it. What was said there is
/// not known, so the two tellings are not known to be one speaker's taken again: nothing is
/// proposed. A sound shorter than a syllable is a breath or a click.
bool nada_sin_escribir_entre(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                             const Silencios& toma, double pausa);

/// Words kept just before a repetition that the recogniser packed into less time than they take
/// are not where they were said: their voice runs on past them, over where it put the words cut.
/// «Most of my work now is with small mantel clocks, small mantel clocks.», heard with «work knows
/// with» put in 0.14 s and the first «small» where «is with» were said: a cut from where the
/// words cut were put took «with». Where no pause parts the packed words from the words cut,
/// where the words cut start is not known: nothing is proposed, a miss rather than a kept word
/// cut. Where the noise lies too near the voice, no pause can be heard to tell.
bool lo_de_antes_en_su_sitio(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                             const Silencios& toma, double pausa);

/// A short sound alone between two tellings of some words goes with the first where the speaker
/// who says them made it, hesitating: a single sound, at the pitch of the words. Where its voice
/// holds more syllables, or lies at another pitch, it is a word of the other speaker, «Sorry?»,
/// «¿Perdón?», for whom the words are then said again, however the recogniser wrote it.
bool suelta_del_que_repite(const CorteDePalabras& corte, const Silencios& toma,
                           const Timbre* timbre);

}  // namespace tovel::voz::limpieza
