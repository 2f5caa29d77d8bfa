// Putting values together, and taking them apart.

#include <algorithm>
#include <span>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "wgsl/operaciones.hpp"

namespace tovel::wgsl {
namespace {

using enum Escalar;
using Clase = Tipo::Clase;

/// The part of a value that starts at that scalar, and that GLSL reaches with `acceso`.
Valor parte(const Valor& todo, const Tipo& tipo, int inicio, std::string_view acceso) {
    // A value known only as code grows by the suffix and stays as modifiable as the whole. A
    // constant is a flat list of scalars, so its part is a slice and `acceso` goes unused.
    if (!todo.es_constante())
        return {tipo, todo.codigo + std::string(acceso), {}, todo.modificable};
    const auto primero = todo.constante.begin() + inicio;
    return {tipo, "", {primero, primero + tipo.componentes()}};
}

// Empty when the letters are no swizzle of this vector. The first letter picks the set, so `xg`
// fails, and the set is cut to the vector's width, so `z` fails on a vec2.
std::optional<Valor> reordenar(const Valor& vector, std::string_view letras) {
    if (letras.size() > 4) return std::nullopt;
    const std::string_view juego = std::string_view("rgba").contains(letras[0]) ? "rgba" : "xyzw";
    // Several letters give a value that cannot be assigned to, even when the vector can.
    Valor resultado{Tipo::de(vector.tipo.escalar, static_cast<int>(letras.size())),
                    fmt::format("{}.{}", vector.codigo, letras),
                    {},
                    vector.modificable && letras.size() == 1};
    for (const char letra : letras) {
        const size_t posicion = juego.substr(0, vector.tipo.largo).find(letra);
        if (posicion == juego.npos) return std::nullopt;
        if (vector.es_constante()) resultado.constante.push_back(vector.constante[posicion]);
    }
    return resultado;
}

// The order of the tests matters: a boolean only asks whether the number is zero, and a real or an
// abstract integer passes unchanged. What is left goes to an integer, from a concrete integer or
// boolean through `envolver` and from a real through `saturar`.
double cambiar_escalar(double numero, Escalar origen, Escalar destino) {
    if (destino == booleano) return numero != 0;
    if (es_real(destino) || origen == entero) return numero;
    if (!es_real(origen)) return envolver(static_cast<int64_t>(numero), destino);
    if (destino == u32) return base::saturar<uint32_t>(numero);
    return base::saturar<int32_t>(numero);
}

/// `i32(x)`, `vec2f(v)`: each component to another scalar.
Resultado<Valor> cambiar_tipo(Emisor& emisor, const Tipo& tipo, Valor valor) {
    const Escalar origen = valor.tipo.escalar;
    if (valor.es_constante()) {
        for (double& numero : valor.constante)
            numero = cambiar_escalar(numero, origen, tipo.escalar);
        return constante(tipo, std::move(valor.constante));
    }
    // WGSL saturates where GLSL is undefined. These are the last floats that each type holds.
    if (origen == f32 && es_entero(tipo.escalar)) {
        // As a 32-bit float, 4294967295 rounds up to 4294967296, which no u32 holds, so the upper
        // limit is the float just below. The same goes for 2147483647 and i32.
        const auto limites =
            tipo.escalar == u32 ? "0.0, 4294967040.0" : "-2147483648.0, 2147483520.0";
        valor.codigo = fmt::format("clamp({}, {})", valor.codigo, limites);
    }
    return Valor{tipo, emisor.construccion(tipo, valor.codigo)};
}

/// The type that each argument must have; empty when they cannot make a `tipo`.
std::vector<Tipo> partes_de(const Tipo& tipo, std::span<const Valor> argumentos) {
    std::vector<Tipo> partes;
    if (tipo.estructura) {
        for (const auto& miembro : tipo.estructura->miembros) partes.push_back(miembro.tipo);
    } else if (tipo.clase == Clase::vector) {
        // Each argument keeps its width and takes the vector's scalar. For a vec4f, a vec2 and two
        // scalars add up to 4. A total of 1 is the lone scalar that is repeated, while a vec2
        // alone cannot make a vec3.
        int total = 0;
        for (const Valor& argumento : argumentos) {
            if (!argumento.tipo.es_simple()) return {};
            partes.push_back(argumento.tipo.con(tipo.escalar));
            total += argumento.tipo.largo;
        }
        if (total != tipo.largo && total != 1) return {};
    } else if (tipo.clase == Clase::matriz && argumentos[0].tipo.clase == Clase::escalar) {
        // One f32 for each component, so a 2x2 matrix asks for four. Reading `argumentos[0]`
        // relies on `construir` having dealt with an empty list.
        partes.assign(tipo.componentes(), Tipo::de(f32));
    } else if (tipo.clase == Clase::matriz && argumentos.size() == 1) {
        partes = {tipo};
    } else if (tipo.es_indexable()) {
        partes.assign(tipo.largo, tipo.elemento());
    }
    return partes;
}

}  // namespace

Resultado<Valor> tomar_miembro(const Valor& valor, std::string_view nombre) {
    if (valor.tipo.clase == Clase::vector) {
        if (auto reordenado = reordenar(valor, nombre)) return std::move(*reordenado);
    } else if (valor.tipo.estructura) {
        // `inicio` counts the scalars of the members already passed, with no padding: after a
        // vec3f, the next member starts at 3.
        for (int inicio = 0; const Estructura::Miembro& miembro : valor.tipo.estructura->miembros) {
            if (miembro.nombre == nombre)
                return parte(valor, miembro.tipo, inicio, "." + miembro.glsl);
            inicio += miembro.tipo.componentes();
        }
    }
    return fallo("{} no tiene «{}»", valor.tipo.texto(), nombre);
}

Resultado<Valor> tomar_elemento(Emisor& emisor, Valor valor, Valor indice) {
    if (!valor.tipo.es_indexable()) return fallo("{} no admite un índice", valor.tipo.texto());
    if (indice.tipo.clase != Clase::escalar || !es_entero(indice.tipo.escalar)) {
        return fallo("un índice es un entero, no {}", indice.tipo.texto());
    }
    const std::string_view lista = valor.tipo.clase == Clase::arreglo ? ".e" : "";
    const int ultimo = valor.tipo.largo - 1;
    if (indice.es_constante()) {
        // Narrowed with `saturar` rather than a cast, so that a huge index cannot wrap round into
        // the valid range.
        const int posicion = base::saturar<int>(indice.constante[0]);
        if (posicion < 0 || posicion > ultimo) {
            return fallo("el índice {} se sale de {}", posicion, valor.tipo.texto());
        }
        // The offset is in scalars, not elements: element 2 of an array of vec3f starts at 6.
        const Tipo elemento = valor.tipo.elemento();
        return parte(valor, elemento, posicion * elemento.componentes(),
                     fmt::format("{}[{}]", lista, posicion));
    }
    valor = INTENTAR(concretar(std::move(valor)));
    // An index known only at run time is clamped instead of rejected. With four elements, 7
    // becomes 3, and so does -1, because `uint` turns it into 4294967295 before the `min`.
    return Valor{
        valor.tipo.elemento(),
        fmt::format("{}{}[min(uint({}), {}u)]", emisor.codigo(valor), lista, indice.codigo, ultimo),
        {},
        valor.modificable};
}

Resultado<Valor> construir(Emisor& emisor, const Tipo& tipo, std::vector<Valor> argumentos) {
    if (!tipo.es_dato()) return fallo("no se puede construir {}", tipo.texto());
    if (argumentos.empty()) return cero(tipo);
    const Tipo& primero = argumentos[0].tipo;
    // One argument of the same width is an explicit conversion, as in `u32(x)`, and may change the
    // scalar type through `cambiar_tipo`. It has to come before the general path, where arguments
    // go through `convertir` instead.
    if (argumentos.size() == 1 && tipo.es_simple() && primero.es_simple() &&
        primero.largo == tipo.largo) {
        return cambiar_tipo(emisor, tipo, std::move(argumentos[0]));
    }

    const std::vector<Tipo> partes = partes_de(tipo, argumentos);
    // This also catches the empty list with which `partes_de` refuses the arguments.
    if (partes.size() != argumentos.size()) {
        return fallo("no se puede construir {} con ({})", tipo.texto(), tipos_de(argumentos));
    }
    for (size_t i = 0; i < partes.size(); ++i) {
        argumentos[i] = INTENTAR(convertir(std::move(argumentos[i]), partes[i]));
    }

    // A single argument that is not constant turns the whole into code, with the constant ones
    // written out beside it.
    if (!son_constantes(argumentos)) {
        std::vector<std::string> codigos;
        for (const Valor& argumento : argumentos) codigos.push_back(emisor.codigo(argumento));
        return Valor{tipo, emisor.construccion(tipo, base::unir(codigos, ", "))};
    }
    // The constants are joined in argument order into the flat list that `parte` slices. For
    // `vec3f(2.0)` it holds one number, which the resize repeats to make three.
    Valor todo{tipo};
    for (const Valor& argumento : argumentos) {
        std::ranges::copy(argumento.constante, std::back_inserter(todo.constante));
    }
    // A lone scalar fills a vector.
    todo.constante.resize(tipo.componentes(), double{todo.constante[0]});
    return todo;
}

// Finds the type of a constructor written without its template. `vec3` is looked up as `vec3f` and
// then given the arguments' common scalar, whereas a matrix stays as found. A name that is neither
// predefined this way nor `array` gives an empty `Tipo`, not an error.
Resultado<Tipo> deducir_tipo(std::string_view nombre, std::vector<Valor> argumentos) {
    const auto con_reales = Tipo::predefinido(fmt::format("{}f", nombre));
    if (con_reales && con_reales->clase == Clase::matriz) return *con_reales;
    if (!con_reales && nombre != "array") return Tipo{};

    const Escalar escalar = argumentos.empty() ? entero : INTENTAR(unificar(argumentos));
    if (con_reales) return con_reales->con(escalar);
    return Tipo::arreglo(argumentos.empty() ? Tipo{} : argumentos[0].tipo,
                         static_cast<int>(argumentos.size()));
}

Resultado<Valor> reinterpretar(Emisor& emisor, const Tipo& tipo, Valor valor) {
    // An abstract integer above the i32 range, such as 4294967295, is taken as u32 so that its
    // bits can be represented.
    const bool sin_signo =
        valor.tipo.escalar == entero && std::ranges::max(valor.constante) > INT32_MAX;
    valor = INTENTAR(sin_signo ? convertir(valor, valor.tipo.con(u32)) : concretar(valor));
    const Escalar origen = valor.tipo.escalar, destino = tipo.escalar;
    if (!tipo.es_simple() || valor.tipo.con(destino) != tipo || origen == booleano ||
        destino == booleano) {
        return fallo("no hay bitcast de {} a {}", valor.tipo.texto(), tipo.texto());
    }
    // Between i32 and u32 a plain conversion already keeps the bits. Only a crossing between
    // integer and float needs a GLSL function, and its result is code even when the argument was
    // constant.
    if (es_real(origen) == es_real(destino)) return cambiar_tipo(emisor, tipo, std::move(valor));
    const std::string_view funcion = origen == f32
                                         ? (destino == u32 ? "floatBitsToUint" : "floatBitsToInt")
                                         : (origen == u32 ? "uintBitsToFloat" : "intBitsToFloat");
    return Valor{tipo, emisor.llamada(funcion, {&valor, 1})};
}

}  // namespace tovel::wgsl
