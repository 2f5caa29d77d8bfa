#pragma once

#include <span>

#include "cli/argumentos/definicion.hpp"
#include "cli/orden.hpp"

namespace tovel::cli {

/// A whole command line of `tovel`.
struct Cli {
    bool json = false;
    std::optional<std::string> idioma;
    Orden orden;
};

/// Every command and argument of `tovel`, bound to `cli`, which must outlive the table.
Comando tabla_de_ordenes(Cli& cli);

/// The value of an `--idioma` ahead of the command's name. Help and usage errors are translated,
/// so the language has to be known before parsing.
std::optional<std::string> idioma_de_argumentos(std::span<const std::string> palabras);

}  // namespace tovel::cli
