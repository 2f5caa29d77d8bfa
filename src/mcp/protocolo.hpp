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

/// The response to a line of any bytes, as one line of UTF-8 without its line feed; none to a
/// blank line or a notification. Whatever fails or throws in a tool call is that call's result.
std::optional<std::string> responder(std::string_view linea,
                                     const Ejecutor& ejecutar = cli::ejecutar);

}  // namespace tovel::mcp
