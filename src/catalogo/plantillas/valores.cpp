/*
 * Turns the small texts of a template into usable values: filled-in text, colours, lengths and
 * eased progress. Placeholders are replaced first, as plain text, and only then does a coordinate
 * go to the recursive descent parser, which consumes its input from the left. Colours take their
 * text from the reference or from the field that it names, and leave the rest to color_de_texto.
 * Failures come back as an empty optional, and the functions keep no state between calls.
 */
#include "catalogo/plantillas/valores.hpp"

#include <algorithm>
#include <cmath>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::catalogo {
namespace {

/// Evaluates + - * / and parentheses over a text without white space.
class Expresion {
public:
    // Holds only a view, so the text must outlive the object. Parsing uses that view up, which
    // makes an Expresion good for one call of valor().
    explicit Expresion(std::string_view texto) : resto_(texto) {}

    std::optional<float> valor() {
        const float resultado = suma(0);
        // Text left over means that the grammar stopped early, as at the second parenthesis of
        // "(1))". The finite check also catches a division by zero.
        if (!valida_ || !resto_.empty() || !std::isfinite(resultado)) return std::nullopt;
        return resultado;
    }

private:
    /// Templates come from other people, and each level is a frame of our stack.
    static constexpr int profundidad_maxima = 64;

    // Takes nothing once the expression is invalid. That ends the loops of suma and producto and
    // lets the recursion unwind without a check after each call.
    bool tomar(char signo) {
        if (!valida_ || !resto_.starts_with(signo)) return false;
        resto_.remove_prefix(1);
        return true;
    }

    // Calls producto for each term, so "2+3*4" adds 2 and 12. Working from left to right makes
    // "10-4-3" give 3.
    float suma(int nivel) {
        for (float total = producto(nivel);;) {
            if (tomar('+')) {
                total += producto(nivel);
            } else if (tomar('-')) {
                total -= producto(nivel);
            } else {
                return total;
            }
        }
    }

    float producto(int nivel) {
        for (float total = factor(nivel);;) {
            if (tomar('*')) {
                total *= factor(nivel);
            } else if (tomar('/')) {
                total /= factor(nivel);
            } else {
                return total;
            }
        }
    }

    float factor(int nivel) {
        // Levels 0 to 64 are accepted. Both a sign and a parenthesis go one level deeper, so a
        // long run of '-' is bounded as well.
        if (nivel > profundidad_maxima) valida_ = false;
        if (tomar('-')) return -factor(nivel + 1);
        if (!tomar('(')) return numero();
        const float dentro = suma(nivel + 1);
        // Cannot make a failed expression valid again, because tomar gives false once valida_ is
        // false.
        valida_ = tomar(')');
        return dentro;
    }

    float numero() {
        // The comma counts as a decimal sign, so "1,5" is read as 1.5.
        const std::string_view cifras = resto_.substr(0, resto_.find_first_not_of("0123456789.,"));
        resto_.remove_prefix(cifras.size());
        const auto leido = base::leer_real(base::reemplazar(cifras, ",", "."));
        valida_ = valida_ && leido;
        return static_cast<float>(leido.value_or(0));
    }

    std::string_view resto_;
    bool valida_ = true;
};

// One axis of a cubic curve whose ends are fixed at 0 and 1. With controls 0 and 1 and u = 0.5 it
// gives 0.125 + 0.375 = 0.5.
float bezier(float control_1, float control_2, float u) {
    const float v = 1 - u;
    return u * u * u + 3 * control_2 * u * u * v + 3 * control_1 * u * v * v;
}

}  // namespace

TextoSustituido sustituir_campos(std::string_view texto, const ValoresCampos& valores) {
    std::string salida;
    bool nombra_campos = false;
    bool alguno_lleno = false;
    while (const auto llave = base::partir_en_dos(texto, "{")) {
        salida += llave->first;
        texto = llave->second;
        const auto campo = base::partir_en_dos(texto, "}");
        const std::string* valor =
            campo ? base::buscar(valores, std::string(campo->first)) : nullptr;
        if (!valor) {
            // Only the brace is copied, and the search goes on right after it, so a field further
            // on is still found: with nombre = "Ana", "{x} {nombre}" gives "{x} Ana".
            salida += '{';
            continue;
        }
        // The value goes straight to the output and is not searched again, so braces inside it are
        // not expanded.
        salida += *valor;
        texto = campo->second;
        nombra_campos = true;
        alguno_lleno = alguno_lleno || !base::recortar(*valor).empty();
    }
    salida += texto;
    return {std::move(salida), nombra_campos && !alguno_lleno};
}

std::optional<Rgba> color_de(const ColorRef& color, const ValoresCampos& valores) {
    constexpr std::string_view prefijo = "campo:";
    std::string_view texto = base::recortar(color.de);
    if (texto.starts_with(prefijo)) {
        const auto* valor =
            base::buscar(valores, std::string(base::recortar(texto.substr(prefijo.size()))));
        if (!valor) return std::nullopt;
        // A field's value is not checked for "campo:" again, so one field cannot refer to another.
        texto = base::recortar(*valor);
    }
    auto rgba = color_de_texto(texto);
    // The factor multiplies the colour's own opacity: 0.5 with an alfa of 0.5 gives 0.25. The
    // clamp keeps it from raising that opacity.
    if (rgba) (*rgba)[3] *= std::clamp(color.alfa, 0.0F, 1.0F);
    return rgba;
}

std::optional<float> valor_coord(const Coord& coord, const ValoresCampos& valores) {
    if (const float* numero = std::get_if<float>(&coord)) return *numero;
    const std::string texto = sustituir_campos(std::get<std::string>(coord), valores).texto;
    // Expresion takes no white space, so the words are joined first: "10 + {x}" with x = "5" is
    // parsed as "10+5". A placeholder left unreplaced keeps its brace, which makes the result
    // empty.
    return Expresion(base::unir(base::palabras(texto), "")).valor();
}

float curva_en(const Curva& curva, float progreso) {
    const float x = std::clamp(progreso, 0.0F, 1.0F);
    // With both controls in [0, 1] the horizontal axis never goes back, which the bisection below
    // relies on. The vertical controls stay free, so that a curve can overshoot.
    const float x1 = std::clamp(curva.x1, 0.0F, 1.0F);
    const float x2 = std::clamp(curva.x2, 0.0F, 1.0F);
    float bajo = 0;
    float alto = 1;
    // Looks for the u at which the horizontal axis reaches x, halving the interval 30 times. The
    // vertical axis at that u is the result.
    for (int i = 0; i < 30; ++i) {
        const float medio = (bajo + alto) / 2;
        (bezier(x1, x2, medio) < x ? bajo : alto) = medio;
    }
    return bezier(curva.y1, curva.y2, (bajo + alto) / 2);
}

}  // namespace tovel::catalogo
