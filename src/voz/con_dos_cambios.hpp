#pragma once

#include <cstddef>
#include <string_view>

#include "voz/palabras_sin_muletillas.hpp"

// A take said again with words put in at two places of it, the rest in its order.
namespace tovel::voz::limpieza {

/// Whether a word put in makes the second telling another saying: one that denies turns it
/// about, «El bar abre hoy. Ya no abre hoy.», one that adds makes it another item of the same
/// frame, «Juegan en el patio, los mayores también juegan en el patio.».
bool dice_otra_cosa(std::string_view forma);

/// Whether the word at `i` ends a sentence or a clause set apart by a mark.
bool cerrada(const PalabrasSinMuletillas& palabras, size_t i);

/// Whether the `n` words from `c` on are a clause set apart whole by marks from those around it.
bool apartada(const PalabrasSinMuletillas& palabras, size_t c, size_t n);

/// How many words the `n` from `c` on and the `m` from `s` on share at their start, and then how
/// many at their end, the words between left out of both counts.
struct Extremos {
    size_t delante, detras;
};
Extremos extremos_iguales(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s,
                          size_t m);

/// Whether the `n` words from `c` on become the `m` from `s` on by adding words at two places
/// between the first word and the last, with at most one word of the first changed or left out
/// there, each telling a clause set apart whole by marks: «Las naranjas cuestan poco. Las
/// naranjas de allá cuestan muy poco.», «The workers found cracks in the stone. The workers found
/// deep cracks in the old stone.».
bool con_dos_cambios(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s, size_t m);

/// How many words the `m` from `s` on put in before the first word of the `n` from `c` on, which
/// they become by that and maybe by words put in between the others, three at most, every word
/// of the first said again in its order or all but one, each telling a clause set apart whole by
/// marks with no mark within, both ending on the same word: «Comemos pescado en el bar. Siempre
/// comemos pescado en el bar.», «Letters are rare now. Real letters are very rare now.»; or, of
/// two words that end a phrase run on into them and left open by a comma, one word put in before
/// them: «Trabajamos en silencio, siempre en silencio.». None where they do not become them so.
size_t con_palabras_delante(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s,
                            size_t m);

}  // namespace tovel::voz::limpieza
