/*
 * Gives integers, optionals, lists, sets, tuples and string-keyed maps their JSON form by
 * overloading one pair of functions. The container templates call leer_json or escribir_json again
 * for what they hold, so nested types are put together at compile time. Reading runs through
 * callbacks that Lector calls per element or member, and a false from any depth ends the whole
 * reading.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/json/escritor.hpp"
#include "base/json/lector.hpp"
#include "base/ruta.hpp"

// The JSON form of the standard types. A type has one when `leer_json` and `escribir_json` exist
// for it, here or in its own namespace.
namespace tovel::json {

JSON_DECLARAR(bool);
JSON_DECLARAR(double);
JSON_DECLARAR(float);  ///< Refuses a number too large for 32 bits.
JSON_DECLARAR(std::string);
JSON_DECLARAR(Ruta);

inline void escribir_json(Escritor& escritor, std::string_view valor) {
    escritor.texto(valor);
}

inline void escribir_json(Escritor& escritor, const char* valor) {
    escritor.texto(valor);
}

template <std::integral Entero>
bool leer_json(Lector& lector, Entero& valor) {
    constexpr std::string_view nombres[2][4] = {{"u8", "u16", "u32", "u64"},
                                                {"i8", "i16", "i32", "i64"}};
    // The row is the sign and the column the power of two of the size: a signed 4-byte type gives
    // [1][2], `i32`.
    const auto nombre = nombres[std::is_signed_v<Entero>][std::countr_zero(sizeof(Entero))];
    Numero numero;
    if (!lector.numero(numero, nombre)) return false;
    const auto guardar = [&](auto leido) {
        // Stored before the range is tested, so a failure leaves a wrapped number behind: 300 read
        // as `u8` stores 44 and then reports an invalid value.
        valor = static_cast<Entero>(leido);
        return std::in_range<Entero>(leido) || lector.valor_invalido(numero, nombre);
    };
    if (const auto* natural = std::get_if<uint64_t>(&numero)) return guardar(*natural);
    if (const auto* negativo = std::get_if<int64_t>(&numero)) return guardar(*negativo);
    // Only doubles get here. A number written with a fraction or exponent is refused even when it
    // is whole, as in `2.0`.
    return lector.tipo_invalido(numero, nombre);
}

template <std::integral Entero>
void escribir_json(Escritor& escritor, const Entero& valor) {
    if constexpr (std::is_signed_v<Entero>) {
        escritor.entero(valor);
    } else {
        escritor.natural(valor);
    }
}

template <class T>
bool leer_json(Lector& lector, std::optional<T>& valor) {
    // The value is built in place, so after a failed reading the optional is not empty.
    if (lector.siguiente() != Clase::Nulo) return leer_json(lector, valor.emplace());
    valor.reset();
    // Only the `n` has been seen so far; passing over the value checks the rest of `null`.
    return lector.saltar();
}

template <class T>
void escribir_json(Escritor& escritor, const std::optional<T>& valor) {
    valor ? escribir_json(escritor, *valor) : escritor.nulo();
}

template <class Rango>
void escribir_lista(Escritor& escritor, const Rango& elementos) {
    escritor.lista([&] {
        for (const auto& elemento : elementos) escribir_json(escritor, elemento);
    });
}

/// A long list is built where its elements stay, rather than moved to new room at each doubling.
template <class T>
bool leer_json(Lector& lector, std::vector<T>& valor) {
    valor.clear();
    size_t menor = SIZE_MAX;  // The text of the shortest element read so far.
    return lector.lista([&] {
        // True once per list. By then 64 elements have been measured and `menor` has left
        // SIZE_MAX, with which the divisor `menor + 1` would wrap to zero.
        if (valor.size() == Lector::lista_larga) {
            valor.reserve(valor.size() + lector.elementos_por_leer(menor));
        }
        const size_t inicio = lector.marca().cursor;
        if (!leer_json(lector, valor.emplace_back())) return false;
        // sigue() leaves the cursor on the element, so this length has no leading white space in
        // it.
        menor = std::min(menor, lector.marca().cursor - inicio);
        return true;
    });
}

template <class T>
void escribir_json(Escritor& escritor, const std::vector<T>& valor) {
    escribir_lista(escritor, valor);
}

template <class T, class Orden>
bool leer_json(Lector& lector, std::set<T, Orden>& valor) {
    // Elements are gathered first and repeats then merge without an error: `[2,1,2]` gives {1, 2}.
    // `valor` changes only if the entire list was read.
    std::vector<T> elementos;
    if (!leer_json(lector, elementos)) return false;
    valor = std::set<T, Orden>(elementos.begin(), elementos.end());
    return true;
}

template <class T, class Orden>
void escribir_json(Escritor& escritor, const std::set<T, Orden>& valor) {
    escribir_lista(escritor, valor);
}

/// `std::array`, `std::pair` and `std::tuple`: a list of exactly that many values.
template <class T>
concept Tupla = requires {
    std::tuple_size<T>::value;
};

template <Tupla T>
bool leer_json(Lector& lector, T& valor) {
    constexpr size_t largo = std::tuple_size_v<T>;
    constexpr bool es_array = requires {
        valor.data();
    };
    const auto esperado =
        fmt::format("{} {}", es_array ? "an array of length" : "a tuple of size", largo);
    size_t leidos = 0;
    const auto elemento = [&] {
        // Refuses the element after the last place, before anything is read into it.
        if (leidos == largo) return lector.fallar("trailing characters");
        size_t i = 0;
        const size_t cual = leidos++;
        return std::apply(
            [&](auto&... partes) { return ((i++ != cual || leer_json(lector, partes)) && ...); },
            valor);
    };
    // Too many elements fail inside the list, too few only here: `[1]` for a pair gives "invalid
    // length 1, expected a tuple of size 2".
    return lector.lista(elemento, esperado) &&
           (leidos == largo ||
            lector.fallar(fmt::format("invalid length {}, expected {}", leidos, esperado)));
}

template <Tupla T>
void escribir_json(Escritor& escritor, const T& valor) {
    escritor.lista([&] {
        std::apply([&](const auto&... partes) { (escribir_json(escritor, partes), ...); }, valor);
    });
}

/// Of a key given twice, the later value stays, unless the reader wants keys given once.
template <class T, class Orden>
bool leer_json(Lector& lector, std::map<std::string, T, Orden>& valor) {
    valor.clear();
    return lector.objeto([&](std::string_view clave) {
        const auto [donde, nueva] = valor.try_emplace(std::string(clave));
        // Must come before the value is read, because an object inside it would replace the key
        // position that clave_repetida() goes back to.
        if (!nueva && lector.claves_unicas()) return lector.clave_repetida(clave);
        return leer_json(lector, donde->second);
    });
}

template <class T, class Orden>
void escribir_json(Escritor& escritor, const std::map<std::string, T, Orden>& valor) {
    escritor.objeto([&] {
        for (const auto& [clave, miembro] : valor) {
            escritor.clave(clave);
            escribir_json(escritor, miembro);
        }
    });
}

}  // namespace tovel::json
