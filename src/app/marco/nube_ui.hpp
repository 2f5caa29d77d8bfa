#pragma once

#include <string>

namespace tovel::app {

/// Explains a link to a project that is not on this machine. False once it is closed.
[[nodiscard]] bool ventana_nube(const std::string& id);

}  // namespace tovel::app
