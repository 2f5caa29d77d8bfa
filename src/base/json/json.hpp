#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json/tipos.hpp"
#include "base/json/valor.hpp"
#include "base/resultado.hpp"

// Reading and writing anything that has a JSON form. esquema.hpp gives a record one.
namespace tovel::json {

/// Reads a whole document. An error ends in " at line L column C".
template <class T = Valor>
Resultado<T> leer(std::string_view texto) {
    Lector lector(texto);
    T valor{};
    if (!leer_json(lector, valor) || !lector.terminar()) return fallo(lector.mensaje_con_lugar());
    return Resultado<T>(std::in_place, std::move(valor));
}

template <class T>
struct CampoACampo {
    T valor;
    std::vector<std::string> ignoradas;  ///< Keys whose values could not be read, dotted.
};

/// Reads a whole document of settings field by field: a member whose value is well formed but of
/// the wrong type, out of its range or given twice keeps its default alone. Fails only when the
/// text is not well formed JSON or is not the record at all.
template <class T>
Resultado<CampoACampo<T>> leer_campo_a_campo(std::string_view texto) {
    CampoACampo<T> leido{};
    Lector lector(texto);
    lector.tolerar(leido.ignoradas);
    if (!leer_json(lector, leido.valor) || !lector.terminar()) {
        return fallo(lector.mensaje_con_lugar());
    }
    return leido;
}

/// The text of a value, keys in declared order, with no final line feed.
template <class T>
std::string a_texto(const T& valor, Formato formato = Formato::Compacto) {
    EscritorDeTexto escritor(formato);
    escribir_json(escritor, valor);
    return escritor.tomar();
}

inline std::string a_texto(const Valor& valor, Formato formato = Formato::Compacto) {
    return a_texto<Valor>(valor, formato);
}

/// The same for a file: fails rather than store what would not read back (a number that is not
/// finite, a text that is not UTF-8).
template <class T>
Resultado<std::string> a_texto_fiel(const T& valor, Formato formato = Formato::Legible) {
    EscritorDeTexto escritor(formato);
    escribir_json(escritor, valor);
    if (escritor.perdida()) return fallo(*escritor.perdida());
    return escritor.tomar();
}

/// A record as a value, for printing: sorted keys, 32-bit floats widened.
template <class T>
Valor a_valor(const T& valor) {
    EscritorDeValor escritor;
    escribir_json(escritor, valor);
    return escritor.tomar();
}

/// A value as a record. Members are met in key order, and errors carry no position.
template <class T>
Resultado<T> de_valor(const Valor& origen) {
    const std::string texto = a_texto(origen);
    Lector lector(texto);
    T valor{};
    if (!leer_json(lector, valor)) return fallo(lector.mensaje());
    return Resultado<T>(std::in_place, std::move(valor));
}

/// The name of an enumeration's case, and the case of a name.
template <class Enumeracion>
std::string nombre_de(Enumeracion caso) {
    return a_valor(caso).texto_o();
}

template <class Enumeracion>
std::optional<Enumeracion> caso_de(std::string_view nombre) {
    const auto caso = de_valor<Enumeracion>(nombre);
    return caso ? std::optional(*caso) : std::nullopt;
}

}  // namespace tovel::json
