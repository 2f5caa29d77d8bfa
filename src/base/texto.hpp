#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// UTF-8 text. A "character" is a Unicode code point; every function tolerates invalid bytes.
// Returned views point into the argument.
namespace tovel::base {

inline constexpr char32_t caracter_invalido = 0xFFFD;

/// Takes the first character off a text that is not empty. An invalid sequence gives U+FFFD.
char32_t tomar_caracter(std::string_view& texto);
void anadir_caracter(std::string& texto, char32_t caracter);
std::u32string a_caracteres(std::string_view texto);
std::string de_caracteres(std::u32string_view caracteres);
size_t contar_caracteres(std::string_view texto);
std::string_view primeros_caracteres(std::string_view texto, size_t cuantos);

bool es_utf8(std::string_view bytes);
/// The bytes as text, each invalid sequence replaced by U+FFFD.
std::string sanear_utf8(std::string_view bytes);
/// The same, with each control character but line feed and tab shown as its picture (␛ for ESC)
/// or as U+FFFD, and each character that overrides, isolates or marks the direction of writing as
/// its number ("<U+202E>"), so that no stored text can steer the terminal that prints it nor read
/// there as another.
std::string sanear_terminal(std::string_view bytes);
/// The characters that change the direction in which the text around them is shown.
bool es_direccional(char32_t caracter);

/// The Unicode properties White_Space, Alphabetic, Alphabetic or a number, and category Cc.
bool es_espacio(char32_t caracter);
bool es_letra(char32_t caracter);
bool es_alfanumerico(char32_t caracter);
bool es_control(char32_t caracter);
constexpr bool es_digito(char32_t caracter) {
    return caracter >= '0' && caracter <= '9';
}

/// Without Unicode white space at the ends.
std::string_view recortar(std::string_view texto);
std::string_view recortar_inicio(std::string_view texto);
std::string_view recortar_fin(std::string_view texto);
/// Without any of the ASCII characters `sobran` at the ends.
std::string_view recortar(std::string_view texto, std::string_view sobran);

/// Full Unicode case mapping, the same in every locale.
std::string minusculas(std::string_view texto);
std::string mayusculas(std::string_view texto);
std::string minusculas_ascii(std::string_view texto);
std::string mayusculas_ascii(std::string_view texto);
bool iguales_ascii(std::string_view a, std::string_view b);  ///< Ignoring ASCII letter case.

/// Every part, empty ones included; an empty text is one empty part.
std::vector<std::string_view> partir(std::string_view texto, char separador);
/// What lies before and after the first `separador`.
std::optional<std::pair<std::string_view, std::string_view>> partir_en_dos(
    std::string_view texto, std::string_view separador);
/// Lines without their LF or CR LF; a final line feed starts no further line.
std::vector<std::string_view> lineas(std::string_view texto);
/// The runs between Unicode white space.
std::vector<std::string_view> palabras(std::string_view texto);

std::string reemplazar(std::string_view texto, std::string_view viejo, std::string_view nuevo);

template <class Textos>
std::string unir(const Textos& textos, std::string_view separador) {
    std::string unido;
    std::string_view antes;
    for (const auto& texto : textos) unido.append(std::exchange(antes, separador)).append(texto);
    return unido;
}

}  // namespace tovel::base
