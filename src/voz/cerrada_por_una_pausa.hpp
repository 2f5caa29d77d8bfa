#pragma once

#include <cstddef>

#include "voz/habla.hpp"

// A clause that the voice closes where the words do not.
namespace tovel::voz::limpieza {

/// Whether the word `i`, written with a comma, ends its clause: the voice stops after it, before
/// the next word, for a pause at least. Over a noise near the voice the recogniser writes the full
/// stop between two sentences said at one go as a comma, and their times as running on, «Las
/// maletas estaban listas, las maletas estaban en la puerta, y mi hermano…»; the quiet is in the
/// audio all the same. Without the voice, only the words tell, and they do not.
bool cerrada_por_una_pausa(const ContextoPalabras& palabras, size_t i);

}  // namespace tovel::voz::limpieza
