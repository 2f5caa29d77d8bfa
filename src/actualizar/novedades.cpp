/*
 * Keeps the release notes of each version as a Markdown file under the data root, so that they can
 * be read back by version number. Saving is silent: whatever fails, the notes are simply absent
 * later.
 */
#include "actualizar/novedades.hpp"

#include "actualizar/version.hpp"
#include "base/texto.hpp"

namespace tovel::actualizar {
namespace {

Ruta archivo_de(const Ruta& raiz, std::string_view version) {
    return raiz / "novedades" / fmt::format("{}.md", version);
}

}  // namespace

void guardar_novedades(const Ruta& raiz, std::string_view version, std::string_view notas) {
    // The version becomes a file name, so text that `Version::leer` refuses must not get as far as
    // the path.
    if (base::recortar(notas).empty() || !Version::leer(version)) return;
    const Ruta archivo = archivo_de(raiz, version);
    if (plataforma::crear_carpetas_de_datos(raiz, archivo.parent_path()))
        std::ignore = plataforma::escribir_atomico(archivo, notas);
}

std::optional<std::string> novedades_de(const Ruta& raiz, std::string_view version) {
    std::string notas =
        plataforma::leer_texto(archivo_de(raiz, version), plataforma::tamano_maximo_de_ajustes)
            .value_or("");
    // A missing, unreadable or blank file all give the same answer, no notes.
    if (base::recortar(notas).empty()) return std::nullopt;
    return notas;
}

}  // namespace tovel::actualizar
