#pragma once

#include "voz/habla.hpp"
#include "voz/timbre.hpp"

// The last words of a phrase said again at once, found in the voice where the recogniser put
// their two tellings' words off it.
namespace tovel::voz::limpieza {

/// Whether the take's sound bears out the last words of a phrase said again at once, «…el río por
/// un puente, por un puente de piedra.», where the recogniser put the words of both tellings on
/// one of them, or the kept one's late on what follows: «…al pueblo de noche, de noche con frío.»
/// heard with both «de noche» over the first, and the second telling's own voice heard as «con»;
/// so too where the second puts a word in before the last, «…in the autumn, in the late autumn.».
/// The voice shows the two tellings as two stretches parted by a pause longer than a break
/// between words, near where the words were put: the first holds as many syllables as the words,
/// is set apart from the words before it by a break, and sounds as the start of the voice after
/// the pause does, by the same speaker, over as long a stretch, which runs on as the telling kept
/// goes on. The cut takes that first stretch, from the quiet before it into the pause after it.
/// Only of a phrase that runs on into the first telling from words of its sentence said by the
/// same voice, and is left open by it: a sentence said whole may be a question that the answer
/// says again, «¿Diez años? Diez años por lo menos.», and a phrase said twice to weigh it starts
/// its sentence, «Poco a poco, poco a poco…». Nor of the first two of three tellings, the first
/// of which ends its phrase, nor of a question answered or a clause said whole.
/// Nor where a word kept before the first telling was put on its voice, which leaves unknown how
/// much of it is the telling's, nor where the voice after the pause holds another sentence.
/// Where more than one such pair of stretches lies there, nothing tells which are the tellings.
/// `cierre` is the longest break that this speaker makes within a word.
bool ultimas_en_su_voz(CorteDePalabras& corte, const ContextoPalabras& palabras,
                       const Silencios& toma, const Timbre& timbre,
                       const OpcionesLimpieza& opciones, double cierre);

}  // namespace tovel::voz::limpieza
