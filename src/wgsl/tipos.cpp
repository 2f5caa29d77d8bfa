/*
 * Builds the shader's types, compares them and decides which turn into which. A type is a small
 * tree: matrices, arrays and pointers hold an inner type, and structs a record of members, both
 * shared between copies. arreglo and compuesto check size and depth as they build, which bounds
 * the recursion over data types. Abstract scalars adapt to their destination, while concrete types
 * must match exactly.
 */
#include "wgsl/tipos.hpp"

#include <algorithm>
#include <map>

namespace tovel::wgsl {
namespace {

using enum Escalar;

constexpr int max_componentes = 4096;
constexpr int max_profundidad = 15;

// In the order of Escalar, whose values index it.
constexpr std::string_view nombres_escalar[] = {"bool", "i32", "u32", "f32", "entero", "real"};

bool se_convierte(Escalar origen, Escalar destino) {
    return origen == destino || (origen == entero && destino != booleano) ||
           (origen == real && destino == f32);
}

// Scalars and vectors count 0, a matrix 1 for its columns, and an array one more than its element.
int profundidad(const Tipo& tipo) {
    if (tipo.estructura) return tipo.estructura->profundidad;
    return tipo.interior ? 1 + profundidad(*tipo.interior) : 0;
}

Resultado<> comprobar_parte(const Tipo& parte, int64_t componentes_del_todo) {
    if (!parte.es_dato()) return fallo("un {} no puede ser parte de otro tipo", parte.texto());
    // The depth is that of the part, without the level being built, hence the >=: a part of depth
    // 14 makes a whole of 15.
    if (componentes_del_todo > max_componentes || profundidad(parte) >= max_profundidad) {
        return fallo("el tipo es demasiado grande");
    }
    return {};
}

std::map<std::string, Tipo, std::less<>> tipos_predefinidos() {
    std::map<std::string, Tipo, std::less<>> tipos{{"sampler", {Tipo::Clase::muestreo}}};
    for (const Escalar escalar : {booleano, i32, u32, f32}) {
        const std::string nombre = Tipo::de(escalar).texto();
        tipos[nombre] = Tipo::de(escalar);
        // The first letter is the suffix, so u32 gives vec2u to vec4u. Vectors of bool get no such
        // name.
        for (int n = 2; n <= 4 && escalar != booleano; ++n) {
            tipos[fmt::format("vec{}{}", n, nombre[0])] = Tipo::de(escalar, n);
        }
    }
    for (int columnas = 2; columnas <= 4; ++columnas) {
        for (int filas = 2; filas <= 4; ++filas) {
            tipos[fmt::format("mat{}x{}f", columnas, filas)] = Tipo::matriz(columnas, filas);
        }
    }
    return tipos;
}

}  // namespace

Tipo Tipo::de(Escalar escalar, int largo) {
    return {largo == 1 ? Clase::escalar : Clase::vector, escalar, largo};
}

Tipo Tipo::matriz(int columnas, int filas) {
    return {Clase::matriz, f32, columnas, std::make_shared<Tipo>(de(f32, filas))};
}

Tipo Tipo::puntero(Tipo apuntado) {
    return {.clase = Clase::puntero, .interior = std::make_shared<Tipo>(std::move(apuntado))};
}

Resultado<Tipo> Tipo::arreglo(Tipo elemento, int largo) {
    if (largo < 1) return fallo("un array necesita al menos un elemento");
    // Multiplied in 64 bits, as the length has no upper bound yet. 1024 elements of vec4<f32> make
    // 4096 scalars and fit; 1025 don't.
    INTENTAR(comprobar_parte(elemento, int64_t{largo} * elemento.componentes()));
    return Tipo{Clase::arreglo, elemento.escalar, largo, std::make_shared<Tipo>(elemento)};
}

Resultado<Tipo> Tipo::compuesto(Estructura estructura) {
    if (estructura.miembros.empty()) return fallo("un struct necesita al menos un miembro");
    for (const Estructura::Miembro& miembro : estructura.miembros) {
        estructura.componentes += miembro.tipo.componentes();
        estructura.profundidad = std::max(estructura.profundidad, 1 + profundidad(miembro.tipo));
        // Checked member by member, so the sum stops at the first excess instead of growing on.
        INTENTAR(comprobar_parte(miembro.tipo, estructura.componentes));
    }
    return Tipo{.clase = Clase::estructura,
                .estructura = std::make_shared<Estructura>(std::move(estructura))};
}

std::optional<Tipo> Tipo::predefinido(std::string_view nombre) {
    static const auto tipos = tipos_predefinidos();
    const auto hallado = tipos.find(nombre);
    return hallado == tipos.end() ? std::nullopt : std::optional(hallado->second);
}

Tipo Tipo::elemento() const {
    return interior ? *interior : de(escalar);
}

Tipo Tipo::con(Escalar otro) const {
    Tipo tipo = *this;
    tipo.escalar = otro;
    // Each level stores the scalar and operator== compares them all, so the inner type must change
    // too.
    if (interior) tipo.interior = std::make_shared<Tipo>(interior->con(otro));
    return tipo;
}

Tipo Tipo::concreto() const {
    return es_abstracto(escalar) ? con(escalar == entero ? i32 : f32) : *this;
}

int Tipo::componentes() const {
    if (estructura) return estructura->componentes;
    return largo * (interior ? interior->componentes() : 1);
}

std::string Tipo::texto() const {
    switch (clase) {
        case Clase::nada: return "nada";
        case Clase::escalar: return std::string(nombres_escalar[std::to_underlying(escalar)]);
        case Clase::vector: return fmt::format("vec{}<{}>", largo, elemento().texto());
        case Clase::matriz: return fmt::format("mat{}x{}<f32>", largo, interior->largo);
        case Clase::arreglo: return fmt::format("array<{}, {}>", interior->texto(), largo);
        case Clase::estructura: return estructura->nombre;
        case Clase::puntero: return fmt::format("ptr<{}>", interior->texto());
        case Clase::textura: return "texture_2d<f32>";
        case Clase::muestreo: return "sampler";
    }
    std::unreachable();
}

// Types made by the functions above have an inner type or a record according to their class, so
// once the classes match, the other side can be dereferenced. Structs are equal by their GLSL name
// alone, so two different structs must not share one.
bool Tipo::operator==(const Tipo& otro) const {
    return clase == otro.clase && escalar == otro.escalar && largo == otro.largo &&
           (!interior || *interior == *otro.interior) &&
           (!estructura || estructura->glsl == otro.estructura->glsl);
}

// entero with f32 gives f32, and with real gives real, while i32 with u32 gives nothing.
std::optional<Escalar> comun(Escalar a, Escalar b) {
    if (se_convierte(a, b)) return b;
    if (se_convierte(b, a)) return a;
    return std::nullopt;
}

bool se_convierte(const Tipo& origen, const Tipo& destino) {
    if (!es_abstracto(origen.escalar)) return origen == destino;
    // The shape must match as well: a vec2 of entero turns into vec2<f32>, but not into vec3<f32>
    // or f32.
    return se_convierte(origen.escalar, destino.escalar) && origen.con(destino.escalar) == destino;
}

}  // namespace tovel::wgsl
