#pragma once

#include <map>
#include <span>
#include <variant>

#include "wgsl/emisor.hpp"
#include "wgsl/sintaxis.hpp"

namespace tovel::wgsl {

struct Funcion {
    std::string glsl;
    std::vector<Tipo> parametros;
    Tipo resultado;
    size_t coste = 0;  ///< Its size with every call expanded, as a GPU's compiler will do.
};

/// What a `const` names, as against a `let` or a `var`.
struct Constante {
    Valor valor;
};

using Simbolo = std::variant<Valor, Constante, Tipo, Funcion>;

/// The declarations at module scope. WGSL takes them in any order and GLSL does not, so each is
/// translated when it is first needed.
class Modulo {
public:
    /// The declarations must outlive the module. Only `propias` ones may be textures and uniforms;
    /// those, and their types, keep their names in GLSL.
    Resultado<> anadir(std::span<const Declaracion> declaraciones, bool propias);
    /// Checks and emits them all, used or not.
    Resultado<> traducir();
    /// Null when nothing has that name.
    Resultado<const Simbolo*> buscar(std::string_view nombre);
    /// Statements that give module variables their values.
    const std::string& iniciales() const { return iniciales_; }

    Emisor emisor;
    int linea = 0;        ///< Being translated; after an error, where it is.
    int anidamiento = 0;  ///< Of the translation, through all the declarations under way.
    size_t trabajo = 0;   ///< Done so far, in scalars and nodes.

private:
    struct Entrada {
        const Declaracion* declaracion;
        bool propia = false;
        bool empezada = false;
        std::optional<Simbolo> simbolo;
    };

    Resultado<Simbolo> resolver(const Entrada& entrada);
    Resultado<Tipo> estructura(const Entrada& entrada);
    Resultado<Valor> recurso(const Variable& variable);
    Resultado<Simbolo> global(const Declaracion& declaracion);

    std::map<std::string_view, Entrada> entradas_;
    std::vector<const Declaracion*> en_orden_;
    std::string iniciales_;
};

}  // namespace tovel::wgsl
