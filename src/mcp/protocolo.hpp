#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cli/orden.hpp"

// The Model Context Protocol: JSON-RPC 2.0, one message a line. Nothing is remembered from one
// message to the next.
namespace tovel::mcp {

using Ejecutor = std::function<Resultado<cli::SalidaOrden>(const cli::Orden&)>;

/// The response to a line of UTF-8, as one line of UTF-8 without its line feed; none to a blank
/// line, a notification or any JSON that is not an object, a batch included. Whatever fails or
/// throws in a tool call is that call's result. While a call waits for another program to let go
/// of a project, the person is told on standard error.
std::optional<std::string> responder(std::string_view linea,
                                     const Ejecutor& ejecutar = cli::ejecutar);

/// The longest line that is read: far more than any request a person's agent makes.
inline constexpr size_t largo_maximo_de_linea = size_t{64} << 20;

/// The error that answers a line longer than `maximo` bytes, which was not read.
std::string respuesta_a_linea_larga(size_t maximo = largo_maximo_de_linea);

}  // namespace tovel::mcp
