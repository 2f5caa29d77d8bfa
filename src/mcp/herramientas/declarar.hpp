#pragma once

#include "base/json/esquema.hpp"
#include "mcp/herramienta.hpp"
#include "mcp/herramientas/formas.hpp"

// An argument is declared once, by naming the member of the command that it fills. That gives both
// the JSON table that reads a call and the schema that the agent is shown.
namespace tovel::mcp {

// The catalogue's parts, in its order.
std::vector<Herramienta> herramientas_de_linea();
std::vector<Herramienta> herramientas_de_clip();
std::vector<Herramienta> herramientas_de_proyecto();
std::vector<Herramienta> herramientas_de_trabajo();
std::vector<Herramienta> herramientas_de_voz();

/// A field or a whole table of esquema.hpp, with the arguments that the agent is told about.
template <class Lectura>
struct Declarado {
    Lectura lectura;
    std::vector<Argumento> argumentos;
};

template <class Lectura>
Declarado(Lectura, std::vector<Argumento>) -> Declarado<Lectura>;

template <class Forma = Natural, class Registro, class T>
auto requerido(std::string_view nombre, T Registro::*miembro, std::string_view descripcion = {}) {
    return Declarado{json::obligatorio(nombre, miembro).template como<Forma>(),
                     {{nombre, Forma::esquema(T{}), true, descripcion}}};
}

/// When absent, the member keeps its initialiser.
template <class Forma = Natural, class Registro, class T>
auto opcional(std::string_view nombre, T Registro::*miembro, std::string_view descripcion = {}) {
    return Declarado{json::campo(nombre, miembro).template como<Forma>(),
                     {{nombre, Forma::esquema(T{}), false, descripcion}}};
}

/// Listed as required, since a call without it does nothing; but such a call is not refused.
template <class Forma = Natural>
auto esperado(std::string_view nombre, auto miembro) {
    auto campo = opcional<Forma>(nombre, miembro);
    campo.argumentos.front().requerido = true;
    return campo;
}

/// Accepted, but not listed.
template <class Forma = Natural>
auto oculto(std::string_view nombre, auto miembro) {
    return Declarado{opcional<Forma>(nombre, miembro).lectura, {}};
}

template <class Registro>
auto el_proyecto() {
    return requerido("proyecto", &Registro::proyecto, "mcp-arg-proyecto");
}

template <class Registro>
auto el_clip() {
    return requerido("clip", &Registro::clip, "mcp-arg-clip");
}

template <class... Campos>
auto tabla(const Declarado<Campos>&... campos) {
    std::vector<Argumento> argumentos;
    (std::ranges::copy(campos.argumentos, std::back_inserter(argumentos)), ...);
    return Declarado{json::registro("Argumentos", campos.lectura...), std::move(argumentos)};
}

template <auto declarar>
struct Grupo {
    static bool leer(json::Lector& lector, auto& ajustes) {
        return declarar().lectura.leer(lector, ajustes);
    }
};

/// A record of settings, whose arguments are those of the `tabla` that `declarar` returns. They
/// stand among the tool's own, and are read after them.
template <auto declarar>
auto grupo(auto miembro) {
    return Declarado{json::incrustado(miembro).template como<Grupo<declarar>>(),
                     declarar().argumentos};
}

/// `Registro` is a command, or an action of `cola` or `voz`.
template <class Registro, class... Campos>
Herramienta herramienta(std::string_view nombre, const Declarado<Campos>&... campos) {
    auto declarada = tabla(campos...);
    const auto leer = [lectura = declarada.lectura](json::Lector& lector, cli::Orden& orden) {
        Registro registro;
        if (!lectura.leer(lector, registro)) return false;
        if constexpr (std::constructible_from<cli::AccionCola, Registro>) {
            orden.emplace<cli::orden::Cola>().accion = std::move(registro);
        } else if constexpr (std::constructible_from<cli::AccionVoz, Registro>) {
            orden.emplace<cli::orden::Voz>().accion = std::move(registro);
        } else {
            orden.emplace<Registro>(std::move(registro));
        }
        return true;
    };
    return {nombre, std::move(declarada.argumentos), leer};
}

}  // namespace tovel::mcp
