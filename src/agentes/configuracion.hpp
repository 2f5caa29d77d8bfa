#pragma once

#include <string>
#include <string_view>

#include "base/resultado.hpp"

// The text of an agent's settings, and our server's entry in it. No file is touched here.
namespace tovel::agentes {

/// The name of that entry.
inline constexpr std::string_view nombre_de_entrada = "tovel";

enum class FormatoConfig { Toml, JsonMcpServers, JsonOpencode };

struct EstadoConexion {
    enum Tipo { SinConectar, Conectado, OtraRuta, Ilegible } tipo = SinConectar;
    std::string detalle;  ///< The other command, or why the text cannot be read.

    bool operator==(const EstadoConexion&) const = default;
};

/// `servidor` is the command that starts our server.
EstadoConexion estado_de_config(FormatoConfig formato, std::string_view texto,
                                std::string_view servidor);

/// The text with the entry set. The rest of a TOML text stays byte for byte; a JSON one is indented
/// afresh, and keeps its order, its repeated keys and the spelling of its values.
Resultado<std::string> editar_config(FormatoConfig formato, std::string_view texto,
                                     std::string_view servidor);

}  // namespace tovel::agentes
