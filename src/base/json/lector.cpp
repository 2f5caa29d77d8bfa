/*
 * Reads JSON text with a single cursor, handing over values on demand instead of building a tree.
 * siguiente() tells the kind of the next value from its first character, and the function for that
 * kind consumes it and leaves the cursor just past it. Lists and objects go through abrir(), then
 * sigue() before each item, with clave() ahead of each member's value. A failure travels up as
 * false while error_ keeps the message and its place, until volver() returns to a saved mark for
 * another attempt.
 */
#include "base/json/lector.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "base/json/escritor.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::json {
namespace {

constexpr int fin_del_texto = -1;
constexpr const char* falta_valor = "EOF while parsing a value";
constexpr const char* falta_cadena = "EOF while parsing a string";

/// An integer that fits 64 bits stays one; minus zero has to be a float to keep its sign.
std::optional<Numero> como_entero(std::string_view escrito) {
    // The unsigned type goes first, which leaves the signed one with negatives alone: `5` is a
    // uint64_t and `-5` an int64_t. Digits that fit neither give nothing, and numero() then reads
    // them as a double.
    if (const auto natural = base::leer_entero<uint64_t>(escrito)) return *natural;
    if (const auto entero = base::leer_entero<int64_t>(escrito); entero && *entero) return *entero;
    return std::nullopt;
}

/// Where the string whose characters start at `desde` is closed; the end when it is not.
size_t fin_de_cadena(std::string_view texto, size_t desde) {
    for (size_t comilla = desde;; ++comilla) {
        comilla = texto.find('"', comilla);
        if (comilla == texto.npos) return texto.size();
        // Backslashes pair up, so a quote closes the string only after an even number of them:
        // `\\"` ends it and `\"` does not. The count stops at `desde`, so nothing before the
        // string is taken for an escape.
        size_t barras = 0;
        while (comilla - barras > desde && texto[comilla - barras - 1] == '\\') ++barras;
        if (barras % 2 == 0) return comilla;
    }
}

}  // namespace

std::string describir(const Numero& numero) {
    return std::visit(
        base::Casos{
            [](double real) { return fmt::format("floating point `{}`", base::texto_real(real)); },
            [](auto entero) { return fmt::format("integer `{}`", entero); }},
        numero);
}

int Lector::mirar() {
    for (; cursor_ < texto_.size(); ++cursor_) {
        const char c = texto_[cursor_];
        // The cast keeps byte 0xFF at 255. As a signed char it would be -1 and pass for the end of
        // the text.
        if (c != ' ' && c != '\n' && c != '\t' && c != '\r') return static_cast<unsigned char>(c);
    }
    return fin_del_texto;
}

// Judges by one character, so `nada` counts as Nulo until palabra() refuses it. It moves over
// white space alone, so asking twice gives the same answer.
Clase Lector::siguiente() {
    switch (const int c = mirar()) {
        case '"': return Clase::Texto;
        case '{': return Clase::Objeto;
        case '[': return Clase::Lista;
        case 't':
        case 'f': return Clase::Booleano;
        case 'n': return Clase::Nulo;
        default: return c == '-' || (c >= '0' && c <= '9') ? Clase::Numero : Clase::Ninguna;
    }
}

bool Lector::palabra(std::string_view entera) {
    for (const char letra : entera) {
        if (cursor_ == texto_.size()) return fallar(falta_valor);
        // The cursor moves before the comparison, so the error's place takes in the letter that
        // did not match.
        if (texto_[cursor_++] != letra) return fallar("expected ident");
    }
    return true;
}

bool Lector::booleano(bool& valor) {
    if (siguiente() != Clase::Booleano) return tipo_invalido("a boolean");
    // siguiente() has left the cursor on the `t` or `f`, so there is a character here to look at.
    valor = texto_[cursor_] == 't';
    return palabra(valor ? "true" : "false");
}

// At least one digit is required, which is what refuses `-`, `1.` and `2e+`.
bool Lector::digitos() {
    const size_t inicio = cursor_;
    while (cursor_ < texto_.size() && base::es_digito(texto_[cursor_])) ++cursor_;
    if (cursor_ > inicio) return true;
    return fallar_delante(cursor_ == texto_.size() ? falta_valor : "invalid number");
}

