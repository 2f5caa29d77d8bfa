#include <optional>

#include <fmt/format.h>

#include "base/texto.hpp"
#include "voz/buscador_de_repeticiones.hpp"

namespace tovel::voz::limpieza {

std::optional<Descarte> Buscador::cortada(size_t c) const {
    if (!palabras_.sigue_de_cerca(c + 1)) return std::nullopt;
    const bool es_prefijo = palabras_.forma(c + 1).size() > palabras_.forma(c).size() &&
                            palabras_.forma(c + 1).starts_with(palabras_.forma(c));
    // A short word is often the start of the next by chance: "de derecho".
    const bool se_nota =
        palabras_.interrumpida(c) || base::contar_caracteres(palabras_.forma(c)) >= 5;
    if (!es_prefijo || !se_nota) return std::nullopt;
    return Descarte{1, fmt::format("Palabra cortada: «{}» antes de «{}»", palabras_.texto(c, c),
                                   palabras_.texto(c + 1, c + 1))};
}

}  // namespace tovel::voz::limpieza
