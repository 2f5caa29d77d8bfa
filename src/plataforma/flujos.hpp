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

    /// Waits for a line of any length and gives its bytes, without the LF or CR LF. The last one
    /// needs no line feed; after it comes nothing.
    ResultadoArchivo<std::optional<std::string>> leer_linea();
    /// Adds the line feed. Nothing is buffered.
    ResultadoArchivo<> escribir_linea(std::string linea);

private:
    intptr_t entrada_;
    intptr_t salida_;
    std::string pendiente_;  ///< Read, but not given yet.
};

}  // namespace tovel::plataforma
