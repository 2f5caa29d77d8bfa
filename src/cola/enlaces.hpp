#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovel::cola {

/// The http and https links of a text, in order, each once and without the sentence's punctuation.
std::vector<std::string> extraer_enlaces(std::string_view texto);

/// Appends those of `nuevos` that are not in `lista` yet.
void fusionar_enlaces(std::vector<std::string>& lista, const std::vector<std::string>& nuevos);

}  // namespace tovel::cola
