/*
 * Turns a list of tokens into the declarations of a module, with methods that return a syntax node
 * or an error. They share one cursor, `posicion_`, so each reads on from where the last one
 * stopped. `actual()`, `viene()` and `linea()` look at the token under it without moving it.
 */
#pragma once

#include "wgsl/sintaxis.hpp"

namespace tovel::wgsl {

/// A recursive-descent parser. After an error, `linea()` says where it is.
class Analizador {
public:
    // `actual()` indexes this list unchecked, so it must not be empty, and `posicion_` must stay
    // below its size even when the input ends.
    explicit Analizador(std::vector<Ficha> fichas) : fichas_(std::move(fichas)) {}

    Resultado<std::vector<Declaracion>> modulo();
    int linea() const { return actual().linea; }

private:
    static constexpr int max_anidamiento = 128;

    // sintaxis_expresiones.cpp
    const Ficha& actual() const { return fichas_[posicion_]; }
    bool viene(std::string_view texto) const { return actual().texto == texto; }
    std::string_view tomar();
    bool aceptar(std::string_view texto);
    Resultado<> exigir(std::string_view texto);
    std::unexpected<std::string> esperaba(std::string_view que) const;
    Resultado<std::string_view> identificador();

    Resultado<Expresion> expresion(int precedencia_minima = 1);
    Resultado<Expresion> unaria();
    Resultado<Expresion> con_sufijos();
    Resultado<Expresion> primaria();
    Resultado<Expresion> nombre();
    Resultado<std::vector<Expresion>> argumentos();
    bool cerrar_plantilla();

    // sintaxis.cpp
    Resultado<> saltar_atributos();
    Resultado<Variable> variable(std::string_view clase);
    Resultado<std::vector<Variable>> campos(std::string_view abre, std::string_view cierra);
    Resultado<Declaracion> declaracion();

    // The node takes the current token's line, so call this before consuming a statement to record
    // where it starts.
    Sentencia nueva(Sentencia::Clase clase) const { return {clase, linea()}; }
    Resultado<Sentencia> bloque();
    Resultado<Sentencia> sentencia();
    Resultado<Sentencia> sencilla();
    Resultado<Sentencia> salto();
    Resultado<Sentencia> si();
    Resultado<Sentencia> segun();
    Resultado<Sentencia> bucle();
    Resultado<Sentencia> para();
    Resultado<Sentencia> mientras(std::optional<Expresion> condicion, Sentencia paso);

    std::vector<Ficha> fichas_;
    size_t posicion_ = 0;
    int anidamiento_ = 0;
};

}  // namespace tovel::wgsl
