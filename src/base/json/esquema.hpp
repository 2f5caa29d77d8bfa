#pragma once

#include <array>
#include <span>
#include <tuple>
#include <variant>

#include "base/json/json.hpp"

// One table drives both the reading and the writing of a type. Include this in .cpp files only.
//
//     JSON_DEFINIR(Marcador, json::registro("Marcador",
//                                           json::obligatorio("id", &Marcador::id),
//                                           json::omitible("nombre", &Marcador::nombre),
//                                           json::campo("color", &Marcador::color)))
//
// A key that is absent leaves the member as the struct's own initialiser has it.
#define JSON_DEFINIR(Tipo, ...)                                                \
    bool leer_json(::tovel::json::Lector& lector, Tipo& valor) {               \
        static constexpr auto tabla = __VA_ARGS__;                             \
        return tabla.leer(lector, valor);                                      \
    }                                                                          \
    void escribir_json(::tovel::json::Escritor& escritor, const Tipo& valor) { \
        static constexpr auto tabla = __VA_ARGS__;                             \
        tabla.escribir(escritor, valor);                                       \
    }                                                                          \
    [[maybe_unused]] ::tovel::json::Forma forma_json(const Tipo*) {            \
        static constexpr auto tabla = __VA_ARGS__;                             \
        return tabla.forma();                                                  \
    }

namespace tovel::json {
namespace detalle {

enum class Papel { Obligatorio, Siempre, Omitible, Incrustado, Resto };

struct Clave {
    std::string_view nombre;
    Papel papel;
    std::string_view alias = {};
    bool exigida_en_lista = false;
};

/// Reads field `indice` of the record behind `destino`; `clave` is only set for `Papel::Resto`.
/// `restablecer` gives a field its default back.
struct Destino {
    void* registro;
    bool (*leer)(void* registro, size_t indice, std::string_view clave);
    void (*restablecer)(void* registro, size_t indice);
};

using Nombres = std::span<const std::string_view>;

}  // namespace detalle

/// What a type's table says of its JSON form.
struct Forma {
    std::span<const detalle::Clave> claves;  ///< A record's keys, in declared order.
    detalle::Nombres nombres;                ///< The cases of an enumeration, or a variant's tags.
};

namespace detalle {

bool leer_registro(Lector& lector, std::string_view nombre, std::span<const Clave> claves,
                   Destino destino);
bool leer_caso(Lector& lector, Nombres nombres, size_t& indice);
/// Finds the tag and leaves the reader at the start of the value; `fin` is where it ends.
bool leer_etiqueta(Lector& lector, std::string_view nombre, std::string_view clave, Nombres nombres,
                   size_t& indice, Lector::Marca& fin);

/// The JSON form that the member's type has anyway.
struct FormaPropia {
    template <class T>
    static bool leer(Lector& lector, T& valor) {
        return leer_json(lector, valor);
    }
    template <class T>
    static void escribir(Escritor& escritor, const T& valor) {
        escribir_json(escritor, valor);
    }
};

/// A field whose value is taken as read.
struct SinRegla {
    static bool vale(const auto&) { return true; }
};

/// A field whose value must pass `funcion(valor)`, such as a range.
template <auto funcion>
struct Regla {
    static bool vale(const auto& valor) { return funcion(valor); }
};

/// Calls `funcion` on alternative `indice` of a variant, made anew.
template <class... Alternativas, class Funcion>
bool con_alternativa(std::variant<Alternativas...>& variante, size_t indice, Funcion funcion) {
    return [&]<size_t... i>(std::index_sequence<i...>) {
        return ((i == indice && funcion(variante.template emplace<i>())) || ...);
    }
    (std::index_sequence_for<Alternativas...>());
}

template <class... Alternativas>
constexpr size_t cuantas(const std::variant<Alternativas...>&) {
    return sizeof...(Alternativas);
}

template <class Puntero, Papel papel, class Forma = FormaPropia, class Condicion = SinRegla>
struct Campo {
    Clave clave;
    Puntero miembro;

    /// Another key that reads into this member.
    /// Refuses a value for which `funcion(valor)` is false, as it refuses one of the wrong type.
    template <auto funcion>
    constexpr Campo<Puntero, papel, Forma, Regla<funcion>> con_regla() const {
        return {clave, miembro};
    }

