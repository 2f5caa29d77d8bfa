#pragma once

#include <cstddef>

#include "voz/palabras_sin_muletillas.hpp"

// A start that the words read as given up, said whole up to a mark within it. Positions are
// those of the words that say something.
namespace tovel::voz::limpieza {

/// Whether the start of `dichas` words from `c` on, whose first `iguales` are said again from
/// `s` on, holds them in a phrase that a mark closes, and then goes on past the mark by a
/// phrase: a speaker who gives a start up breaks off within it. «¿Vende en el mercado del
/// pueblo? ¿Vendo en el mercado del pueblo?», heard as «…mercado del pueblo, vento en el
/// mercado del pueblo,», asks and then answers; «The first train leaves the station early, the
/// second train leaves…», read from its first «train», ends a clause of its own on «early,»,
/// and the next one opens with the words that lead to its own «train». A single word after the
/// mark may be the sound that the speaker broke off on, which the recogniser wrote as one:
/// «With the new valve, it, with the new valve in…». Nor do the words after the mark go on
/// past it where they say again those just before them: «And the boats, the boats, / and the
/// boats wait…» breaks off twice.
bool dicha_hasta_su_marca(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t iguales,
                          size_t dichas);

}  // namespace tovel::voz::limpieza
