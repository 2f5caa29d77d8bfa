#pragma once

namespace tovel::json {

class Lector;
class Escritor;
struct Forma;

}  // namespace tovel::json

/// Gives a type a JSON form. Goes in its header, in its namespace; `JSON_DEFINIR` goes in the .cpp.
/// `forma_json` tells the form's keys or names, for documents (`json::forma_de`).
#define JSON_DECLARAR(Tipo)                                                   \
    bool leer_json(::tovel::json::Lector& lector, Tipo& valor);               \
    void escribir_json(::tovel::json::Escritor& escritor, const Tipo& valor); \
    ::tovel::json::Forma forma_json(const Tipo*)
