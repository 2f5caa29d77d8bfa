#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plataforma/archivos.hpp"

namespace tovel::plataforma {

/// Takes standard input and output for a protocol, for good. From then on, whatever else this
/// program, its libraries or its children print goes to standard error, and their input is empty.
/// Make one, before starting any thread.
class FlujosReservados {
public:
    FlujosReservados();
    FlujosReservados(const FlujosReservados&) = delete;
    FlujosReservados& operator=(const FlujosReservados&) = delete;
    ~FlujosReservados();

    struct Linea {
        std::string bytes;
        bool cortada = false;  ///< It was longer than allowed: `bytes` is empty, the rest skipped.
    };

    /// Waits for a line and gives its bytes, without the LF or CR LF. The last one needs no line
    /// feed; after it comes nothing. A line longer than `maximo` bytes is read past, never held.
    ResultadoArchivo<std::optional<Linea>> leer_linea(size_t maximo = SIZE_MAX);
    /// Adds the line feed. Nothing is buffered.
    ResultadoArchivo<> escribir_linea(std::string linea);

private:
    intptr_t entrada_;
    intptr_t salida_;
    std::string pendiente_;  ///< Read, but not given yet.
};

}  // namespace tovel::plataforma
