/*
 * Moves parsed JSON values into typed command fields, and words the errors for those that don't
 * fit. `leer_valor` visits the argument's destination, picks a form by the field's type and
 * `forma_en_herramienta`, and hands over to the `leer` of that form. `esquema_de` makes the
 * matching choice for the schema, so a new form has to be considered in both. A value of the wrong
 * kind gives `invalid type`, and one of the right kind that the field can't hold gives `invalid
 * value`.
 */
#include "mcp/herramientas/formas.hpp"

#include <cmath>

#include "base/utiles.hpp"

namespace tovel::mcp {
namespace {

template <class T>
constexpr bool es_texto =
    std::same_as<T, std::string> || std::same_as<T, std::optional<std::string>>;

// Gives the number in whichever of its three kinds it is held; the generic case turns anything
// else into an empty result.
std::optional<json::Numero> numero_de(const json::Valor& valor) {
    return std::visit(base::Casos{[](uint64_t n) { return std::optional<json::Numero>(n); },
                                  [](int64_t n) { return std::optional<json::Numero>(n); },
                                  [](double n) { return std::optional<json::Numero>(n); },
                                  [](const auto&) { return std::optional<json::Numero>(); }},
                      valor.dato());
}

std::string valor_invalido(const json::Numero& hallado, std::string_view esperado) {
    return fmt::format("invalid value: {}, expected {}", json::describir(hallado), esperado);
}

// The field is written before the range check, so its content counts only on success: 4294967296
// read as `u32` stores 0 and then fails. A negative number fails by range too, but one held as a
// double is refused by type, even if it is whole.
template <std::integral Entero>
Resultado<> leer_entero(const json::Valor& valor, Entero& campo, std::string_view nombre) {
    const auto numero = numero_de(valor);
    if (!numero) return fallo(tipo_invalido(valor, nombre));
    const auto guardar = [&](auto leido) -> Resultado<> {
        campo = static_cast<Entero>(leido);
        if (std::in_range<Entero>(leido)) return {};
        return fallo(valor_invalido(*numero, nombre));
    };
    if (const auto* natural = std::get_if<uint64_t>(&*numero)) return guardar(*natural);
    if (const auto* negativo = std::get_if<int64_t>(&*numero)) return guardar(*negativo);
    return fallo(tipo_invalido(valor, nombre));
}

}  // namespace

// The exact overloads win over the generic last one, which is thus left with the three kinds of
// number.
std::string tipo_invalido(const json::Valor& hallado, std::string_view esperado) {
    const std::string descrito = std::visit(
        base::Casos{[](std::nullptr_t) { return std::string("null"); },
                    [](bool si) { return fmt::format("boolean `{}`", si); },
                    [](const std::string& texto) { return "string " + json::entrecomillar(texto); },
                    [](const json::Lista&) { return std::string("sequence"); },
                    [](const json::Objeto&) { return std::string("map"); },
                    [](auto numero) { return json::describir(numero); }},
        hallado.dato());
    return fmt::format("invalid type: {}, expected {}", descrito, esperado);
}

Resultado<> Natural::leer(const json::Valor& valor, bool& campo) {
    const auto leido = valor.booleano();
    if (!leido) return fallo(tipo_invalido(valor, "a boolean"));
    campo = *leido;
    return {};
}

Resultado<> Natural::leer(const json::Valor& valor, std::string& campo) {
    const auto* leido = valor.texto();
    if (!leido) return fallo(tipo_invalido(valor, "a string"));
    campo = *leido;
    return {};
}

Resultado<> Natural::leer(const json::Valor& valor, Ruta& campo) {
    const auto* leido = valor.texto();
    if (!leido) return fallo(tipo_invalido(valor, "path string"));
    // The system would cut the path there and reach another file.
    if (leido->contains('\0')) return fallo("invalid value: NUL character, expected path string");
    campo = *leido;
    return {};
}

Resultado<> Natural::leer(const json::Valor& valor, float& campo) {
    const auto numero = numero_de(valor);
    if (!numero) return fallo(tipo_invalido(valor, "f32"));
    // 1e39 is a valid JSON number but overflows a float to infinity, so finiteness is checked
    // after the cast and not before.
    campo = std::visit([](auto leido) { return static_cast<float>(leido); }, *numero);
    if (std::isfinite(campo)) return {};
    return fallo(valor_invalido(*numero, "f32"));
}

Resultado<> Natural::leer(const json::Valor& valor, double& campo) {
    const auto leido = valor.real();
    if (!leido) return fallo(tipo_invalido(valor, "f64"));
    campo = *leido;
    return {};
}

Resultado<> Natural::leer(const json::Valor& valor, uint32_t& campo) {
    return leer_entero(valor, campo, "u32");
}

Resultado<> Natural::leer(const json::Valor& valor, uint64_t& campo) {
    return leer_entero(valor, campo, "u64");
}

Resultado<> CamposDePlantilla::leer(const json::Valor& valor, std::vector<std::string>& campos) {
    if (const auto* valores = valor.objeto()) {
        campos.clear();
        for (const auto& [clave, uno] : *valores) {
            // The object `{"n": 3, "t": "Hola"}` becomes `n=3` and `t=Hola`: a text goes in bare,
            // without its JSON quotes, and other values as their JSON text.
            campos.push_back(clave + '=' + (uno.texto() ? *uno.texto() : json::a_texto(uno)));
        }
        return {};
    }
    // Both forms were open to the caller, so the list's own error is replaced by one that blames
    // neither.
    if (Natural::leer(valor, campos)) return {};
    return fallo("data did not match any variant of untagged enum Campos");
}

// Shows only the object form; a list of texts is accepted without being announced.
json::Valor CamposDePlantilla::esquema(const std::vector<std::string>&) {
    return json::Objeto{{"type", "object"},
                        {"additionalProperties", Natural::esquema(std::string())}};
}

Resultado<> leer_valor(const json::Valor& valor, const cli::Argumento& argumento) {
    return std::visit(
        [&]<class T>(T* campo) -> Resultado<> {
            // `if constexpr` is needed because these forms assign a text, which wouldn't compile
            // for a boolean field, for example. A field of another type that is marked with one of
            // them is read as `Natural`.
            if constexpr (es_texto<T>) {
                if (argumento.forma_en_herramienta == cli::Forma::Tiempo)
                    return Tiempo::leer(valor, *campo);
                if (argumento.forma_en_herramienta == cli::Forma::TextoDeRuta) {
                    return TextoDeRuta::leer(valor, *campo);
                }
            }
            if constexpr (std::same_as<T, std::vector<std::string>>) {
                if (argumento.forma_en_herramienta == cli::Forma::CamposDePlantilla) {
                    return CamposDePlantilla::leer(valor, *campo);
                }
            }
            return Natural::leer(valor, *campo);
        },
        argumento.destino);
}

json::Valor esquema_de(const cli::Argumento& argumento) {
    return std::visit(
        [&]<class T>(T* campo) {
            // `Tiempo::esquema` takes any type, so this test can wait until run time.
            // `TextoDeRuta` has no branch because it inherits the schema of `Natural`, a plain
            // string for a text field.
            if (argumento.forma_en_herramienta == cli::Forma::Tiempo)
                return Tiempo::esquema(*campo);
            if constexpr (std::same_as<T, std::vector<std::string>>) {
                if (argumento.forma_en_herramienta == cli::Forma::CamposDePlantilla) {
                    return CamposDePlantilla::esquema(*campo);
                }
            }
            return Natural::esquema(*campo);
        },
        argumento.destino);
}

}  // namespace tovel::mcp
