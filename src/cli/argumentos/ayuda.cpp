/*
 * Builds the help and usage texts of a command level. texto_de_ayuda joins the command's own text,
 * the usage line and up to three sections of rows, with the names in one column and the wrapped
 * texts in another. Describing the sub-commands has a side effect: nivel.bajar runs the elegir of
 * each, which chooses another record. The rows therefore rest on what the arguments themselves
 * hold, and destino is looked at for its type but never followed.
 */
#include "cli/argumentos/ayuda.hpp"

#include <algorithm>

#include "base/texto.hpp"
#include "i18n/i18n.hpp"

namespace tovel::cli {
namespace {

using i18n::t;

constexpr size_t ancho_de_pagina = 100;

struct Fila {
    std::string nombre;
    std::string texto;
};

/// Breaks a text that starts at column `sangria` into lines that all start there.
std::string envolver(std::string_view texto, size_t sangria) {
    std::string envuelto;
    size_t columna = sangria;
    for (const auto palabra : base::palabras(texto)) {
        const size_t largo = base::contar_caracteres(palabra);
        // From column 95 a word of 4 characters ends at 100 and stays, and one of 5 moves down. At
        // the start of a line the test is skipped, so a word wider than the page is written whole.
        if (columna > sangria && columna + 1 + largo > ancho_de_pagina) {
            envuelto += '\n' + std::string(sangria, ' ');
            columna = sangria;
        } else if (columna > sangria) {
            envuelto += ' ';
            ++columna;
        }
        envuelto += palabra;
        columna += largo;
    }
    return envuelto;
}

std::string seccion(std::string_view titulo, const std::vector<Fila>& filas) {
    if (filas.empty()) return {};
    size_t ancho = 0;
    for (const auto& fila : filas) ancho = std::max(ancho, fila.nombre.size());
    std::string texto = fmt::format("\n\n{}", titulo);
    for (const auto& fila : filas) {
        // The texts start at the widest name plus 4, for the two spaces on each side of it: with
        // "-V, --version" as the widest, 13 + 4 = 17. recortar_fin removes the padding of a row
        // without text.
        texto += base::recortar_fin(
            fmt::format("\n  {:<{}}  {}", fila.nombre, ancho, envolver(fila.texto, ancho + 4)));
    }
    return texto;
}

Fila fila_de(const Argumento& argumento) {
    std::string texto =
        argumento.ayuda.empty() ? "" : texto_de(argumento.ayuda, argumento.variables);
    if (!argumento.defecto.empty()) {
        texto += ' ' + t("cli-uso-defecto", {{"valor", argumento.defecto}});
    }
    // An optional<bool> is not a flag but takes a word, so its row shows the two that the parser
    // accepts.
    if (std::holds_alternative<std::optional<bool>*>(argumento.destino)) texto += " [true | false]";
    return {argumento.forma(), texto};
}

}  // namespace

std::string linea_de_uso(const Nivel& nivel) {
    std::string linea = nivel.camino;
    // An option that is not required stays behind the one placeholder for options.
    for (const auto& argumento : nivel.argumentos) {
        if (argumento.posicional || argumento.requerido) linea += ' ' + argumento.forma();
    }
    linea += fmt::format(" [{}]", t("cli-uso-hueco-opciones"));
    if (!nivel.comando->subordenes.empty()) {
        const auto orden = t("cli-uso-hueco-orden");
        linea += nivel.comando->suborden_opcional ? " [" + orden + "]" : " <" + orden + ">";
    }
    return t("cli-uso-linea", {{"linea", linea}});
}

std::string texto_de_ayuda(const Nivel& nivel) {
    std::vector<Fila> ordenes, posicionales, opciones;
    for (const auto& suborden : nivel.comando->subordenes) {
        ordenes.push_back({std::string(suborden.nombre), texto_de_la_orden(nivel.bajar(suborden))});
    }
    if (!ordenes.empty()) ordenes.push_back({"help", t("cli-uso-help")});
    for (const auto& argumento : nivel.argumentos) {
        (argumento.posicional ? posicionales : opciones).push_back(fila_de(argumento));
    }
    // No Argumento stands behind these rows, nor behind "help": the parser answers them itself,
    // and takes -V at the root only.
    opciones.push_back({"-h, --help", t("cli-uso-ayuda")});
    if (nivel.es_raiz) opciones.push_back({"-V, --version", t("cli-uso-version")});

    return envolver(texto_de_la_orden(nivel), 0) + "\n\n" + linea_de_uso(nivel) +
           seccion(t("cli-uso-ordenes"), ordenes) + seccion(t("cli-uso-argumentos"), posicionales) +
           seccion(t("cli-uso-opciones"), opciones);
}

std::string texto_de_la_orden(const Nivel& nivel) {
    return texto_de(nivel.comando->ayuda, variables_de_la_orden(nivel.argumentos));
}

std::string texto_de(std::string_view clave, const std::vector<Variable>& variables) {
    std::vector<i18n::Argumento> valores;
    for (const auto& [nombre, valor] : variables) valores.emplace_back(nombre, valor);
    return t(clave, valores);
}

}  // namespace tovel::cli
