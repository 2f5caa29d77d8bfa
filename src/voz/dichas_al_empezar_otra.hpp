#pragma once

#include "voz/habla.hpp"
#include "voz/silencios.hpp"
#include "voz/timbre.hpp"

// Words that end one sentence and start the next: said twice on purpose, not taken again.
namespace tovel::voz::limpieza {

/// Whether the second of two tellings starts a new sentence with the last words of the one
/// before, «…que el libro se usa. Se usa tanto que…», «The oven must be hot. Hot enough to…»,
/// where the recogniser's words show the first ending a sentence that started before it and the
/// second starting one that goes on past them, and the voice shows the second said higher, or
/// one sentence ending and the next starting where the two meet, the first's sentence falling to
/// its end as this speaker's other sentences do; or where the first is a
/// sentence of its own between two that hold its words, «…pide tomates. Tomates. Tomates
/// maduros…», set apart from both by a pause. Over a noise near the voice, where the recogniser
/// heard the first said on from the word before it but neither its marks nor its times show it
/// end a sentence, the second said higher than the first tells alone. `toma`, the take's silences,
/// tells words said on within their sentence from a sentence of their own set apart, and a comma
/// after which the voice stops for longer than this speaker's breath at a comma, a sentence's end,
/// from one where it only breathes, whatever the recogniser's times say.
bool dichas_al_empezar_otra(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                            const Timbre& timbre, const Silencios* toma);

}  // namespace tovel::voz::limpieza
