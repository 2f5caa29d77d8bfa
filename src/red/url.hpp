#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovel::red {

/// An absolute http or https address, read exactly as the HTTP client will read it.
struct Url {
    std::string esquema;  ///< "http" or "https".
    std::string host;     ///< Lower case; an IPv6 address keeps its brackets.
    uint16_t puerto = 0;  ///< The scheme's own when the address names none.
    std::string ruta;     ///< Still percent-encoded; at least "/".

    /// None for any other scheme and for a malformed address.
    static std::optional<Url> leer(std::string_view texto);

    /// "https://example.org:443": equal for addresses that reach the same server.
    std::string origen() const;
    bool es_local() const;  ///< On the loopback interface.
};

/// Whether a secret may be sent there: https, or http that does not leave this machine.
bool es_segura(std::string_view url);

using Campos = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded
std::string codificar_campo(std::string_view texto);
std::string codificar_formulario(const Campos& campos);
/// Of a key given twice, the later value stays.
std::map<std::string, std::string> leer_formulario(std::string_view texto);

}  // namespace tovel::red
