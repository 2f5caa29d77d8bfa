#pragma once

#include <optional>
#include <span>
#include <string>

#include "cli/argumentos/definicion.hpp"

namespace tovel::cli {

/// Why a command line runs no command, with the text to print.
struct Parada {
    enum class Motivo { Consulta, MalUso };  ///< Help or version asked for; a usage error.

    Motivo motivo;
    std::string texto;
};

/// Fills the fields that `programa` is bound to from the words after the program's name. After a
/// stop they hold nothing of use.
std::optional<Parada> analizar(const Comando& programa, std::span<const std::string> palabras);

}  // namespace tovel::cli
