#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/ruta.hpp"
#include "base/tiempo.hpp"

namespace tovel::plataforma {

/// The calling thread's stack, innermost call first and one to a line: the program or library,
/// the function as `con_nombres` finds it, and the offset from it.
std::string pila_de_llamadas();

/// A stack laid out as `pila_de_llamadas` does, with the name of each call that has none found in
/// the symbol table of its file, and every name readable as in the source. A file changed after
/// `hasta` (seconds since 1970) is not read, since it may not be the one that ran; a call whose
/// file cannot be read, is not a regular file, holds no name for it or is not reached by
/// `limite`, stays as it was. Only the first few hundred calls are looked up, and each in a bounded
/// number of symbols.
std::string con_nombres(std::string_view pila, std::optional<int64_t> hasta = {},
                        std::optional<base::Instante> limite = {});

/// The file that a crash by a fatal signal leaves: `cabeza`, the seconds since 1970, `tras_cuando`,
/// the message, `tras_mensaje`, the stack, then `cola`. The message and the stack are written as
/// the inside of JSON strings, with `personal` replaced by "~" in the stack.
struct PlantillaDeCaida {
    Ruta carpeta;  ///< Made, with its parents, when missing.
    std::string nombre;
    std::string cabeza, tras_cuando, tras_mensaje, cola;
    std::string personal;
    /// Counts the files written; none is written once it reaches `maximo`.
    std::atomic<unsigned>* escritos = nullptr;
    unsigned maximo = 0;
};

/// From now on SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT write the file of `plantilla` (kept
/// until the next call; none stops it) with only the calls that a signal handler may make, delete
/// the unfinished files of this run, and end the program as the signal would have. The message is
/// the signal's name and " (hilo «name»)": an unnamed main thread is "main", another unnamed one
/// "sin nombre". The stack names each file by its full path but, a handler being unable to read
/// symbol tables, not the calls of this program: `con_nombres` adds them later.
void al_caer(const PlantillaDeCaida* plantilla);

/// Names the calling thread for a crash report; at most 63 bytes are kept.
void nombrar_para_caidas(std::string_view nombre);

}  // namespace tovel::plataforma
