#pragma once

namespace tovel::json {

class Lector;
class Escritor;

}  // namespace tovel::json

/// Gives a type a JSON form. Goes in its header, in its namespace; `JSON_DEFINIR` goes in the .cpp.
#define JSON_DECLARAR(Tipo)                                     \
    bool leer_json(::tovel::json::Lector& lector, Tipo& valor); \
    void escribir_json(::tovel::json::Escritor& escritor, const Tipo& valor)
