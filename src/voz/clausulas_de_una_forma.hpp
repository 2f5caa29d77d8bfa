#pragma once

#include <cstddef>
#include <string_view>

#include "voz/palabras_sin_muletillas.hpp"

// Whether words that come back start another clause of the same form, said after the first and
// not for it, rather than a telling given up. Positions are those of the words that say something.
namespace tovel::voz::limpieza {

/// Whether a clause can end on the normalised word: not one that waits for what it opens or
/// leads to, nor one that stands for a verb still to come, «When the tide is, …».
bool cierra_una_clausula(std::string_view forma);

/// Whether the normalised word `otra` is `una` said in a fuller form, as one says a word again to
/// correct it: it starts with all of `una` but its last letter, and that is more than a short
/// word's start. «mucho», «muchísimo».
bool otra_forma_de(std::string_view una, std::string_view otra);

/// Whether the take from `c` up to `s`, closed by a comma, and the one from `s` on, which starts
/// with its first `iguales` words, one or two, are two clauses of one form: one clause each, the
/// second ends its own on a mark as far on as the first did, or a word further, on another word,
/// says something of its own, and the first ends on a word that a clause can end on, with voice of
/// its own, or after one that can too where the second is as long and closed by a comma. «Where
/// the sun hits, where the rain falls, the wood…», «The more you cut, the more fruit you get.»,
/// «Donde hay barro, donde hay arena…», and those of place, time or condition that say all their
/// words again but the last, «Si la masa sube, si la masa baja, el pan…». So is a first that closes
/// with a full stop a sentence begun three words or more before it, «Cada mes, más o menos, si
/// llueve poco. Si llueve mucho…». Items of a list may share three words and change the one after
/// them, where a third item follows the second, mark or none, or where the second changes it for a
/// word that leads on to what it names: «con la tarjeta nueva, con la tarjeta vieja o con monedas».
/// A start given up breaks off on a word that waits for more, «When the tide is, when the tide
/// turns…», or on one that the new take says in a fuller form, «La fragua calienta mucho, la fragua
/// calienta muchísimo,», or it goes on past where it broke off, «La luz tiene, la luz debe venir…»,
/// as one headed by the thing it tells of does a word further, «El pescado se compra, el pescado
/// llega muy temprano.».
bool otra_clausula_igual(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t iguales);

/// Whether the take from `c` up to `s` breaks off on a word that says how a verb still to come
/// holds, «should», «must», and the one from `s` on says another such word in its place, as many
/// words on, and goes on: «The cake should, / the cakes must cool for an hour.». Not after a
/// question, which the first may answer leaving the verb to it, «Who can swim? The kids can.».
bool otro_modal_en_su_lugar(const PalabrasSinMuletillas& palabras, size_t c, size_t s);

/// Whether the take from `c` up to `s`, a sentence of its own, and the one from `s` on, which
/// starts with its first `iguales` words, are two sentences of one form: the first ends on a word
/// that a clause can end on, closed by a full stop, or by a comma after three words or more said
/// again and two of its own; the second ends its sentence with no mark within it, however long,
/// and none of the words it says after those said again is one of the first's own. «Good bread
/// takes time. Good bread is worth it.», «The tickets are cheap. The tickets are sold at the
/// door.», «Some come from far away, some come from the next village.». A telling taken again with
/// a word added or changed says the rest again, «Wait until the update is done. Wait until the
/// whole update is done.», and a start given up breaks off before its sentence ends, or trails off.
bool otra_oracion_igual(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t iguales);

}  // namespace tovel::voz::limpieza
