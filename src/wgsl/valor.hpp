#pragma once

#include <span>

#include "wgsl/tipos.hpp"

namespace tovel::wgsl {

/// A checked expression: either known now, or the GLSL that computes it. Abstract values are
/// always known, which is how they can still take any type.
struct Valor {
    Tipo tipo;
    std::string codigo;
    std::vector<double> constante;  ///< Its scalars in order; empty when it is not known.
    bool modificable = false;       ///< It is a variable, or a part of one.

    bool es_constante() const { return !constante.empty(); }
};

/// A known value, rounded to its type. Fails when the type cannot hold it.
Resultado<Valor> constante(Tipo tipo, std::vector<double> componentes);
Valor cero(const Tipo& tipo);
Resultado<Valor> leer_literal(std::string_view texto);

/// The value as that type, which only an abstract one can change.
Resultado<Valor> convertir(Valor valor, const Tipo& destino);
Resultado<Valor> concretar(Valor valor);
/// Brings values of any shape to the scalar that they have in common, and returns it.
Resultado<Escalar> unificar(std::span<Valor> valores);

/// The low 32 bits as an i32 or a u32; for other scalars, the number itself.
double envolver(int64_t numero, Escalar escalar);

bool son_constantes(std::span<const Valor> valores);
/// "f32, vec2<f32>", for messages.
std::string tipos_de(std::span<const Valor> valores);

}  // namespace tovel::wgsl
