#pragma once

#include <vector>

#include "proyecto/modelo.hpp"
#include "proyecto/transcripcion.hpp"
#include "voz/timbre.hpp"

namespace tovel::voz::limpieza {

/// The words, by their index, that open another speaker's turn: said after a pause of `pausa` or
/// more, by another voice than the phrase before them. Where two speakers take turns, the one
/// who answers starts a phrase of their own, whatever mark the recogniser put on the other's last
/// word: «…de abajo, bueno, solo los que…» is «Bueno,» opening the answer. `abre_frase` tells of
/// each word whether a phrase opens there already.
std::vector<size_t> abren_turno(const std::vector<proyecto::Palabra>& palabras,
                                const std::vector<bool>& abre_frase, double pausa,
                                const Timbre& timbre, bool sobre_el_ruido);

}  // namespace tovel::voz::limpieza
