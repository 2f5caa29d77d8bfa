#pragma once

#include <cstddef>

#include "voz/palabras_sin_muletillas.hpp"

// A thing named in a sentence of one word, which the sentence after it opens with and then says
// something of. Positions are those of the words that say something.
namespace tovel::voz::limpieza {

/// Whether the word at `c` is a sentence of its own, closed by a full stop, that the next
/// sentence opens with and goes on from: «Honey. Honey was his pride.», «Lechugas. Lechugas y
/// cebollas…». The speaker named the thing first and then told of it; neither was taken again.
/// Not a word said just before it too: one said over and over is taken again.
/// A start broken off on one word is left open, on a comma or the dots of a break, or on a word
/// that waits for what it leads to, «The. The oven is hot.», whatever mark the recogniser puts
/// after it.
bool nombrada_antes(const PalabrasSinMuletillas& palabras, size_t c);

/// Whether the thing named by an article and the word after it, from `c` on, closed by a comma,
/// is said again at once to open the clause that tells of it, in one breath: «La sierra, la
/// sierra corta muy bien.», «The shop, the shop is busy today.». The speaker named it first and
/// then told of it. Only the voice tells, whether the recogniser closed the name by a comma or by
/// a full stop, «The radio. The radio works again.»: one who takes the words up again stops for
/// longer than a breath at a comma, «El banco, / el banco de trabajo es nuevo.», and one who says
/// them again to go on with a list joins the next thing to them, «the bucket, / the bucket and
/// the knife.». Nor does one who names it again more closely, a word or two more before a breath
/// as the sentence goes on, «Las redes, las redes mojadas, pesan mucho.», where the quiet before
/// the second telling is held to the breath after it, as `nombrada_mas_de_cerca` holds it, over a
/// noise too. Else none over a noise, which hides how long the voice was quiet. A thing named by
/// a possessive is kept only so, and only by words that name it more closely, «Mi hermano, mi
/// hermano pequeño, desde…»: said again bare, it goes on to what that one did, as a start given
/// up does.
bool nombrada_de_un_aliento(const PalabrasSinMuletillas& palabras, size_t c);

/// Whether the `m` words from `s` on name again, more closely, the thing named just before them,
/// set apart by a breath after them as the sentence goes on: «The nets, the wet nets, weigh a
/// lot.». The recogniser may write no comma at that breath, nor one at the take's other breaths,
/// over a noise, and may open a phrase after it; only a full stop ends the sentence there. The
/// speaker breathes before and after them as at any two commas of one phrase, alike; one who mends
/// a telling stops before the new one for longer than at its marks, and goes on from it into what
/// the sentence says of the thing. The quiet after them is the breath measured where it was taken,
/// so the quiet before them is held to it, give or take half of it, over the noise or its removal
/// too, which may lengthen one quiet more than the other: a breath that this speaker takes longer
/// than at the take's shortest comma still dwells. Never as long as the pause it makes after most
/// marks, as one who stops to mend does; nor is the quiet after them, which would end the sentence
/// however the recogniser marked it: «…con un compañero. / un compañero, / un compañero nuevo. /
/// Tapo…», heard with commas, was taken again before a stop for the next sentence. Needs the
/// voice, and other marks to measure that pause by.
bool nombrada_mas_de_cerca(const PalabrasSinMuletillas& palabras, size_t s, size_t m);

/// The pause on either side of a word said alone.
constexpr double pausa_a_solas = 0.3;  // s

/// Whether the word at `c` stands alone between a pause of `antes` seconds or more before it
/// and one of `despues` after it.
bool entre_pausas(const PalabrasSinMuletillas& palabras, size_t c, double antes, double despues);

/// Whether the word at `c`, set apart by pauses, names a thing as a phrase of its own, «…el
/// pueblo, truchas, truchas y algún barbo.», heard with commas: a whole pause after it, any pause
/// before it; not after the same word said alone too, between pauses or as a sentence of its
/// own: a word said alone over and over is taken again, «Autobús. Autobús. Autobús dos veces al
/// día.»; nor after the same word that ended an item of a list on a comma just before it, «We need
/// onions, carrots, carrots, carrots and a little salt.».
bool sola_y_nombrada(const PalabrasSinMuletillas& palabras, size_t c);

}  // namespace tovel::voz::limpieza