bool Lector::numero(Numero& valor, std::string_view esperado) {
    if (siguiente() != Clase::Numero) return tipo_invalido(esperado);
    const auto tomar = [&](std::string_view uno_de) {
        const bool esta = cursor_ < texto_.size() && uno_de.contains(texto_[cursor_]);
        cursor_ += esta;
        return esta;
    };
    const size_t inicio = cursor_;
    tomar("-");
    if (tomar("0")) {
        // A leading zero stands alone: `0` and `0.5` pass, `01` does not.
        if (tomar("0123456789")) return fallar("invalid number");
    } else if (!digitos()) {
        return false;
    }
    // If the cursor gets no further than this, there was no fraction or exponent. So `100` can
    // stay an integer, while `1e2` and `100.0` become doubles.
    const size_t fin_entero = cursor_;
    if (tomar(".") && !digitos()) return false;
    if (tomar("eE")) {
        tomar("+-");
        if (!digitos()) return false;
    }

    const std::string_view escrito = texto_.substr(inicio, cursor_ - inicio);
    if (const auto entero = cursor_ == fin_entero ? como_entero(escrito) : std::nullopt) {
        valor = *entero;
        return true;
    }
    // Text that cannot be converted becomes infinity and meets the refusal below. `valor` is
    // written even then.
    const double real = base::leer_real(escrito).value_or(HUGE_VAL);
    valor = real;
    return std::isfinite(real) || fallar("number out of range");
}

bool Lector::unidad_utf16(char32_t& unidad) {
    const std::string_view cifras = texto_.substr(cursor_, 4);
    cursor_ += cifras.size();
    if (cifras.size() < 4) return fallar(falta_cadena);
    // A sign is not a hex digit, so `+123` is refused although it has the right length.
    const auto leida = cifras[0] == '+' ? std::nullopt : base::leer_entero<uint16_t>(cifras, 16);
    unidad = leida.value_or(0);
    return leida || fallar("invalid escape");
}

bool Lector::escape(std::string& salida) {
    if (cursor_ == texto_.size()) return fallar(falta_cadena);
    const char letra = texto_[cursor_++];
    // The position found here picks the character at the same position in the second string: `n`
    // is at 5 and gives a newline. The two strings must keep the same order.
    if (const size_t cual = std::string_view("\"\\/bfnrt").find(letra); cual != salida.npos) {
        salida += "\"\\/\b\f\n\r\t"[cual];
        return true;
    }
    if (letra != 'u') return fallar("invalid escape");

    constexpr const char* suelto = "lone leading surrogate in hex escape";
    char32_t caracter = 0;
    if (!unidad_utf16(caracter)) return false;
    if (caracter >= 0xDC00 && caracter <= 0xDFFF) return fallar(suelto);
    if (caracter >= 0xD800 && caracter <= 0xDBFF) {
        if (!texto_.substr(cursor_).starts_with("\\u")) {
            return fallar_delante("unexpected end of hex escape");
        }
        cursor_ += 2;
        char32_t baja = 0;
        if (!unidad_utf16(baja)) return false;
        if (baja < 0xDC00 || baja > 0xDFFF) return fallar(suelto);
        caracter = 0x10000 + ((caracter - 0xD800) << 10) + (baja - 0xDC00);
    }
    base::anadir_caracter(salida, caracter);
    return true;
}

/// `valor` points into the text, or into `bufer` when the string has escapes.
bool Lector::cadena(std::string_view& valor, std::string& bufer) {
    bufer.clear();
    unsigned bits = 0;
    // The cursor must be on the opening quote, which is skipped here. `tramo` marks where the
    // characters not yet copied to `bufer` begin.
    for (size_t tramo = ++cursor_;;) {
        if (cursor_ == texto_.size()) return fallar(falta_cadena);
        const auto c = static_cast<unsigned char>(texto_[cursor_++]);
        // Gathers the bits of the bytes as written. If the result stays below 0x80 they were all
        // ASCII, and the UTF-8 check at the end can be left out.
        bits |= c;
        if (c < 0x20) {
            return fallar("control character (\\u0000-\\u001F) found while parsing a string");
        }
        if (c != '"' && c != '\\') continue;
        valor = texto_.substr(tramo, cursor_ - 1 - tramo);
        if (c == '"') break;
        // In `a\tb`, the `a` and then the tab go to `bufer`; the closing quote leaves `b` as the
        // last piece, appended after the loop. A string with no escapes is never copied.
        if (!escape(bufer.append(valor))) return false;
        tramo = cursor_;
    }
    if (!bufer.empty()) valor = bufer.append(valor);
    return bits < 0x80 || base::es_utf8(valor) || fallar("invalid unicode code point");
}

