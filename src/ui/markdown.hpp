#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/pintar.hpp"

namespace tovel::ui {

/// Draws a Markdown text and gives the target of the link that was clicked, if any. `imagen_de`
/// supplies the picture for an image's address; without one, its description is shown.
[[nodiscard]] std::optional<std::string> markdown(
    std::string_view texto,
    const std::function<std::shared_ptr<Textura>(const std::string&)>& imagen_de = {});

}  // namespace tovel::ui
