/*
 * Turns a function's statement tree into GLSL text and tracks how control can leave it. Each
 * statement appends its code to `codigo_`, with the declarations of locals apart in `locales_`,
 * and yields a set of exits: go on, break, continue or return. `funcion` uses that set to find a
 * missing return, and `bucle` to find a loop with no end. Names are declared in the last of
 * `bloques_`, a stack of open scopes, and `saltos_` says which jumps the place allows.
 */
#include <algorithm>
#include <set>
#include <span>

#include "base/texto.hpp"
#include "wgsl/ambito.hpp"
#include "wgsl/nivel.hpp"
#include "wgsl/operaciones.hpp"
#include "wgsl/traductor.hpp"

namespace tovel::wgsl {

using ClaseDeSentencia = Sentencia::Clase;

namespace {

constexpr std::string_view trabajo_en_bucles = "aux_trabajo_en_bucles";

}  // namespace

Resultado<> Ambito::declarar(const Variable& variable, Simbolo simbolo) {
    modulo_.linea = variable.linea;
    // Only the innermost block is checked, so an inner block may reuse an outer name, while a
    // repeat in the same block fails and leaves the first entry in place.
    if (!bloques_.back().emplace(variable.nombre, std::move(simbolo)).second) {
        return fallo("«{}» ya está declarado", variable.nombre);
    }
    return {};
}

// The declaration goes to the head of the function and only the assignment stays in place. `bucle`
// emits a `continuing` ahead of the body whose variables it may use, which works only because both
// see names from further out. The names must be unique, as locals of different blocks end up side
// by side.
Valor Ambito::guardar(const Valor& valor, std::string_view pista) {
    const std::string nombre = emisor_.nombre_unico(pista);
    locales_ += fmt::format("{} {};\n", emisor_.tipo(valor.tipo), nombre);
    codigo_ += fmt::format("{} = {};\n", nombre, emisor_.codigo(valor));
    return {valor.tipo, nombre};
}

Resultado<std::string> Ambito::condicion(const Expresion& nodo) {
    Valor valor = INTENTAR(expresion(nodo));
    valor = INTENTAR(convertir(std::move(valor), Tipo::de(Escalar::booleano)));
    return emisor_.codigo(valor);
}

Resultado<Ambito::Salidas> Ambito::sentencia(const Sentencia& nodo) {
    const Nivel nivel(modulo_.anidamiento);
    INTENTAR(nivel.hasta(max_anidamiento));
    modulo_.linea = nodo.linea;
    switch (nodo.clase) {
        case ClaseDeSentencia::bloque:
        case ClaseDeSentencia::caso: return bloque(nodo);
        case ClaseDeSentencia::salto: return salto(nodo);
        case ClaseDeSentencia::si: return si(nodo);
        case ClaseDeSentencia::segun: return segun(nodo);
        case ClaseDeSentencia::bucle: return bucle(nodo);
        case ClaseDeSentencia::variable: INTENTAR(variable(nodo)); break;
        case ClaseDeSentencia::asignacion: INTENTAR(asignacion(nodo)); break;
        case ClaseDeSentencia::evaluacion: INTENTAR(evaluacion(nodo)); break;
        case ClaseDeSentencia::asercion: INTENTAR(asercion(nodo.expresiones[0])); break;
    }
    return sigue;
}

Resultado<Ambito::Salidas> Ambito::secuencia(std::span<const Sentencia> nodos) {
    Salidas salidas = sigue;
    for (const Sentencia& nodo : nodos) {
        const Salidas suyas = INTENTAR(sentencia(nodo));
        // Statements after a sure exit are still translated, but add nothing to the exits. `if c {
        // return; }` gives {go on, return}; a `return` after it replaces "go on" and leaves
        // {return}.
        if (salidas & sigue) salidas = (salidas & ~sigue) | suyas;
    }
    return salidas;
}

Resultado<Ambito::Salidas> Ambito::bloque(const Sentencia& nodo) {
    bloques_.emplace_back();
    const Salidas salidas = INTENTAR(secuencia(nodo.hijas));
    bloques_.pop_back();
    return salidas;
}

Resultado<> Ambito::variable(const Sentencia& nodo) {
    const Variable& declarada = nodo.variable;
    if (!declarada.espacio.empty() && declarada.espacio != "function") {
        return fallo("var<{}> no puede ir dentro de una función", declarada.espacio);
    }
    Valor valor = INTENTAR(inicial(declarada, nodo.texto == "const"));
    if (nodo.texto == "const") {
        // A constant expression may still come back as GLSL, as a product of matrices does. It
        // then gets a local, but keeps its standing as a `Constante`.
        if (!valor.es_constante()) valor = guardar(valor, declarada.nombre);
        return declarar(declarada, Constante{std::move(valor)});
    }
    if (valor.tipo.clase == Tipo::Clase::puntero) {
        if (nodo.texto == "var") return fallo("un ptr se guarda con let");
        return declarar(declarada, std::move(valor));
    }
    valor = INTENTAR(concretar(std::move(valor)));
    valor = guardar(valor, declarada.nombre);
    valor.modificable = nodo.texto == "var";
    return declarar(declarada, std::move(valor));
}

Resultado<> Ambito::asignacion(const Sentencia& nodo) {
    const Valor lugar = INTENTAR(expresion(nodo.expresiones[0], true));
    if (!lugar.modificable) return fallo("solo se puede asignar a un var o a una de sus partes");

    const bool incremento = nodo.expresiones.size() == 1;
    if (incremento &&
        (lugar.tipo.clase != Tipo::Clase::escalar || !es_entero(lugar.tipo.escalar))) {
        return fallo("«{}» no se aplica a {}", nodo.texto, lugar.tipo.texto());
    }
    Valor valor = INTENTAR(incremento ? leer_literal("1") : expresion(nodo.expresiones[1]));
    modulo_.linea = nodo.linea;
    // Dropping the last character leaves the operator: `<<=` gives `<<`, `++` gives `+`, and `=`
    // gives nothing. Going through `operar` rather than GLSL's `/=` keeps its rules for cases such
    // as a zero divisor.
    if (const auto signo = nodo.texto.substr(0, nodo.texto.size() - 1); !signo.empty()) {
        valor = INTENTAR(operar(emisor_, signo, lugar, std::move(valor)));
    }
    valor = INTENTAR(convertir(std::move(valor), lugar.tipo));
    codigo_ += fmt::format("{} = {};\n", lugar.codigo, emisor_.codigo(valor));
    return {};
}

Resultado<> Ambito::evaluacion(const Sentencia& nodo) {
    const Valor valor = INTENTAR(expresion(nodo.expresiones[0]));
    if (!valor.es_constante()) codigo_ += valor.codigo + ";\n";
    return {};
}

Resultado<Ambito::Salidas> Ambito::salto(const Sentencia& nodo) {
    // `paso_de_bucle` takes a well-placed `break if` off the list itself, so one that arrives here
    // is misplaced.
    if (nodo.texto == "if") return fallo("«break if» solo puede ir al final de un continuing");
    // `discard` counts as going on, so a function with a result still needs a `return` after it.
    const Salida salida = nodo.texto == "break"      ? rompe
                          : nodo.texto == "continue" ? continua
                          : nodo.texto == "return"   ? devuelve
                                                     : sigue;
    if ((salida == rompe && !saltos_.romper) || (salida == continua && !saltos_.continuar) ||
        (salida == devuelve && !saltos_.devolver)) {
        return fallo("«{}» no puede ir aquí", nodo.texto);
    }
    Valor valor;
    if (!nodo.expresiones.empty()) {
        valor = INTENTAR(expresion(nodo.expresiones[0]));
        if (!valor.tipo.es_dato()) return fallo("no se puede devolver {}", valor.tipo.texto());
    }
    if (salida == devuelve) valor = INTENTAR(convertir(std::move(valor), resultado_));
    codigo_ += fmt::format("{} {};\n", nodo.texto, emisor_.codigo(valor));
    return salida;
}

Resultado<Ambito::Salidas> Ambito::si(const Sentencia& nodo) {
    const std::string prueba = INTENTAR(condicion(nodo.expresiones[0]));
    codigo_ += fmt::format("if ({}) {{\n", prueba);
    Salidas salidas = INTENTAR(sentencia(nodo.hijas[0]));
    codigo_ += "} else {\n";
    // The parser adds an empty block when there is no `else`, so this child exists, and its "go
    // on" joins the exits of the first.
    salidas |= INTENTAR(sentencia(nodo.hijas[1]));
    codigo_ += "}\n";
    return salidas;
}

Resultado<Ambito::Salidas> Ambito::segun(const Sentencia& nodo) {
    if (std::ranges::count(nodo.hijas, "default", &Sentencia::texto) != 1) {
        return fallo("un switch lleva un default, y solo uno");
    }
    // The selector and every case settle on one type together.
    std::vector<Valor> valores;
    valores.push_back(INTENTAR(expresion(nodo.expresiones[0])));
    for (const Sentencia& caso : nodo.hijas) {
        for (const Expresion& uno : caso.expresiones) {
            valores.push_back(INTENTAR(expresion_constante(uno)));
        }
    }
    modulo_.linea = nodo.linea;
    const Tipo comun = Tipo::de(INTENTAR(unificar(valores))).concreto();
    if (!es_entero(comun.escalar)) return fallo("un switch elige con enteros");
    for (Valor& valor : valores) valor = INTENTAR(convertir(std::move(valor), comun));

    const Saltos de_fuera = saltos_;
    // `break` becomes valid here, while `continue` keeps whatever the loop around allows.
    saltos_.romper = true;
    Salidas salidas = 0;
    std::set<double> vistos;
    codigo_ += fmt::format("switch ({}) {{\n", emisor_.codigo(valores[0]));
    for (const Sentencia& caso : nodo.hijas) {
        modulo_.linea = caso.linea;
        for (size_t i = 0; i < caso.expresiones.size(); ++i) {
            // Each accepted value adds one to `vistos`, so its size is also the number of values
            // used: after two, index 3 is next, as index 0 is the selector.
            const Valor& valor = valores[1 + vistos.size()];
            if (!vistos.insert(valor.constante[0]).second) return fallo("ese case está repetido");
            codigo_ += fmt::format("case {}:\n", emisor_.codigo(valor));
        }
        if (!caso.texto.empty()) codigo_ += "default:\n";
        salidas |= INTENTAR(sentencia(caso));
        codigo_ += "break;\n";
    }
    codigo_ += "}\n";
    saltos_ = de_fuera;
    // A `break` only leaves the switch, so outside it means going on: {break, return} becomes {go
    // on, return}.
    return salidas & rompe ? (salidas & ~rompe) | sigue : salidas;
}

/// The `continuing` block goes first and is skipped on the first turn, so that GLSL's `continue`
/// reaches it.
Resultado<Ambito::Salidas> Ambito::bucle(const Sentencia& nodo) {
    // The flag is cleared in the code just before the loop, so an inner loop starts afresh each
    // time it is reached. This must come before `codigo_` is taken into `anterior`.
    const std::string empezado = guardar(cero(Tipo::de(Escalar::booleano)), "empezado").codigo;
    const std::string anterior = std::exchange(codigo_, "");
    const Saltos de_fuera = saltos_;

    // The growth of `coste_` over the body and the `continuing` is the price of a turn: 100 before
    // and 160 after give 60, or the minimum if that is higher.
    const size_t coste_antes = coste_;
    bloques_.emplace_back();
    saltos_.romper = saltos_.continuar = true;
    // `secuencia` opens no block of its own, so the body's names are still there for the
    // `continuing`. That is also why the body is translated first although it is emitted second.
    Salidas salidas = INTENTAR(secuencia(nodo.hijas[0].hijas));
    const std::string cuerpo = std::exchange(codigo_, "");
    saltos_ = {.devolver = false};
    salidas |= INTENTAR(paso_de_bucle(nodo.hijas[1]));
    saltos_ = de_fuera;
    bloques_.pop_back();

    // Every turn of every loop of one pixel is paid for out of one budget, so that a frame always
    // ends. A turn starts only while some is left, so the count never overflows.
    const size_t precio = std::max<size_t>(coste_ - coste_antes, trabajo_minimo_de_vuelta);
    emisor_.declarar_una_vez(fmt::format("uint {} = 0u;\n", trabajo_en_bucles));
    codigo_ = fmt::format(
        "{0}while (true) {{\nif ({1}) {{\n{2}}}\n{1} = true;\nif ({4} >= {5}u) break;\n"
        "{4} += {6}u;\n{3}}}\n",
        anterior, empezado, codigo_, cuerpo, trabajo_en_bucles, max_trabajo_en_bucles, precio);
    con_bucles_ = true;
    modulo_.linea = nodo.linea;
    // `continue` and going on both lead to another turn, so only a break or a return counts.
    if (!(salidas & (rompe | devuelve))) return fallo("este bucle no termina nunca");
    // A loop left only by `return` never goes on, and so a function with a result may end with it.
    return (salidas & devuelve) | (salidas & rompe ? Salidas{sigue} : 0);
}

Resultado<Ambito::Salidas> Ambito::paso_de_bucle(const Sentencia& nodo) {
    std::span<const Sentencia> nodos = nodo.hijas;
    if (nodos.empty() || nodos.back().clase != ClaseDeSentencia::salto ||
        nodos.back().texto != "if") {
        return bloque(nodo);
    }
    bloques_.emplace_back();
    INTENTAR(secuencia(nodos.first(nodos.size() - 1)));
    // Read before the block closes, so that the condition can use what the block declares.
    const std::string prueba = INTENTAR(condicion(nodos.back().expresiones[0]));
    codigo_ += fmt::format("if ({}) break;\n", prueba);
    bloques_.pop_back();
    return rompe;
}

Resultado<Funcion> Ambito::funcion(const Declaracion& declaracion) {
    const Variable& cabeza = declaracion.variable;
    Funcion nueva{emisor_.nombre_unico(cabeza.nombre)};
    if (cabeza.tipo) {
        nueva.resultado = resultado_ = INTENTAR(tipo(*cabeza.tipo));
        if (!resultado_.es_dato()) return fallo("no se puede devolver {}", resultado_.texto());
    }
    for (const Variable& campo : declaracion.campos) {
        nueva.parametros.push_back(INTENTAR(tipo(*campo.tipo)));
    }

    bloques_.emplace_back();
    std::vector<std::string> parametros;
    for (const Variable& campo : declaracion.campos) {
        const Valor valor{nueva.parametros[parametros.size()], emisor_.nombre_unico(campo.nombre)};
        parametros.push_back(fmt::format("{} {}", emisor_.tipo(valor.tipo), valor.codigo));
        INTENTAR(declarar(campo, valor));
    }
    // The parameters share the body's scope, so a local with a parameter's name is a repeat and
    // fails.
    const Salidas salidas = INTENTAR(secuencia(declaracion.cuerpo.hijas));
    modulo_.linea = cabeza.linea;
    if (cabeza.tipo && (salidas & sigue)) return fallo("a «{}» le falta un return", cabeza.nombre);

    // A loop cut short by its cap may leave the end of the function reachable after all.
    if (con_bucles_ && cabeza.tipo)
        codigo_ += fmt::format("return {};\n", emisor_.codigo(cero(resultado_)));
    // Written after the body is translated, so functions that it needed for the first time are
    // already out, as GLSL's order of declaration demands.
    emisor_.declarar(fmt::format("{} {}({}) {{\n{}{}}}\n", emisor_.tipo(resultado_), nueva.glsl,
                                 base::unir(parametros, ", "), locales_, codigo_));
    nueva.coste = coste_;
    return nueva;
}

}  // namespace tovel::wgsl
