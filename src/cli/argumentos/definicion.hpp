#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/ruta.hpp"

// What a command line may hold. One declaration drives both parsing and help.
namespace tovel::cli {

/// The field that an argument fills. Its type says how the argument behaves: a `bool` is a flag,
/// a list takes many values, and a plain value is required unless it is declared `con_defecto`.
using Destino =
    std::variant<bool*, Ruta*, std::string*, uint32_t*, float*, double*, std::optional<bool>*,
                 std::optional<Ruta>*, std::optional<std::string>*, std::optional<uint32_t>*,
                 std::optional<uint64_t>*, std::optional<float>*, std::optional<double>*,
                 std::vector<Ruta>*, std::vector<std::string>*,
                 std::optional<std::vector<uint64_t>>*, std::optional<std::vector<std::string>>*>;

struct Argumento {
    std::string_view nombre;  ///< With hyphens; an option's long name.
    Destino destino;
    std::string_view ayuda = {};  ///< A message key, or empty.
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

    Argumento& obligatorio();
    Argumento& con_defecto();  ///< What the field holds now.
    Argumento& con_guion();
    Argumento& por_comas();
    Argumento& global();
    Argumento& valor(std::string_view nombre_mostrado);
    Argumento& choca_con(std::vector<std::string_view> otros);
    Argumento& necesita(std::string_view otro);
    Argumento& o_bien(std::string_view otro);  ///< Exactly one of the two is given.

    bool es_interruptor() const { return std::holds_alternative<bool*>(destino); }
    /// As help and errors write it: "<CLIP>", "[RUTAS]...", "--en <EN>".
    std::string forma() const;
};

Argumento posicional(std::string_view nombre, Destino destino, std::string_view ayuda = {});
Argumento opcion(std::string_view nombre, Destino destino, std::string_view ayuda = {});

using Argumentos = std::vector<Argumento>;

struct Comando {
    std::string_view nombre;
    std::string_view ayuda;  ///< A message key.
    /// Makes this command's record the chosen one and binds the arguments to its fields.
    std::function<Argumentos()> elegir = [] { return Argumentos{}; };
    std::vector<Comando> subordenes = {};
    bool suborden_opcional = false;
};

/// A command, reached by `camino` ("tovel voz limpiar"), with its own and inherited arguments.
struct Nivel {
    const Comando* comando;
    std::string camino;
    Argumentos argumentos;
    bool es_raiz;

    static Nivel raiz(const Comando& programa);
    Nivel bajar(const Comando& suborden) const;
};

}  // namespace tovel::cli
