#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Fluent syntax, as a tree.
namespace tovel::i18n::fluent {

struct Expresion;
using Patron = std::vector<Expresion>;

/// A named pattern: a variant of a selection, a named argument of a call, or an attribute.
struct Rama {
    std::string nombre;
    Patron patron;

    bool operator==(const Rama&) const = default;
};

struct Expresion {
    enum class Tipo { Texto, Numero, Variable, Mensaje, Termino, Funcion, Seleccion };

    Tipo tipo = Tipo::Texto;
    std::string texto;     ///< The literal, the name referred to, or a selection's default key.
    std::string atributo;  ///< Of a message or a term.
    Patron operandos;      ///< A selection's selector, or a call's positional arguments.
    std::vector<Rama> ramas;

    bool operator==(const Expresion&) const = default;
};

struct Entrada {
    std::string id;  ///< A term's starts with "-".
    Patron valor;    ///< Empty when a message only has attributes.
    std::vector<Rama> atributos;

    bool operator==(const Entrada&) const = default;
};

struct Recurso {
    std::vector<Entrada> entradas;
    std::vector<std::string> errores;  ///< One line for each entry that was dropped.
};

Recurso analizar(std::string_view texto);

/// An entry's text, found without reading it.
struct Fuente {
    std::string_view id;  ///< Empty where its first line begins no entry.
    std::string_view texto;
};

/// Each entry runs from a line that begins with a letter or "-" to the next line that begins with
/// one or with "#": where `analizar` starts again after an entry that it cannot read.
std::vector<Fuente> fuentes(std::string_view texto);

}  // namespace tovel::i18n::fluent
