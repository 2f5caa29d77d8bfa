#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/resultado.hpp"

namespace tovel::wgsl {

/// `entero` and `real` are the abstract types of literals, which adapt to where they are used.
enum class Escalar { booleano, i32, u32, f32, entero, real };

constexpr bool es_abstracto(Escalar escalar) {
    return escalar >= Escalar::entero;
}
constexpr bool es_real(Escalar escalar) {
    return escalar == Escalar::f32 || escalar == Escalar::real;
}
constexpr bool es_entero(Escalar escalar) {
    return escalar != Escalar::booleano && !es_real(escalar);
}

struct Estructura;

struct Tipo {
    enum class Clase {
        nada,
        escalar,
        vector,
        matriz,
        arreglo,
        estructura,
        puntero,
        textura,
        muestreo
    };

    Clase clase = Clase::nada;
    Escalar escalar = Escalar::booleano;   ///< At the bottom of a vector, a matrix or an array.
    int largo = 1;                         ///< Components, columns or elements.
    std::shared_ptr<const Tipo> interior;  ///< A column, an element, or what is pointed at.
    std::shared_ptr<const Estructura> estructura;

    /// A scalar for a length of 1, else a vector.
    static Tipo de(Escalar escalar, int largo = 1);
    static Tipo matriz(int columnas, int filas);
    static Tipo puntero(Tipo apuntado);
    /// These two refuse what is too large or too deep to be a shader's variable.
    static Resultado<Tipo> arreglo(Tipo elemento, int largo);
    static Resultado<Tipo> compuesto(Estructura estructura);
    /// A type that takes no arguments: "f32", "vec3u", "mat2x2f", "sampler".
    static std::optional<Tipo> predefinido(std::string_view nombre);

    bool es_simple() const { return clase == Clase::escalar || clase == Clase::vector; }
    bool es_indexable() const { return clase >= Clase::vector && clase <= Clase::arreglo; }
    /// It can be made, copied and kept in a variable.
    bool es_dato() const { return clase >= Clase::escalar && clase <= Clase::estructura; }

    /// What indexing gives.
    Tipo elemento() const;
    /// The same shape over another scalar.
    Tipo con(Escalar otro) const;
    /// With i32 and f32 in place of the abstract types.
    Tipo concreto() const;
    /// How many scalars it holds.
    int componentes() const;
    /// As it is written in WGSL.
    std::string texto() const;

    bool operator==(const Tipo& otro) const;
};

struct Estructura {
    struct Miembro {
        std::string nombre, glsl;
        Tipo tipo;
    };

    std::string nombre, glsl;
    std::vector<Miembro> miembros;
    int componentes = 0, profundidad = 0;  ///< Filled by `Tipo::compuesto`.
};

/// The scalar that both turn into by themselves, if there is one.
std::optional<Escalar> comun(Escalar a, Escalar b);
bool se_convierte(const Tipo& origen, const Tipo& destino);

}  // namespace tovel::wgsl
