/*
 * Turns floating-point numbers into text and back, and wraps them into a range. Digitos takes a
 * finite value apart once, from the shortest scientific form that std::to_chars gives, and then
 * joins the pieces as plain decimals or with an exponent. Infinities and NaN have no such digits,
 * so corto and real send them to texto_no_finito first.
 */
#include "base/numeros.hpp"

#include <clocale>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace tovel::base {
namespace {

/// A finite float as sign, shortest digits and the place of the point: 0.digitos × 10^punto.
struct Digitos {
    std::string signo;
    std::string digitos;
    int punto = 0;

    template <class Real>
    explicit Digitos(Real valor) : signo(std::signbit(valor) ? "-" : "") {
        // Room enough: a double needs at most 17 digits, a point and an exponent such as e-308.
        char bufer[32];
        const char* fin =
            std::to_chars(bufer, std::end(bufer), std::abs(valor), std::chars_format::scientific)
                .ptr;
        const char* cursor = bufer;
        for (; *cursor != 'e'; ++cursor) {
            if (*cursor != '.') digitos += *cursor;
        }
        // 150 is written 1.5e+02, which leaves the digits 15 and an exponent of 2, so punto is 3:
        // 0.15 × 10^3.
        punto = leer_entero<int>({cursor + 1, fin}).value_or(0) + 1;
    }

    bool entero() const { return punto >= std::ssize(digitos); }

    std::string decimal() const {
        if (punto <= 0)
            return signo + "0." + std::string(static_cast<size_t>(-punto), '0') + digitos;
        const auto enteros = static_cast<size_t>(punto);
        if (entero()) return signo + digitos + std::string(enteros - digitos.size(), '0');
        return signo + digitos.substr(0, enteros) + '.' + digitos.substr(enteros);
    }

    std::string cientifico() const {
        return fmt::format("{}{}{}{}e{}", signo, digitos[0], digitos.size() > 1 ? "." : "",
                           digitos.substr(1), punto - 1);
    }
};

const char* texto_no_finito(double valor) {
    if (std::isnan(valor)) return "NaN";
    return valor < 0 ? "-inf" : "inf";
}

template <class Real>
std::string corto(Real valor) {
    return std::isfinite(valor) ? Digitos(valor).decimal() : texto_no_finito(valor);
}

template <class Real>
std::string real(Real valor, int punto_minimo, int punto_maximo) {
    if (!std::isfinite(valor)) return texto_no_finito(valor);
    const Digitos numero(valor);
    // For a double, 1e15 has punto 16 and stays plain, while 1e16 has 17 and gets an exponent.
    if (numero.punto < punto_minimo || numero.punto > punto_maximo) return numero.cientifico();
    return numero.entero() ? numero.decimal() + ".0" : numero.decimal();
}

}  // namespace

double modulo(double valor, double divisor) {
    const double resto = std::fmod(valor, divisor);
    if (resto >= 0 || std::isnan(resto)) return resto;
    const double positivo = resto + std::abs(divisor);
    // A tiny negative remainder can vanish in the sum: -1e-20 + 360 rounds to 360, which lies
    // outside the range, so 0 is given.
    return positivo < std::abs(divisor) ? positivo : 0;
}

std::string texto_corto(double valor) {
    return corto(valor);
}

std::string texto_corto(float valor) {
    return corto(valor);
}

std::string texto_real(double valor) {
    return real(valor, -4, 16);
}

std::string texto_real(float valor) {
    return real(valor, -5, 13);
}

std::string texto_fijo(double valor, int decimales) {
    return std::isfinite(valor) ? fmt::format("{:.{}f}", valor, decimales) : texto_no_finito(valor);
}

std::optional<double> leer_real(std::string_view texto) {
    if (texto.starts_with('+') && !texto.starts_with("+-")) texto.remove_prefix(1);
    double valor = 0;
    const char* fin = texto.data() + texto.size();
    const auto [hasta, error] = std::from_chars(texto.data(), fin, valor);
    // from_chars also takes nan(...), which the closing bracket gives away.
    if (error == std::errc::invalid_argument || hasta != fin || texto.ends_with(')')) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        // from_chars does not tell an overflow from an underflow.
        static const locale_t neutra = newlocale(LC_ALL_MASK, "C", nullptr);
        // The copy ends in a NUL, which strtod_l needs and a view does not promise; 1e999 gives
        // inf and 1e-999 gives 0.
        return strtod_l(std::string(texto).c_str(), nullptr, neutra);
    }
    return valor;
}

}  // namespace tovel::base
