#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/ruta.hpp"

// What a command takes. One declaration drives the terminal's parsing and help, and the agent
// server's tools.
namespace tovel::cli {

/// The field that an argument fills. Its type says how the argument behaves: a `bool` is a flag,
/// a list takes many values, and a plain value is required unless it is declared `con_defecto`.
using Destino =
    std::variant<bool*, Ruta*, std::string*, uint32_t*, float*, double*, std::optional<bool>*,
                 std::optional<Ruta>*, std::optional<std::string>*, std::optional<uint32_t>*,
                 std::optional<uint64_t>*, std::optional<float>*, std::optional<double>*,
                 std::vector<Ruta>*, std::vector<std::string>*,
                 std::optional<std::vector<uint64_t>>*, std::optional<std::vector<std::string>>*>;

/// How an agent may give a value, besides as the field's own type.
enum class Forma {
    Propia,
    Tiempo,             ///< Seconds as a number, which become their text.
    TextoDeRuta,        ///< A text that must hold no NUL, like any path.
    CamposDePlantilla,  ///< "clave=valor" texts, or an object of them.
};

/// The value of a variable of a help text.
struct Variable {
    std::string nombre;
    std::string valor;
};

/// The numbers that the library that uses an argument accepts, both ends included. The parser
/// takes any number of the field's type and leaves the refusal to the library, whose own limits
/// these are; the texts write them from here.
struct Rango {
    double minimo;
    double maximo;

    bool admite(double valor) const { return valor >= minimo && valor <= maximo; }
};

/// A number as the texts write it, with a true minus sign: "−1.5".
std::string numero_para_texto(double numero);

struct Argumento {
    std::string nombre;  ///< With hyphens; an option's long name.
    Destino destino;
    std::string ayuda = {};                ///< A message key, or empty.
    std::vector<Variable> variables = {};  ///< Of both the help and the agent's description.
    std::optional<Rango> rango = {};
    bool posicional = false;
    bool requerido = false;
    bool repetible = false;
    bool admite_guion = false;  ///< A separate "-6" is its value, not an option.
    bool parte_en_comas = false;
    bool es_global = false;  ///< Sub-commands accept it too.
    std::string nombre_del_valor = {};
    std::string defecto = {};
    std::vector<std::string_view> incompatibles = {};
    std::string_view necesario = {};
    std::string_view alternativa = {};

    // What the agent server makes of it.
    Forma forma_en_herramienta = Forma::Propia;
    bool oculto = false;      ///< Accepted, but not listed.
    bool esperado = false;    ///< Listed as required, but a call without it is not refused.
    bool de_ajustes = false;  ///< Read after the others, as a record of settings.
    std::string_view nombre_en_herramienta = {};  ///< When it is not the name with underscores.
    std::string descripcion = {};  ///< A message key; the tool's key and name when empty.

    Argumento& obligatorio();
    Argumento& con_defecto();  ///< What the field holds now.
    Argumento& con_guion();
    Argumento& por_comas();
    Argumento& global();
    Argumento& valor(std::string_view nombre_mostrado);
    Argumento& choca_con(std::vector<std::string_view> otros);
    Argumento& necesita(std::string_view otro);
    Argumento& o_bien(std::string_view otro);  ///< Exactly one of the two is given.
    Argumento& con_variables(std::vector<Variable> valores);
    /// Its texts get the two ends as the variables `minimo` and `maximo`, and its command's texts
    /// as `<nombre>-minimo` and `<nombre>-maximo`.
    Argumento& entre(double minimo, double maximo);

    Argumento& como(Forma una);
    Argumento& oculto_al_agente();
    Argumento& esperado_por_el_agente();
    Argumento& ajuste();
    Argumento& en_herramienta(std::string_view nombre_dado);
    Argumento& descrito(std::string_view clave);
    Argumento& descrito_como_en_la_ayuda();

    /// As an agent gives it: "cerrar_hueco".
    std::string nombre_para_el_agente() const;

    bool es_interruptor() const { return std::holds_alternative<bool*>(destino); }
    /// As help and errors write it: "<CLIP>", "[RUTAS]...", "--en <EN>".
    std::string forma() const;
};

Argumento posicional(std::string_view nombre, Destino destino, std::string_view ayuda = {});
Argumento opcion(std::string_view nombre, Destino destino, std::string_view ayuda = {});

using Argumentos = std::vector<Argumento>;

/// The variables of the texts of a command with these arguments: each end of a range, by the
/// argument's name ("radio-maximo").
std::vector<Variable> variables_de_la_orden(const std::vector<Argumento>& argumentos);

struct Comando {
    std::string_view nombre;
    std::string_view ayuda;  ///< A message key.
    /// Makes this command's record the chosen one and binds the arguments to its fields.
    std::function<Argumentos()> elegir = [] { return Argumentos{}; };
    std::vector<Comando> subordenes = {};
    bool suborden_opcional = false;
    /// Where the agent server lists it as a tool, counted from 1; 0 when it is not one.
    int puesto_para_el_agente = 0;

    /// Offers it to agents as a tool, at `puesto` in their list.
    Comando&& para_el_agente(int puesto) &&;
};

/// A command, reached by `camino` ("tovel voz limpiar"), with its own and inherited arguments.
struct Nivel {
    const Comando* comando;
    std::string camino;
    Argumentos argumentos;
    bool es_raiz;

    static Nivel raiz(const Comando& programa);
    Nivel bajar(const Comando& suborden) const;
    /// The command that the words of `camino` name ("voz limpiar"), with the arguments of its own
    /// and none of those that it inherits. Its record is chosen.
    static Nivel de_la_orden(const Comando& programa, std::string_view camino);
};

}  // namespace tovel::cli
