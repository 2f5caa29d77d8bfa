/*
 * Derives display names from ids, ids from free text, and printable names from paths.
 */
#include "catalogo/nombres.hpp"

#include "base/texto.hpp"

namespace tovel::catalogo {

std::string nombre_de_id(std::string_view id) {
    return base::reemplazar(base::reemplazar(id, "-", " "), "_", " ");
}

std::string nombre_o_id(std::string_view nombre, std::string_view id) {
    return base::recortar(nombre).empty() ? nombre_de_id(id) : std::string(nombre);
}

// The two tables run in parallel: the position of an accented letter in the first gives its plain
// letter in the second. Any run of other characters becomes one hyphen, so "Año 1 / 2!" gives
// "ano-1-2". Text without letters or digits gives an empty id.
std::string identificador(std::string_view texto) {
    constexpr std::u32string_view con_signo = U"àáâäçèéêëìíîïñòóôöùúûü";
    constexpr std::string_view sin_signo = "aaaaceeeeiiiinoooouuuu";
    std::string id;
    for (const char32_t letra : base::a_caracteres(base::minusculas(texto))) {
        if (const size_t cual = con_signo.find(letra); cual != std::u32string_view::npos) {
            id += sin_signo[cual];
        } else if (letra < 0x80 && base::es_alfanumerico(letra)) {
            id += static_cast<char>(letra);
        } else if (!id.ends_with('-')) {
            id += '-';
        }
    }
    return std::string(base::recortar(id, "-"));
}

std::string ultimo_componente(const Ruta& ruta) {
    // "musica/" has no filename, so its parent path, "musica", is used.
    return base::sanear_utf8((ruta.has_filename() ? ruta : ruta.parent_path()).filename().string());
}

std::string sin_extension(const Ruta& ruta) {
    return Ruta(ultimo_componente(ruta)).stem().string();
}

}  // namespace tovel::catalogo
