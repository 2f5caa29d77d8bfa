#include "voz/tokens.hpp"

#include <algorithm>
#include <utility>

#include "base/texto.hpp"

namespace tovel::voz {
namespace {

using proyecto::Palabra;

/// Tokens that share a character become one, so that every token is valid text.
std::vector<Token> con_caracteres_enteros(std::span<const Token> tokens) {
    std::vector<Token> enteros;
    float piezas = 0;
    for (const Token& token : tokens) {
        const bool continua = !token.bytes.empty() && (token.bytes.front() & 0xC0) == 0x80;
        if (!continua || enteros.empty()) {
            enteros.push_back(token);
            piezas = 1;
            continue;
        }
        Token& anterior = enteros.back();
        anterior.bytes += token.bytes;
        anterior.t1 = token.t1;
        anterior.probabilidad += (token.probabilidad - anterior.probabilidad) / ++piezas;
    }
    for (Token& token : enteros) token.bytes = base::sanear_utf8(token.bytes);
    return enteros;
}

/// What lies between two spaces. Only its tokens with letters or digits give it times.
struct Grupo {
    Palabra palabra;
    unsigned con_letras = 0;

    void anadir(const Token& token) {
        palabra.texto += palabra.texto.empty() ? base::recortar_inicio(token.bytes) : token.bytes;
        if (std::ranges::none_of(base::a_caracteres(token.bytes), base::es_alfanumerico)) return;
        if (con_letras++ == 0) palabra.t0 = token.t0;
        palabra.t1 = std::max(token.t1, palabra.t0);
        palabra.confianza +=
            (token.probabilidad - palabra.confianza) / static_cast<float>(con_letras);
    }
};

bool es_de_apertura(std::string_view signos) {
    return std::u32string_view(U"¡«¿(\"").contains(base::tomar_caracter(signos));
}

}  // namespace

std::vector<Palabra> palabras_de_tokens(std::span<const Token> tokens) {
    std::vector<Grupo> grupos;
    bool tras_espacio = true;
    for (const Token& token : con_caracteres_enteros(tokens)) {
        tras_espacio |= token.bytes.starts_with(' ');
        if (base::recortar(token.bytes).empty()) continue;
        if (std::exchange(tras_espacio, false)) grupos.emplace_back();
        grupos.back().anadir(token);
    }

    std::vector<Palabra> palabras;
    std::string prefijo;
    for (auto& [palabra, con_letras] : grupos) {
        if (con_letras == 0) {
            const bool va_delante = palabras.empty() || es_de_apertura(palabra.texto);
            (va_delante ? prefijo : palabras.back().texto) += palabra.texto;
            continue;
        }
        palabra.texto.insert(0, std::exchange(prefijo, {}));
        if (!palabras.empty()) palabra.t0 = std::max(palabra.t0, palabras.back().t0);
        palabra.t1 = std::max(palabra.t1, palabra.t0);
        palabras.push_back(std::move(palabra));
    }
    return palabras;
}

}  // namespace tovel::voz
