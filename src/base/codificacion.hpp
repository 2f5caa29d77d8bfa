#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes as printable text, and back.
namespace tovel::base {

std::string a_hex(std::string_view bytes);  ///< Lower case.

std::string a_base64(std::string_view bytes);      ///< Standard alphabet, padded.
std::string a_base64_url(std::string_view bytes);  ///< URL alphabet, not padded.
std::optional<std::string> de_base64(std::string_view texto);

/// Percent-encodes every byte but letters, digits, "-._~" and those in `tambien`.
std::string codificar_porcentajes(std::string_view bytes, std::string_view tambien = {});
/// A "%" that two hexadecimal digits do not follow stays as it is. The result is raw bytes.
std::string decodificar_porcentajes(std::string_view texto);

}  // namespace tovel::base
