/*
 * Holds any JSON value in one variant and converts it to and from text. Reading picks the
 * alternative from the kind the Lector sees ahead, and lists and objects come back to the same
 * function for their contents. Look-ups never fail: an absent member, index or kind gives an empty
 * result or a reference to a shared null.
 */
#include "base/json/valor.hpp"

#include <cmath>

#include "base/json/tipos.hpp"
#include "base/utiles.hpp"

namespace tovel::json {
namespace {

// One constant for all failed look-ups, so operator[] can return a reference that stays valid.
const Valor& nulo() {
    static const Valor valor;
    return valor;
}

template <class T>
bool leer_como(Lector& lector, Valor& valor) {
    // Read aside and moved in at the end, so a failure leaves `valor` untouched.
    T leido{};
    if (!leer_json(lector, leido)) return false;
    valor = std::move(leido);
    return true;
}

}  // namespace

Valor::Valor() = default;
Valor::Valor(const Valor&) = default;
Valor::Valor(Valor&&) noexcept = default;
Valor& Valor::operator=(const Valor&) = default;
Valor& Valor::operator=(Valor&&) noexcept = default;
Valor::~Valor() = default;
// The kind counts as well as the number: 1 and 1.0 are different values.
bool Valor::operator==(const Valor&) const = default;

Valor::Valor(double numero) {
    // Otherwise `dato_` keeps its first alternative, null, as JSON cannot write NaN or infinity.
    if (std::isfinite(numero)) dato_ = numero;
}

Valor::Valor(const char* texto) : dato_(std::string(texto)) {}
Valor::Valor(std::string_view texto) : dato_(std::string(texto)) {}
Valor::Valor(std::string texto) : dato_(std::move(texto)) {}
Valor::Valor(const Ruta& ruta) : dato_(ruta.string()) {}
Valor::Valor(Lista lista) : dato_(std::in_place_type<Lista>, std::move(lista)) {}
Valor::Valor(Objeto objeto) : dato_(std::move(objeto)) {}

std::optional<bool> Valor::booleano() const {
    if (const auto* valor = std::get_if<bool>(&dato_)) return *valor;
    return std::nullopt;
}

std::optional<uint64_t> Valor::natural() const {
    if (const auto* valor = std::get_if<uint64_t>(&dato_)) return *valor;
    return std::nullopt;
}

std::optional<int64_t> Valor::entero() const {
    if (const auto* valor = std::get_if<int64_t>(&dato_)) return *valor;
    // Integers from zero up are stored unsigned, so they are tried here too; 9223372036854775808,
    // one past the largest int64_t, gives nothing.
    if (const auto valor = natural(); valor && std::in_range<int64_t>(*valor)) return *valor;
    return std::nullopt;
}

std::optional<double> Valor::real() const {
    if (const auto* valor = std::get_if<double>(&dato_)) return *valor;
    if (const auto valor = natural()) return static_cast<double>(*valor);
    // Only negative integers are left by now; large unsigned ones were taken above, where entero()
    // would have refused them.
    if (const auto valor = entero()) return static_cast<double>(*valor);
    return std::nullopt;
}

std::string Valor::texto_o(std::string_view defecto) const {
    return texto() ? *texto() : std::string(defecto);
}

const Lista& Valor::elementos() const {
    static const Lista vacia;
    return lista() ? *lista() : vacia;
}

const Valor& Valor::operator[](std::string_view clave) const {
    const Valor* miembro = objeto() ? base::buscar(*objeto(), clave) : nullptr;
    return miembro ? *miembro : nulo();
}

const Valor& Valor::operator[](size_t indice) const {
    return indice < elementos().size() ? elementos()[indice] : nulo();
}

bool Valor::tiene(std::string_view clave) const {
    return objeto() && objeto()->contains(clave);
}

void Valor::poner(std::string_view clave, Valor valor) {
    // Whatever was held before, a list or a text, is dropped.
    if (!objeto()) dato_ = Objeto();
    objeto()->insert_or_assign(std::string(clave), std::move(valor));
}

bool leer_json(Lector& lector, Valor& valor) {
    switch (lector.siguiente()) {
        case Clase::Booleano: return leer_como<bool>(lector, valor);
        case Clase::Texto: return leer_como<std::string>(lector, valor);
        case Clase::Lista: return leer_como<Lista>(lector, valor);
        case Clase::Objeto: return leer_como<Objeto>(lector, valor);
        case Clase::Numero: {
            Numero numero;
            if (!lector.numero(numero, "a number")) return false;
            // The visit keeps the type the reader chose, so an integer does not turn into a
            // double.
            std::visit([&](auto leido) { valor = leido; }, numero);
            return true;
        }
        case Clase::Nulo:
        case Clase::Ninguna: break;
    }
    // Nothing ahead also ends up here: `valor` becomes null, and saltar() either consumes `null`
    // or records the error.
    valor = nullptr;
    return lector.saltar();
}

void escribir_json(Escritor& escritor, const Valor& valor) {
    // Null needs its own case; the other alternatives go to the overload for their type, which for
    // lists and objects calls this function again on each value inside.
    std::visit(base::Casos{[&](std::nullptr_t) { escritor.nulo(); },
                           [&](const auto& dato) { escribir_json(escritor, dato); }},
               valor.dato());
}

}  // namespace tovel::json
