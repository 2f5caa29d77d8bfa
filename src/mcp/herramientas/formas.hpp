#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "base/json/json.hpp"
#include "base/numeros.hpp"
#include "cli/argumentos/definicion.hpp"

// The forms that an argument can take (`cli::Forma`). Each both reads a value and tells the agent,
// as a JSON Schema, what it reads; `esquema` takes the member only for its type.
namespace tovel::mcp {

/// Whatever the member's type reads anyway.
struct Natural {
    static bool leer(json::Lector& lector, auto& valor) { return leer_json(lector, valor); }

    static json::Valor esquema(bool) { return de_tipo("boolean"); }
    static json::Valor esquema(std::integral auto) { return de_tipo("integer"); }
    static json::Valor esquema(std::floating_point auto) { return de_tipo("number"); }
    static json::Valor esquema(const std::string&) { return de_tipo("string"); }
    static json::Valor esquema(const Ruta&) { return de_tipo("string"); }

    template <class T>
    static json::Valor esquema(const std::optional<T>&) {
        return esquema(T{});
    }

    template <class T>
    static json::Valor esquema(const std::vector<T>&) {
        return json::Objeto{{"type", "array"}, {"items", esquema(T{})}};
    }

private:
    static json::Valor de_tipo(const char* tipo) { return json::Objeto{{"type", tipo}}; }
};

/// A text such as "1:23.5", or seconds as a number, which become their text.
struct Tiempo {
    static bool leer(json::Lector& lector, auto& texto) {
        if (lector.siguiente() != json::Clase::Numero) return leer_json(lector, texto);
        double segundos = 0;
        if (!leer_json(lector, segundos)) return false;
        texto = base::texto_corto(segundos);
        return true;
    }

    static json::Valor esquema(const auto&) {
        return json::Objeto{{"type", json::Lista{"string", "number"}}};
    }
};

/// A text that the command may use as a path, so that it must hold no NUL, like any other path.
struct TextoDeRuta : Natural {
    static bool leer(json::Lector& lector, auto& texto) {
        if (lector.siguiente() != json::Clase::Texto) return leer_json(lector, texto);
        Ruta ruta;
        if (!leer_json(lector, ruta)) return false;
        texto = ruta.string();
        return true;
    }
};

/// "clave=valor" texts, given as such or as an object.
struct CamposDePlantilla {
    static bool leer(json::Lector& lector, std::vector<std::string>& campos);
    static json::Valor esquema(const std::vector<std::string>&);
};

/// Reads the value of an argument into the field that it is bound to, in the argument's form.
bool leer_valor(json::Lector& lector, const cli::Argumento& argumento);
json::Valor esquema_de(const cli::Argumento& argumento);

}  // namespace tovel::mcp
