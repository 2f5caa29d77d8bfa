/*
 * Translates the declarations of a module on demand. `anadir` registers them, and `traducir` then
 * walks them in source order, but `buscar` resolves a name whenever something first needs it and
 * keeps the result. WGSL lets a declaration use later ones, and this way the GLSL for what is used
 * is still written before its user.
 */
#include "wgsl/modulo.hpp"

#include <set>
#include <span>

#include "base/utiles.hpp"
#include "wgsl/ambito.hpp"

namespace tovel::wgsl {

// `propias` marks declarations that keep their names in GLSL and may declare resources. Pointers
// to the declarations are stored, so these must outlive the module.
Resultado<> Modulo::anadir(std::span<const Declaracion> declaraciones, bool propias) {
    for (const Declaracion& declaracion : declaraciones) {
        const std::string_view nombre = declaracion.variable.nombre;
        linea = declaracion.variable.linea;
        // A declaration without a name, such as a `const_assert`, is kept in the ordered list
        // alone, so several of them do not clash.
        if (!nombre.empty() && !entradas_.emplace(nombre, Entrada{&declaracion, propias}).second) {
            return fallo("«{}» ya está declarado", nombre);
        }
        en_orden_.push_back(&declaracion);
    }
    return {};
}

Resultado<> Modulo::traducir() {
    for (const Declaracion* declaracion : en_orden_) {
        if (declaracion->clase == "const_assert") {
            INTENTAR(Ambito(*this).asercion(*declaracion->variable.valor));
        } else {
            INTENTAR(buscar(declaracion->variable.nombre));
        }
    }
    return {};
}

Resultado<const Simbolo*> Modulo::buscar(std::string_view nombre) {
    Entrada* entrada = base::buscar(entradas_, nombre);
    if (!entrada) return nullptr;
    if (!entrada->simbolo) {
        // Marked before resolving: if `a` needs `b` and `b` needs `a`, the second visit to `a`
        // finds the mark but no symbol, and stops there instead of recursing without end.
        if (std::exchange(entrada->empezada, true))
            return fallo("«{}» depende de sí mismo", nombre);
        entrada->simbolo = INTENTAR(resolver(*entrada));
    }
    // Points into the entry, so later lookups get the same symbol without translating it again.
    return &*entrada->simbolo;
}

Resultado<Simbolo> Modulo::resolver(const Entrada& entrada) {
    const Declaracion& declaracion = *entrada.declaracion;
    linea = declaracion.variable.linea;
    if (declaracion.clase == "fn") return INTENTAR(Ambito(*this).funcion(declaracion));
    if (declaracion.clase == "alias")
        return INTENTAR(Ambito(*this).tipo(*declaracion.variable.tipo));
    if (declaracion.clase == "struct") return INTENTAR(estructura(entrada));
    // Everything that is not a `var`, and a private `var`, holds a value of the shader's own; the
    // other variables are resources given from outside.
    if (declaracion.clase != "var" || declaracion.variable.espacio == "private") {
        return global(declaracion);
    }
    if (!entrada.propia) return fallo("fuera de una función solo puede haber var<private>");
    return INTENTAR(recurso(declaracion.variable));
}

Resultado<Tipo> Modulo::estructura(const Entrada& entrada) {
    const auto en_glsl = [&](std::string_view nombre) {
        // Names that are not `propias` are replaced, since they could be GLSL keywords or clash
        // with other names.
        return entrada.propia ? std::string(nombre) : emisor.nombre_unico(nombre);
    };
    const Variable& cabeza = entrada.declaracion->variable;
    Estructura nueva{std::string(cabeza.nombre), en_glsl(cabeza.nombre)};
    std::set<std::string_view> nombres;
    for (const Variable& campo : entrada.declaracion->campos) {
        // Resolves the field's type through the module, so a struct that contains itself is caught
        // as a cycle in `buscar`.
        const Tipo tipo = INTENTAR(Ambito(*this).tipo(*campo.tipo));
        if (!nombres.insert(campo.nombre).second) return fallo("«{}» está repetido", campo.nombre);
        nueva.miembros.push_back({std::string(campo.nombre), en_glsl(campo.nombre), tipo});
    }
    linea = cabeza.linea;
    return Tipo::compuesto(std::move(nueva));
}

Resultado<Valor> Modulo::recurso(const Variable& variable) {
    const Tipo tipo = INTENTAR(Ambito(*this).tipo(*variable.tipo));
    // A sampler needs no uniform. `Emisor::tipo` writes its type as int, so the constant 0 is
    // enough to pass it along.
    if (tipo.clase == Tipo::Clase::muestreo) return Valor{tipo, "0"};
    emisor.declarar(fmt::format("uniform {} {};\n", emisor.tipo(tipo), variable.nombre));
    return Valor{tipo, std::string(variable.nombre)};
}

/// A private variable, or a constant. One that is not known now is computed as the shader starts.
Resultado<Simbolo> Modulo::global(const Declaracion& declaracion) {
    Valor valor = INTENTAR(Ambito(*this).inicial(declaracion.variable, true));
    // A `const` may stay abstract and adapt where it is used; the others settle on a concrete type
    // now.
    if (declaracion.clase != "const") valor = INTENTAR(concretar(std::move(valor)));
    const bool es_variable = declaracion.clase == "var";
    if (es_variable || !valor.es_constante()) {
        const std::string nombre = emisor.nombre_unico(declaracion.variable.nombre);
        // Working out the value has already resolved the globals it uses, so their assignments
        // stand earlier in `iniciales_`. A first `var<private> x = 3` gives the declaration `int
        // w1_x;` and the assignment `w1_x = 3;`.
        iniciales_ += fmt::format("{} = {};\n", nombre, emisor.codigo(valor));
        emisor.declarar(fmt::format("{} {};\n", emisor.tipo(valor.tipo), nombre));
        valor = Valor{valor.tipo, nombre, {}, es_variable};
    }
    // The kind of symbol matters to `Ambito::valor_nombrado`: the initial value of another global
    // may read a `Constante`, but not a variable.
    if (es_variable) return valor;
    return Constante{std::move(valor)};
}

}  // namespace tovel::wgsl
