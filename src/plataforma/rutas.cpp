/*
 * Makes paths absolute, follows their links and compares them by component, with file system
 * failures taken as error codes. Absolute forms and both sides of a comparison lose a trailing
 * separator in one shared helper, so "/a/" and "/a" count as the same folder.
 */
#include "plataforma/rutas.hpp"

#include <algorithm>
#include <cstdlib>

#include "base/texto.hpp"

namespace tovel::plataforma {
namespace {

Ruta sin_separador_final(const Ruta& ruta) {
    // "/a/" has an empty file name, and its parent is "/a"; a bare root has no relative part and
    // stays whole.
    return !ruta.has_filename() && ruta.has_relative_path() ? ruta.parent_path() : ruta;
}

}  // namespace

Ruta absoluta(const Ruta& ruta) {
    std::error_code error;
    const Ruta completa = std::filesystem::absolute(ruta, error);
    return error ? ruta : sin_separador_final(completa.lexically_normal());
}

Ruta resuelta(const Ruta& ruta) {
    std::error_code error;
    Ruta real = std::filesystem::absolute(ruta, error);
    if (!error) real = std::filesystem::weakly_canonical(real, error);
    return error ? absoluta(ruta) : sin_separador_final(real);
}

Ruta carpeta_de(const Ruta& archivo) {
    return archivo.has_parent_path() ? archivo.parent_path() : Ruta(".");
}

bool esta_dentro(const Ruta& ruta, const Ruta& carpeta) {
    const Ruta interior = sin_separador_final(ruta);
    const Ruta exterior = sin_separador_final(carpeta);
    const auto [resto_exterior, resto_interior] =
        std::mismatch(exterior.begin(), exterior.end(), interior.begin(), interior.end());
    // Equal paths leave no component over in the inner one, so a folder is not inside itself.
    return !exterior.empty() && resto_exterior == exterior.end() &&
           resto_interior != interior.end();
}

std::string extension_minusculas(const Ruta& ruta) {
    const std::string extension = ruta.extension().string();
    return extension.empty() ? extension : base::minusculas_ascii(extension.substr(1));
}

std::optional<std::string> variable_de_entorno(const char* nombre) {
    const char* valor = std::getenv(nombre);
    return valor ? std::optional<std::string>(valor) : std::nullopt;
}

}  // namespace tovel::plataforma
