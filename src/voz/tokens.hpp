#pragma once

#include <span>
#include <string>

#include "proyecto/transcripcion.hpp"

namespace tovel::voz {

/// A piece of a word as the recogniser gives it. Its bytes may hold only part of a character.
struct Token {
    std::string bytes;
    double t0 = 0;
    double t1 = 0;
    float probabilidad = 0;
};

/// Joins the tokens of one segment into words, with their punctuation and with times that never
/// run backwards.
std::vector<proyecto::Palabra> palabras_de_tokens(std::span<const Token> tokens);

}  // namespace tovel::voz
