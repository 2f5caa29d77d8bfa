/*
 * Decodes, checks, cleans, trims, changes and splits UTF-8 text. Reading by character goes through
 * decodificar, which moves the start of the caller's view past one character or one invalid
 * sequence, so loops run until the view is empty and get positions from how much shorter it has
 * become. Splitting and trimming give views and copy no text; single characters are written by
 * anadir_caracter. Case changes take a quick ASCII path and leave the rest to ICU.
 */
#include "base/texto.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <fmt/format.h>
#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace tovel::base {
namespace {

/// Negative for an invalid sequence, of which the longest valid prefix is consumed.
UChar32 decodificar(std::string_view& texto) {
    // The text must not be empty, since U8_NEXT reads a byte before it looks at the length. The
    // cap of four bytes keeps the cast in range for a text of any size.
    const auto largo = static_cast<int32_t>(std::min<size_t>(texto.size(), U8_MAX_LENGTH));
    int32_t leidos = 0;
    UChar32 caracter = 0;
    U8_NEXT(texto.data(), leidos, largo, caracter);
    texto.remove_prefix(static_cast<size_t>(leidos));
    return caracter;
}

/// Whether the text starts with eight bytes of ASCII.
bool ocho_ascii(std::string_view texto) {
    uint64_t ocho = 0;
    if (texto.size() < sizeof ocho) return false;
    std::memcpy(&ocho, texto.data(), sizeof ocho);
    // Bytes from 0x80 on have their top bit set, so one mask tests all eight, whatever the byte
    // order.
    return (ocho & 0x8080'8080'8080'8080) == 0;
}

bool es_ascii(std::string_view texto) {
    return std::ranges::all_of(texto, [](unsigned char byte) { return byte < 0x80; });
}

char minuscula(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

char mayuscula(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

// ICU appends to salida through the sink, since a mapping can change the length: ß in capitals is
// SS. If ICU reports an error, the text comes back unchanged.
template <class Cambio>
std::string cambiar_caja(std::string_view texto, Cambio cambio) {
    std::string salida;
    icu::StringByteSink<std::string> destino(&salida);
    UErrorCode estado = U_ZERO_ERROR;
    cambio("", 0, icu::StringPiece(texto.data(), static_cast<int32_t>(texto.size())), destino,
           nullptr, estado);
    return U_SUCCESS(estado) ? salida : std::string(texto);
}

using CambioDeCaja = void (*)(const char*, uint32_t, icu::StringPiece, icu::ByteSink&, icu::Edits*,
                              UErrorCode&);

}  // namespace

char32_t tomar_caracter(std::string_view& texto) {
    const UChar32 caracter = decodificar(texto);
    return caracter < 0 ? caracter_invalido : static_cast<char32_t>(caracter);
}

void anadir_caracter(std::string& texto, char32_t caracter) {
    // U8_APPEND_UNSAFE does no checks, so numbers beyond Unicode and lone surrogates, which UTF-8
    // can't hold, are replaced first.
    if (caracter > 0x10FFFF || U_IS_SURROGATE(caracter)) caracter = caracter_invalido;
    char bytes[U8_MAX_LENGTH];
    size_t largo = 0;
    U8_APPEND_UNSAFE(bytes, largo, caracter);
    texto.append(bytes, largo);
}

std::u32string a_caracteres(std::string_view texto) {
    std::u32string caracteres;
    while (!texto.empty()) caracteres += tomar_caracter(texto);
    return caracteres;
}

std::string de_caracteres(std::u32string_view caracteres) {
    std::string texto;
    for (const char32_t caracter : caracteres) anadir_caracter(texto, caracter);
    return texto;
}

size_t contar_caracteres(std::string_view texto) {
    size_t cuantos = 0;
    for (; !texto.empty(); ++cuantos) decodificar(texto);
    return cuantos;
}

std::string_view primeros_caracteres(std::string_view texto, size_t cuantos) {
    std::string_view resto = texto;
    for (; cuantos > 0 && !resto.empty(); --cuantos) decodificar(resto);
    // For 2 characters of año, 1 of its 4 bytes is left in resto, so the first 3 are returned.
    return texto.substr(0, texto.size() - resto.size());
}

// A project file is checked whole before it is read, and nearly all of it is ASCII, which is
// passed over eight bytes at a time.
bool es_utf8(std::string_view bytes) {
    while (!bytes.empty()) {
        if (ocho_ascii(bytes)) {
            bytes.remove_prefix(sizeof(uint64_t));
        } else if (static_cast<unsigned char>(bytes.front()) < 0x80) {
            bytes.remove_prefix(1);
        } else if (decodificar(bytes) < 0) {
            return false;
        }
    }
    return true;
}

std::string sanear_utf8(std::string_view bytes) {
    return es_utf8(bytes) ? std::string(bytes) : de_caracteres(a_caracteres(bytes));
}

bool es_direccional(char32_t caracter) {
    return (caracter >= 0x202A && caracter <= 0x202E) ||
           (caracter >= 0x2066 && caracter <= 0x2069) || caracter == 0x200E || caracter == 0x200F ||
           caracter == 0x061C;
}

std::string sanear_terminal(std::string_view bytes) {
    std::string texto;
    texto.reserve(bytes.size());
    for (std::string_view resto = bytes; !resto.empty();) {
        const char32_t caracter = tomar_caracter(resto);
        constexpr char32_t borrar = 0x7F, dibujo_de_nulo = 0x2400, dibujo_de_borrar = 0x2421;
        // Tested first because these are not control characters for es_control and would pass the
        // next branch unchanged.
        if (es_direccional(caracter)) {
            // Shown by its number: it would turn what follows around, so that a name reads as
            // another.
            texto += fmt::format("<U+{:04X}>", static_cast<uint32_t>(caracter));
        } else if (caracter == '\n' || caracter == '\t' || !es_control(caracter)) {
            anadir_caracter(texto, caracter);
        } else if (caracter < ' ') {
            anadir_caracter(texto, dibujo_de_nulo + caracter);
        } else {
            // Left here are DEL, which has a picture of its own apart from that row, and 0x80 to
            // 0x9F, which have none.
            anadir_caracter(texto, caracter == borrar ? dibujo_de_borrar : U'\uFFFD');
        }
    }
    return texto;
}

bool es_espacio(char32_t caracter) {
    return u_isUWhiteSpace(static_cast<UChar32>(caracter));
}

bool es_letra(char32_t caracter) {
    return u_isUAlphabetic(static_cast<UChar32>(caracter));
}

bool es_alfanumerico(char32_t caracter) {
    return es_letra(caracter) || (U_GET_GC_MASK(static_cast<UChar32>(caracter)) & U_GC_N_MASK) != 0;
}

bool es_control(char32_t caracter) {
    return caracter < 0x20 || (caracter >= 0x7F && caracter <= 0x9F);
}

std::string_view recortar_inicio(std::string_view texto) {
    // resto runs one character ahead, and texto catches up only once that character proved to be a
    // space, so the first other one is kept.
    for (std::string_view resto = texto; !resto.empty() && es_espacio(tomar_caracter(resto));) {
        texto = resto;
    }
    return texto;
}

std::string_view recortar_fin(std::string_view texto) {
    while (!texto.empty()) {
        // Stepping back over trail bytes finds where the last character should start. If decoding
        // from there leaves bytes over, as with a space before a stray 0x80, trimming stops.
        size_t inicio = texto.size() - 1;
        while (inicio > 0 && U8_IS_TRAIL(texto[inicio])) --inicio;
        std::string_view ultimo = texto.substr(inicio);
        if (!es_espacio(tomar_caracter(ultimo)) || !ultimo.empty()) break;
        texto = texto.substr(0, inicio);
    }
    return texto;
}

std::string_view recortar(std::string_view texto) {
    return recortar_fin(recortar_inicio(texto));
}

std::string_view recortar(std::string_view texto, std::string_view sobran) {
    const size_t inicio = texto.find_first_not_of(sobran);
    // Without this, a text made only of sobran would reach substr with npos, which throws.
    if (inicio == texto.npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(sobran) + 1 - inicio);
}

std::string minusculas(std::string_view texto) {
    if (es_ascii(texto)) return minusculas_ascii(texto);
    return cambiar_caja<CambioDeCaja>(texto, icu::CaseMap::utf8ToLower);
}

std::string mayusculas(std::string_view texto) {
    if (es_ascii(texto)) return mayusculas_ascii(texto);
    return cambiar_caja<CambioDeCaja>(texto, icu::CaseMap::utf8ToUpper);
}

std::string minusculas_ascii(std::string_view texto) {
    std::string salida(texto);
    std::ranges::transform(salida, salida.begin(), minuscula);
    return salida;
}

std::string mayusculas_ascii(std::string_view texto) {
    std::string salida(texto);
    std::ranges::transform(salida, salida.begin(), mayuscula);
    return salida;
}

bool iguales_ascii(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, minuscula, minuscula);
}

std::vector<std::string_view> partir(std::string_view texto, char separador) {
    std::vector<std::string_view> partes;
    for (size_t corte; (corte = texto.find(separador)) != texto.npos;) {
        partes.push_back(texto.substr(0, corte));
        texto.remove_prefix(corte + 1);
    }
    // Added even when empty, so the result has at least one part; lineas relies on that when it
    // calls back().
    partes.push_back(texto);
    return partes;
}

std::optional<std::pair<std::string_view, std::string_view>> partir_en_dos(
    std::string_view texto, std::string_view separador) {
    const size_t corte = texto.find(separador);
    if (corte == texto.npos) return std::nullopt;
    return std::pair(texto.substr(0, corte), texto.substr(corte + separador.size()));
}

std::vector<std::string_view> lineas(std::string_view texto) {
    auto partes = partir(texto, '\n');
    // The last part had no line feed after it, so a CR at its end is kept as text.
    for (size_t i = 0; i + 1 < partes.size(); ++i) {
        if (partes[i].ends_with('\r')) partes[i].remove_suffix(1);
    }
    // The text after a final line feed is empty and dropped; by the same step an empty text has no
    // lines.
    if (partes.back().empty()) partes.pop_back();
    return partes;
}

std::vector<std::string_view> palabras(std::string_view texto) {
    std::vector<std::string_view> partes;
    while (!(texto = recortar_inicio(texto)).empty()) {
        size_t largo = 0;
        for (auto resto = texto; !resto.empty() && !es_espacio(tomar_caracter(resto));) {
            // Stops growing at the last character before a space. The text starts with none after
            // recortar_inicio, so largo is at least 1 and the outer loop moves on.
            largo = texto.size() - resto.size();
        }
        partes.push_back(texto.substr(0, largo));
        texto.remove_prefix(largo);
    }
    return partes;
}

std::string reemplazar(std::string_view texto, std::string_view viejo, std::string_view nuevo) {
    std::string salida;
    // An empty viejo would be found at 0 forever, so it replaces nothing. What was put in is not
    // searched again: aaa with aa turned into a gives aa.
    for (size_t donde; !viejo.empty() && (donde = texto.find(viejo)) != texto.npos;) {
        salida.append(texto.substr(0, donde)).append(nuevo);
        texto.remove_prefix(donde + viejo.size());
    }
    return salida.append(texto);
}

}  // namespace tovel::base
