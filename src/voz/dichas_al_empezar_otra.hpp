#pragma once

#include "voz/habla.hpp"
#include "voz/timbre.hpp"

// Words that end one sentence and start the next: said twice on purpose, not taken again.
namespace tovel::voz::limpieza {

/// Whether the second of two tellings starts a new sentence with the last words of the one
/// before, «…que el libro se usa. Se usa tanto que…», «The oven must be hot. Hot enough to…»,
/// where the recogniser's words show the first ending a sentence that started before it and the
/// second starting one that goes on past them, and the voice shows the second said higher.
bool dichas_al_empezar_otra(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                            const Timbre& timbre);

}  // namespace tovel::voz::limpieza
