/*
 * Checks, folds or translates the unary and binary operators on values. A binary one first brings
 * its operands to a shared scalar, except for shifts, and then takes one of three ways. Matrices
 * go straight to GLSL text, two constants are computed here on doubles, and the rest become GLSL,
 * through a helper formula where GLSL's own operator would not do.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "base/utiles.hpp"
#include "wgsl/operaciones.hpp"

namespace tovel::wgsl {
namespace {

using enum Escalar;
using Clase = Tipo::Clase;
using Operandos = std::array<Valor, 2>;

// `cumple` judges the result of `<=>`, so a NaN, which is unordered, meets `!=` and none of the
// other five.
struct Comparacion {
    std::string_view signo, de_vectores;
    bool (*cumple)(std::partial_ordering);
};

constexpr Comparacion comparaciones[] = {
    {"==", "equal", std::is_eq},           {"!=", "notEqual", std::is_neq},
    {"<", "lessThan", std::is_lt},         {">", "greaterThan", std::is_gt},
    {"<=", "lessThanEqual", std::is_lteq}, {">=", "greaterThanEqual", std::is_gteq}};

const Comparacion* comparacion(std::string_view signo) {
    return base::buscar(comparaciones, signo, &Comparacion::signo);
}

bool es_desplazamiento(std::string_view signo) {
    return signo == "<<" || signo == ">>";
}

/// Whether the operator takes scalars or vectors of these types, whose scalars already agree.
bool admite(std::string_view signo, const Tipo& a, const Tipo& b) {
    if (!a.es_simple() || !b.es_simple()) return false;
    if (signo == "&&" || signo == "||") return a == Tipo::de(booleano) && a == b;
    if (signo == "==" || signo == "!=") return a == b;
    if (comparacion(signo)) return a == b && a.escalar != booleano;
    if (signo == "&" || signo == "|") return a == b && !es_real(a.escalar);
    // Only the lengths are compared, since a shift has a u32 on the right whatever integer is on
    // the left.
    if (signo == "^" || es_desplazamiento(signo)) return a.largo == b.largo && es_entero(a.escalar);
    // Arithmetic spreads a scalar over a vector: lengths 3 and 1 pass, 3 and 2 do not.
    return a.escalar != booleano && (a.largo == b.largo || a.largo == 1 || b.largo == 1);
}

double calcular_real(char signo, double a, double b) {
    switch (signo) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        case '/': return a / b;
        default: return std::fmod(a, b);
    }
}

Resultado<double> calcular(std::string_view signo, double x, double y, Escalar escalar) {
    if (const auto* orden = comparacion(signo)) return orden->cumple(x <=> y);
    // Folding refuses a zero divisor for reals too, and the integer division below relies on it.
    if ((signo == "/" || signo == "%") && y == 0) return fallo("división por cero");
    if (es_real(escalar)) return calcular_real(signo[0], x, y);
    if (es_desplazamiento(signo) && y >= (escalar == entero ? 64 : 32)) {
        return fallo("no se puede desplazar {} bits", y);
    }

    // 64 bits leave room for sums of 32-bit operands, which `envolver` then brings back to range:
    // 4294967295 + 1 is 4294967296 here and 0 as a u32.
    const auto a = static_cast<int64_t>(x), b = static_cast<int64_t>(y);
    switch (signo[0]) {
        case '&': return envolver(a & b, escalar);
        case '|': return envolver(a | b, escalar);
        case '^': return envolver(a ^ b, escalar);
        case '/': return envolver(a / b, escalar);
        case '%': return envolver(a % b, escalar);
        case '>': return envolver(a >> b, escalar);
        // `ldexp` stays in doubles, so that an `entero` 1 << 63 gives 9223372036854775808, one
        // more than int64_t holds.
        case '<': return escalar == entero ? std::ldexp(x, b) : envolver(a << b, escalar);
        case '+': return envolver(a + b, escalar);
        case '-': return envolver(a - b, escalar);
        // The unsigned product wraps instead of overflowing: 4294967295 squared passes the int64_t
        // range, yet its low 32 bits are still right, here 1.
        default: return escalar == entero ? x * y : envolver(a * static_cast<uint64_t>(b), escalar);
    }
}

Resultado<Valor> plegar(std::string_view signo, const Operandos& operandos, const Tipo& resultado) {
    const auto& [a, b] = operandos;
    std::vector<double> componentes;
    for (int i = 0; i < resultado.largo; ++i) {
        // The remainder repeats a scalar's only component: 2 * vec3(1, 4, 5) reads index 0 three
        // times on the left and gives 2, 8, 10. The operand's scalar is passed and not the
        // result's, which is a boolean for comparisons.
        componentes.push_back(INTENTAR(calcular(signo, a.constante[i % a.tipo.largo],
                                                b.constante[i % b.tipo.largo], a.tipo.escalar)));
    }
    return constante(resultado, std::move(componentes));
}

Valor entre(Emisor& emisor, std::string_view signo, const Operandos& operandos, Tipo resultado) {
    const std::string a = emisor.codigo(operandos[0]), b = emisor.codigo(operandos[1]);
    return {std::move(resultado), fmt::format("({} {} {})", a, signo, b)};
}

/// The operators that GLSL lacks, spells differently or leaves partly undefined.
Valor emitir(Emisor& emisor, std::string_view signo, const Operandos& operandos,
             const Tipo& resultado) {
    const Escalar escalar = operandos[0].tipo.escalar;
    const auto con = [&](std::string_view nombre, std::string_view formula) {
        return emisor.por_componentes(nombre, formula, resultado, operandos);
    };
    // Scalars go on to `entre`, since GLSL's comparison signs work on them but do not compare
    // vectors component by component.
    if (const auto* orden = comparacion(signo); orden && resultado.largo > 1) {
        return {resultado, emisor.llamada(orden->de_vectores, operandos)};
    }
    if (signo == "&" && escalar == booleano) return con("y", "a && b");
    if (signo == "|" && escalar == booleano) return con("o", "a || b");
    // GLSL leaves shifts of 32 bits or more undefined; the mask makes a shift by 33 a shift by 1.
    if (signo == "<<") return con("subir", "a << (b & 31u)");
    if (signo == ">>") return con("bajar", "a >> (b & 31u)");
    // `trunc` gives the remainder the sign of the dividend: -7.5 % 2.0 is -7.5 - 2.0 * -3.0 =
    // -1.5, where GLSL's `mod` would give 0.5.
    if (signo == "%" && escalar == f32) return con("resto", "a - b * trunc(a / b)");
    // The lowest i32 over -1 overflows, which traps on some processors. The divisor that is
    // computed with is never 0 or -1, since a shader may evaluate both sides of `?:`.
    if (signo == "%" && escalar == i32) {
        return con("resto", "b == 0 || b == -1 ? 0 : a - b * (a / (b == 0 || b == -1 ? 1 : b))");
    }
    if (signo == "/" && escalar == i32) {
        return con("cociente", "b == 0 ? a : b == -1 ? -a : a / (b == 0 || b == -1 ? 1 : b)");
    }
    if (signo == "%") return con("resto", "b == 0u ? 0u : a - b * (a / (b == 0u ? 1u : b))");
    if (signo == "/" && escalar != f32) return con("cociente", "a / (b == 0u ? 1u : b)");
    return entre(emisor, signo, operandos, resultado);
}

/// `nada` when the sizes do not fit. One operand at least is a matrix.
Tipo resultado_con_matriz(std::string_view signo, const Tipo& a, const Tipo& b) {
    // For matrices, `largo` counts columns and `elemento()` is one column.
    if (signo == "+" || signo == "-") return a == b ? a : Tipo{};
    if (signo != "*" || a.clase == Clase::arreglo || b.clase == Clase::arreglo) return {};
    if (a.clase == Clase::escalar) return b;
    if (b.clase == Clase::escalar) return a;
    if (b.clase == Clase::vector) return a.largo == b.largo ? a.elemento() : Tipo{};
    // What is left is vector by matrix or matrix by matrix, where the left side's length must
    // equal the right side's rows. mat2x3 * mat4x2 has 2 and 2, and gives four columns of three, a
    // mat4x3.
    if (a.largo != b.elemento().largo) return {};
    if (a.clase == Clase::vector) return Tipo::de(f32, b.largo);
    return Tipo::matriz(b.largo, a.elemento().largo);
}

}  // namespace

Resultado<Valor> operar(Emisor& emisor, std::string_view signo, Valor operando) {
    const Tipo& tipo = operando.tipo;
    const bool vale = signo == "!"   ? tipo.escalar == booleano
                      : signo == "~" ? es_entero(tipo.escalar)
                                     : tipo.escalar != booleano && tipo.escalar != u32;
    if (!vale || !tipo.es_simple()) return fallo("«{}» no se aplica a {}", signo, tipo.texto());

    if (!operando.es_constante()) {
        const std::string_view glsl = signo == "!" && tipo.largo > 1 ? "not" : signo;
        return Valor{tipo, fmt::format("({})", emisor.llamada(glsl, {&operando, 1}))};
    }
    for (double& numero : operando.constante) {
        if (signo == "!") {
            numero = numero == 0;
        } else if (es_real(tipo.escalar)) {
            numero = -numero;
        } else {
            const auto bits = static_cast<int64_t>(numero);
            // The 64-bit result is cut to the type: ~0 is -1 here, which as a u32 becomes
            // 4294967295.
            numero = envolver(signo == "~" ? ~bits : -bits, tipo.escalar);
        }
    }
    return constante(tipo, std::move(operando.constante));
}

Resultado<Valor> operar(Emisor& emisor, std::string_view signo, Valor izquierdo, Valor derecho) {
    Operandos operandos{std::move(izquierdo), std::move(derecho)};
    auto& [a, b] = operandos;
    // Built before `unificar` changes the operands, so that the message names the types as they
    // came in.
    const auto no_se_aplica = fallo("«{}» no se aplica a {}", signo, tipos_de(operandos));
    if (es_desplazamiento(signo)) {
        b = INTENTAR(convertir(b, Tipo::de(u32, a.tipo.largo)));
    } else {
        if (!comun(a.tipo.escalar, b.tipo.escalar)) return no_se_aplica;
        INTENTAR(unificar(operandos));
    }

    if (a.tipo.clase == Clase::matriz || b.tipo.clase == Clase::matriz) {
        const Tipo resultado = resultado_con_matriz(signo, a.tipo, b.tipo);
        if (!resultado.es_dato()) return no_se_aplica;
        // Matrices are not folded: even two constant ones give an expression.
        return entre(emisor, signo, operandos, resultado);
    }
    if (!admite(signo, a.tipo, b.tipo)) return no_se_aplica;

    const Tipo resultado = Tipo::de(comparacion(signo) ? booleano : a.tipo.escalar,
                                    std::max(a.tipo.largo, b.tipo.largo));
    if (son_constantes(operandos)) return plegar(signo, operandos, resultado);
    // In `1 << n` the left side took no type from the right, so it must become concrete before it
    // is written out.
    a = INTENTAR(concretar(a));
    return emitir(emisor, signo, operandos, resultado.concreto());
}

}  // namespace tovel::wgsl
