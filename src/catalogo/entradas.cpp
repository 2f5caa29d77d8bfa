/*
 * Thin queries over the platform's file calls for scanning catalogue folders. A failed listing
 * becomes an empty list and a missing file a none, so callers handle no errors; only
 * nombre_legible reports, by adding to the caller's list.
 */
#include "catalogo/entradas.hpp"

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::catalogo {

std::vector<Ruta> entradas_de(const Ruta& carpeta) {
    return plataforma::listar(carpeta).value_or(std::vector<Ruta>());
}

std::vector<Ruta> carpetas_con(const Ruta& carpeta, std::string_view archivo) {
    std::vector<Ruta> carpetas = entradas_de(carpeta);
    // Plain files need no test of their own: nothing can lie beneath them, so the joined path is
    // not a file.
    std::erase_if(carpetas,
                  [&](const Ruta& una) { return !plataforma::es_archivo(una / archivo); });
    return carpetas;
}

std::optional<Ruta> primer_archivo(const Ruta& carpeta,
                                   std::initializer_list<std::string_view> nombres) {
    // The order of nombres is the order of preference.
    for (const std::string_view nombre : nombres) {
        if (plataforma::es_archivo(carpeta / nombre)) return carpeta / nombre;
    }
    return std::nullopt;
}

bool tiene_extension(const Ruta& ruta, std::initializer_list<std::string_view> extensiones) {
    return base::contiene(extensiones, plataforma::extension_minusculas(ruta));
}

bool es_oculta(const Ruta& ruta) {
    return ruta.filename().string().starts_with('.');
}

bool nombre_legible(const Ruta& ruta, std::vector<std::string>& problemas) {
    if (base::es_utf8(ruta.filename().string())) return true;
    // The whole path is cleaned, since the message must be valid text itself.
    problemas.push_back(
        i18n::t("catalogo-nombre-no-utf8", {{"ruta", base::sanear_utf8(ruta.string())}}));
    return false;
}

}  // namespace tovel::catalogo
