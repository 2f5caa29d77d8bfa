#pragma once

#include <optional>
#include <string_view>

#include "voz/habla.hpp"

// A filler whose sound the recogniser wrote as more than its own words, or whose words it put on
// the voice beside that sound.
namespace tovel::voz::limpieza {

/// How many syllables the filler's voice holds. A hum held with the lips closed wavers with the
/// breath by a few dB, «Mmm...» heard as «mm-m,»; between syllables the lips open and close, and
/// the level falls by more.
size_t silabas_oidas(const Silencios& toma, const proyecto::Tramo& voz, std::string_view formas);

/// The recogniser may write a hum or a held vowel as two words, the first a short word of its own
/// over the start of the same sound: «…muchas veces, en mm, el primer pan…» with «en» on the
/// start of the «Mm». Where the voice that the filler starts in holds the word before it whole,
/// starts less than a syllable before that word and holds no more syllables than the filler, that
/// word is the filler's own sound, and the cut may start where that voice does: it keeps no
/// other word. That voice runs on under the filler's words, as a hum does under «mm»: one that
/// stops where they start leaves them on the quiet after a word of its own, «My em' turn…» for
/// «My aunt runs…», with «em'» on the break before «aunt».
void con_su_sonido_oido_antes(CorteDePalabras& corte, const Silencios& toma);

/// The recogniser may also write a hum or a held vowel as two words, the second a short word of
/// its own over the end of the same sound: «…long and dusty. Mmm... Hum a tune…» heard as
/// «"Mmm, ha,». Where the voice that the filler's words start in runs on, with no break, under
/// the next word whole, holds no more syllables than the filler and no other word, that word is
/// the filler's own sound, and the cut may end where that voice does.
void con_su_sonido_oido_despues(CorteDePalabras& corte, const Silencios& toma);

/// The recogniser may squeeze a hesitation sound into a few hundredths at the edge of a word
/// beside it and put the next word's start on the sound itself: «cebolla, eh, luego» with «eh,»
/// on the end of «cebolla» and «luego» on the «Eh», or «em,» on the start of the «y» that follows
/// the «Em». It may also give the words a whole syllable's time on another's voice, the end of the
/// word before or the start of the next phrase, and leave the sound itself in a pause with no word
/// on it: «¿verdad? Eh... Bueno,» with «¿eh?» on the «dad». Where the voice under its words is no
/// filler's, the sound is looked for in the voice around them: the first run of voice after that
/// of the word before, parted from it by a pause as long as a hesitating speaker's, that no word
/// is written on, or, where its words are squeezed or lie on the end of the word before, only the
/// next word where voice follows that run for the word to lie on: the run holds fewer syllables
/// than the word has, or the voice after it has room for them. Words given their time lie on the
/// voice they were heard in, which is not that run. The cut then lies on that run, in
/// the quiet between the voices beside it.
std::optional<CorteDePalabras> en_la_voz_de_al_lado(const CorteDePalabras& corte,
                                                    const Silencios& toma, double cierre,
                                                    std::optional<double> por_silaba);

}  // namespace tovel::voz::limpieza
