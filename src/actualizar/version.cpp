/*
 * Parses text such as `v1.2.3-rc.1+5` by taking the suffixes off its end and reading what is left
 * as three numbers. Versions are ordered by those numbers, then by the pre-release part, then by
 * the build part. The comparison leans on what parsing has refused, such as zeros in front of
 * pre-release numbers.
 */
#include "actualizar/version.hpp"

#include <algorithm>

#include "base/numeros.hpp"
#include "base/texto.hpp"

namespace tovel::actualizar {
namespace {

bool es_numero(std::string_view texto) {
    return !texto.empty() && texto.find_first_not_of("0123456789") == texto.npos;
}

bool con_cero_delante(std::string_view texto) {
    return es_numero(texto) && texto.size() > 1 && texto.front() == '0';
}

// The bound on the byte keeps es_alfanumerico to ASCII.
bool es_identificador(std::string_view texto) {
    return !texto.empty() && std::ranges::all_of(texto, [](unsigned char byte) {
        return byte == '-' || (byte < 128 && base::es_alfanumerico(byte));
    });
}

/// Takes the identifiers that follow `marca` off the end of `texto`.
Resultado<std::string> tomar_sufijo(std::string_view& texto, std::string_view marca) {
    // Without the marker the result is empty and `texto` stays whole; otherwise `texto` shrinks to
    // what precedes it.
    const auto partes = base::partir_en_dos(texto, marca);
    if (!partes) return std::string();
    texto = partes->first;
    for (const auto parte : base::partir(partes->second, '.')) {
        // Only the pre-release part refuses leading zeros: `-rc.01` fails, while `+001` is
        // accepted.
        if (!es_identificador(parte) || (marca == "-" && con_cero_delante(parte)))
            return fallo("identificador «{}» inválido", parte);
    }
    return std::string(partes->second);
}

Resultado<Version> analizar(std::string_view texto) {
    if (texto.starts_with('v')) texto.remove_prefix(1);
    Version version;
    // The build part has to come off first. It may contain hyphens, and a `+` left inside the
    // pre-release part would not pass as an identifier.
    version.compilacion = INTENTAR(tomar_sufijo(texto, "+"));
    version.previa = INTENTAR(tomar_sufijo(texto, "-"));
    const auto partes = base::partir(texto, '.');
    if (partes.size() != version.numeros.size()) return fallo("se esperaban tres números");
    for (size_t i = 0; i < partes.size(); ++i) {
        const auto numero = base::leer_entero<uint64_t>(partes[i]);
        if (!numero || con_cero_delante(partes[i])) return fallo("número «{}» inválido", partes[i]);
        version.numeros[i] = *numero;
    }
    return version;
}

/// Numbers go by value, and before words.
std::strong_ordering comparar_identificadores(std::string_view a, std::string_view b) {
    const auto rango = [](std::string_view parte) {
        // Digits are ranked by length and then as text, so `9` comes before `10` without a
        // conversion that could overflow. Words get the largest length and follow all numbers. The
        // text is part of the key, so only identical identifiers compare equal, in step with
        // operator==.
        return std::pair(es_numero(parte) ? parte.size() : parte.npos, parte);
    };
    const auto de_a = base::partir(a, '.'), de_b = base::partir(b, '.');
    // When one list is the beginning of the other, the shorter goes first: `rc` before `rc.1`.
    return std::lexicographical_compare_three_way(
        de_a.begin(), de_a.end(), de_b.begin(), de_b.end(),
        [&](auto uno, auto otro) { return rango(uno) <=> rango(otro); });
}

}  // namespace

Desenlace<Version> Version::leer(std::string_view texto) {
    texto = base::recortar(texto);
    auto version = analizar(texto);
    if (!version)
        return error(Causa::Formato, fmt::format("versión «{}»: {}", texto, version.error()));
    return std::move(*version);
}

std::string Version::texto() const {
    return fmt::format("{}.{}.{}{}{}{}{}", numeros[0], numeros[1], numeros[2],
                       previa.empty() ? "" : "-", previa, compilacion.empty() ? "" : "+",
                       compilacion);
}

std::strong_ordering Version::operator<=>(const Version& otra) const {
    if (numeros != otra.numeros) return numeros <=> otra.numeros;
    // True is greater than false, so 1.0.0 ranks above 1.0.0-rc.
    if (previa.empty() != otra.previa.empty()) return previa.empty() <=> otra.previa.empty();
    if (previa != otra.previa) return comparar_identificadores(previa, otra.previa);
    // The operands are swapped compared with the pre-release test: here having a build part ranks
    // higher, so 1.0.0+1 comes after 1.0.0.
    if (compilacion.empty() != otra.compilacion.empty())
        return otra.compilacion.empty() <=> compilacion.empty();
    return comparar_identificadores(compilacion, otra.compilacion);
}

}  // namespace tovel::actualizar
