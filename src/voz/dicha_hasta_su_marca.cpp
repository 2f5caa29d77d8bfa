#include "voz/dicha_hasta_su_marca.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Whether the words from `desde` up to `s` say again as many of the words just before them:
/// the speaker stumbled on the last words said and went on with none new, «And the boats, the
/// boats,».
bool dice_otra_vez_lo_anterior(const PalabrasSinMuletillas& palabras, size_t desde, size_t s) {
    const size_t m = s - desde;
    return m > 0 && desde >= m && palabras.coinciden(desde - m, desde, m) == m;
}

}  // namespace

bool dicha_hasta_su_marca(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t iguales,
                          size_t dichas) {
    // Two words at least after the mark, the words said again all before it.
    constexpr size_t tras_la_marca = 2;
    if (iguales == 0 || dichas < iguales + tras_la_marca) return false;
    for (size_t k = c + iguales - 1; k + tras_la_marca < c + dichas; ++k) {
        if (palabras.acaba_en(k, {",", ";", ":"}) && !dice_otra_vez_lo_anterior(palabras, k + 1, s))
            return true;
    }
    return false;
}

}  // namespace tovel::voz::limpieza
