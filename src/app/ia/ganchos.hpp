#pragma once

#include <optional>
#include <span>

namespace tovel::app::ia {

/// Runs `tovel-app --gancho instalar|actualizar|desinstalar`, with no window, and gives its exit
/// code. Nothing when the command line asks for something else.
std::optional<int> atender_gancho(std::span<char*> linea);

}  // namespace tovel::app::ia
