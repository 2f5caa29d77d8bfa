#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/json/declarar.hpp"
#include "base/ruta.hpp"

namespace tovel::json {

class Valor;
using Lista = std::vector<Valor>;
using Objeto = std::map<std::string, Valor, std::less<>>;  ///< Keys in byte order.

/// Any JSON value. A number is an unsigned integer, a negative integer or a finite double.
///
///     json::Valor v = json::Objeto{{"clip", id}, {"en", 1.5}, {"grupo", opcional}};
class Valor {
public:
    using Dato =
        std::variant<std::nullptr_t, bool, uint64_t, int64_t, double, std::string, Lista, Objeto>;

    Valor();
    Valor(const Valor&);
    Valor(Valor&&) noexcept;
    Valor& operator=(const Valor&);
    Valor& operator=(Valor&&) noexcept;
    ~Valor();

    Valor(std::nullptr_t) : Valor() {}
    Valor(double numero);  ///< Null when it is not finite.
    Valor(const char* texto);
    Valor(std::string_view texto);
    Valor(std::string texto);
    Valor(const Ruta& ruta);
    Valor(Lista lista);
    Valor(Objeto objeto);

    template <std::integral Entero>
    Valor(Entero numero) : Valor() {
        if constexpr (std::same_as<Entero, bool>) {
            dato_ = numero;
        } else if (std::cmp_less(numero, 0)) {
            dato_ = static_cast<int64_t>(numero);
        } else {
            dato_ = static_cast<uint64_t>(numero);
        }
    }

    template <std::convertible_to<Valor> T>
    Valor(const std::optional<T>& opcional) : Valor(opcional ? Valor(*opcional) : Valor()) {}

    template <std::convertible_to<Valor> T>
    Valor(const std::vector<T>& lista) : Valor(Lista(lista.begin(), lista.end())) {}

    bool operator==(const Valor&) const;

    // Each gives nothing when the value is of another kind.
    bool es_nulo() const { return dato_.index() == 0; }
    std::optional<bool> booleano() const;
    std::optional<uint64_t> natural() const;
    std::optional<int64_t> entero() const;
    std::optional<double> real() const;  ///< Any number.
    const std::string* texto() const { return std::get_if<std::string>(&dato_); }
    const Lista* lista() const { return std::get_if<Lista>(&dato_); }
    Lista* lista() { return std::get_if<Lista>(&dato_); }
    const Objeto* objeto() const { return std::get_if<Objeto>(&dato_); }
    Objeto* objeto() { return std::get_if<Objeto>(&dato_); }

    std::string texto_o(std::string_view defecto = {}) const;
    /// The elements of a list; none for any other value.
    const Lista& elementos() const;

    /// A member or an element; null when there is none, so look-ups chain.
    const Valor& operator[](std::string_view clave) const;
    const Valor& operator[](size_t indice) const;
    bool tiene(std::string_view clave) const;

    /// Sets a member. A value that is not an object becomes one first.
    void poner(std::string_view clave, Valor valor);

    const Dato& dato() const { return dato_; }

private:
    Dato dato_;
};

JSON_DECLARAR(Valor);

}  // namespace tovel::json
