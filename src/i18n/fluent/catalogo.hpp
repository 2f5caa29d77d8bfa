#pragma once

#include <memory>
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

    std::string codigo_;
    std::unique_ptr<UPluralRules, Cerrar> plurales_;
    std::unordered_map<std::string, Entrada, Dispersion, std::equal_to<>> entradas_;
};

}  // namespace tovel::i18n::fluent
