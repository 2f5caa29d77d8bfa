/*
 * Makes, checks and converts values whose numbers are known, kept as doubles whatever their type.
 * constante is the gate: literals and conversions that change the type go through it, so a number
 * that doesn't fit its scalar is refused there. convertir, concretar and unificar build on it and
 * on se_convierte to move abstract values to the scalar they are used with.
 */
#include "wgsl/valor.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/texto.hpp"

namespace tovel::wgsl {
namespace {

using enum Escalar;

// NaN fails every case: its comparisons are false and it isn't finite.
bool cabe(double numero, Escalar escalar) {
    switch (escalar) {
        case i32: return numero >= INT32_MIN && numero <= INT32_MAX;
        case u32: return numero >= 0 && numero <= UINT32_MAX;
        // Up to where it would round to infinity.
        case f32: return std::abs(numero) < 0x1.ffffffp127;
        // Abstract integers are kept in doubles, which are exact this far.
        case entero: return std::abs(numero) < 0x1p53;
        default: return std::isfinite(numero);
    }
}

}  // namespace

Resultado<Valor> constante(Tipo tipo, std::vector<double> componentes) {
    for (double& numero : componentes) {
        if (!cabe(numero, tipo.escalar)) {
            return fallo("{} no cabe en {}", numero, Tipo::de(tipo.escalar).texto());
        }
        // Rounded as an f32 would be, so 0.1 is kept as about 0.10000000149.
        if (tipo.escalar == f32) numero = static_cast<float>(numero);
        if (es_entero(tipo.escalar) && numero == 0) numero = 0;  // Integers have no -0.
    }
    return Valor{std::move(tipo), "", std::move(componentes)};
}

Valor cero(const Tipo& tipo) {
    return {tipo, "", std::vector<double>(tipo.componentes())};
}

Resultado<Valor> leer_literal(std::string_view texto) {
    if (texto == "true" || texto == "false") {
        return constante(Tipo::de(booleano), {texto == "true" ? 1.0 : 0.0});
    }
    const bool hexadecimal = base::iguales_ascii(texto.substr(0, 2), "0x");
    std::string_view cifras = texto.substr(hexadecimal ? 2 : 0);
    const bool con_fraccion = cifras.find_first_of(hexadecimal ? ".pP" : ".eE") != cifras.npos;
    // In 0x1f the f is a digit, giving 31, but after an exponent, as in 0x1p2f, it can only be the
    // suffix.
    const bool f_es_cifra = hexadecimal && cifras.find_first_of("pP") == cifras.npos;

    Escalar escalar = con_fraccion ? real : entero;
    if (cifras.ends_with('f') && !f_es_cifra) escalar = f32;
    // In 1.5i the i is not removed, so from_chars stops short of the end and the literal is
    // refused.
    if (cifras.ends_with('i') && !con_fraccion) escalar = i32;
    if (cifras.ends_with('u') && !con_fraccion) escalar = u32;
    if (!es_abstracto(escalar)) cifras.remove_suffix(1);

    double numero = 0;
    const auto formato = hexadecimal ? std::chars_format::hex : std::chars_format::general;
    const auto [hasta, error] = std::from_chars(cifras.begin(), cifras.end(), numero, formato);
    // Refuses 012, but not 0 or 0.5.
    const bool cero_delante =
        !hexadecimal && !con_fraccion && cifras.size() > 1 && cifras.starts_with('0');
    if (error != std::errc{} || hasta != cifras.end() || cero_delante) {
        return fallo("«{}» no es un número válido", texto);
    }
    return constante(Tipo::de(escalar), {numero});
}

Resultado<Valor> convertir(Valor valor, const Tipo& destino) {
    if (!se_convierte(valor.tipo, destino)) {
        return fallo("se esperaba {} y hay {}", destino.texto(), valor.tipo.texto());
    }
    // What gets past this line is abstract, and its numbers are checked against the new scalar:
    // 3000000000 fits u32 but not i32.
    if (valor.tipo == destino) return valor;
    return constante(destino, std::move(valor.constante));
}

Resultado<Valor> concretar(Valor valor) {
    // Worked out before valor is moved from.
    const Tipo destino = valor.tipo.concreto();
    return convertir(std::move(valor), destino);
}

Resultado<Escalar> unificar(std::span<Valor> valores) {
    // Needs at least one value. The scalar adapts along the list: entero, real and f32 end in f32,
    // while i32 and u32 together fail.
    Escalar escalar = valores.front().tipo.escalar;
    for (const Valor& valor : valores) {
        const auto de_ambos = comun(escalar, valor.tipo.escalar);
        if (!de_ambos) return fallo("no se pueden combinar {}", tipos_de(valores));
        escalar = *de_ambos;
    }
    // Only the scalars change, so the shapes may still differ. If a number doesn't fit, the values
    // before it are already converted.
    for (Valor& valor : valores) valor = INTENTAR(convertir(valor, valor.tipo.con(escalar)));
    return escalar;
}

// For i32 and u32 this keeps the low 32 bits: 2147483648 becomes -2147483648 as i32, and -1
// becomes 4294967295 as u32.
double envolver(int64_t numero, Escalar escalar) {
    if (escalar == i32) return static_cast<int32_t>(numero);
    if (escalar == u32) return static_cast<uint32_t>(numero);
    return static_cast<double>(numero);
}

// An empty list counts as constant.
bool son_constantes(std::span<const Valor> valores) {
    return std::ranges::all_of(valores, &Valor::es_constante);
}

std::string tipos_de(std::span<const Valor> valores) {
    std::vector<std::string> nombres;
    for (const Valor& valor : valores) nombres.push_back(valor.tipo.texto());
    return base::unir(nombres, ", ");
}

}  // namespace tovel::wgsl
