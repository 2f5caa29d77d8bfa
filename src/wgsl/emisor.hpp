#pragma once

#include <set>
#include <span>

#include "wgsl/valor.hpp"

namespace tovel::wgsl {

/// Gathers the GLSL text. Whatever a piece of code needs is declared at the moment when that code
/// is made, and so comes before it.
class Emisor {
public:
    /// A GLSL name that nothing else has, whatever the WGSL name was.
    std::string nombre_unico(std::string_view pista);

    /// GLSL 3.30 has no arrays of arrays, so every array is a struct with one member, `e`.
    std::string tipo(const Tipo& tipo);
    std::string codigo(const Valor& valor);
    std::string llamada(std::string_view funcion, std::span<const Valor> argumentos);
    /// A value of that type out of the code of its parts.
    std::string construccion(const Tipo& tipo, std::string_view partes);

    /// Calls a function that returns `formula`, in which the arguments are a, b, c… and `$` is the
    /// result's type. Unlike pasting them in, this evaluates each argument exactly once.
    Valor con_formula(std::string_view nombre, std::string_view formula, const Tipo& resultado,
                      std::span<const Valor> argumentos);
    /// The same with a formula for scalars, applied to each component.
    Valor por_componentes(std::string_view nombre, std::string_view formula, const Tipo& resultado,
                          std::span<const Valor> argumentos);

    void declarar(std::string_view texto) { texto_ += texto; }
    /// The same, unless that text was declared already.
    void declarar_una_vez(std::string_view texto) {
        if (declarados_.emplace(texto).second) declarar(texto);
    }
    /// The whole shader.
    std::string terminar() const;

private:
    std::string literal(const Tipo& tipo, const double*& siguiente);
    std::string definir(std::string_view nombre, std::string_view formula, const Tipo& resultado,
                        std::span<const Tipo> parametros);

    std::string texto_;
    std::set<std::string> declarados_;
    int nombres_ = 0;
};

}  // namespace tovel::wgsl
