#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ruta.hpp"

// Release notes, kept in the data root as novedades/<version>.md until that version runs.
namespace tovel::actualizar {

/// Blank notes and a version that is no plain name are passed over, as is a failure to write.
void guardar_novedades(const Ruta& raiz, std::string_view version, std::string_view notas);
std::optional<std::string> novedades_de(const Ruta& raiz, std::string_view version);

}  // namespace tovel::actualizar
