#pragma once

#include <map>
#include <span>

#include "wgsl/modulo.hpp"

namespace tovel::wgsl {

/// Checks and translates what is inside one declaration.
class Ambito {
public:
    explicit Ambito(Modulo& modulo) : modulo_(modulo), emisor_(modulo.emisor) {}

    Resultado<Tipo> tipo(const Expresion& nodo);
    /// The first value of a `let`, a `var` or a `const`, in its declared type.
    Resultado<Valor> inicial(const Variable& variable, bool es_constante);
    Resultado<> asercion(const Expresion& condicion);
    /// Emits a whole function.
    Resultado<Funcion> funcion(const Declaracion& declaracion);

private:
    static constexpr int max_anidamiento = 320;

    /// The ways in which a statement can end.
    enum Salida : unsigned { sigue = 1, devuelve = 2, rompe = 4, continua = 8 };
    using Salidas = unsigned;

    /// The jumps that the statement being translated may make.
    struct Saltos {
        bool romper = false, continuar = false, devolver = true;
    };

    // expresiones.cpp
    Resultado<const Simbolo*> buscar(const Expresion& nombre);
    Resultado<> gastar(size_t trabajo);
    /// `nada` for a name that is not a type's.
    Resultado<Tipo> tipo_integrado(const Expresion& nodo);
    Resultado<Tipo> tipo_con_plantilla(const Expresion& nodo);
    /// With `fijar`, its indices are computed beforehand, so that the code names one same place
    /// however often and however late it is used.
    Resultado<Valor> expresion(const Expresion& nodo, bool fijar = false);
    Resultado<Valor> evaluar(const Expresion& nodo, bool fijar);
    Resultado<Valor> expresion_constante(const Expresion& nodo);
    Resultado<Valor> valor_nombrado(const Expresion& nodo);
    Resultado<Valor> unaria(const Expresion& nodo, bool fijar);
    Resultado<Valor> acceso(const Expresion& nodo, bool fijar);
    Resultado<Valor> llamada(const Expresion& nodo);
    Resultado<Valor> llamar(const Funcion& funcion, std::string_view nombre,
                            std::vector<Valor> argumentos);

    // sentencias.cpp
    Resultado<> declarar(const Variable& variable, Simbolo simbolo);
    /// A new GLSL variable, set to that value at this point.
    Valor guardar(const Valor& valor, std::string_view pista);
    Resultado<std::string> condicion(const Expresion& nodo);
    Resultado<Salidas> sentencia(const Sentencia& nodo);
    Resultado<Salidas> secuencia(std::span<const Sentencia> nodos);
    Resultado<Salidas> bloque(const Sentencia& nodo);
    Resultado<> variable(const Sentencia& nodo);
    Resultado<> asignacion(const Sentencia& nodo);
    Resultado<> evaluacion(const Sentencia& nodo);
    Resultado<Salidas> salto(const Sentencia& nodo);
    Resultado<Salidas> si(const Sentencia& nodo);
    Resultado<Salidas> segun(const Sentencia& nodo);
    Resultado<Salidas> bucle(const Sentencia& nodo);
    Resultado<Salidas> paso_de_bucle(const Sentencia& nodo);

    Modulo& modulo_;
    Emisor& emisor_;
    std::vector<std::map<std::string_view, Simbolo>> bloques_;
    /// Every local has a name of its own and is declared at the top of the function, which spares
    /// matching GLSL's scopes to WGSL's.
    std::string locales_;
    std::string codigo_;
    Tipo resultado_;
    Saltos saltos_;
    bool solo_constantes_ = false;
    bool con_bucles_ = false;
    size_t coste_ = 0;
};

}  // namespace tovel::wgsl
