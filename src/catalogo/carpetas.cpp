/*
 * Works out the data folder and the library folders from environment variables, the folders on
 * disk and `config.json`. The libraries depend on the data folder, since the settings are read
 * from there.
 */
#include "catalogo/carpetas.hpp"

#include "plataforma/archivo_json.hpp"

namespace tovel::catalogo {

Ruta carpeta_datos() {
    for (const char* variable : {"TOVEL_DIR", "LUSMARIT_DIR"}) {
        if (const auto valor = plataforma::variable_de_entorno(variable)) return *valor;
    }
    // A folder made under one of the product's earlier names stays in use.
    const Ruta madre = plataforma::carpeta_videos_o_personal();
    for (const char* nombre : {"tovel", "quendril", "lusmarit"}) {
        if (plataforma::es_carpeta(madre / nombre)) return madre / nombre;
    }
    return madre / "tovel";
}

Ruta biblioteca_por_defecto() {
    return plataforma::carpeta_videos_o_personal() / "Library";
}

std::vector<Ruta> carpetas_biblioteca() {
    const auto config = plataforma::leer_archivo_json(carpeta_datos() / "config.json");
    const json::Lista* nombradas = config ? (*config)["bibliotecas"].lista() : nullptr;
    if (!nombradas) return {biblioteca_por_defecto()};

    std::vector<Ruta> carpetas;
    for (const json::Valor& nombrada : *nombradas) {
        // Entries that are not text are skipped. A list without any text entry gives no libraries
        // at all, not the default.
        if (nombrada.texto()) carpetas.emplace_back(*nombrada.texto());
    }
    return carpetas;
}

}  // namespace tovel::catalogo
