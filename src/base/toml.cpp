#include "base/toml.hpp"

#include "base/json/escritor.hpp"
#include "base/texto.hpp"

namespace tovel::base {
namespace {

/// The TOML library recurses once for each part of a dotted key, without a limit of its own.
constexpr ptrdiff_t max_puntos_por_linea = 200;

/// Counts, for each line, the dots that join the parts of a key: those of strings, comments and
/// values (numbers, times) are no nesting. Gives the number of the first line with more than the
/// limit, or 0.
int linea_demasiado_anidada(std::string_view texto) {
    enum class En { Clave, Valor, Comentario, Texto, TextoLiteral, Multilinea, MultilineaLiteral };
    En estado = En::Clave;
    std::vector<char> abiertos;  // '[' and '{' of the values being read.
    ptrdiff_t puntos = 0;
    int numero = 1;
    const auto sigue = [&](size_t i, std::string_view esto) {
        return texto.substr(i, esto.size()) == esto;
    };
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        switch (estado) {
            case En::Comentario:
                if (c == '\n') estado = abiertos.empty() ? En::Clave : En::Valor;
                break;
            case En::Texto:
                if (c == '\\') ++i;
                if (c == '"' || c == '\n')
                    estado = abiertos.empty() && c == '\n' ? En::Clave : En::Valor;
                break;
            case En::TextoLiteral:
                if (c == '\'' || c == '\n')
                    estado = abiertos.empty() && c == '\n' ? En::Clave : En::Valor;
                break;
            case En::Multilinea:
                if (c == '\\')
                    ++i;
                else if (sigue(i, "\"\"\""))
                    i += 2, estado = En::Valor;
                break;
            case En::MultilineaLiteral:
                if (sigue(i, "'''")) i += 2, estado = En::Valor;
                break;
            case En::Clave:
            case En::Valor:
                if (c == '#') {
                    estado = En::Comentario;
                } else if (sigue(i, "\"\"\"")) {
                    i += 2, estado = En::Multilinea;
                } else if (sigue(i, "'''")) {
                    i += 2, estado = En::MultilineaLiteral;
                } else if (c == '"' || c == '\'') {
                    // A quoted part of a key is read like a string, and stays a key.
                    const size_t fin =
                        texto.find_first_of(std::string_view(c == '"' ? "\"\\\n" : "'\n"), i + 1);
                    if (estado == En::Clave && fin != std::string_view::npos && texto[fin] == c) {
                        i = fin;
                    } else {
                        estado = c == '"' ? En::Texto : En::TextoLiteral;
                    }
                } else if (c == '.' && estado == En::Clave) {
                    ++puntos;
                } else if (c == '=') {
                    estado = En::Valor;
                } else if (c == '[' || c == '{') {
                    if (estado == En::Valor) abiertos.push_back(c);
                    if (c == '{') estado = En::Clave;
                } else if ((c == ']' || c == '}') && !abiertos.empty()) {
                    abiertos.pop_back();
                    estado = En::Valor;
                } else if (c == ',' && !abiertos.empty() && abiertos.back() == '{') {
                    estado = En::Clave;
                } else if (c == '\n' && abiertos.empty()) {
                    estado = En::Clave;
                }
                break;
        }
        if (puntos > max_puntos_por_linea) return numero;
        if (c == '\n') ++numero, puntos = 0;
    }
    return 0;
}

constexpr std::string_view marca_utf8 = "\xEF\xBB\xBF";

/// The byte at a position, whose column counts characters.
size_t desplazamiento(std::string_view texto, toml::source_position posicion) {
    size_t inicio = texto.starts_with(marca_utf8) ? marca_utf8.size() : 0;
    for (toml::source_index linea = 1; linea < posicion.line; ++linea) {
        inicio = texto.find('\n', inicio) + 1;
    }
    return inicio + primeros_caracteres(texto.substr(inicio), posicion.column - 1).size();
}

std::string_view salto_de(std::string_view texto) {
    return texto.contains("\r\n") ? "\r\n" : "\n";
}

/// The start of the line after the one that holds `byte`, ending that line if need be.
size_t linea_siguiente(std::string& texto, size_t byte) {
    if (texto.find('\n', byte) == std::string::npos) texto += salto_de(texto);
    return texto.find('\n', byte) + 1;
}

/// The texts that might result from adding a key which is missing. TOML has several ways to write
/// a table and each is extended differently, so the caller keeps the first that reads right.
std::vector<std::string> con_clave_nueva(const std::string& texto, const toml::table& raiz,
                                         std::string_view ruta, std::string_view valor) {
    const std::string_view salto = salto_de(texto);
    const size_t principio = desplazamiento(texto, {1, 1});
    std::vector<std::string> intentos;
    for (size_t punto = ruta.rfind('.'); punto != ruta.npos; punto = ruta.rfind('.', punto - 1)) {
        const std::string_view seccion = ruta.substr(0, punto);
        const std::string par = fmt::format("{} = {}", ruta.substr(punto + 1), valor);
        std::string intento = texto;
        const toml::table* tabla = raiz.at_path(seccion).as_table();
        if (!tabla) {
            intento += fmt::format("{0}[{1}]{0}{2}{0}", salto, seccion, par);
        } else if (const size_t inicio = desplazamiento(texto, tabla->source().begin);
                   tabla->is_inline()) {
            intento.insert(inicio + 1, fmt::format(" {}{}", par, tabla->empty() ? " " : ","));
        } else {
            intento.insert(linea_siguiente(intento, inicio), par + std::string(salto));
            // A table that so far exists only as the parent of another one.
            intentos.push_back(fmt::format("{1}{0}[{2}]{0}{3}{0}", salto, texto, seccion, par));
        }
        intentos.push_back(std::move(intento));
    }
    intentos.push_back(
        std::string(texto).insert(principio, fmt::format("{} = {}{}", ruta, valor, salto)));
    return intentos;
}

}  // namespace

Resultado<toml::table> leer_toml(std::string_view texto) {
    if (const int numero = linea_demasiado_anidada(texto)) {
        return fallo("line {}: nested too deeply", numero);
    }
    try {
        return toml::parse(texto);
    } catch (const toml::parse_error& error) {
        const toml::source_position donde = error.source().begin;
        return fallo("line {}, column {}: {}", donde.line, donde.column, error.description());
    }
}

std::string con_valor_toml(std::string texto, const toml::node& viejo, std::string_view valor) {
    const size_t inicio = desplazamiento(texto, viejo.source().begin);
    const size_t fin = desplazamiento(texto, viejo.source().end);
    return texto.replace(inicio, fin - inicio, valor);
}

Resultado<> poner_texto_toml(std::string& texto, std::string_view ruta, std::string_view nuevo) {
    const toml::table raiz = INTENTAR(leer_toml(texto));
    const std::string valor = json::entrecomillar(nuevo);

    std::vector<std::string> intentos;
    if (const toml::node* viejo = raiz.at_path(ruta).node()) {
        intentos.push_back(con_valor_toml(texto, *viejo, valor));
    } else {
        intentos = con_clave_nueva(texto, raiz, ruta, valor);
    }
    for (std::string& intento : intentos) {
        const auto leido = leer_toml(intento);
        if (leido && leido->at_path(ruta).value_exact<std::string>() == nuevo) {
            texto = std::move(intento);
            return {};
        }
    }
    return fallo("{}: no se puede escribir en este archivo", ruta);
}

}  // namespace tovel::base
