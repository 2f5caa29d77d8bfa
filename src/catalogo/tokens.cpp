/*
 * Resolves colour texts and token names against one JSON document that is loaded on first use. A
 * text in braces goes to resolver_color, which looks the token up and hands its text back to
 * color_en_nivel, until a hexadecimal colour ends the chain or the level limit stops it.
 */
#include "catalogo/tokens.hpp"

#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "catalogo/recursos_tokens.hpp"

namespace tovel::catalogo {
namespace {

// Also ends a cycle: two tokens that name each other stop at level 9 with no colour.
constexpr uint32_t nivel_maximo = 8;

const json::Valor& tokens() {
    // Parsed once, and the language makes this initialisation safe across threads. If parsing
    // fails the document is null, so names find nothing. The references handed out below point
    // into it.
    static const json::Valor documento =
        json::leer(base::recurso(recursos_tokens(), "tokens.json")).value_or(json::Valor());
    return documento;
}

/// Follows a dotted name; null when it leads nowhere.
const json::Valor& buscar(const json::Valor& desde, std::string_view nombre) {
    const json::Valor* valor = &desde;
    for (const std::string_view segmento : base::partir(nombre, '.')) valor = &(*valor)[segmento];
    return *valor;
}

const json::Valor& token(std::string_view nombre) {
    const json::Valor& tema = tokens()["temas"]["oscuro"];
    // The whole name is tried as a single key of the theme's colours before its dots are followed.
    // The theme comes before "primitivos", so it can override a primitive of the same name.
    if (tema["color"].tiene(nombre)) return tema["color"][nombre];
    const json::Valor& del_tema = buscar(tema, nombre);
    return del_tema.es_nulo() ? buscar(tokens()["primitivos"], nombre) : del_tema;
}

std::optional<Rgba> color_en_nivel(std::string_view texto, uint32_t nivel) {
    if (texto.size() >= 2 && texto.starts_with('{') && texto.ends_with('}')) {
        return resolver_color(texto.substr(1, texto.size() - 2), nivel);
    }
    return motor::color_de_hex(texto);
}

}  // namespace

std::optional<Rgba> color_de_texto(std::string_view texto) {
    return color_en_nivel(texto, 1);
}

std::optional<Rgba> resolver_color(std::string_view nombre, uint32_t nivel) {
    if (nivel > nivel_maximo) return std::nullopt;
    const json::Valor& valor = token(nombre);
    const std::string* texto = valor.objeto() ? valor["de"].texto() : valor.texto();
    auto color = texto ? color_en_nivel(*texto, nivel + 1) : std::nullopt;
    // Runs at each step back along the chain, so opacities multiply: a token with "alfa" 0.5 that
    // refers to another with 0.5 scales the final colour by 0.25. Without "alfa" the factor is 1.
    if (color) (*color)[3] *= static_cast<float>(valor["alfa"].real().value_or(1));
    return color;
}

}  // namespace tovel::catalogo
