/*
 * Converts pan, gain and plain numbers between their values and the text in the inspector's
 * fields. Reading a pan leans on writing one: `leer_paneo` takes the letters it accepts from what
 * `texto_paneo` writes, so both follow the current language. Text that cannot be read gives an
 * empty optional, while a pan beyond the ends is brought back to them.
 */
#include "app/inspector/textos.hpp"

#include <algorithm>
#include <cmath>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "i18n/i18n.hpp"

namespace tovel::app::inspector {
namespace {

std::string inicial_mayuscula(std::string_view texto) {
    return base::mayusculas(base::primeros_caracteres(base::recortar(texto), 1));
}

}  // namespace

std::optional<double> leer_numero(std::string_view texto) {
    texto = base::recortar(texto);
    // In any case, since a pan is read in capitals.
    for (const std::string_view unidad : {"%", "s", "°", "px", "dB"}) {
        // Removing the unit from "−3,5 dB" leaves a trailing space, which the second trim below
        // takes away before "-3.5" is parsed.
        while (texto.size() >= unidad.size() &&
               base::iguales_ascii(texto.substr(texto.size() - unidad.size()), unidad))
            texto.remove_suffix(unidad.size());
    }
    const auto numero = base::leer_real(
        base::reemplazar(base::reemplazar(base::recortar(texto), "−", "-"), ",", "."));
    return numero && !std::isnan(*numero) ? numero : std::nullopt;
}

std::string texto_paneo(double paneo) {
    // Rounding comes before the test for the centre, so 0.004 reads as centred and not as 0 to one
    // side.
    const int pct = std::min(base::saturar<int>(std::round(std::abs(paneo) * 100)), 100);
    if (pct == 0) return i18n::t("inspector-paneo-centro");
    return i18n::t(paneo < 0 ? "inspector-paneo-izquierda" : "inspector-paneo-derecha",
                   {{"pct", std::to_string(pct)}});
}

std::optional<double> leer_paneo(std::string_view escrito) {
    const std::string texto = base::mayusculas(base::recortar(escrito));
    if (texto == inicial_mayuscula(texto_paneo(0))) return 0;
    // With "I" for the left, "I 50" leaves " 50" and gives -1 × 0.5 = -0.5. The letter alone
    // decides the side, since the number's own sign is dropped.
    for (const double lado : {-1, 1}) {
        const std::string letra = inicial_mayuscula(texto_paneo(lado));
        if (letra.empty() || !texto.starts_with(letra)) continue;
        const auto pct = leer_numero(texto.substr(letra.size()));
        return pct ? std::optional(lado * std::min(std::abs(*pct) / 100, 1.0)) : std::nullopt;
    }
    // Without a letter the number is the pan itself and not a percentage: 0.5 is halfway right,
    // and 5 is held at 1.
    const auto numero = leer_numero(texto);
    return numero ? std::optional(std::clamp(*numero, -1.0, 1.0)) : std::nullopt;
}

// The sign is judged on the rounded digits, not on `db`, so the text never carries two.
std::string texto_ganancia(double db) {
    const std::string cifras = i18n::decimal(db, 1);
    return (cifras.starts_with('-') ? "" : "+") + cifras + " dB";
}

}  // namespace tovel::app::inspector
