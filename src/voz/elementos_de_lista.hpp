#pragma once

#include "voz/palabras_sin_muletillas.hpp"

// Whether words that come back are the next item of a list or a series, «con la cuchara grande,
// con la cuchara pequeña y con la pala», rather than a telling given up for another. Positions
// are those of the words that say something.
namespace tovel::voz::limpieza {

/// Whether the take from `c` to `s` and the one from `s` on, which start with the same `iguales`
/// words, are items of a list: another item before them or after them, parted by a comma, starts
/// with the same word. «Of the tube, of the tyre, of the valve…» gives nothing up. So does the
/// first item of a list, which the words that lead to it run on into, where it is as long as the
/// take, give or take a word, and starts with the same two words: «Sand it along the grain, along
/// the edges, along the panels». After them, a last item starts where the new take would end as
/// long as the first, or after a word that joins it, and says all the words the two share; the
/// same words farther on may be the phrase going on, «El camino tiene, el camino llega hasta el
/// camino viejo», and tell no list.
bool en_serie(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t iguales);

/// Whether the take from `c` to `s`, whole where it ends, and the one from `s` on, which says
/// again only its first `iguales` words and each of them one that waits for what the take names
/// or leads on to it, or, within a phrase, words that end on an article, are two items of a list:
/// «por la mañana, por la tarde no», «then with a brush, then with the cloth again», «tomates para
/// el verano, tomates para el otoño», each naming a thing of its own. A start given up says again
/// words of its own, «El camino tiene, el camino llega…», or breaks off on such a word, «Now we
/// open the, now…».
bool otro_elemento(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t iguales);

/// Whether the take from `c` to `s` and as many words from `s` on, which start with the same
/// words and change the next, are items of a list: an item before them ends as the first does,
/// «on the first one, on the second one, on the last one», or a word that joins brings a last one
/// that starts as they do, «entre los pinos, entre los robles y entre el musgo», or that ends the
/// sentence in fewer words, «redes para la barca, redes para el muelle y cuerdas largas.».
bool entre_elementos(const PalabrasSinMuletillas& palabras, size_t c, size_t s);

/// Whether the take from `c` to `s` and the one from `s` to `fin` are items of a list, which
/// changes a word of the same frame from one to the next: «the first part, the second part and
/// the third». One comes before them within their sentence, other than the first said the same,
/// or after them another, or a word that joins them to a last one.
bool de_una_lista(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t fin);

/// Whether, after the take from `c` to `s` and the one from `s` to `fin` that adds a word to it or
/// leaves one out, a word that joins brings a short last item that ends the phrase: «sugar, brown
/// sugar and butter» is a list, «a pot, a big pot and good soil» a take said better. Only the
/// voice tells the two apart: how long the speaker stops before the second, and how alike the two
/// sound.
bool antes_de_un_ultimo(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t fin);

/// Whether the take from `c` to `s`, closed by a comma within a phrase that the words before it
/// started, and the one from `s` on, which start with the same `iguales` words, are followed
/// within their phrase by another item: one that starts with the same word and leads on to what
/// it names as they do, or, after a word that joins, whose first word the recogniser heard
/// otherwise and whose second is theirs, where the two change a word. The same first word farther
/// on may be the phrase going on, «…the line tight and cut the end», «El camino tiene, el camino
/// llega hasta el camino». «en el plato hondo, en el plato llano y en la tabla» heard as «en el
/// platón, en el platón ya no en la tabla» gives nothing up, nor does «entre las coles, entre las
/// lechugas y entre las judías» heard as «…centraré las lechugas y enteré las judías». A speaker
/// who takes the last words again goes on past them to what the phrase adds, not to a third thing
/// of the same kind. Two items may be heard alike, not three in a row.
bool sigue_un_elemento(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t iguales);

/// Whether the word at `c` ends on a comma a part of a phrase that the words before it, written
/// on into it, started, as the last word of an item of a list does before the next item: a start
/// is made after such a word, not on it. «…with the left hand, with the right hand, with both»
/// gives nothing up from «hand,», however long the recogniser put the break before it. A word
/// that a mark or a sound that says nothing sets apart from those before it may start one, «Bien,
/// entonces, lo que vemos, entonces lo que hacemos…».
bool acaba_una_parte(const PalabrasSinMuletillas& palabras, size_t c);

}  // namespace tovel::voz::limpieza
