/*
 * Builds the declarations that the parser and the help work from. opcion derives the basic
 * behaviour of an argument from the type that its destino points to; the chained methods then
 * adjust it and return the same argument, so a later call can override an earlier one. Nivel goes
 * from the program down to a sub-command, and each step runs that command's elegir to bind fresh
 * arguments before it adds the global ones from above. A level keeps a pointer to its Comando, so
 * the command tree must outlive it.
 */
#include "cli/argumentos/definicion.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::cli {
namespace {

template <class T>
constexpr bool es_lista = false;
template <class T>
constexpr bool es_lista<std::vector<T>> = true;
// Looks through the optional, so that an optional<vector<string>> is as repeatable as a plain
// vector.
template <class T>
constexpr bool es_lista<std::optional<T>> = es_lista<T>;

template <class T>
constexpr bool puede_faltar = es_lista<T> || std::same_as<T, bool>;
template <class T>
constexpr bool puede_faltar<std::optional<T>> = true;

}  // namespace

std::string numero_para_texto(double numero) {
    return base::reemplazar(base::texto_corto(numero), "-", "−");
}

// A string* gives a required argument, an optional<string>* one that may be missing, and a
// vector<string>* one that may be missing or repeated. The name of the value comes from the
// argument's: "cerrar-hueco" gives CERRAR_HUECO.
Argumento opcion(std::string_view nombre, Destino destino, std::string_view ayuda) {
    Argumento argumento{std::string(nombre), destino, std::string(ayuda)};
    argumento.nombre_del_valor = base::reemplazar(base::mayusculas_ascii(nombre), "-", "_");
    std::visit(
        [&]<class T>(T*) {
            argumento.requerido = !puede_faltar<T>;
            argumento.repetible = es_lista<T>;
        },
        destino);
    return argumento;
}

Argumento posicional(std::string_view nombre, Destino destino, std::string_view ayuda) {
    Argumento argumento = opcion(nombre, destino, ayuda);
    argumento.posicional = true;
    return argumento;
}

Argumento& Argumento::obligatorio() {
    requerido = true;
    return *this;
}

// Reads the field at this moment, so the record must already hold its default. Strings, uint32_t
// and double give a text for the help; with other types the argument just stops being required.
Argumento& Argumento::con_defecto() {
    requerido = false;
    defecto = std::visit(base::Casos{[](std::string* texto) { return *texto; },
                                     [](uint32_t* numero) { return std::to_string(*numero); },
                                     [](double* numero) { return base::texto_corto(*numero); },
                                     [](auto*) { return std::string(); }},
                         destino);
    return *this;
}

Argumento& Argumento::con_guion() {
    admite_guion = true;
    return *this;
}

Argumento& Argumento::por_comas() {
    parte_en_comas = true;
    return *this;
}

Argumento& Argumento::global() {
    es_global = true;
    return *this;
}

Argumento& Argumento::valor(std::string_view nombre_mostrado) {
    nombre_del_valor = nombre_mostrado;
    return *this;
}

// Replaces the whole list, so a call after o_bien would drop the clash that o_bien had set.
Argumento& Argumento::choca_con(std::vector<std::string_view> otros) {
    incompatibles = std::move(otros);
    return *this;
}

Argumento& Argumento::necesita(std::string_view otro) {
    necesario = otro;
    return *this;
}

// alternativa refuses a line with neither of the two, and the clash one with both. requerido is
// left as it was, so the field's type must allow a missing value.
Argumento& Argumento::o_bien(std::string_view otro) {
    alternativa = otro;
    return choca_con({otro});
}

// Replaces the variables already there, so it has to come before entre, which appends its own.
Argumento& Argumento::con_variables(std::vector<Variable> valores) {
    variables = std::move(valores);
    return *this;
}

Argumento& Argumento::entre(double minimo, double maximo) {
    rango = Rango{minimo, maximo};
    variables.push_back({"minimo", numero_para_texto(minimo)});
    variables.push_back({"maximo", numero_para_texto(maximo)});
    return *this;
}

// The name in front keeps the ranges of one command apart, as in graves-maximo and agudos-maximo.
std::vector<Variable> variables_de_la_orden(const std::vector<Argumento>& argumentos) {
    std::vector<Variable> variables;
    for (const auto& argumento : argumentos) {
        if (!argumento.rango) continue;
        variables.push_back(
            {argumento.nombre + "-minimo", numero_para_texto(argumento.rango->minimo)});
        variables.push_back(
            {argumento.nombre + "-maximo", numero_para_texto(argumento.rango->maximo)});
    }
    return variables;
}

// Returns a reference to the same temporary, which has to be used within the same expression.
Comando&& Comando::para_el_agente(int puesto) && {
    puesto_para_el_agente = puesto;
    return std::move(*this);
}

Argumento& Argumento::como(Forma una) {
    forma_en_herramienta = una;
    return *this;
}

Argumento& Argumento::oculto_al_agente() {
    oculto = true;
    return *this;
}

Argumento& Argumento::esperado_por_el_agente() {
    esperado = true;
    return *this;
}

Argumento& Argumento::ajuste() {
    de_ajustes = true;
    return *this;
}

Argumento& Argumento::en_herramienta(std::string_view nombre_dado) {
    nombre_en_herramienta = nombre_dado;
    return *this;
}

Argumento& Argumento::descrito(std::string_view clave) {
    descripcion = std::string(clave);
    return *this;
}

Argumento& Argumento::descrito_como_en_la_ayuda() {
    return descrito(ayuda);
}

std::string Argumento::nombre_para_el_agente() const {
    if (!nombre_en_herramienta.empty()) return std::string(nombre_en_herramienta);
    return base::reemplazar(nombre, "-", "_");
}

// Only a positional shows that it can be repeated or left out; an option looks the same either
// way.
std::string Argumento::forma() const {
    if (es_interruptor()) return fmt::format("--{}", nombre);
    if (!posicional) return fmt::format("--{} <{}>", nombre, nombre_del_valor);
    const auto mas = repetible ? "..." : "";
    return requerido ? fmt::format("<{}>{}", nombre_del_valor, mas)
                     : fmt::format("[{}]{}", nombre_del_valor, mas);
}

Nivel Nivel::raiz(const Comando& programa) {
    return {&programa, std::string(programa.nombre), programa.elegir(), true};
}

// Inherited arguments follow the command's own and keep es_global, so they reach deeper levels
// too.
Nivel Nivel::bajar(const Comando& suborden) const {
    Nivel nivel{&suborden, fmt::format("{} {}", camino, suborden.nombre), suborden.elegir(), false};
    std::ranges::copy_if(argumentos, std::back_inserter(nivel.argumentos), &Argumento::es_global);
    return nivel;
}

// Each command on the way is chosen in turn, and the last one's record stays. An unknown word
// throws; a path without words gives the root. The erasure goes by es_global, so it would also
// remove a global argument that the command itself declares.
Nivel Nivel::de_la_orden(const Comando& programa, std::string_view camino) {
    Nivel nivel = raiz(programa);
    for (const auto palabra : base::palabras(camino)) {
        const Comando* suborden =
            base::buscar(nivel.comando->subordenes, palabra, &Comando::nombre);
        if (!suborden) throw std::invalid_argument(fmt::format("no command «{}»", camino));
        nivel = nivel.bajar(*suborden);
    }
    std::erase_if(nivel.argumentos, &Argumento::es_global);
    return nivel;
}

}  // namespace tovel::cli
