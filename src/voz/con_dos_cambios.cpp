#include "voz/con_dos_cambios.hpp"

#include <algorithm>
#include <vector>

namespace tovel::voz::limpieza {
namespace {

/// How many words of the `n` from `c` on are said, in their order, among the `m` from `s` on.
size_t en_su_orden(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s, size_t m) {
    std::vector<size_t> fila(m + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        size_t diagonal = 0;
        for (size_t j = 0; j < m; ++j) {
            const size_t arriba = fila[j + 1];
            fila[j + 1] = palabras.forma(c + i) == palabras.forma(s + j)
                              ? diagonal + 1
                              : std::max(fila[j], fila[j + 1]);
            diagonal = arriba;
        }
    }
    return fila[m];
}

}  // namespace

bool cerrada(const PalabrasSinMuletillas& palabras, size_t i) {
    return palabras.cierra_frase(i) || palabras.acaba_en(i, {",", ";"});
}

bool apartada(const PalabrasSinMuletillas& palabras, size_t c, size_t n) {
    return (palabras.abre_frase(c) || (c > 0 && cerrada(palabras, c - 1))) &&
           cerrada(palabras, c + n - 1);
}

bool con_dos_cambios(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s,
                     size_t m) {
    // Words put in: the second telling says more. So many as a clause holds besides are
    // another thing said.
    constexpr size_t anadidas_max = 3;
    if (m <= n || m > n + anadidas_max) return false;
    if (!apartada(palabras, c, n) || !cerrada(palabras, s + m - 1)) return false;
    size_t delante = 0;
    while (delante < n && palabras.forma(c + delante) == palabras.forma(s + delante)) ++delante;
    size_t detras = 0;
    while (detras < n - delante &&
           palabras.forma(c + n - 1 - detras) == palabras.forma(s + m - 1 - detras))
        ++detras;
    if (delante == 0 || detras == 0) return false;
    // Between the words that open and close both, some of the first are said again between
    // what is put in, so that it went in at two places; of the rest, one word of the first
    // may be heard or said otherwise, two changed may say another thing.
    const size_t entre = n - delante - detras,
                 dichas =
                     en_su_orden(palabras, c + delante, entre, s + delante, m - delante - detras);
    return dichas >= 1 && entre - dichas <= 1 && m - delante - detras - dichas <= anadidas_max;
}

}  // namespace tovel::voz::limpieza
