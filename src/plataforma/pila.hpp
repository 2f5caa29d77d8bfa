#pragma once

#include <string>

namespace tovel::plataforma {

/// The calling thread's stack, innermost call first and one to a line: the program or library,
/// the symbol where it is known, and the offset that `addr2line` takes.
std::string pila_de_llamadas();

}  // namespace tovel::plataforma
