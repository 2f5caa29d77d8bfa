#pragma once

#include <cstddef>
#include <optional>

#include "voz/palabras_sin_muletillas.hpp"

// Two clauses said in one breath, told by the pauses this speaker makes in the take. Positions
// are those of the words that say something.
namespace tovel::voz::limpieza {

/// Whether the clause from `c` up to `s` runs on into the one from `s` as a speaker says two
/// clauses of one sentence: the voice falls quiet between them for no more than half the pause this
/// speaker makes after most marks, or no longer than it does at another comma of the take where
/// that is shorter than that pause, give or take the longest break it makes within a word. One who
/// gives a start up stops for longer before taking it again, or breaks it off on a word that waits
/// for more, or on a modal that the next says another in place of, «The bread should, / the bread
/// must rest…», or stumbles on its words, «And the boats, the boats,», and one who mends a clause
/// says again what it ends on, «in a box, in a cardboard box.». «Salt feeds the taste, salt feeds
/// the colour too.» was cut as a start given up, its second clause opening as the first did. Where
/// a noise near the voice fills the pauses, they are measured by the voice's level against that
/// noise. Needs the voice, and other marks to measure the speaker's pauses by.
bool de_un_aliento(const PalabrasSinMuletillas& palabras, size_t c, size_t s);

/// Whether the telling from `c` that ends before `s` on a mark and the one from `s` up to `fin`
/// were said in one telling: the voice falls quiet between them for no longer than a breath at a
/// comma, and for less than before the first and after the second, and than this speaker does
/// between every other two sentences or tellings of the take, by more than the longest break it
/// makes within a word. So one runs on from a sentence into the next that opens and ends alike,
/// «Many of the children walk to school. Many of the children ride to school.», or from a clause
/// into the next, «We heat it slowly, we cool it slowly.»; one who takes a telling again to mend
/// it stops first, as between sentences. Not a telling broken off on a word that waits for more,
/// nor one followed by a filler. Over a noise near the voice, where a retake's pause may measure
/// as short as a breath, only two tellings as long that end on the same word and change one
/// within that counts nothing. Needs the voice, and two other breaks between sentences to measure
/// the speaker's by.
bool de_una_tirada(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t fin);

/// The longest quiet that a breath at a comma takes this speaker: half the pause it makes after
/// most marks but the one after the word at `salvo`, and no longer than its quiet at another
/// comma, each give or take the longest break it makes within a word. None without the voice, or
/// with fewer than two marks to measure its pauses by.
std::optional<double> aliento_en_una_coma(const ContextoPalabras& palabras, size_t salvo);

/// Of a filler that opens a phrase, `corte`, where the words after it may be a series or an aside
/// that it opens, the longest quiet of this speaker's breath at a comma within a phrase, which the
/// quiet after it must outlast for it to be a filler. By the commas of the take but its own: those
/// after a word that opens no phrase, with a quiet no longer than half the pause it makes after
/// most marks, spread about their middle by up to two fifths of it; with fewer than two such
/// commas, half that pause, give or take the longest break it makes within a word. Where the voice
/// after it says an item or two, up to ten of the speaker's syllables of `por_silaba` seconds (or
/// of the filler's own), and stops for a breath at a comma, whatever words were heard there, no
/// shorter than that breath and half a syllable, for the closure of a stop that may open the next
/// word; where the quiet after it, measured as that breath is, lasts no longer, give or take that
/// closure where the next word opens on a stop, it was said at its comma's pace, and the bound is
/// the whole stretch up to that breath, however long the speaker stopped before it where the words
/// up to that comma may be the items it opens. Where the take's answers open on a word of assent
/// closed by a comma, «Sí, sin dudarlo.», and the quiet after the filler lies within the breaths
/// at a comma after those words, give or take that break, it was said at their pace, however long
/// the speaker stopped before it, and the bound is no shorter than its own quiet and that break,
/// whatever words follow it. None where the speaker stopped before the filler for much longer than
/// between most of its sentences and neither its voice nor those words show such a pace, nor
/// without the voice or with fewer than two marks to measure its pauses by.
std::optional<double> aliento_tras_el_que_abre(const ContextoPalabras& palabras,
                                               const CorteDePalabras& corte,
                                               std::optional<double> por_silaba);

/// The longest quiet in the voice from the middle of the word at `i` to that of the next; where a
/// noise lies near the voice, where the voice's level falls to that noise's near it.
double callada_tras_la_palabra(const ContextoPalabras& palabras, size_t i);

/// Whether the voice falls quiet between the word at `c` and the next for longer than this speaker
/// does after any of its other marks, by more than the longest break it makes within a word: it
/// stopped there as one who takes a telling again to mend it. Not over a noise near the voice,
/// where the quiet is not measured as between sentences; needs the voice, and two other marks to
/// measure the speaker's pauses by.
bool parada_tras_la_palabra(const ContextoPalabras& palabras, size_t c);

/// The quiet this speaker makes after most marks but the one after the word at `salvo`, as at the
/// end of most of its sentences. None without the voice, or with fewer than two marks to measure
/// its pauses by.
std::optional<double> pausa_tras_sus_marcas(const ContextoPalabras& palabras, size_t salvo);

}  // namespace tovel::voz::limpieza
