// Chooses the overload of a built-in function and calls it.

#include "wgsl/integradas.hpp"

#include "base/texto.hpp"
#include "wgsl/operaciones.hpp"

namespace tovel::wgsl {
namespace {

using enum Escalar;
using Clase = Tipo::Clase;
using Palabras = std::span<const std::string_view>;

// The length test matters, because `contains` would also accept a run such as `TV`. S, B, I, N and
// W are left out: they are derived from the generic type or do not depend on it.
bool es_generica(std::string_view palabra) {
    return palabra.size() == 1 && std::string_view("TV23MQ").contains(palabra);
}

bool tiene_la_forma(const Tipo& tipo, char forma) {
    switch (forma) {
        case 'T': return tipo.es_simple();
        case 'V': return tipo.clase == Clase::vector;
        case 'M': return tipo.clase == Clase::matriz;
        // Square means as many columns as rows, the rows being the length of the inner vector.
        case 'Q': return tipo.clase == Clase::matriz && tipo.largo == tipo.interior->largo;
        // What is left is a digit that gives the vector's length: `'3' - '0'` is 3.
        default: return tipo.clase == Clase::vector && tipo.largo == forma - '0';
    }
}

/// The generic type that the arguments ask of an overload, if it takes that type.
std::optional<Tipo> tipo_generico(const Integrada& funcion, Palabras parametros,
                                  std::span<const Valor> argumentos) {
    // A signature of fixed types has nothing to deduce. The empty type still counts as a match,
    // unlike `nullopt`.
    if (funcion.escalares.empty()) return Tipo{};
    Tipo generico;
    std::optional<Escalar> escalar;
    for (size_t i = 0; i < parametros.size(); ++i) {
        const Tipo& tipo = argumentos[i].tipo;
        if (es_generica(parametros[i])) {
            if (!tiene_la_forma(tipo, parametros[i][0])) return std::nullopt;
            // The last generic argument decides the shape. The others are held against it in
            // `probar`, where one that does not convert rules the overload out.
            generico = tipo;
        } else if (parametros[i] != "S") {
            continue;
        }
        // Joins the scalars seen so far: an f32 and an abstract integer can meet in f32, while an
        // f32 and an i32 have nothing in common and the overload is dropped.
        escalar = comun(escalar.value_or(tipo.escalar), tipo.escalar);
        if (!escalar) return std::nullopt;
    }
    // Lets whole literals reach functions that take just reals, so `sqrt(4)` is taken as the
    // square root of a real.
    if (escalar == entero && funcion.escalares == "f") escalar = real;
    // The letters stand in the order of `Escalar`, with the abstract integer as `i` and the
    // abstract real as `f`. A signature that lists scalars needs at least one generic or `S`
    // parameter, or `escalar` would be empty here.
    const char letra = "biufif"[std::to_underlying(*escalar)];
    if (!funcion.escalares.contains(letra)) return std::nullopt;
    return generico.con(*escalar);
}

// The size is part of the name because `Emisor::tipo` declares a struct once per GLSL name: for a
// vec3, `modf` gives `resultado_modf3`. The first name of a member is the one that WGSL code uses,
// the second the one in GLSL.
Tipo en_dos_partes(std::string_view funcion, const Tipo& primera, std::string nombre_segunda,
                   const Tipo& segunda) {
    const std::string nombre = fmt::format("resultado_{}{}", funcion, primera.largo);
    return *Tipo::compuesto(
        {nombre, nombre, {{"fract", "m0", primera}, {std::move(nombre_segunda), "m1", segunda}}});
}

Tipo tipo_de_palabra(std::string_view palabra, const Tipo& generico) {
    if (es_generica(palabra)) return generico;
    if (palabra == "S") return Tipo::de(generico.escalar);
    if (palabra == "B") return generico.con(booleano);
    if (palabra == "I") return generico.con(i32);
    if (palabra == "N") return Tipo::de(i32);
    // Swaps columns and rows: two columns of three rows become three columns of two.
    if (palabra == "W") return Tipo::matriz(generico.interior->largo, generico.largo);
    if (palabra == "modf") return en_dos_partes(palabra, generico, "whole", generico);
    if (palabra == "frexp") return en_dos_partes(palabra, generico, "exp", generico.con(i32));
    if (palabra == "textura") return {Clase::textura};
    // The word must be a predefined type; `value()` throws if the table of signatures holds
    // another.
    return Tipo::predefinido(palabra).value();
}

Resultado<Valor> plegar(const Integrada& funcion, const Tipo& resultado,
                        std::span<const Valor> argumentos) {
    std::vector<double> componentes;
    for (int i = 0; i < resultado.largo; ++i) {
        std::vector<double> escalares;
        // The remainder repeats scalars: for the third component, a vec3 gives index 2 % 3 = 2 and
        // a scalar 2 % 1 = 0.
        for (const Valor& uno : argumentos) escalares.push_back(uno.constante[i % uno.tipo.largo]);
        componentes.push_back(funcion.plegar(escalares.data()));
    }
    return constante(resultado, std::move(componentes));
}

// The text decides the way: a leading `*` means a formula per component, a space or parenthesis a
// formula for the whole, and anything else is the plain name of a GLSL function. A formula without
// either character would be called as a name.
Valor emitir(Emisor& emisor, const Integrada& funcion, const Tipo& resultado,
             std::span<const Valor> argumentos) {
    const std::string_view glsl = funcion.glsl.empty() ? funcion.nombre : funcion.glsl;
    if (glsl.starts_with('*')) {
        return emisor.por_componentes(funcion.nombre, glsl.substr(1), resultado, argumentos);
    }
    if (glsl.find_first_of(" (") != glsl.npos) {
        return emisor.con_formula(funcion.nombre, glsl, resultado, argumentos);
    }
    return {resultado, emisor.llamada(glsl, argumentos)};
}

/// Nothing when the overload does not take these arguments.
std::optional<Resultado<Valor>> probar(Emisor& emisor, const Integrada& funcion,
                                       std::vector<Valor> argumentos) {
    // The first word is the result, so the parameters start at the second. The arguments came in
    // by value, which leaves the caller's intact for the next overload when this one gives up
    // halfway.
    const std::vector<std::string_view> firma = base::partir(funcion.firma, ' ');
    const Palabras parametros = Palabras(firma).subspan(1);
    if (parametros.size() != argumentos.size()) return std::nullopt;
    auto generico = tipo_generico(funcion, parametros, argumentos);
    if (!generico) return std::nullopt;

    const bool plegable = funcion.plegar && son_constantes(argumentos);
    // Emitted code needs a type that GLSL has. A folded result may stay abstract and still adapt
    // to where it is used.
    if (!plegable) generico = generico->concreto();
    for (size_t i = 0; i < parametros.size(); ++i) {
        // `N` stands for i32 in `tipo_de_palabra`, so a u32 has to skip the conversion to be kept
        // as it is.
        if (parametros[i] == "N" && argumentos[i].tipo == Tipo::de(u32)) continue;
        const Tipo tipo = tipo_de_palabra(parametros[i], *generico);
        if (!se_convierte(argumentos[i].tipo, tipo)) return std::nullopt;
        auto convertido = convertir(std::move(argumentos[i]), tipo);
        // The types fit but the value does not, so this is a real error that ends the search
        // instead of moving on to the next overload.
        if (!convertido) return convertido;
        argumentos[i] = std::move(*convertido);
    }
    const Tipo resultado = tipo_de_palabra(firma[0], *generico);
    if (plegable) return plegar(funcion, resultado, argumentos);
    return emitir(emisor, funcion, resultado, argumentos);
}

}  // namespace

Resultado<Valor> llamar_integrada(Emisor& emisor, std::string_view nombre,
                                  const std::vector<Valor>& argumentos) {
    bool existe = false;
    // The first overload that takes the arguments wins, without any ranking, so the order of the
    // table matters.
    for (const Integrada& funcion : integradas()) {
        if (funcion.nombre != nombre) continue;
        existe = true;
        if (auto valor = probar(emisor, funcion, argumentos)) return std::move(*valor);
    }
    if (!existe) return fallo("no existe la función «{}»", nombre);
    return fallo("«{}» no admite ({})", nombre, tipos_de(argumentos));
}

}  // namespace tovel::wgsl
