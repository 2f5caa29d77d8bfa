/*
 * Builds the syntax tree from the tokens by recursive descent, from the module through
 * declarations and blocks down to statements. Each choice rests on the current token: `viene`
 * looks, `aceptar` consumes on a match, and `exigir` fails without one. The first failure ends the
 * parse. Statements are reduced to fewer kinds for the translator: `for` and `while` become a
 * `bucle`, and an `si` leaves here with both branches.
 */
#include "base/utiles.hpp"
#include "wgsl/analizador.hpp"
#include "wgsl/nivel.hpp"

namespace tovel::wgsl {
namespace {

using ClaseDeSentencia = Sentencia::Clase;

constexpr std::string_view asignaciones[] = {
    "=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>="};

Sentencia con_hijas(Sentencia nodo, std::same_as<Sentencia> auto... hijas) {
    (nodo.hijas.push_back(std::move(hijas)), ...);
    return nodo;
}

}  // namespace

/// No attribute changes what a fragment function computes.
Resultado<> Analizador::saltar_atributos() {
    while (aceptar("@")) {
        INTENTAR(identificador());
        if (viene("(")) INTENTAR(argumentos());
    }
    return {};
}

Resultado<Variable> Analizador::variable(std::string_view clase) {
    Variable nueva{linea()};
    if (clase == "var" && aceptar("<")) {
        nueva.espacio = INTENTAR(identificador());
        if (aceptar(",")) INTENTAR(identificador());
        INTENTAR(exigir(">"));
    }
    nueva.nombre = INTENTAR(identificador());
    if (aceptar(":")) nueva.tipo = INTENTAR(nombre());
    // Only a `var` with a type may lack a value: `var x: f32;` passes, while `var x;` and `let x:
    // f32;` fail for want of `=`.
    if (clase != "var" || !nueva.tipo || viene("=")) {
        INTENTAR(exigir("="));
        nueva.valor = INTENTAR(expresion());
    }
    return nueva;
}

Resultado<std::vector<Variable>> Analizador::campos(std::string_view abre,
                                                    std::string_view cierra) {
    INTENTAR(exigir(abre));
    std::vector<Variable> lista;
    // Testing for the close on each turn admits an empty list and a comma before the close, as in
    // `(a: f32,)`.
    while (!viene(cierra)) {
        INTENTAR(saltar_atributos());
        Variable& campo = lista.emplace_back(linea());
        campo.nombre = INTENTAR(identificador());
        INTENTAR(exigir(":"));
        campo.tipo = INTENTAR(nombre());
        if (!aceptar(",")) break;
    }
    INTENTAR(exigir(cierra));
    return lista;
}

Resultado<Declaracion> Analizador::declaracion() {
    INTENTAR(saltar_atributos());
    // The keyword is copied before `aceptar` consumes it; it becomes the declaration's `clase` and
    // later tells `variable` which rules hold.
    Declaracion nueva{actual().texto, {linea()}};
    Variable& declarada = nueva.variable;
    if (aceptar("fn")) {
        declarada.nombre = INTENTAR(identificador());
        nueva.campos = INTENTAR(campos("(", ")"));
        if (aceptar("->")) {
            INTENTAR(saltar_atributos());
            declarada.tipo = INTENTAR(nombre());
        }
        nueva.cuerpo = INTENTAR(bloque());
        // A function or a struct returns before the semicolon is demanded; one written after it is
        // skipped by `modulo`.
        return nueva;
    }
    if (aceptar("struct")) {
        declarada.nombre = INTENTAR(identificador());
        nueva.campos = INTENTAR(campos("{", "}"));
        return nueva;
    }
    if (aceptar("alias")) {
        declarada.nombre = INTENTAR(identificador());
        INTENTAR(exigir("="));
        declarada.tipo = INTENTAR(nombre());
    } else if (aceptar("const_assert")) {
        declarada.valor = INTENTAR(expresion());
    } else if (aceptar("var") || aceptar("const") || aceptar("override")) {
        declarada = INTENTAR(variable(nueva.clase));
    } else {
        return esperaba("una declaración");
    }
    INTENTAR(exigir(";"));
    return nueva;
}

Resultado<std::vector<Declaracion>> Analizador::modulo() {
    std::vector<Declaracion> declaraciones;
    while (actual().clase != Ficha::Clase::fin) {
        if (!aceptar(";")) declaraciones.push_back(INTENTAR(declaracion()));
    }
    return declaraciones;
}

Resultado<Sentencia> Analizador::bloque() {
    INTENTAR(saltar_atributos());
    Sentencia nodo = nueva(ClaseDeSentencia::bloque);
    INTENTAR(exigir("{"));
    while (!aceptar("}")) {
        // Without this test, a block cut off by the end of the source would be reported as a bad
        // statement instead of a missing `}`.
        if (actual().clase == Ficha::Clase::fin) return esperaba("«}»");
        if (!aceptar(";")) nodo.hijas.push_back(INTENTAR(sentencia()));
    }
    return nodo;
}

Resultado<Sentencia> Analizador::sentencia() {
    // Nested blocks, loops and `else if` chains come back through here, so this one count bounds
    // their recursion.
    const Nivel nivel(anidamiento_);
    INTENTAR(nivel.hasta(max_anidamiento));
    INTENTAR(saltar_atributos());
    if (viene("{")) return bloque();
    if (aceptar("if")) return si();
    if (aceptar("switch")) return segun();
    if (aceptar("loop")) return bucle();
    if (aceptar("for")) return para();
    if (aceptar("while")) {
        Expresion condicion = INTENTAR(expresion());
        return mientras(std::move(condicion), nueva(ClaseDeSentencia::bloque));
    }
    const bool salta = viene("break") || viene("continue") || viene("discard") || viene("return");
    Sentencia nodo = INTENTAR(salta ? salto() : sencilla());
    INTENTAR(exigir(";"));
    return nodo;
}

/// What may also stand in the head of a `for`.
Resultado<Sentencia> Analizador::sencilla() {
    // The kind stays `evaluacion` for a call and for `_ = e`, and the branches below change it for
    // the rest.
    Sentencia nodo = nueva(ClaseDeSentencia::evaluacion);
    if (viene("let") || viene("var") || viene("const")) {
        nodo.clase = ClaseDeSentencia::variable;
        nodo.texto = tomar();
        nodo.variable = INTENTAR(variable(nodo.texto));
        return nodo;
    }
    if (aceptar("const_assert")) {
        nodo.clase = ClaseDeSentencia::asercion;
    } else if (aceptar("_")) {
        INTENTAR(exigir("="));
    } else {
        nodo.expresiones.push_back(INTENTAR(unaria()));
        if (nodo.expresiones[0].clase == Expresion::Clase::llamada) return nodo;
        const bool incremento = viene("++") || viene("--");
        if (!incremento && !base::contiene(asignaciones, actual().texto)) return esperaba("«=»");
        nodo.clase = ClaseDeSentencia::asignacion;
        nodo.texto = tomar();
        // With a single expression the node is an increment or a decrement, which is how
        // `Ambito::asignacion` tells it from the others.
        if (incremento) return nodo;
    }
    nodo.expresiones.push_back(INTENTAR(expresion()));
    return nodo;
}

Resultado<Sentencia> Analizador::salto() {
    Sentencia nodo = nueva(ClaseDeSentencia::salto);
    nodo.texto = tomar();
    // `break if` is kept as a jump with the text "if", the mark that `paso_de_bucle` looks for at
    // the end of a `continuing`.
    if (nodo.texto == "break" && viene("if")) nodo.texto = tomar();
    if (nodo.texto == "if" || (nodo.texto == "return" && !viene(";"))) {
        nodo.expresiones.push_back(INTENTAR(expresion()));
    }
    return nodo;
}

Resultado<Sentencia> Analizador::si() {
    Sentencia nodo = nueva(ClaseDeSentencia::si);
    nodo.expresiones.push_back(INTENTAR(expresion()));
    nodo.hijas.push_back(INTENTAR(bloque()));
    if (!aceptar("else")) return con_hijas(std::move(nodo), nueva(ClaseDeSentencia::bloque));
    // `else if` becomes a nested `si` as the second child; after any other `else`, a block is
    // demanded.
    nodo.hijas.push_back(INTENTAR(viene("if") ? sentencia() : bloque()));
    return nodo;
}

Resultado<Sentencia> Analizador::segun() {
    Sentencia nodo = nueva(ClaseDeSentencia::segun);
    nodo.expresiones.push_back(INTENTAR(expresion()));
    INTENTAR(saltar_atributos());
    INTENTAR(exigir("{"));
    while (!aceptar("}")) {
        Sentencia caso = nueva(ClaseDeSentencia::caso);
        if (!viene("default")) INTENTAR(exigir("case"));
        // `case 1, 2, default: {` leaves 1 and 2 in `expresiones` and "default" in `texto`. A
        // comma may also come last, so the loop checks for `:` or `{` before reading another.
        do {
            if (viene("default")) {
                caso.texto = tomar();
            } else {
                caso.expresiones.push_back(INTENTAR(expresion()));
            }
        } while (aceptar(",") && !viene(":") && !viene("{"));
        aceptar(":");
        // Only the statements are taken, so the node keeps the line of its `case`.
        caso.hijas = INTENTAR(bloque()).hijas;
        nodo.hijas.push_back(std::move(caso));
    }
    return nodo;
}

Resultado<Sentencia> Analizador::bucle() {
    const Sentencia nodo = nueva(ClaseDeSentencia::bucle);
    Sentencia cuerpo = nueva(ClaseDeSentencia::bloque), paso = cuerpo;
    INTENTAR(saltar_atributos());
    INTENTAR(exigir("{"));
    while (!viene("}") && !viene("continuing")) {
        if (!aceptar(";")) cuerpo.hijas.push_back(INTENTAR(sentencia()));
    }
    if (aceptar("continuing")) paso = INTENTAR(bloque());
    INTENTAR(exigir("}"));
    return con_hijas(nodo, std::move(cuerpo), std::move(paso));
}

Resultado<Sentencia> Analizador::para() {
    // The outer block holds the first statement, so that its variable ends with the loop: `for
    // (var i = 0; i < 3; i++) { f(i); }` becomes `{ var i = 0; loop { if i < 3 {} else { break; }
    // { f(i); } continuing { i++; } } }`.
    Sentencia exterior = nueva(ClaseDeSentencia::bloque), paso = exterior;
    std::optional<Expresion> condicion;
    INTENTAR(exigir("("));
    if (!viene(";")) exterior.hijas.push_back(INTENTAR(sencilla()));
    INTENTAR(exigir(";"));
    if (!viene(";")) condicion = INTENTAR(expresion());
    INTENTAR(exigir(";"));
    if (!viene(")")) paso.hijas.push_back(INTENTAR(sencilla()));
    INTENTAR(exigir(")"));
    exterior.hijas.push_back(INTENTAR(mientras(std::move(condicion), std::move(paso))));
    return exterior;
}

/// Reads the body, and gives `loop { if condicion {} else { break; } { body } continuing paso }`.
Resultado<Sentencia> Analizador::mientras(std::optional<Expresion> condicion, Sentencia paso) {
    const Sentencia nodo = nueva(ClaseDeSentencia::bucle);
    Sentencia cuerpo = nueva(ClaseDeSentencia::bloque);
    // Without a condition, as in `for (;;)`, there is no guard, and the body itself must hold the
    // way out.
    if (condicion) {
        Sentencia guarda = con_hijas(nueva(ClaseDeSentencia::si), nueva(ClaseDeSentencia::bloque),
                                     Sentencia{ClaseDeSentencia::salto, linea(), "break"});
        guarda.expresiones.push_back(std::move(*condicion));
        cuerpo.hijas.push_back(std::move(guarda));
    }
    // The body stays a block of its own within the loop. `Ambito::bucle` lets the `continuing` see
    // the loop's names, and the step of a `for` must not see those of the body.
    cuerpo.hijas.push_back(INTENTAR(bloque()));
    return con_hijas(nodo, std::move(cuerpo), std::move(paso));
}

Resultado<std::vector<Declaracion>, ErrorWgsl> analizar(std::vector<Ficha> fichas) {
    Analizador analizador(std::move(fichas));
    auto declaraciones = analizador.modulo();
    // The parser stops where it fails, so its current line serves as the line of the error.
    if (!declaraciones) return fallo(ErrorWgsl{analizador.linea(), declaraciones.error()});
    return std::move(*declaraciones);
}

}  // namespace tovel::wgsl
