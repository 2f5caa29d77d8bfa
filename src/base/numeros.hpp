#pragma once

#include <charconv>
#include <compare>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The one way to each numeric conversion. Nothing here depends on the locale.
namespace tovel::base {

/// Orders numbers as IEEE 754 says in full: -0 before +0, and every NaN at one end, so that a sort
/// by a number never meets two keys that are neither equal nor ordered.
struct MenorTotal {
    bool operator()(double a, double b) const { return std::strong_order(a, b) < 0; }
};

/// Truncates towards zero and clamps to the type's range; NaN gives 0.
template <std::integral Entero>
constexpr Entero saturar(double valor) {
    using Limites = std::numeric_limits<Entero>;
    if (valor != valor) return 0;
    if (valor <= static_cast<double>(Limites::min())) return Limites::min();
    if (valor >= static_cast<double>(Limites::max())) return Limites::max();
    return static_cast<Entero>(valor);
}

/// `a - b`, or 0 where that would be negative.
template <std::unsigned_integral Entero>
constexpr Entero restar(Entero a, Entero b) {
    return a > b ? a - b : 0;
}

/// The remainder in [0, divisor), also of a negative value.
double modulo(double valor, double divisor);

/// The shortest decimal that reads back the same, never with an exponent: "3", "0.1", "inf".
std::string texto_corto(double valor);
std::string texto_corto(float valor);

/// The shortest form that reads back as the same float: "3.0", "0.1", "1e21". Finite values only.
std::string texto_real(double valor);
std::string texto_real(float valor);

/// Exactly that many decimals, ties to even.
std::string texto_fijo(double valor, int decimales);

/// A whole text as a float: optional sign, digits, fraction and exponent, or "inf" or "nan".
/// Too large a number gives an infinity, so callers that store it check `std::isfinite`.
std::optional<double> leer_real(std::string_view texto);

/// A whole text as an integer in range, with an optional sign.
template <std::integral Entero>
std::optional<Entero> leer_entero(std::string_view texto, int base = 10) {
    if (texto.starts_with('+') && !texto.starts_with("+-")) texto.remove_prefix(1);
    Entero valor{};
    const char* fin = texto.data() + texto.size();
    const auto [hasta, error] = std::from_chars(texto.data(), fin, valor, base);
    if (error != std::errc{} || hasta != fin) return std::nullopt;
    return valor;
}

}  // namespace tovel::base
