/*
 * Parses Fluent text into entries by recursive descent, with one cursor that the methods of
 * `Analizador` share. A failure travels up through `INTENTAR` to `recurso`, which records it and
 * resumes at the next line that can start an entry, so the entries after a broken one are still
 * read. Patterns are first gathered as loose pieces, and `componer` settles their indentation once
 * all lines are known. `fuentes` cuts a text into entries without parsing them and looks for the
 * same line starts as `recuperar`.
 */
#include "i18n/fluent/sintaxis.hpp"

#include <algorithm>

#include "base/numeros.hpp"
#include "base/resultado.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::i18n::fluent {
namespace {

using Tipo = Expresion::Tipo;

constexpr int profundidad_maxima = 32;

bool es_letra(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool es_nombre_de_funcion(std::string_view nombre) {
    return std::ranges::none_of(nombre, [](char c) { return c >= 'a' && c <= 'z'; });
}

/// A piece of a pattern; `sangria` is set on the indentation that starts a line.
struct Trozo {
    Expresion expresion;
    std::optional<size_t> sangria;
};

/// Removes the indentation that all lines share, joins neighbouring texts and trims the end.
Patron componer(std::vector<Trozo> trozos) {
    // It stays `npos` when no piece starts a line, and then nothing is subtracted below. With
    // lines indented by 4 and 6, the common part is 4 and the second line keeps 2 spaces. Text on
    // the same line as the `=` has no indentation and does not count.
    size_t comun = std::string::npos;
    for (const Trozo& trozo : trozos) comun = std::min(comun, trozo.sangria.value_or(comun));
    Patron patron;
    for (auto& [expresion, sangria] : trozos) {
        if (sangria) expresion.texto.append(*sangria - comun, ' ');
        if (expresion.tipo == Tipo::Texto && !patron.empty() && patron.back().tipo == Tipo::Texto) {
            patron.back().texto += expresion.texto;
        } else {
            patron.push_back(std::move(expresion));
        }
    }
    return patron;
}

class Analizador {
public:
    explicit Analizador(std::string_view texto) : texto_(texto) {}

    Recurso recurso() {
        Recurso leido;
        while (saltar_lineas_vacias(), cursor_ < texto_.size()) {
            const size_t inicio = cursor_;
            Resultado<> bien;
            if (actual() == '#') {
                bien = comentario();
            } else if (auto una = entrada()) {
                leido.entradas.push_back(std::move(*una));
            } else {
                bien = fallo(std::move(una).error());
            }
            if (!bien) {
                recuperar(inicio);
                leido.errores.push_back(
                    fmt::format("{} (bytes {}..{})", bien.error(), inicio, cursor_));
            }
        }
        return leido;
    }

private:
    // The zero at the end matches no character of the syntax, so callers need no bounds check. A
    // zero byte in the text looks the same, so loops that must reach the end compare the cursor
    // instead.
    char actual() const { return cursor_ < texto_.size() ? texto_[cursor_] : '\0'; }

    bool tomar(std::string_view esperado) {
        const bool esta = texto_.substr(cursor_).starts_with(esperado);
        if (esta) cursor_ += esperado.size();
        return esta;
    }

    Resultado<> exigir(std::string_view esperado) {
        if (!tomar(esperado)) return fallo("expected `{}`", esperado);
        return {};
    }

    bool tomar_fin_de_linea() { return tomar("\n") || tomar("\r\n"); }

    size_t saltar_espacios() {
        const size_t inicio = cursor_;
        while (actual() == ' ') ++cursor_;
        return cursor_ - inicio;
    }

    void saltar_blancos() {
        while (saltar_espacios(), tomar_fin_de_linea()) {
        }
    }

    /// Stops at the start of the first line that holds something; gives the line ends passed.
    size_t saltar_lineas_vacias() {
        // The indentation of the line found is given back so that the caller can measure it. From
        // the end of a line, one blank line before the next text gives 2. At the end of the text
        // the cursor stays there.
        for (size_t lineas = 0;; ++lineas) {
            const size_t inicio = cursor_;
            saltar_espacios();
            if (tomar_fin_de_linea()) continue;
            if (cursor_ < texto_.size()) cursor_ = inicio;
            return lineas;
        }
    }

    /// "#", "##" or "###", then the end of the line or a space and the text.
    Resultado<> comentario() {
        const std::string_view resto = texto_.substr(cursor_);
        const std::string_view tras =
            resto.substr(std::min(resto.find_first_not_of('#'), resto.size()));
        if (resto.size() - tras.size() > 3) return fallo("more than three `#`");
        if (!tras.empty() && !std::string_view(" \r\n").contains(tras.front()))
            return fallo("expected a space after `#`");
        saltar_linea();
        return {};
    }

    // Without a further line end, `npos` is clamped to the last byte and the cursor lands just
    // past the text.
    void saltar_linea() { cursor_ = std::min(texto_.find('\n', cursor_), texto_.size() - 1) + 1; }

    /// Goes to the next line that can start an entry, after the line where the entry broke: lines
    /// that a broken placeable spans are part of it.
    void recuperar(size_t inicio) {
        // If the failure is on a later line than the start, the first skip lands at the beginning
        // of that line, which may itself start an entry. In `a = {` followed by `b = x`, `a`
        // breaks at the second `=`, and reading resumes at `b`. Either way the cursor ends beyond
        // `inicio`, so `recurso` cannot loop on one entry.
        const size_t rota = texto_.rfind('\n', cursor_);
        cursor_ = rota != std::string_view::npos && rota > inicio ? rota : inicio;
        do {
            saltar_linea();
        } while (cursor_ < texto_.size() && !es_letra(actual()) && actual() != '-' &&
                 actual() != '#');
    }

    Resultado<std::string> identificador() {
        if (!es_letra(actual())) return fallo("expected an identifier");
        const size_t inicio = cursor_;
        while (es_letra(actual()) || base::es_digito(actual()) || actual() == '-' ||
               actual() == '_') {
            ++cursor_;
        }
        return std::string(texto_.substr(inicio, cursor_ - inicio));
    }

    Resultado<Rama> definicion() {
        Rama rama{INTENTAR(identificador())};
        saltar_espacios();
        INTENTAR(exigir("="));
        rama.patron = INTENTAR(patron(0));
        return rama;
    }

    Resultado<Entrada> entrada() {
        const bool es_termino = tomar("-");
        auto [id, valor] = INTENTAR(definicion());
        // The dash stays in the id, so a term and a message of the same name do not collide.
        Entrada leida{es_termino ? '-' + id : id, std::move(valor)};
        const auto sin_valor = [&] { return fallo("expected a value for `{}`", leida.id); };
        if (es_termino && leida.valor.empty()) return sin_valor();
        // Line ends are crossed only to look for another attribute; without one the cursor returns
        // to the end of the last pattern.
        for (size_t fin = cursor_;; fin = cursor_) {
            saltar_blancos();
            if (!tomar(".")) {
                cursor_ = fin;
                break;
            }
            leida.atributos.push_back(INTENTAR(definicion()));
            if (leida.atributos.back().patron.empty()) return fallo("expected a value");
        }
        if (leida.valor.empty() && leida.atributos.empty()) return sin_valor();
        return leida;
    }

    /// At the end of a line: whether the pattern goes on, and if so with what line break.
    std::optional<Trozo> continuacion() {
        // A line goes on with the pattern if it starts with `{`, even unindented, or is indented
        // and does not start with `[`, `*`, `.` or `}`. Those four belong to variants, attributes
        // and the end of a placeable. Blank lines in between are kept as line breaks.
        const size_t fin = cursor_;
        const size_t saltos = saltar_lineas_vacias();
        const size_t sangria = saltar_espacios();
        const bool sigue =
            cursor_ < texto_.size() &&
            (actual() == '{' || (sangria > 0 && !std::string_view("[*.}").contains(actual())));
        if (sigue) return Trozo{{Tipo::Texto, std::string(saltos, '\n')}, sangria};
        cursor_ = fin;
        return std::nullopt;
    }

    std::string_view texto_llano() {
        size_t fin = std::min(texto_.find_first_of("{}\n", cursor_), texto_.size());
        // The carriage return of a `\r\n` is left out, so both kinds of line end give the same
        // text.
        if (fin > cursor_ && texto_.substr(fin - 1).starts_with("\r\n")) --fin;
        return texto_.substr(cursor_, fin - cursor_);
    }

    Resultado<Patron> patron(int profundidad) {
        std::vector<Trozo> trozos;
        bool acaba_en_texto = false;
        saltar_espacios();
        while (cursor_ < texto_.size()) {
            // A brace that opens a new line does not get here: `continuacion` refuses that line
            // and `colocable` takes the brace. The brace that ends a selection must therefore
            // start its own line.
            if (actual() == '}') return fallo("unbalanced closing brace");
            if (actual() == '{') {
                trozos.push_back({INTENTAR(colocable(profundidad))});
                acaba_en_texto = false;
            } else if (const std::string_view llano = texto_llano(); !llano.empty()) {
                trozos.push_back({{Tipo::Texto, std::string(llano)}});
                cursor_ += llano.size();
                acaba_en_texto = true;
            } else if (auto salto = continuacion()) {
                // A value that begins on the line below the `=` has no leading line break, but its
                // indentation still counts. Below `a =`, the lines `uno` indented by 4 and `dos`
                // by 6 give `uno`, a line break, two spaces and `dos`.
                if (trozos.empty()) salto->expresion.texto.clear();
                trozos.push_back(std::move(*salto));
            } else {
                break;
            }
        }
        // Only plain text is trimmed; spaces in a closing string literal such as `{" "}` are
        // wanted and stay.
        if (acaba_en_texto) {
            std::string& ultimo = trozos.back().expresion.texto;
            ultimo.erase(ultimo.find_last_not_of(' ') + 1);
        }
        return componer(std::move(trozos));
    }

    Resultado<Expresion> colocable(int profundidad) {
        INTENTAR(exigir("{"));
        saltar_blancos();
        // This must be noted beforehand, since an inner placeable returns just its content and its
        // braces can no longer be seen.
        const bool anidado = actual() == '{';
        Expresion leida = INTENTAR(expresion(profundidad + 1));
        saltar_blancos();
        const bool atributo_de_termino = leida.tipo == Tipo::Termino && !leida.atributo.empty();
        if (tomar("->")) {
            if (anidado || leida.tipo == Tipo::Mensaje ||
                (leida.tipo == Tipo::Termino && !atributo_de_termino)) {
                return fallo("a placeable, a message or a term cannot be a selector");
            }
            leida = INTENTAR(seleccion(std::move(leida), profundidad + 1));
        } else if (atributo_de_termino) {
            return fallo("a term's attribute can only be a selector");
        }
        INTENTAR(exigir("}"));
        return leida;
    }

    Resultado<Expresion> seleccion(Expresion selector, int profundidad) {
        Expresion leida{Tipo::Seleccion};
        leida.operandos.push_back(std::move(selector));
        // Zero line ends passed means that something follows the `->` on its own line.
        if (saltar_lineas_vacias() == 0) return fallo("expected a line end");
        while (saltar_blancos(), actual() == '[' || actual() == '*') {
            const bool por_defecto = tomar("*");
            INTENTAR(exigir("["));
            saltar_blancos();
            Rama rama{INTENTAR(es_letra(actual()) ? identificador() : numero())};
            saltar_blancos();
            INTENTAR(exigir("]"));
            rama.patron = INTENTAR(patron(profundidad));
            if (rama.patron.empty()) return fallo("expected a value");
            // Names are never empty here, so a filled `texto` means that a default was already
            // seen.
            if (por_defecto && !leida.texto.empty()) return fallo("more than one default variant");
            if (por_defecto) leida.texto = rama.nombre;
            leida.ramas.push_back(std::move(rama));
        }
        if (leida.texto.empty()) return fallo("expected a default variant");
        return leida;
    }

    // The number is kept as written, so `3.50` is shown with both decimals. Digits are needed on
    // each side of a point: `.5` and `1.` fail.
    Resultado<std::string> numero() {
        const size_t inicio = cursor_;
        const auto cifras = [&] {
            const size_t antes = cursor_;
            while (base::es_digito(actual())) ++cursor_;
            return cursor_ > antes;
        };
        tomar("-");
        if (!cifras() || (tomar(".") && !cifras())) return fallo("expected a number");
        return std::string(texto_.substr(inicio, cursor_ - inicio));
    }

    Resultado<std::string> literal() {
        std::string texto;
        while (!tomar("\"")) {
            if (cursor_ == texto_.size() || actual() == '\n') return fallo("unterminated string");
            // Takes any ordinary character, or the one after a backslash if it is a backslash or a
            // quote. Past this test the backslash has been consumed and a code must follow.
            if (!tomar("\\") || actual() == '\\' || actual() == '"') {
                texto += texto_[cursor_++];
                continue;
            }
            const size_t cifras = tomar("u") ? 4 : tomar("U") ? 6 : 0;
            const std::string_view escrito = texto_.substr(cursor_, cifras);
            const auto caracter = base::leer_entero<uint32_t>(escrito, 16);
            if (!caracter || escrito.size() < cifras) return fallo("unknown escape sequence");
            base::anadir_caracter(texto, *caracter);
            cursor_ += cifras;
        }
        return texto;
    }

    Resultado<Expresion> expresion(int profundidad) {
        // Each pair of braces goes one level down, so 32 directly nested ones are read and the
        // next fails, before the recursion can exhaust the stack.
        if (profundidad > profundidad_maxima) return fallo("nested too deeply");
        if (actual() == '{') return colocable(profundidad);
        if (tomar("\"")) return Expresion{Tipo::Texto, INTENTAR(literal())};
        if (tomar("$")) return Expresion{Tipo::Variable, INTENTAR(identificador())};
        // `-marca` is a term, while `-5` is a number; the character after the dash decides.
        const bool es_termino =
            actual() == '-' && cursor_ + 1 < texto_.size() && es_letra(texto_[cursor_ + 1]);
        if (!es_termino && !es_letra(actual())) return Expresion{Tipo::Numero, INTENTAR(numero())};

        Expresion leida{es_termino ? Tipo::Termino : Tipo::Mensaje, tomar("-") ? "-" : ""};
        leida.texto += INTENTAR(identificador());
        if (tomar(".")) leida.atributo = INTENTAR(identificador());
        saltar_blancos();
        if (tomar("(")) {
            if (!es_termino) {
                if (!leida.atributo.empty() || !es_nombre_de_funcion(leida.texto))
                    return fallo("a function's name is upper case, without an attribute");
                leida.tipo = Tipo::Funcion;
            }
            INTENTAR(argumentos(leida, profundidad + 1));
        }
        return leida;
    }

    // A name is first read as a message reference, and a `:` after it turns it into the name of an
    // argument. Named ones go to `ramas`, each with a single literal as its pattern, which
    // `argumentos_de_termino` relies on; positional ones go to `operandos` and must come first.
    Resultado<> argumentos(Expresion& llamada, int profundidad) {
        while (saltar_blancos(), !tomar(")")) {
            Expresion argumento = INTENTAR(expresion(profundidad));
            saltar_blancos();
            if (argumento.tipo == Tipo::Mensaje && argumento.atributo.empty() && tomar(":")) {
                saltar_blancos();
                const bool anidado = actual() == '{';
                Expresion valor = INTENTAR(expresion(profundidad));
                if (anidado || (valor.tipo != Tipo::Texto && valor.tipo != Tipo::Numero))
                    return fallo("a named argument's value is a string or a number");
                if (base::buscar(llamada.ramas, argumento.texto, &Rama::nombre))
                    return fallo("the argument `{}` is named twice", argumento.texto);
                llamada.ramas.push_back({argumento.texto, {std::move(valor)}});
                saltar_blancos();
            } else if (llamada.ramas.empty()) {
                llamada.operandos.push_back(std::move(argumento));
            } else {
                return fallo("a positional argument after a named one");
            }
            // The comma may be missing only before `)`, and one right before it is accepted. At
            // the end of the text this fails, which ends the loop.
            if (actual() != ')') INTENTAR(exigir(","));
        }
        return {};
    }

    std::string_view texto_;
    size_t cursor_ = 0;
};

}  // namespace

Recurso analizar(std::string_view texto) {
    return Analizador(texto).recurso();
}

// The results are views, so `texto` must outlive them. An entry runs to the next line that starts
// with a letter, `-` or `#`. One without a readable name and `=` is listed with an empty id, for
// the caller to report.
std::vector<Fuente> fuentes(std::string_view texto) {
    std::vector<Fuente> lista;
    for (size_t linea = 0; linea < texto.size(); linea = texto.find('\n', linea) + 1) {
        const char primero = texto[linea];
        const bool empieza = es_letra(primero) || primero == '-';
        if (!lista.empty() && (empieza || primero == '#')) {
            std::string_view& anterior = lista.back().texto;
            // The view reached to the end of the text until now. In `a = 1`, `# x`, `b = 2`, the
            // comment cuts `a` to 6 bytes; the cut at `b` asks for 10 and changes nothing, since
            // `substr` cannot lengthen a view.
            anterior =
                anterior.substr(0, linea - static_cast<size_t>(anterior.data() - texto.data()));
        }
        if (empieza) {
            const std::string_view resto = texto.substr(linea);
            size_t fin = primero == '-' ? 1 : 0;
            const bool nombrada = fin < resto.size() && es_letra(resto[fin]);
            while (fin < resto.size() && (es_letra(resto[fin]) || base::es_digito(resto[fin]) ||
                                          resto[fin] == '-' || resto[fin] == '_')) {
                ++fin;
            }
            const size_t igual = resto.find_first_not_of(' ', fin);
            const bool es_entrada = nombrada && igual < resto.size() && resto[igual] == '=';
            lista.push_back({es_entrada ? resto.substr(0, fin) : std::string_view(), resto});
        }
        // Without this the step of the loop would add 1 to `npos`, get 0 and begin the text again.
        if (texto.find('\n', linea) == std::string_view::npos) break;
    }
    return lista;
}

}  // namespace tovel::i18n::fluent
