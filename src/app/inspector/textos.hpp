#pragma once

#include <optional>
#include <string>
#include <string_view>

// The inspector's values as the person reads and types them.
namespace tovel::app::inspector {

/// Takes a trailing unit (%, s, °, px, dB), a decimal comma and a typographic minus.
std::optional<double> leer_numero(std::string_view texto);

/// "C", "I 50" or "D 100", with the current language's letters.
std::string texto_paneo(double paneo);
/// That form, in either case, or a number from -1 to 1.
std::optional<double> leer_paneo(std::string_view texto);

/// "+3,5 dB", always with its sign.
std::string texto_ganancia(double db);

}  // namespace tovel::app::inspector
