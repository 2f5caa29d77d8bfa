#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "wgsl/lexico.hpp"

// The syntax tree. Its texts point into the source, and its depth is bounded.
namespace tovel::wgsl {

/// A type is written like any other name, so it is an expression too.
struct Expresion {
    enum class Clase { literal, nombre, llamada, unaria, binaria, indice, miembro };

    Clase clase = Clase::literal;
    int linea = 0;
    std::string_view texto;            ///< The literal, name, operator or member.
    std::vector<Expresion> hijas;      ///< Operands or arguments.
    std::vector<Expresion> plantilla;  ///< What follows a name between `<` and `>`.
    int altura = 0;
};

/// A declared name: a variable, a constant, a parameter or a member.
struct Variable {
    int linea = 0;
    std::string_view nombre;
    std::optional<Expresion> tipo, valor;
    std::string_view espacio;  ///< Of `var<private>`.
};

/// `for` and `while` are rewritten as `loop`.
struct Sentencia {
    enum class Clase {
        bloque,      ///< hijas
        variable,    ///< texto: let, var or const
        asignacion,  ///< texto: the operator; expresiones: the place and the value, if any
        evaluacion,  ///< A call, or `_ = value`.
        si,          ///< expresiones: the condition; hijas: the two branches
        segun,       ///< expresiones: the selector; hijas: the cases
        caso,        ///< texto: "default" or empty; expresiones: the values; hijas
        bucle,       ///< hijas: the body and the `continuing` block
        salto,       ///< texto: break, continue, discard, return, or "if" for `break if`
        asercion,
    };

    Clase clase = Clase::bloque;
    int linea = 0;
    std::string_view texto;
    std::vector<Expresion> expresiones;
    std::vector<Sentencia> hijas;
    Variable variable;
};

/// Something at module scope.
struct Declaracion {
    std::string_view clase;        ///< fn, struct, alias, var, const, override or const_assert
    Variable variable;             ///< For a function, `tipo` is what it returns.
    std::vector<Variable> campos;  ///< Parameters or members.
    Sentencia cuerpo;
};

Resultado<std::vector<Declaracion>, ErrorWgsl> analizar(std::vector<Ficha> fichas);

}  // namespace tovel::wgsl