bool Lector::texto(std::string& valor, std::string_view esperado) {
    if (siguiente() != Clase::Texto) return tipo_invalido(esperado);
    std::string bufer;
    std::string_view leido;
    if (!cadena(leido, bufer)) return false;
    // Has to be a copy, because `leido` may point into `bufer`, which ends with this function.
    valor = leido;
    return true;
}

bool Lector::abrir(Clase clase, std::string_view esperado) {
    if (siguiente() != clase) return tipo_invalido(esperado);
    // Checked before counting: 127 containers may be open at once and the next is refused. This
    // also bounds how deep the recursive readers go.
    if (profundidad_ == profundidad_maxima) return fallar_delante("recursion limit exceeded");
    ++profundidad_;
    ++cursor_;
    return true;
}

/// Whether another item follows in the open container; if not, closes it or records an error.
bool Lector::sigue(char cierre, bool primero) {
    // False comes back both when the container closes and when something is wrong; lista() and
    // objeto() tell the two apart by looking at error_.
    const int c = mirar();
    if (c == cierre) {
        ++cursor_;
        --profundidad_;
        return false;
    }
    if (c == fin_del_texto) {
        return fallar(cierre == ']' ? "EOF while parsing a list" : "EOF while parsing an object");
    }
    // No comma is due before the first item. `[,` therefore passes here and fails when the element
    // is read.
    if (primero) return true;
    if (c != ',') return fallar_delante(fmt::format("expected `,` or `{}`", cierre));
    ++cursor_;
    // This also skips the white space after the comma, so the cursor rests on the item itself when
    // its reader is called.
    if (mirar() == fin_del_texto) return fallar(falta_valor);
    return mirar() != cierre || fallar_delante("trailing comma");
}

bool Lector::clave(std::string_view& nombre, std::string& bufer) {
    if (mirar() != '"') return fallar_delante("key must be a string");
    // `nombre` may point into `bufer`, so it lasts only until the next key is read into the same
    // buffer.
    if (!cadena(nombre, bufer)) return false;
    // Kept for clave_repetida(), which is called when the cursor is already past the colon.
    fin_de_clave_ = cursor_;
    const int c = mirar();
    if (c != ':') {
        return fallar_delante(c == fin_del_texto ? "EOF while parsing an object" : "expected `:`");
    }
    ++cursor_;
    return true;
}

bool Lector::saltar() {
    switch (siguiente()) {
        case Clase::Nulo: return palabra("null");
        case Clase::Booleano: return palabra(texto_[cursor_] == 't' ? "true" : "false");
        case Clase::Numero: {
            Numero ignorado;
            // The empty expectation cannot reach a message, since the value ahead is already known
            // to be a number.
            return numero(ignorado, {});
        }
        case Clase::Texto: {
            std::string bufer;
            std::string_view ignorado;
            return cadena(ignorado, bufer);
        }
        case Clase::Lista: return lista([&] { return saltar(); });
        case Clase::Objeto: return objeto([&](std::string_view) { return saltar(); });
        case Clase::Ninguna: break;
    }
    return fallar_delante(cursor_ == texto_.size() ? falta_valor : "expected value");
}

