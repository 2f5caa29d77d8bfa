/*
 * Turns tokens into expression trees by recursive descent, reading types the same way as values.
 * expresion joins operands by precedence, unaria takes the prefix signs, con_sufijos the indices
 * and members, and primaria the literals, parentheses, names and calls, which lead back to
 * expresion. Two limits bound the depth: unaria counts the parser's own nesting, while con_hijas
 * measures trees that grow in a loop without nesting. The methods share the token list and
 * posicion_, and a failure is passed up at once through INTENTAR.
 */
#include <algorithm>
#include <map>

#include "base/utiles.hpp"
#include "wgsl/analizador.hpp"
#include "wgsl/nivel.hpp"

namespace tovel::wgsl {
namespace {

using enum Expresion::Clase;

/// A long sum is as deep a tree as it has terms.
constexpr int max_altura = 200;
// The lowest level allowed in a template argument without parentheses. It sits above comparisons
// and shifts, so in array<f32, 2 + 2> the sum is read whole and the > is left to close the list.
constexpr int precedencia_de_suma = 9;

constexpr std::string_view palabras_clave[] = {
    "_",          "alias",   "break",   "case", "const",    "const_assert", "continue",
    "continuing", "default", "discard", "else", "enable",   "false",        "fn",
    "for",        "if",      "let",     "loop", "override", "return",       "struct",
    "switch",     "true",    "var",     "while"};

/// 0 for what is no binary operator.
int precedencia(std::string_view signo) {
    static const std::map<std::string_view, int> tabla{
        {"||", 1}, {"&&", 2}, {"|", 3}, {"^", 4},  {"&", 5},  {"==", 6},
        {"!=", 6}, {"<", 7},  {">", 7}, {"<=", 7}, {">=", 7}, {"<<", 8},
        {">>", 8}, {"+", 9},  {"-", 9}, {"*", 10}, {"/", 10}, {"%", 10}};
    const int* valor = base::buscar(tabla, signo);
    return valor ? *valor : 0;
}

/// After these a `<` opens a list; after any other name it compares.
bool lleva_plantilla(std::string_view nombre) {
    const auto es_lado = [&](size_t i) { return nombre[i] >= '2' && nombre[i] <= '4'; };
    return nombre == "array" || nombre == "ptr" || nombre == "bitcast" || nombre == "texture_2d" ||
           (nombre.size() == 4 && nombre.starts_with("vec") && es_lado(3)) ||
           (nombre.size() == 6 && nombre.starts_with("mat") && es_lado(3) && es_lado(5));
}

Resultado<Expresion> con_hijas(Expresion nodo, std::same_as<Expresion> auto... hijas) {
    (nodo.hijas.push_back(std::move(hijas)), ...);
    // The height starts from what the node already has, so that of its template arguments is kept.
    // Each sign in a sum adds one: a + b + c has height 2, 201 plain terms reach the limit and 202
    // fail.
    for (const Expresion& hija : nodo.hijas) nodo.altura = std::max(nodo.altura, hija.altura + 1);
    if (nodo.altura > max_altura) return fallo("la expresión es demasiado larga");
    return nodo;
}

}  // namespace

std::string_view Analizador::tomar() {
    const std::string_view texto = actual().texto;
    if (actual().clase != Ficha::Clase::fin) ++posicion_;
    return texto;
}

bool Analizador::aceptar(std::string_view texto) {
    return viene(texto) && !tomar().empty();
}

Resultado<> Analizador::exigir(std::string_view texto) {
    if (aceptar(texto)) return {};
    // Made before the step back, because the message quotes the current token. After a failed
    // semicolon the position is one token early, so parsing can't go on from there.
    auto error = esperaba(fmt::format("«{}»", texto));
    // The line that lacks its semicolon is the one before.
    if (texto == ";") --posicion_;
    return error;
}

std::unexpected<std::string> Analizador::esperaba(std::string_view que) const {
    if (actual().clase == Ficha::Clase::fin) return fallo("falta {} al final", que);
    return fallo("se esperaba {} y hay «{}»", que, actual().texto);
}

Resultado<std::string_view> Analizador::identificador() {
    if (actual().clase != Ficha::Clase::palabra || base::contiene(palabras_clave, actual().texto)) {
        return esperaba("un nombre");
    }
    return tomar();
}

// The right operand takes only tighter operators, so equal ones group to the left: in a - b - c it
// stops at the second minus, and the loop then wraps a - b. The minimum must be at least 1, since
// precedencia gives 0 for a token that is no binary operator.
Resultado<Expresion> Analizador::expresion(int precedencia_minima) {
    Expresion izquierda = INTENTAR(unaria());
    while (precedencia(actual().texto) >= precedencia_minima) {
        // Braces evaluate from left to right, so the line is read before tomar moves on.
        const Expresion nodo{binaria, linea(), tomar()};
        Expresion derecha = INTENTAR(expresion(precedencia(nodo.texto) + 1));
        izquierda = INTENTAR(con_hijas(nodo, std::move(izquierda), std::move(derecha)));
    }
    return izquierda;
}

Resultado<Expresion> Analizador::unaria() {
    // Parentheses, indices, arguments and template arguments all come back through here, so this
    // one count covers them.
    const Nivel nivel(anidamiento_);
    INTENTAR(nivel.hasta(max_anidamiento));
    if (!viene("-") && !viene("!") && !viene("~") && !viene("*") && !viene("&")) {
        return con_sufijos();
    }
    const Expresion nodo{Expresion::Clase::unaria, linea(), tomar()};
    Expresion operando = INTENTAR(unaria());
    return con_hijas(nodo, std::move(operando));
}

Resultado<Expresion> Analizador::con_sufijos() {
    Expresion valor = INTENTAR(primaria());
    while (true) {
        Expresion nodo{indice, linea()};
        if (aceptar("[")) {
            Expresion posicion = INTENTAR(expresion());
            INTENTAR(exigir("]"));
            valor = INTENTAR(con_hijas(nodo, std::move(valor), std::move(posicion)));
        } else if (aceptar(".")) {
            nodo.clase = miembro;
            nodo.texto = INTENTAR(identificador());
            valor = INTENTAR(con_hijas(nodo, std::move(valor)));
        } else {
            return valor;
        }
    }
}

Resultado<Expresion> Analizador::primaria() {
    if (actual().clase == Ficha::Clase::numero || viene("true") || viene("false")) {
        return Expresion{literal, linea(), tomar()};
    }
    if (aceptar("(")) {
        Expresion interior = INTENTAR(expresion());
        INTENTAR(exigir(")"));
        return interior;
    }
    if (actual().clase != Ficha::Clase::palabra) return esperaba("una expresión");
    Expresion nodo = INTENTAR(nombre());
    if (!viene("(")) return nodo;
    nodo.clase = llamada;
    nodo.hijas = INTENTAR(argumentos());
    // The name node has become the call and keeps its template, as in vec2<f32>(a, b). With no
    // children to add, this only sets and checks the height.
    return con_hijas(std::move(nodo));
}

Resultado<Expresion> Analizador::nombre() {
    Expresion nodo{Expresion::Clase::nombre, linea()};
    nodo.texto = INTENTAR(identificador());
    if (!lleva_plantilla(nodo.texto) || !aceptar("<")) return nodo;
    do {
        // Allows a comma before the close, as in array<f32, 4,>, while an empty list goes on to
        // fail for lack of an expression.
        if (!nodo.plantilla.empty() && actual().texto.starts_with('>')) break;
        nodo.plantilla.push_back(INTENTAR(expresion(precedencia_de_suma)));
        nodo.altura = std::max(nodo.altura, nodo.plantilla.back().altura + 1);
    } while (aceptar(","));
    if (!cerrar_plantilla()) return esperaba("«>»");
    return nodo;
}

Resultado<std::vector<Expresion>> Analizador::argumentos() {
    INTENTAR(exigir("("));
    std::vector<Expresion> lista;
    while (!viene(")")) {
        lista.push_back(INTENTAR(expresion()));
        if (!aceptar(",")) break;
    }
    INTENTAR(exigir(")"));
    return lista;
}

/// The `>` may be the start of a longer token, as in `array<vec2<f32>>`.
bool Analizador::cerrar_plantilla() {
    if (aceptar(">")) return true;
    if (!actual().texto.starts_with('>')) return false;
    // Shortens the token in place and stays on it: of >> the inner list takes one sign and leaves
    // the other for the outer list. Only the view shrinks, not the source.
    fichas_[posicion_].texto.remove_prefix(1);
    return true;
}

}  // namespace tovel::wgsl
