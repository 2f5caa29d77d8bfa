/*
 * Turns typed values into GLSL 3.30 text. Type names, helper functions and struct declarations are
 * made on demand: asking for a type or a call appends what it needs to `texto_`, and `declarados_`
 * holds the names and signatures already written so that none is written twice. Constants stay
 * lists of numbers until `codigo` spells them out. `terminar` comes last, since it picks library
 * helpers by searching the text gathered so far.
 */
#include "wgsl/emisor.hpp"

#include <span>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "wgsl/recursos_sombreadores.hpp"

namespace tovel::wgsl {
namespace {

using Clase = Tipo::Clase;

// A negative number is wrapped in parentheses, so that after a minus sign it cannot form `--`: -3
// as i32 becomes `(-3)`, and 7 as u32 becomes `7u`. The lowest i32 is written from its bits,
// because GLSL reads `-2147483648` as a minus applied to a literal that does not fit an int.
std::string literal_escalar(double numero, Escalar escalar) {
    if (escalar == Escalar::booleano) return numero != 0 ? "true" : "false";
    if (escalar == Escalar::i32 && numero == INT32_MIN) return "int(0x80000000u)";
    const std::string texto = es_real(escalar) ? base::texto_real(static_cast<float>(numero))
                                               : fmt::format("{}{}", static_cast<int64_t>(numero),
                                                             escalar == Escalar::u32 ? "u" : "");
    return texto.starts_with('-') ? "(" + texto + ")" : texto;
}

// Position 0 is `a`, 1 is `b`. Formulas name their arguments by these letters, so both sides must
// agree.
char parametro(size_t posicion) {
    return static_cast<char>('a' + posicion);
}

std::vector<Tipo> tipos_concretos(std::span<const Valor> valores) {
    std::vector<Tipo> tipos;
    for (const Valor& valor : valores) tipos.push_back(valor.tipo.concreto());
    return tipos;
}

}  // namespace

std::string Emisor::nombre_unico(std::string_view pista) {
    // The counter alone makes the name unique, and the prefix keeps it off GLSL's keywords: a
    // first hint of `color` gives `w1_color`. If the hint loses all its letters, `w1_` is still a
    // valid name.
    std::string nombre = fmt::format("w{}_", ++nombres_);
    // Looks at 32 bytes of the hint at most and drops what is not an ASCII letter or digit, which
    // GLSL names could not hold.
    for (const char letra : pista.substr(0, 32)) {
        if (letra > 0 && base::es_alfanumerico(letra)) nombre += letra;
    }
    return nombre;
}

std::string Emisor::tipo(const Tipo& tipo) {
    // Both tables are indexed by the number of the `Escalar`, so their order must follow that
    // enum. The last two entries are the abstract integer and real, written as int and float.
    constexpr std::string_view escalares[] = {"bool", "int", "uint", "float", "int", "float"};
    constexpr std::string_view vectores[] = {"bvec", "ivec", "uvec", "vec", "ivec", "vec"};
    const auto escalar = std::to_underlying(tipo.escalar);

    std::string nombre, miembros;
    switch (tipo.clase) {
        case Clase::nada: return "void";
        case Clase::escalar: return std::string(escalares[escalar]);
        case Clase::vector: return fmt::format("{}{}", vectores[escalar], tipo.largo);
        // Columns first, then rows, as GLSL counts them: two columns of three rows give `mat2x3`.
        case Clase::matriz: return fmt::format("mat{}x{}", tipo.largo, tipo.interior->largo);
        case Clase::puntero: return "inout " + this->tipo(*tipo.interior);
        case Clase::textura: return "sampler2D";
        // OpenGL's textures carry their own sampler, so this one is only handed along.
        case Clase::muestreo: return "int";
        case Clase::arreglo: {
            // Asking for the element's type first also declares it, so a nested struct stands
            // before the one that holds it. Four vec3 give `struct A4_vec3 { vec3 e[4]; };`.
            const std::string elemento = this->tipo(*tipo.interior);
            nombre = fmt::format("A{}_{}", tipo.largo, elemento);
            miembros = fmt::format(" {} e[{}];", elemento, tipo.largo);
            break;
        }
        case Clase::estructura:
            nombre = tipo.estructura->glsl;
            if (declarados_.contains(nombre)) return nombre;
            for (const Estructura::Miembro& miembro : tipo.estructura->miembros) {
                miembros += fmt::format(" {} {};", this->tipo(miembro.tipo), miembro.glsl);
            }
    }
    // Comes after the members' types have been made, because those calls may append declarations
    // that this struct depends on.
    if (declarados_.insert(nombre).second) {
        declarar(fmt::format("struct {} {{{} }};\n", nombre, miembros));
    }
    return nombre;
}

// An array needs two constructors, one for the GLSL array and one for the struct around it: three
// floats become `A3_float(float[](1.0, 2.0, 3.0))`.
std::string Emisor::construccion(const Tipo& tipo, std::string_view partes) {
    if (tipo.clase != Clase::arreglo) return fmt::format("{}({})", this->tipo(tipo), partes);
    return fmt::format("{}({}[]({}))", this->tipo(tipo), this->tipo(*tipo.interior), partes);
}

// `siguiente` is shared by the whole recursion and moves on one number per scalar, so the constant
// must hold its scalars flat and in member order. A struct of a vec2 and a float uses up three
// numbers.
std::string Emisor::literal(const Tipo& tipo, const double*& siguiente) {
    if (tipo.clase == Clase::escalar) return literal_escalar(*siguiente++, tipo.escalar);
    std::vector<std::string> partes;
    if (tipo.estructura) {
        for (const Estructura::Miembro& miembro : tipo.estructura->miembros) {
            partes.push_back(literal(miembro.tipo, siguiente));
        }
    } else {
        for (int i = 0; i < tipo.largo; ++i) partes.push_back(literal(tipo.elemento(), siguiente));
    }
    return construccion(tipo, base::unir(partes, ", "));
}

std::string Emisor::codigo(const Valor& valor) {
    if (!valor.es_constante()) return valor.codigo;
    const double* siguiente = valor.constante.data();
    return literal(valor.tipo.concreto(), siguiente);
}

std::string Emisor::llamada(std::string_view funcion, std::span<const Valor> argumentos) {
    std::vector<std::string> codigos;
    for (const Valor& argumento : argumentos) codigos.push_back(codigo(argumento));
    return fmt::format("{}({})", funcion, base::unir(codigos, ", "));
}

// The signature is the key, so one name can have overloads for several parameter types. The
// formula is not part of the key: a second formula under the same name and parameter types would
// be ignored, so name and types must settle the formula.
std::string Emisor::definir(std::string_view nombre, std::string_view formula,
                            const Tipo& resultado, std::span<const Tipo> parametros) {
    std::vector<std::string> lista;
    for (const Tipo& uno : parametros) {
        // The list's size is read before the push, so the first parameter gets `a`.
        lista.push_back(fmt::format("{} {}", tipo(uno), parametro(lista.size())));
    }
    const std::string funcion = fmt::format("wgsl_{}", nombre);
    const std::string devuelto = tipo(resultado);
    const std::string firma = fmt::format("{} {}({})", devuelto, funcion, base::unir(lista, ", "));
    if (declarados_.insert(firma).second) {
        declarar(
            fmt::format("{} {{ return {}; }}\n", firma, base::reemplazar(formula, "$", devuelto)));
    }
    return funcion;
}

Valor Emisor::con_formula(std::string_view nombre, std::string_view formula, const Tipo& resultado,
                          std::span<const Valor> argumentos) {
    const std::string funcion = definir(nombre, formula, resultado, tipos_concretos(argumentos));
    return {resultado, llamada(funcion, argumentos)};
}

// Declares a scalar function and then an overload of the same name that calls it per component.
// For a vec2 result from a vec2 and a float, the second one returns `vec2(wgsl_f(a[0], b),
// wgsl_f(a[1], b))`, where `f` is the name given.
Valor Emisor::por_componentes(std::string_view nombre, std::string_view formula,
                              const Tipo& resultado, std::span<const Valor> argumentos) {
    if (resultado.largo == 1) return con_formula(nombre, formula, resultado, argumentos);

    std::vector<Tipo> escalares = tipos_concretos(argumentos);
    for (Tipo& uno : escalares) uno = uno.elemento();
    // Must come before `con_formula`, since GLSL wants a function declared above its first call.
    const std::string funcion = definir(nombre, formula, resultado.elemento(), escalares);

    std::vector<std::string> llamadas;
    for (int componente = 0; componente < resultado.largo; ++componente) {
        std::vector<std::string> partes;
        for (const Valor& argumento : argumentos) {
            partes.push_back({parametro(partes.size())});
            // Scalars are passed whole, and so are repeated for all the components.
            if (argumento.tipo.largo > 1) partes.back() += fmt::format("[{}]", componente);
        }
        llamadas.push_back(fmt::format("{}({})", funcion, base::unir(partes, ", ")));
    }
    return con_formula(nombre, fmt::format("$({})", base::unir(llamadas, ", ")), resultado,
                       argumentos);
}

std::string Emisor::terminar() const {
    std::string texto = texto_;
    std::string_view auxiliares = base::recurso(recursos_sombreadores(), "auxiliares.glsl");
    // Goes through the helpers from last to first. An added one is put in front and becomes part
    // of the text searched next, so a helper may call those above it in the resource. What stands
    // before the first blank line is never added.
    for (size_t corte; (corte = auxiliares.rfind("\n\n")) != auxiliares.npos;) {
        const std::string_view parrafo = auxiliares.substr(corte + 2);
        const size_t nombre = parrafo.find("aux_");
        // Searches for the name with its opening parenthesis, so a longer name that begins the
        // same way does not match. This needs the `aux_` name to come before the paragraph's first
        // parenthesis.
        if (texto.contains(parrafo.substr(nombre, parrafo.find('(') + 1 - nombre))) {
            texto = fmt::format("{}\n{}", parrafo, texto);
        }
        auxiliares = auxiliares.substr(0, corte);
    }
    // GLSL allows nothing but comments and blanks before `#version`, so it is joined on at the
    // very end.
    return "#version 330 core\n" + texto;
}

}  // namespace tovel::wgsl