// Nothing is checked here: a list that is not well formed fails when it is read, and the bound
// by `menor` keeps such a list from asking for more room than its text could fill. Most of a
// file's characters are indentation, names and digits, which a table passes over quickly.
size_t Lector::elementos_por_leer(size_t menor) const {
    static constexpr auto marcas = [] {
        std::array<bool, 256> cuales{};
        for (const char c : std::string_view("\"[]{},")) {
            cuales[static_cast<unsigned char>(c)] = true;
        }
        return cuales;
    }();
    size_t comas = 0;
    int anidados = 0;
    for (size_t i = cursor_; i < texto_.size(); ++i) {
        const char c = texto_[i];
        if (!marcas[static_cast<unsigned char>(c)]) continue;
        if (c == '"') {
            // Jumps to the closing quote, so commas and brackets inside strings are not counted.
            // With no closing quote the loop ends and the result is 0.
            i = fin_de_cadena(texto_, i + 1);
        } else if (c == ',') {
            comas += anidados == 0;
        } else if (c == '[' || c == '{') {
            ++anidados;
        } else if (anidados-- == 0) {
            // Each element takes its own text plus a comma or the closing bracket, hence both
            // additions of one. With `7,8,9]` ahead and `menor` 1, there are 2 commas and 6
            // characters: min(3, 6 / 2) = 3.
            return std::min(comas + 1, (i - cursor_ + 1) / (menor + 1));
        }
    }
    return 0;
}

bool Lector::crudo(std::string_view& texto) {
    // Goes past leading white space first, so that it is not part of the text given back.
    mirar();
    const size_t inicio = cursor_;
    if (!saltar()) return false;
    texto = texto_.substr(inicio, cursor_ - inicio);
    return true;
}

bool Lector::terminar() {
    return mirar() == fin_del_texto || fallar_delante("trailing characters");
}

bool Lector::fallar(std::string mensaje) {
    // The first error stays: callers further out may fail in turn without hiding the cause.
    if (!error_) error_ = Error{std::move(mensaje), cursor_};
    return false;
}

bool Lector::fallar_delante(std::string mensaje) {
    // Steps over the offending character so that the column reported is its own. At the end of the
    // text there is none, and the cursor stays.
    cursor_ = std::min(cursor_ + 1, texto_.size());
    return fallar(std::move(mensaje));
}

bool Lector::tipo_invalido(std::string_view esperado) {
    // Scalars are read before they are blamed, so a broken string or number reports its own error
    // instead of a wrong type. Lists and objects are named from their bracket alone, with the
    // cursor still on it.
    const Clase clase = siguiente();
    std::string hallado = clase == Clase::Lista ? "sequence" : "map";
    if (clase == Clase::Numero) {
        Numero leido;
        return numero(leido, {}) && tipo_invalido(leido, esperado);
    }
    if (clase == Clase::Texto) {
        if (!texto(hallado)) return false;
        hallado = "string " + entrecomillar(hallado);
    } else if (clase != Clase::Lista && clase != Clase::Objeto) {
        std::string_view escrito;
        if (!crudo(escrito)) return false;
        hallado = clase == Clase::Nulo ? "null" : fmt::format("boolean `{}`", escrito);
    }
    return fallar(fmt::format("invalid type: {}, expected {}", hallado, esperado));
}

bool Lector::tipo_invalido(const Numero& leido, std::string_view esperado) {
    return fallar(fmt::format("invalid type: {}, expected {}", describir(leido), esperado));
}

bool Lector::valor_invalido(const Numero& leido, std::string_view esperado) {
    return fallar(fmt::format("invalid value: {}, expected {}", describir(leido), esperado));
}

bool Lector::clave_repetida(std::string_view clave) {
    cursor_ = fin_de_clave_;
    return fallar(fmt::format("duplicate field `{}`", clave));
}

std::string Lector::mensaje_con_lugar() const {
    if (!error_) return {};
    const std::string_view leido = texto_.substr(0, error_->donde);
    const size_t inicio_de_linea = leido.rfind('\n') + 1;
    return fmt::format("{} at line {} column {}", error_->mensaje,
                       std::ranges::count(leido, '\n') + 1, leido.size() - inicio_de_linea);
}

void Lector::volver(Marca marca) {
    cursor_ = marca.cursor;
    // A reading that failed inside nested containers never closed them, so the depth has to be put
    // back along with the cursor.
    profundidad_ = marca.profundidad;
    etiqueta_delante_ = false;
    error_.reset();
}

bool Lector::situar_error(Marca fin) {
    if (error_) error_->donde = fin.cursor;
    return false;
}

bool Lector::tomar_etiqueta() {
    // Reads and clears in one step, so an announced tag is passed over by one list only.
    return std::exchange(etiqueta_delante_, false);
}

}  // namespace tovel::json
