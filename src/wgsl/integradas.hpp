#pragma once

#include <span>
#include <string_view>

namespace tovel::wgsl {

/// One overload of a built-in function.
struct Integrada {
    std::string_view nombre;
    /// The scalars that its generic type may have, out of b(ool), i(32), u(32) and f(32).
    std::string_view escalares;
    /// The result and then the parameters, separated by spaces. Each is a type's name or:
    ///   T  the generic type, a scalar or a vector    V  T, only a vector    2, 3  T, of that
    ///   length S  T's scalar      B, I  T's shape in bool, in i32      N  any integer scalar M  T,
    ///   only a matrix      Q  T, only a square matrix     W  T transposed modf, frexp  the struct
    ///   that each returns               textura
    std::string_view firma;
    /// GLSL's name for it, if it has another; or a formula as `Emisor::con_formula` takes them,
    /// which after a `*` is applied to each component.
    std::string_view glsl = {};
    /// Computes one component, for the functions that constants are commonly made with.
    double (*plegar)(const double* argumentos) = nullptr;
};

std::span<const Integrada> integradas();

}  // namespace tovel::wgsl
