#pragma once

#include "voz/habla.hpp"
#include "voz/timbre.hpp"

// A sentence said to its end before another that ends on another thing, which the words alone
// read as a telling mended.
namespace tovel::voz::limpieza {

/// Whether the first of the two sentences that `corte` cuts, the second the first with the thing it
/// ends on named otherwise, was said to its end: «My kids eat it with butter. / My kids eat it with
/// honey.». Its voice falls over its last syllable to a tone or more under the pitch it was said
/// at, and does not rise again there, and the speaker goes on after it at its own pace between
/// sentences, quiet for longer than a breath at a comma and no longer than after most of its
/// marks. One who mends a telling gives it up: cuts it short, leaves the voice level or up, goes
/// on after a breath, or stops for longer than its pace before taking it again, «The baker has a
/// small stall by the gate. / The baker has a small stall by the fountain.». Where the voice holds
/// too little pitch to tell, or the take too few marks to measure the speaker's pauses by, nothing
/// tells.
bool acabada_antes_de_otra(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                           const Timbre& timbre);

}  // namespace tovel::voz::limpieza