    constexpr Campo alias(std::string_view nombre) const {
        return {{clave.nombre, papel, nombre, clave.exigida_en_lista}, miembro};
    }

    /// May be absent from an object, but not from the end of the array form.
    constexpr Campo exigido_en_lista() const {
        return {{clave.nombre, papel, clave.alias, true}, miembro};
    }

    /// Reads and writes the member with `Otra::leer(lector, m)` and `Otra::escribir(escritor, m)`.
    template <class Otra>
    constexpr Campo<Puntero, papel, Otra, Condicion> como() const {
        return {clave, miembro};
    }

    template <class T>
    bool leer(Lector& lector, T& registro, [[maybe_unused]] std::string_view otra_clave) const {
        if constexpr (papel == Papel::Resto) {
            return Forma::leer(lector, (registro.*miembro)[std::string(otra_clave)]);
        } else {
            return Forma::leer(lector, registro.*miembro) &&
                   (Condicion::vale(registro.*miembro) ||
                    lector.fallar(fmt::format("invalid value for `{}`", clave.nombre)));
        }
    }

    template <class T>
    void restablecer(T& registro) const {
        if constexpr (papel != Papel::Resto && papel != Papel::Incrustado) {
            registro.*miembro = T{}.*miembro;
        }
    }

    template <class T>
    void escribir(Escritor& escritor, const T& registro) const {
        if constexpr (papel == Papel::Omitible) {
            static const T por_defecto{};
            if (registro.*miembro == por_defecto.*miembro) return;
        }
        if constexpr (papel == Papel::Incrustado || papel == Papel::Resto) {
            escritor.incrustar();
        } else {
            escritor.clave(clave.nombre);
        }
        Forma::escribir(escritor, registro.*miembro);
    }
};

template <class... Campos>
struct Registro {
    static_assert(sizeof...(Campos) <= 64);

    std::string_view nombre;
    std::array<Clave, sizeof...(Campos)> claves;
    std::tuple<Campos...> campos;

    template <class T>
    bool leer(Lector& lector, T& valor) const {
        valor = T{};
        struct Contexto {
            const Registro* tabla;
            Lector* lector;
            T* valor;
        } contexto{this, &lector, &valor};
        const auto leer_campo = [](void* datos, size_t indice, std::string_view clave) {
            const auto& [tabla, lector, valor] = *static_cast<Contexto*>(datos);
            [[maybe_unused]] size_t i = 0;
            return std::apply(
                [&](const auto&... campo) {
                    return ((i++ == indice && campo.leer(*lector, *valor, clave)) || ...);
                },
                tabla->campos);
        };
        const auto restablecer = [](void* datos, size_t indice) {
            const auto& [tabla, lector, valor] = *static_cast<Contexto*>(datos);
            [[maybe_unused]] size_t i = 0;
            std::apply(
                [&](const auto&... campo) {
                    ((i++ == indice ? campo.restablecer(*valor) : void()), ...);
                },
                tabla->campos);
        };
        return leer_registro(lector, nombre, claves, {&contexto, leer_campo, restablecer});
    }

    template <class T>
    void escribir(Escritor& escritor, const T& valor) const {
        escritor.objeto([&] {
            std::apply([&](const auto&... campo) { (campo.escribir(escritor, valor), ...); },
                       campos);
        });
    }

    constexpr Forma forma() const { return {claves, {}}; }
};

template <size_t n>
struct Enumeracion {
    std::array<std::string_view, n> nombres;

    template <class T>
    bool leer(Lector& lector, T& valor) const {
        size_t indice = 0;
        if (!leer_caso(lector, nombres, indice)) return false;
        valor = static_cast<T>(indice);
        return true;
    }

    template <class T>
    void escribir(Escritor& escritor, T valor) const {
        escritor.texto(nombres.at(static_cast<size_t>(valor)));
    }

    constexpr Forma forma() const { return {{}, nombres}; }
};

template <size_t n>
struct Etiquetado {
    std::string_view nombre;
    std::string_view clave;
    std::array<std::string_view, n> nombres;

