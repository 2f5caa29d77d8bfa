/*
 * Runs the built `tovel` to its end, each helper on top of another: en_json goes through texto,
 * and texto and error go through correr. An ending the last three do not expect becomes an
 * exception holding the command line, the exit code and both outputs.
 */
#include "e2e/terminal.hpp"

#include "base/texto.hpp"

namespace tovel::e2e {
namespace {

[[noreturn]] void inesperado(const Palabras& palabras, const plataforma::FinDeProceso& fin) {
    throw std::runtime_error(fmt::format("`tovel {}` ended with {}:\n{}{}",
                                         base::unir(palabras, " "), fin.codigo, fin.salida,
                                         fin.errores));
}

}  // namespace

plataforma::Comando comando(Palabras palabras) {
    return {.programa = apoyo::programa("tovel"), .argumentos = std::move(palabras)};
}

plataforma::FinDeProceso correr(Palabras palabras) {
    return apoyo::bien(plataforma::ejecutar(comando(std::move(palabras))));
}

std::string texto(Palabras palabras) {
    // Copied, not moved: `palabras` is needed again for the message if the run ends badly.
    auto fin = correr(palabras);
    if (!fin.bien() || !fin.salida.ends_with('\n')) inesperado(palabras, fin);
    fin.salida.pop_back();
    return fin.salida;
}

json::Valor en_json(Palabras palabras) {
    palabras.insert(palabras.begin(), "--json");
    return apoyo::bien(json::leer(texto(std::move(palabras))));
}

std::string error(Palabras palabras) {
    const auto fin = correr(palabras);
    // Progress lines may come first.
    const auto partes = base::partir_en_dos(fin.errores, "tovel: ");
    // Without "tovel: " in the errors `partes` is empty, so this check must come before it is
    // read.
    if (fin.codigo != 1 || !fin.salida.empty() || !partes) inesperado(palabras, fin);
    return std::string(base::recortar_fin(partes->second));
}

}  // namespace tovel::e2e
