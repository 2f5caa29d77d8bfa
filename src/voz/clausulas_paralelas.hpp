#pragma once

#include <cstddef>

#include "voz/palabras_sin_muletillas.hpp"

// Clauses of a list that differ in the word that names what each is about.
namespace tovel::voz::limpieza {

/// Whether the `n` words from `c` on and the `m` from `s` on are two clauses of a list, not a
/// telling mended: they change only the word near their start that names what each is about,
/// after one or two words the same, say again the three or more words after it, and the second
/// goes on past them within its sentence. «El lunes abre la tienda, el martes abre la tienda de
/// al lado.» names two days, «La señora Ana vende fruta fresca, la señora Rosa vende fruta fresca
/// del campo.» two people; a speaker who mends a word gets it wrong near where the telling ends,
/// «for two minutes, for three minutes», or ends the second where the first ended.
bool clausulas_paralelas(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s,
                         size_t m);

}  // namespace tovel::voz::limpieza
