#pragma once

#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "base/ruta.hpp"
#include "base/texto.hpp"
#include "catalogo/catalogo.hpp"
#include "cli/archivos.hpp"
#include "i18n/i18n.hpp"

namespace tovel::cli {

/// The folder of a project file; empty for no project.
inline Ruta carpeta_del_proyecto(const std::optional<Ruta>& archivo) {
    return archivo ? carpeta_de_ruta(*archivo) : Ruta();
}

/// The catalogue seen from a project file, read afresh.
inline catalogo::CatalogoLocal catalogo_del_proyecto(const std::optional<Ruta>& archivo) {
    return catalogo::cargar_sin_cache(carpeta_del_proyecto(archivo));
}

/// The text of a listing: its lines, then what could not be read.
inline std::string con_problemas(std::string listado, const std::vector<std::string>& problemas) {
    if (!problemas.empty()) {
        listado +=
            "\n" + i18n::t("cli-catalogo-no-se-pudo-leer") + "\n  " + base::unir(problemas, "\n  ");
    }
    return std::string(base::recortar_fin(listado));
}

/// "a, b, c".
template <class T>
std::string ids_de(const std::vector<T>& lista) {
    return base::unir(lista | std::views::transform(&T::id), ", ");
}

}  // namespace tovel::cli
