#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/ruta.hpp"

// The texts that people read, in the current language. Any thread may call any of this.
namespace tovel::i18n {

/// The value of a message's variable. A count that chooses a plural is passed as an integer; a
/// value with decimals as the text that `decimal` or `numero` makes.
struct Argumento {
    Argumento(std::string_view nombre_, std::string texto)
        : nombre(nombre_), valor(std::move(texto)) {}
    Argumento(std::string_view nombre_, std::string_view texto)
        : Argumento(nombre_, std::string(texto)) {}
    Argumento(std::string_view nombre_, const char* texto)
        : Argumento(nombre_, std::string(texto)) {}
    Argumento(std::string_view nombre_, const Ruta& ruta) : Argumento(nombre_, ruta.string()) {}
    Argumento(std::string_view nombre_, double numero) : nombre(nombre_), valor(numero) {}
    template <std::integral Entero>
    Argumento(std::string_view nombre_, Entero numero)
        : Argumento(nombre_, static_cast<double>(numero)) {}

    std::string_view nombre;
    std::variant<std::string, double> valor;
};

/// The message in the current language, else in Spanish, else the key itself.
///
///     i18n::t("linea-deshecho", {{"que", nombre}})
std::string t(std::string_view clave, std::span<const Argumento> argumentos = {});

inline std::string t(std::string_view clave, std::initializer_list<Argumento> argumentos) {
    return t(clave, std::span(argumentos.begin(), argumentos.size()));
}

bool existe(std::string_view clave);

/// Tells that a settings or list file could not be read, whole (`ignoradas` empty) or in those
/// keys, and where the copy of it is kept (`copia`), or why no copy could be made.
std::string archivo_danado(const Ruta& archivo, const std::vector<std::string>& ignoradas,
                           const std::optional<Ruta>& copia,
                           const std::optional<std::string>& sin_copia);

/// Loads the person's own catalogues from `<datos>/idiomas` and chooses a language, as
/// `cambiar_idioma` does. Gives one line for each problem found in them.
std::vector<std::string> iniciar(std::string_view codigo, const std::optional<Ruta>& datos);

/// Takes a code or "auto"; an unknown code changes nothing. Gives the current code.
std::string cambiar_idioma(std::string_view codigo);

struct Idioma {
    std::string codigo;
    std::string nombre;  ///< In that language.

    bool operator==(const Idioma&) const = default;
};

std::vector<Idioma> idiomas();
/// The code that "auto" stands for on this machine.
std::string idioma_del_sistema();

/// Writes each "." between two digits as the language's decimal separator.
std::string localizar_numero(std::string_view texto);
/// With exactly that many decimals.
std::string decimal(double valor, int decimales);
/// With as few digits as read back the same.
std::string numero(double valor);
std::string numero(float valor);

}  // namespace tovel::i18n
