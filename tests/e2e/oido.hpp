#pragma once

#include <cstddef>

#include "apoyo/tomas.hpp"
#include "proyecto/transcripcion.hpp"

// How a transcript of a whole take is judged against the phrases said in it.
namespace tovel::e2e {

struct Oido {
    /// The word error rate against every phrase of the take: what whisper.cpp itself writes on
    /// the same samples, plus 0.02.
    double tasa_maxima = 0;
    /// The words that may lie outside the phrase they were said in.
    size_t fuera_maximas = 0;
};

/// The language detected is the take's, its words are those said, and they lie in their phrases.
void juzgar_oido(const apoyo::Toma& toma, const proyecto::Transcripcion& oida, const Oido& oido);

}  // namespace tovel::e2e
