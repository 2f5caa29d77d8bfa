/*
 * Scans free text for http and https links and merges lists of them without repeats. Each byte is
 * tested as the start of a scheme; from a match, the text is cut at the first blank, quote or
 * similar delimiter, and the punctuation of the surrounding sentence is then peeled off the end.
 * Everything works on views into the caller's text until a link is accepted and copied.
 */
#include "cola/enlaces.hpp"

#include <algorithm>

#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::cola {
namespace {

/// The length of the scheme and its "://" at the start of a text; 0 when there is none.
size_t largo_de_esquema(std::string_view texto) {
    for (const std::string_view esquema : {"http://", "https://"}) {
        if (base::iguales_ascii(texto.substr(0, esquema.size()), esquema)) return esquema.size();
    }
    return 0;
}

std::string_view hasta_el_delimitador(std::string_view texto) {
    constexpr std::u32string_view delimitadores = U"<>\"'`«»“”‘’|^{}";
    for (std::string_view resto = texto; !resto.empty();) {
        // The offset is taken before the character is consumed, so the cut falls in front of the
        // delimiter and never inside a multi-byte character.
        const size_t largo = texto.size() - resto.size();
        const char32_t caracter = base::tomar_caracter(resto);
        if (base::es_espacio(caracter) || delimitadores.contains(caracter)) {
            return texto.substr(0, largo);
        }
    }
    return texto;
}

/// A closing bracket belongs to the link only when the link also opens it.
std::string_view sin_puntuacion_final(std::string_view enlace) {
    const auto sobra = [&](char abre, char cierra) {
        return enlace.ends_with(cierra) &&
               std::ranges::count(enlace, cierra) > std::ranges::count(enlace, abre);
    };
    constexpr std::string_view signos = ",.!:;?";
    constexpr std::string_view suspensivos = "…";
    // One pass is not enough: "a_(b))." loses the full stop, then one of its two closing brackets,
    // and stops at "a_(b)", where the counts match. The view never becomes empty, which `back()`
    // needs, because nothing here removes the slash that ends the scheme.
    for (;;) {
        if (enlace.ends_with(suspensivos)) {
            enlace.remove_suffix(suspensivos.size());
        } else if (signos.contains(enlace.back()) || sobra('(', ')') || sobra('[', ']')) {
            enlace.remove_suffix(1);
        } else {
            return enlace;
        }
    }
}

}  // namespace

std::vector<std::string> extraer_enlaces(std::string_view texto) {
    std::vector<std::string> enlaces;
    while (!texto.empty()) {
        const size_t esquema = largo_de_esquema(texto);
        if (esquema == 0) {
            texto.remove_prefix(1);
            continue;
        }
        const std::string_view candidato = hasta_el_delimitador(texto);
        const std::string_view enlace = sin_puntuacion_final(candidato);
        // A scheme with nothing after it is dropped, also when only punctuation followed it.
        if (enlace.size() > esquema && !base::contiene(enlaces, enlace))
            enlaces.emplace_back(enlace);
        // The whole candidate is skipped, so a second scheme inside a link does not count as
        // another link.
        texto.remove_prefix(candidato.size());
    }
    return enlaces;
}

void fusionar_enlaces(std::vector<std::string>& lista, const std::vector<std::string>& nuevos) {
    for (const std::string& nuevo : nuevos) {
        if (!base::contiene(lista, nuevo)) lista.push_back(nuevo);
    }
}

}  // namespace tovel::cola
