/*
 * Cuts WGSL source into tokens. `leer_fichas` asks helpers in turn how many bytes at the front
 * belong to their kind, where 0 means none, then drops that many bytes and goes on. The order of
 * the questions matters: comments come before signs because both can start with a slash, and
 * numbers before words because digits also count as word characters.
 */
#include "wgsl/lexico.hpp"

#include <algorithm>

#include "base/texto.hpp"

namespace tovel::wgsl {
namespace {

/// Longest first.
constexpr std::string_view signos[] = {
    "<<=", ">>=", "&&", "||", "->", "==", "!=", "<=", ">=", "<<", ">>", "++", "--", "+=", "-=",
    "*=",  "/=",  "%=", "&=", "|=", "^=", "(",  ")",  "[",  "]",  "{",  "}",  "<",  ">",  ",",
    ";",   ":",   ".",  "@",  "=",  "+",  "-",  "*",  "/",  "%",  "&",  "|",  "^",  "~",  "!"};

/// Block comments nest. 0 when it is never closed.
size_t largo_de_comentario(std::string_view texto) {
    int abiertos = 0;
    for (size_t i = 0; i + 1 < texto.size(); ++i) {
        const std::string_view par = texto.substr(i, 2);
        if (par != "/*" && par != "*/") continue;
        abiertos += par == "/*" ? 1 : -1;
        ++i;
        if (abiertos == 0) return i + 1;
    }
    return 0;
}

// Reads whole UTF-8 characters but returns bytes. `tras` runs one character ahead, and `resto`
// follows only once that character has passed.
size_t largo_mientras(std::string_view texto, bool (*vale)(char32_t)) {
    std::string_view resto = texto;
    for (auto tras = resto; !tras.empty() && vale(base::tomar_caracter(tras));) resto = tras;
    return texto.size() - resto.size();
}

bool es_blanco(char32_t caracter) {
    // The byte order mark is skipped wherever it appears, and WGSL counts the two direction marks
    // as blank space.
    constexpr char32_t marca_de_orden = 0xFEFF, izquierda_derecha = 0x200E,
                       derecha_izquierda = 0x200F;
    return base::es_espacio(caracter) || caracter == marca_de_orden ||
           caracter == izquierda_derecha || caracter == derecha_izquierda;
}

bool es_de_palabra(char32_t caracter) {
    return caracter == '_' || base::es_alfanumerico(caracter);
}

/// Takes all that could belong to a number; whether it is one is decided when it is evaluated.
size_t largo_de_numero(std::string_view texto) {
    const bool digito_tras_punto = texto.size() > 1 && texto[0] == '.' && base::es_digito(texto[1]);
    if (!base::es_digito(texto[0]) && !digito_tras_punto) return 0;

    // In hexadecimal `e` is a digit, so just `p` can bring a signed exponent: `1e+2` is one number
    // of four bytes, while `0x1e+2` stops after `0x1e`.
    const std::string_view exponente = base::iguales_ascii(texto.substr(0, 2), "0x") ? "pP" : "eE";
    size_t largo = 1;
    for (; largo < texto.size(); ++largo) {
        const char letra = texto[largo];
        const bool signo = (letra == '+' || letra == '-') && exponente.contains(texto[largo - 1]);
        if (!signo && letra != '.' && !(letra > 0 && es_de_palabra(letra))) break;
    }
    return largo;
}

// Returns the first match, so it depends on the longer signs standing first. The `>>` that closes
// two nested templates comes out as one token, just like a shift.
size_t largo_de_signo(std::string_view texto) {
    for (const std::string_view signo : signos) {
        if (texto.starts_with(signo)) return signo.size();
    }
    return 0;
}

}  // namespace

Resultado<std::vector<Ficha>, ErrorWgsl> leer_fichas(std::string_view fuente) {
    std::vector<Ficha> fichas;
    int linea = 1;
    while (!fuente.empty()) {
        size_t largo = 0;
        const auto anadir = [&](Ficha::Clase clase) {
            fichas.push_back({clase, fuente.substr(0, largo), linea});
        };
        if (fuente.starts_with("//")) {
            // Without a line break the search gives `npos`, and the minimum turns that into the
            // rest of the source.
            largo = std::min(fuente.find_first_of("\r\n"), fuente.size());
        } else if (fuente.starts_with("/*")) {
            largo = largo_de_comentario(fuente);
            if (largo == 0) return fallo(ErrorWgsl{linea, "comentario sin cerrar"});
        } else if ((largo = largo_de_numero(fuente))) {
            anadir(Ficha::Clase::numero);
        } else if ((largo = largo_mientras(fuente, es_de_palabra))) {
            anadir(Ficha::Clase::palabra);
        } else if ((largo = largo_de_signo(fuente))) {
            anadir(Ficha::Clase::signo);
        } else if (!(largo = largo_mientras(fuente, es_blanco))) {
            // The source may hold broken UTF-8, which must not reach the message.
            const auto caracter = base::sanear_utf8(base::primeros_caracteres(fuente, 1));
            return fallo(ErrorWgsl{linea, fmt::format("carácter inesperado «{}»", caracter)});
        }
        // Counted after the token is added, so a token carries the line where it starts. Line
        // breaks inside block comments are counted here too.
        linea += static_cast<int>(std::ranges::count(fuente.substr(0, largo), '\n'));
        fuente.remove_prefix(largo);
    }
    // Takes the line of the last real token, so an error at the end points there and not past
    // trailing blank lines.
    fichas.push_back({Ficha::Clase::fin, "", fichas.empty() ? 1 : fichas.back().linea});
    return fichas;
}

}  // namespace tovel::wgsl