    template <class T>
    bool leer(Lector& lector, T& valor) const {
        size_t indice = 0;
        Lector::Marca fin{};
        if (!leer_etiqueta(lector, nombre, clave, nombres, indice, fin)) return false;
        return con_alternativa(valor, indice, [&](auto& una) { return leer_json(lector, una); }) ||
               lector.situar_error(fin);
    }

    template <class... Alternativas>
    void escribir(Escritor& escritor, const std::variant<Alternativas...>& valor) const {
        static_assert(sizeof...(Alternativas) == n, "one name for each alternative");
        escritor.objeto([&] {
            escritor.clave(clave);
            escritor.texto(nombres[valor.index()]);
            escritor.incrustar();
            std::visit([&](const auto& una) { escribir_json(escritor, una); }, valor);
        });
    }

    constexpr Forma forma() const { return {{}, nombres}; }
};

struct SinEtiqueta {
    std::string_view nombre;

    template <class T>
    bool leer(Lector& lector, T& valor) const {
        const auto leer_una = [&](auto& una) { return leer_json(lector, una); };
        for (size_t i = 0; i < cuantas(valor); ++i) {
            if (lector.probar([&] { return con_alternativa(valor, i, leer_una); })) return true;
        }
        return lector.saltar() &&
               lector.fallar(
                   fmt::format("data did not match any variant of untagged enum {}", nombre));
    }

    template <class... Alternativas>
    void escribir(Escritor& escritor, const std::variant<Alternativas...>& valor) const {
        std::visit([&](const auto& una) { escribir_json(escritor, una); }, valor);
    }

    constexpr Forma forma() const { return {}; }
};

template <Papel papel, class Puntero>
constexpr Campo<Puntero, papel> campo_con(std::string_view clave, Puntero miembro) {
    return {{clave, papel}, miembro};
}

}  // namespace detalle

/// Must be present; always written.
constexpr auto obligatorio(std::string_view clave, auto miembro) {
    return detalle::campo_con<detalle::Papel::Obligatorio>(clave, miembro);
}

/// May be absent; always written (an empty optional as null).
constexpr auto campo(std::string_view clave, auto miembro) {
    return detalle::campo_con<detalle::Papel::Siempre>(clave, miembro);
}

/// May be absent; written only when it differs from its default.
constexpr auto omitible(std::string_view clave, auto miembro) {
    return detalle::campo_con<detalle::Papel::Omitible>(clave, miembro);
}

/// A record whose keys stand among this one's. It is read after this one's own fields.
constexpr auto incrustado(auto miembro) {
    return detalle::campo_con<detalle::Papel::Incrustado>({}, miembro);
}

/// A map, usually `json::Objeto`, that keeps every key that no field names.
constexpr auto resto(auto miembro) {
    return detalle::campo_con<detalle::Papel::Resto>({}, miembro);
}

/// An object, or an array of the values in declared order (unless a field is `incrustado` or
/// `resto`). Unknown keys are skipped. Errors call it "struct <nombre>".
template <class... Campos>
constexpr auto registro(std::string_view nombre, Campos... campos) {
    return detalle::Registro<Campos...>{nombre, {campos.clave...}, {campos...}};
}

/// An `enum class`, by the names of its cases in declared order.
template <class... Nombres>
constexpr auto enumeracion(Nombres... nombres) {
    return detalle::Enumeracion<sizeof...(Nombres)>{{nombres...}};
}

/// A `std::variant` of records, or a struct derived from one, told apart by the member `clave`.
template <class... Nombres>
constexpr auto etiquetado(std::string_view nombre, std::string_view clave, Nombres... nombres) {
    return detalle::Etiquetado<sizeof...(Nombres)>{nombre, clave, {nombres...}};
}

/// A `std::variant`, or a struct derived from one, read as the first alternative that fits.
constexpr auto sin_etiqueta(std::string_view nombre) {
    return detalle::SinEtiqueta{nombre};
}

/// The form of a type that has `JSON_DECLARAR`.
template <class T>
Forma forma_de() {
    return forma_json(static_cast<const T*>(nullptr));
}

}  // namespace tovel::json
