#pragma once

#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "base/resultado.hpp"

// Edits a TOML text by splicing at source positions, so that comments and layout survive. Include
// it in source files only: it brings the parser along.
namespace tovel::base {

/// A syntax error says where it is.
Resultado<toml::table> leer_toml(std::string_view texto);

/// With `valor`, which is TOML, in the place of a value that was read from that same text.
std::string con_valor_toml(std::string texto, const toml::node& viejo, std::string_view valor);

/// Sets the key at a dotted path to a string, adding the key and its tables if need be.
Resultado<> poner_texto_toml(std::string& texto, std::string_view ruta, std::string_view nuevo);

}  // namespace tovel::base
