#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "base/json/json.hpp"
#include "base/numeros.hpp"
#include "cli/argumentos/definicion.hpp"

// The forms that an argument can take (`cli::Forma`). Each both reads a value of a call that is
// already parsed and tells the agent, as a JSON Schema, what it reads; `esquema` takes the member
// only for its type. An error says what was found and what was expected, as the reading of a JSON
// text says it.
namespace tovel::mcp {

/// "invalid type: string \"a\", expected f32".
std::string tipo_invalido(const json::Valor& hallado, std::string_view esperado);

/// Whatever the member's type reads anyway.
struct Natural {
    static Resultado<> leer(const json::Valor& valor, bool& campo);
    static Resultado<> leer(const json::Valor& valor, std::string& campo);
    static Resultado<> leer(const json::Valor& valor, Ruta& campo);
    static Resultado<> leer(const json::Valor& valor, float& campo);
    static Resultado<> leer(const json::Valor& valor, double& campo);
    static Resultado<> leer(const json::Valor& valor, uint32_t& campo);
    static Resultado<> leer(const json::Valor& valor, uint64_t& campo);

    template <class T>
    static Resultado<> leer(const json::Valor& valor, std::optional<T>& campo) {
        if (!valor.es_nulo()) return leer(valor, campo.emplace());
        campo.reset();
        return {};
    }

    template <class T>
    static Resultado<> leer(const json::Valor& valor, std::vector<T>& campo) {
        if (!valor.lista()) return fallo(tipo_invalido(valor, "a sequence"));
        campo.clear();
        for (const auto& elemento : valor.elementos())
            INTENTAR(leer(elemento, campo.emplace_back()));
        return {};
    }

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
    static Resultado<> leer(const json::Valor& valor, auto& texto) {
        const auto segundos = valor.real();
        if (!segundos) return Natural::leer(valor, texto);
        texto = base::texto_corto(*segundos);
        return {};
    }

    static json::Valor esquema(const auto&) {
        return json::Objeto{{"type", json::Lista{"string", "number"}}};
    }
};

/// A text that the command may use as a path, so that it must hold no NUL, like any other path.
struct TextoDeRuta : Natural {
    static Resultado<> leer(const json::Valor& valor, auto& texto) {
        if (!valor.texto()) return Natural::leer(valor, texto);
        Ruta ruta;
        INTENTAR(Natural::leer(valor, ruta));
        texto = ruta.string();
        return {};
    }
};

/// "clave=valor" texts, given as such or as an object.
struct CamposDePlantilla {
    static Resultado<> leer(const json::Valor& valor, std::vector<std::string>& campos);
    static json::Valor esquema(const std::vector<std::string>&);
};

/// Reads the value of an argument into the field that it is bound to, in the argument's form.
Resultado<> leer_valor(const json::Valor& valor, const cli::Argumento& argumento);
json::Valor esquema_de(const cli::Argumento& argumento);

}  // namespace tovel::mcp
