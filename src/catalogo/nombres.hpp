#pragma once

#include <string>
#include <string_view>

#include "base/ruta.hpp"

// Ids, display names and file names, one from another.
namespace tovel::catalogo {

/// "barrido_suave-2" gives "barrido suave 2".
std::string nombre_de_id(std::string_view id);

/// `nombre` as written, or the name made from `id` when it is blank.
std::string nombre_o_id(std::string_view nombre, std::string_view id);

/// The form of a text that names a folder: "Café Ñandú — 2024!" gives "cafe-nandu-2024".
std::string identificador(std::string_view texto);

/// The last component of a path, whatever separators follow it, as valid UTF-8.
std::string ultimo_componente(const Ruta& ruta);

/// The same without its extension.
std::string sin_extension(const Ruta& ruta);

}  // namespace tovel::catalogo
