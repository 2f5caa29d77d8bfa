/*
 * Works out the type and value of expression trees, giving either known numbers or GLSL code.
 * `expresion` is the way into the recursion: it guards the nesting depth, lets `evaluar` choose by
 * node class and then charges for the work. Names are looked up in the open blocks and then in the
 * module, which may translate a declaration at that moment. Since such detours move
 * `modulo_.linea`, it is set again before steps that can fail.
 */
#include <algorithm>
#include <ranges>

#include "base/numeros.hpp"
#include "base/utiles.hpp"
#include "wgsl/ambito.hpp"
#include "wgsl/nivel.hpp"
#include "wgsl/operaciones.hpp"

namespace tovel::wgsl {
namespace {

using ClaseDeExpresion = Expresion::Clase;

/// A short source can stand for an enormous shader; this is far beyond any real one.
constexpr size_t max_trabajo = 500'000;

// The code already names the variable, so following a pointer changes just the type and makes the
// result assignable.
Valor apuntado(Valor puntero) {
    return {puntero.tipo.elemento(), std::move(puntero.codigo), {}, true};
}

}  // namespace

// Goes from the innermost block outwards, so an inner name hides an outer one. An unknown name
// gives null and no error, which lets callers try the built-in names next.
Resultado<const Simbolo*> Ambito::buscar(const Expresion& nombre) {
    modulo_.linea = nombre.linea;
    for (const auto& bloque : bloques_ | std::views::reverse) {
        if (const Simbolo* simbolo = base::buscar(bloque, nombre.texto)) return simbolo;
    }
    const Simbolo* simbolo = INTENTAR(modulo_.buscar(nombre.texto));
    // The module may have just translated a declaration found elsewhere, which leaves the line
    // there.
    modulo_.linea = nombre.linea;
    return simbolo;
}

// `coste_` counts for this scope, including the cost of the functions it calls, and `trabajo` for
// the whole module; the larger one must not pass the limit. A function of cost 1,000 called 500
// times adds 500,000 to `coste_`, and the calls' own units push it over, however short the source
// is.
Resultado<> Ambito::gastar(size_t trabajo) {
    coste_ += trabajo;
    modulo_.trabajo += trabajo;
    if (std::max(coste_, modulo_.trabajo) > max_trabajo)
        return fallo("el shader es demasiado grande");
    return {};
}

Resultado<Tipo> Ambito::tipo(const Expresion& nodo) {
    const Nivel nivel(modulo_.anidamiento);
    INTENTAR(nivel.hasta(max_anidamiento));
    const Simbolo* simbolo = INTENTAR(buscar(nodo));
    if (nodo.clase == ClaseDeExpresion::nombre) {
        if (const auto* declarado = std::get_if<Tipo>(simbolo)) return *declarado;
        // A declared symbol that is not a type leaves this empty and ends in the error below. A
        // declaration that reuses the name of a built-in type therefore hides it.
        const Tipo integrado = simbolo ? Tipo{} : INTENTAR(tipo_integrado(nodo));
        if (integrado.clase != Tipo::Clase::nada) return integrado;
    }
    return fallo("«{}» no es un tipo", nodo.texto);
}

// An empty type means that the name is not a type. It is no error here, because `llamada` goes on
// to try built-in functions.
Resultado<Tipo> Ambito::tipo_integrado(const Expresion& nodo) {
    if (!nodo.plantilla.empty()) return tipo_con_plantilla(nodo);
    return Tipo::predefinido(nodo.texto).value_or(Tipo{});
}

// A branch whose inner check fails falls through to the common error at the end.
Resultado<Tipo> Ambito::tipo_con_plantilla(const Expresion& nodo) {
    const std::vector<Expresion>& lista = nodo.plantilla;
    if (nodo.texto == "ptr" && lista.size() == 2 &&
        (lista[0].texto == "function" || lista[0].texto == "private")) {
        const Tipo destino = INTENTAR(tipo(lista[1]));
        if (destino.es_dato()) return Tipo::puntero(destino);
    } else if (nodo.texto == "array" && lista.size() == 2) {
        const Tipo elemento = INTENTAR(tipo(lista[0]));
        const Valor largo = INTENTAR(expresion_constante(lista[1]));
        if (largo.tipo.clase == Tipo::Clase::escalar && es_entero(largo.tipo.escalar)) {
            // The length was computed as a double, so it is clamped to the range of int before the
            // conversion.
            return Tipo::arreglo(elemento, base::saturar<int>(largo.constante[0]));
        }
    } else if (nodo.texto != "ptr" && lista.size() == 1) {
        const Tipo escalar = INTENTAR(tipo(lista[0]));
        // Finds the shape through its f32 alias: for `vec3<u32>` it looks up `vec3f` and swaps the
        // scalar for u32. Matrices are not simple types, so `mat2x2<f32>` passes by the next test,
        // which takes f32 alone.
        const auto con_reales = Tipo::predefinido(fmt::format("{}f", nodo.texto));
        if (con_reales && con_reales->es_simple() && escalar.clase == Tipo::Clase::escalar) {
            return con_reales->con(escalar.escalar);
        }
        if (escalar == Tipo::de(Escalar::f32)) {
            if (con_reales) return *con_reales;
            if (nodo.texto == "texture_2d") return Tipo{Tipo::Clase::textura};
        }
    }
    return fallo("«{}» no admite esos argumentos de tipo", nodo.texto);
}

// `fijar` asks that the indices on the way to a variable be saved, for an address that is kept.
Resultado<Valor> Ambito::expresion(const Expresion& nodo, bool fijar) {
    const Nivel nivel(modulo_.anidamiento);
    INTENTAR(nivel.hasta(max_anidamiento));
    modulo_.linea = nodo.linea;
    Valor valor = INTENTAR(evaluar(nodo, fijar));
    // Constants cost their size as well, since they are copied and written out in full: a constant
    // vec4 costs 5.
    INTENTAR(gastar(1 + valor.constante.size()));
    return valor;
}

Resultado<Valor> Ambito::evaluar(const Expresion& nodo, bool fijar) {
    switch (nodo.clase) {
        case ClaseDeExpresion::literal: return leer_literal(nodo.texto);
        case ClaseDeExpresion::nombre: return valor_nombrado(nodo);
        case ClaseDeExpresion::llamada: return llamada(nodo);
        case ClaseDeExpresion::unaria: return unaria(nodo, fijar);
        case ClaseDeExpresion::indice:
        case ClaseDeExpresion::miembro: return acceso(nodo, fijar);
        case ClaseDeExpresion::binaria: break;
    }
    // The operands are plain values and not places, so `fijar` is not handed on.
    Valor izquierdo = INTENTAR(expresion(nodo.hijas[0]));
    Valor derecho = INTENTAR(expresion(nodo.hijas[1]));
    modulo_.linea = nodo.linea;
    return operar(emisor_, nodo.texto, std::move(izquierdo), std::move(derecho));
}

Resultado<Valor> Ambito::expresion_constante(const Expresion& nodo) {
    Valor valor = INTENTAR(expresion(nodo));
    if (!valor.es_constante()) return fallo("aquí hace falta una constante");
    return valor;
}

Resultado<Valor> Ambito::valor_nombrado(const Expresion& nodo) {
    const Simbolo* simbolo = INTENTAR(buscar(nodo));
    if (!simbolo) return fallo("no existe «{}»", nodo.texto);
    // Accepted even under `solo_constantes_`. Its value may still be code, when a global is
    // computed as the shader starts; `expresion_constante` refuses that where a number is
    // required.
    if (const auto* fija = std::get_if<Constante>(simbolo)) return fija->valor;
    const auto* valor = std::get_if<Valor>(simbolo);
    if (!valor) return fallo("«{}» no es un valor", nodo.texto);
    // Parameters, locals and private variables are held as a plain `Valor`, and an initial value
    // at module level must not read them.
    if (solo_constantes_) return fallo("«{}» no es una constante", nodo.texto);
    return *valor;
}

/// A pointer is the code of its variable, and a pointer parameter is `inout`.
Resultado<Valor> Ambito::unaria(const Expresion& nodo, bool fijar) {
    Valor operando = INTENTAR(expresion(nodo.hijas[0], fijar));
    modulo_.linea = nodo.linea;
    if (nodo.texto == "&") {
        if (!operando.modificable) return fallo("«&» solo se aplica a un var");
        // The pointer takes over the variable's code unchanged, which is why `apuntado` can undo
        // this without new code.
        return Valor{Tipo::puntero(operando.tipo), std::move(operando.codigo)};
    }
    if (nodo.texto != "*") return operar(emisor_, nodo.texto, std::move(operando));
    if (operando.tipo.clase != Tipo::Clase::puntero) return fallo("«*» solo se aplica a un ptr");
    return apuntado(std::move(operando));
}

Resultado<Valor> Ambito::acceso(const Expresion& nodo, bool fijar) {
    Valor todo = INTENTAR(expresion(nodo.hijas[0], fijar));
    // Members and indices reach through a pointer by themselves, so `p.x` means the same as
    // `(*p).x`.
    if (todo.tipo.clase == Tipo::Clase::puntero) todo = apuntado(std::move(todo));
    modulo_.linea = nodo.linea;
    if (nodo.clase == ClaseDeExpresion::miembro) return tomar_miembro(todo, nodo.texto);

    Valor indice = INTENTAR(expresion(nodo.hijas[1]));
    // A pointer is just code that is pasted in again at each use. With `let p = &a[i]`, a later
    // change of `i` would move `p` to another element, so the index is saved at this point.
    if (fijar && !indice.es_constante()) indice = guardar(indice, "indice");
    return tomar_elemento(emisor_, std::move(todo), std::move(indice));
}

Resultado<Valor> Ambito::llamada(const Expresion& nodo) {
    std::vector<Valor> argumentos;
    for (const Expresion& hija : nodo.hijas) argumentos.push_back(INTENTAR(expresion(hija)));

    // The module's own names come before the built-in ones, so a function or type declared there
    // hides a built-in of that name. A symbol of another kind is an error and the search does not
    // go on.
    if (const Simbolo* simbolo = INTENTAR(buscar(nodo))) {
        if (const auto* propia = std::get_if<Funcion>(simbolo)) {
            return llamar(*propia, nodo.texto, std::move(argumentos));
        }
        if (const auto* declarado = std::get_if<Tipo>(simbolo)) {
            return construir(emisor_, *declarado, std::move(argumentos));
        }
        return fallo("«{}» no es una función", nodo.texto);
    }
    if (nodo.texto == "bitcast") {
        if (nodo.plantilla.size() != 1 || argumentos.size() != 1) {
            return fallo("bitcast lleva un tipo y un valor");
        }
        const Tipo destino = INTENTAR(tipo(nodo.plantilla[0]));
        return reinterpretar(emisor_, destino, std::move(argumentos[0]));
    }
    // Three tries in order: a complete type such as `vec3f` or `vec3<f32>`, then a type deduced
    // from the arguments, and if both stay empty, a built-in function.
    Tipo construido = INTENTAR(tipo_integrado(nodo));
    if (construido == Tipo{}) construido = INTENTAR(deducir_tipo(nodo.texto, argumentos));
    if (construido == Tipo{}) return llamar_integrada(emisor_, nodo.texto, argumentos);
    return construir(emisor_, construido, std::move(argumentos));
}

Resultado<Valor> Ambito::llamar(const Funcion& funcion, std::string_view nombre,
                                std::vector<Valor> argumentos) {
    if (solo_constantes_) return fallo("una constante no puede llamar a «{}»", nombre);
    if (argumentos.size() != funcion.parametros.size()) {
        return fallo("«{}» lleva {} argumentos, no {}", nombre, funcion.parametros.size(),
                     argumentos.size());
    }
    for (size_t i = 0; i < argumentos.size(); ++i) {
        argumentos[i] = INTENTAR(convertir(std::move(argumentos[i]), funcion.parametros[i]));
    }
    // Goes to this scope's cost and not to the module's total. The limit is checked when
    // `expresion` charges for the call.
    coste_ += funcion.coste;
    return Valor{funcion.resultado, emisor_.llamada(funcion.glsl, argumentos)};
}

// Without an initial value there must be a type, whose zero value is built. The type is resolved
// before `solo_constantes_` is set, so that flag covers just the initial value.
Resultado<Valor> Ambito::inicial(const Variable& variable, bool es_constante) {
    const Tipo declarado = variable.tipo ? INTENTAR(tipo(*variable.tipo)) : Tipo{};
    if (!variable.valor) {
        // Charged before building, so an array of a million floats is refused before its numbers
        // are made.
        INTENTAR(gastar(declarado.componentes()));
        return construir(emisor_, declarado, {});
    }
    const Expresion& nodo = *variable.valor;
    // An address taken here is kept under a name and outlives the statement, so its indices must
    // be saved.
    const bool es_direccion = nodo.clase == ClaseDeExpresion::unaria && nodo.texto == "&";
    solo_constantes_ = es_constante;
    Valor valor = INTENTAR(expresion(nodo, es_direccion));
    solo_constantes_ = false;

    modulo_.linea = variable.linea;
    if (!valor.tipo.es_dato() && valor.tipo.clase != Tipo::Clase::puntero) {
        return fallo("«{}» no puede guardar {}", variable.nombre, valor.tipo.texto());
    }
    // Without a declared type the value keeps its own, which can still be abstract.
    return variable.tipo ? convertir(std::move(valor), declarado) : valor;
}

Resultado<> Ambito::asercion(const Expresion& condicion) {
    const Valor valor = INTENTAR(expresion_constante(condicion));
    // The type must be exactly bool; a number other than zero does not pass for true.
    if (valor.tipo != Tipo::de(Escalar::booleano) || valor.constante[0] == 0) {
        return fallo("no se cumple el const_assert");
    }
    return {};
}

}  // namespace tovel::wgsl
