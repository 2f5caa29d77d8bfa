#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "i18n/fluent/sintaxis.hpp"
#include "i18n/i18n.hpp"

struct UPluralRules;

namespace tovel::i18n::fluent {

/// The messages and terms of one language.
class Catalogo {
public:
    enum class Repetida { SeRechaza, Sustituye };

    /// The code only selects the plural rules; one that is no language tag takes the Spanish ones.
    explicit Catalogo(std::string codigo);

    /// Adds every valid entry and gives one line for each of the others.
    std::vector<std::string> anadir(std::string_view texto, Repetida repetida);
    /// Adds the entries of a text that outlives the catalogue, each read on its first use, and
    /// gives one line for each that cannot be told apart from the others; the first of two with
    /// one id is kept. Those that `anadir` adds come before them.
    std::vector<std::string> indexar(std::string_view texto);

    /// None without such a message. What cannot be resolved is written as its reference in braces.
    std::optional<std::string> formatear(std::string_view id,
                                         std::span<const Argumento> argumentos) const;

    const Entrada* entrada(std::string_view id) const;
    const std::string& codigo() const { return codigo_; }
    /// "one", "other"…: chosen once per language, since every plural asks.
    std::string categoria_plural(double numero) const;

private:
    struct Cerrar {
        void operator()(UPluralRules* reglas) const;
    };

    struct Dispersion : std::hash<std::string_view> {
        using is_transparent = void;
    };

    /// An entry of a text given to `indexar`, not read until asked for.
    struct Pendiente {
        std::string_view fuente;
        mutable std::once_flag leida;
        mutable std::optional<Entrada> entrada;
    };

    std::string codigo_;
    std::unique_ptr<UPluralRules, Cerrar> plurales_;
    std::unordered_map<std::string, Entrada, Dispersion, std::equal_to<>> entradas_;
    std::unordered_map<std::string, Pendiente, Dispersion, std::equal_to<>> pendientes_;
};

}  // namespace tovel::i18n::fluent
