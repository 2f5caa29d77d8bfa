#pragma once

#include <span>
#include <string>
#include <vector>

#include "proyecto/transcripcion.hpp"
#include "voz/transcribir.hpp"

namespace tovel::voz {

/// Each of `tramos` heard by a run of `oir` of its own, up to `a_la_vez` runs at once: one on the
/// caller's thread, the others on threads of their own, so `oir` must bear being called from
/// several threads. `progreso` hears of all of them as one whole, on the caller's thread only, and
/// only rising. Once every run has ended, the first failure in the order of `tramos` is the result.
Resultado<std::vector<proyecto::Transcripcion>> oir_a_la_vez(
    std::span<const std::span<const float>> tramos, const std::string& idioma, const Oir& oir,
    unsigned a_la_vez, const Progreso& progreso);

}  // namespace tovel::voz
