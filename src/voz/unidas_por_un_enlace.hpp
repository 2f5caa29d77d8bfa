#pragma once

#include <cstddef>
#include <optional>

#include "voz/palabras_sin_muletillas.hpp"

// Last words of a phrase said again at once, which the recogniser heard joined by a word that
// only joins. Positions are those of the words that say something.
namespace tovel::voz::limpieza {

/// The two tellings of such words: how many words the one that goes has, from where it starts,
/// and how many the one that stays is heard in, the joining word first.
struct UnidasPorUnEnlace {
    size_t dejadas;
    size_t tomadas;
};

/// The telling from `c` that the words after it say again after a joining word, at most
/// `largo_max` words: «…picked in the morning and in the morning.», where the joint between the
/// tellings was written as «and», or «…home in two heavy bags and two heavy bags.», where the
/// preposition that opens the second was. The second telling ends its phrase or a pause follows it:
/// one that runs on into more words, «…on Sunday and on Sunday night.», adds to the first. Two
/// words said again at least, for «more and more» and «hours and hours» are said so on purpose;
/// within one sentence, for one that opens with the joining word goes on from the last, «…for three
/// days. And three days later…»; not where a comma closes the first telling, said whole before the
/// joining word adds the second to it for weight, «…twice a day, at six, and at six.», nor where
/// one opens it, «…twice a day, at six and at six.»; and from a preposition or an article, for
/// words of a verb said on either side of a joining word, «we waited and we waited», weigh them.
/// A clause that opens its sentence and is set apart is one such telling too where «and» leads the
/// second on past it: «Cut the post to size, and cut the post to size with care.».
std::optional<UnidasPorUnEnlace> unidas_por_un_enlace(const PalabrasSinMuletillas& palabras,
                                                      size_t c, size_t largo_max);

}  // namespace tovel::voz::limpieza
