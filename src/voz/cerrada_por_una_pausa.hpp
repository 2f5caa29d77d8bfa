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

/// Whether the voice stops for `largo` seconds at least between the middle of the word `i` and
/// that of the later word `j`, wherever the recogniser put their ends: by the level over the
/// noise near them, where that noise lies near the voice. False without the voice.
bool pausa_en_su_voz(const ContextoPalabras& palabras, size_t i, size_t j, double largo);

}  // namespace tovel::voz::limpieza
