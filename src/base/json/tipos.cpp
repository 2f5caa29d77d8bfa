/*
 * Connects booleans, floating point numbers, strings and paths to the reader and the writer. Each
 * reader returns false with the error left in the Lector, and the templates for containers call
 * these functions for their elements.
 */
#include "base/json/tipos.hpp"

#include <cmath>

namespace tovel::json {

bool leer_json(Lector& lector, bool& valor) {
    return lector.booleano(valor);
}

void escribir_json(Escritor& escritor, const bool& valor) {
    escritor.booleano(valor);
}

bool leer_json(Lector& lector, double& valor) {
    Numero numero;
    if (!lector.numero(numero, "f64")) return false;
    // Integers are accepted too; those beyond 2^53 may be rounded.
    valor = std::visit([](auto leido) { return static_cast<double>(leido); }, numero);
    return true;
}

void escribir_json(Escritor& escritor, const double& valor) {
    escritor.real(valor);
}

bool leer_json(Lector& lector, float& valor) {
    Numero numero;
    if (!lector.numero(numero, "f32")) return false;
    valor = std::visit([](auto leido) { return static_cast<float>(leido); }, numero);
    // `1e39` is finite as a double but not as a float, so the check comes after the narrowing.
    return std::isfinite(valor) || lector.valor_invalido(numero, "f32");
}

void escribir_json(Escritor& escritor, const float& valor) {
    escritor.real(valor);
}

bool leer_json(Lector& lector, std::string& valor) {
    return lector.texto(valor);
}

void escribir_json(Escritor& escritor, const std::string& valor) {
    escritor.texto(valor);
}

bool leer_json(Lector& lector, Ruta& valor) {
    std::string texto;
    if (!lector.texto(texto, "path string")) return false;
    // The system would cut the path there and reach another file.
    if (texto.contains('\0'))
        return lector.fallar("invalid value: NUL character, expected path string");
    // Assigned last, so a refused path leaves `valor` as it was.
    valor = std::move(texto);
    return true;
}

void escribir_json(Escritor& escritor, const Ruta& valor) {
    escritor.texto(valor.string());
}

}  // namespace tovel::json
