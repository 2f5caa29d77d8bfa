#include "voz/con_dos_cambios.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "base/utiles.hpp"
#include "voz/habla.hpp"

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

bool dice_otra_cosa(std::string_view forma) {
    static constexpr std::array<std::string_view, 6> niegan{"no",    "not",   "never",
                                                            "nunca", "jamas", "ni"};
    return base::contiene(niegan, forma) || anade_a_lo_dicho(forma);
}

bool cerrada(const PalabrasSinMuletillas& palabras, size_t i) {
    return palabras.cierra_frase(i) || palabras.acaba_en(i, {",", ";"});
}

bool apartada(const PalabrasSinMuletillas& palabras, size_t c, size_t n) {
    return (palabras.abre_frase(c) || (c > 0 && cerrada(palabras, c - 1))) &&
           cerrada(palabras, c + n - 1);
}

Extremos extremos_iguales(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s,
                          size_t m) {
    const size_t corto = std::min(n, m);
    size_t delante = 0;
    while (delante < corto && palabras.forma(c + delante) == palabras.forma(s + delante)) ++delante;
    size_t detras = 0;
    while (detras < corto - delante &&
           palabras.forma(c + n - 1 - detras) == palabras.forma(s + m - 1 - detras))
        ++detras;
    return {delante, detras};
}

bool con_dos_cambios(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s,
                     size_t m) {
    // Words put in: the second telling says more. So many as a clause holds besides are
    // another thing said.
    constexpr size_t anadidas_max = 3;
    if (m <= n || m > n + anadidas_max) return false;
    if (!apartada(palabras, c, n) || !cerrada(palabras, s + m - 1)) return false;
    const auto [delante, detras] = extremos_iguales(palabras, c, n, s, m);
    if (delante == 0 || detras == 0) return false;
    // Between the words that open and close both, some of the first are said again between
    // what is put in, so that it went in at two places; of the rest, one word of the first
    // may be heard or said otherwise, two changed may say another thing.
    const size_t entre = n - delante - detras,
                 dichas =
                     en_su_orden(palabras, c + delante, entre, s + delante, m - delante - detras);
    return dichas >= 1 && entre - dichas <= 1 && m - delante - detras - dichas <= anadidas_max;
}

size_t con_palabras_delante(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s,
                            size_t m) {
    // As many words as a clause holds put in are another thing said; a first of two words
    // said again after a word or two, «Es verdad. No es verdad.», is an answer to it.
    constexpr size_t anadidas_max = 3;
    if (m <= n || m > n + anadidas_max) return 0;
    // So is the end of a phrase said again with one word put in before it, where the phrase
    // runs on into it and is left open by a comma, «Trabajamos en silencio, / siempre en
    // silencio.»: a start made to be mended, which no answer says. The recogniser may close it
    // with a full stop, where the speaker stopped before mending it: «We eat our lunch at noon,
    // / only at noon.», heard «…at noon. Only at noon.»; it may be a phrase of three words,
    // «…the roses in the evening, / only in the evening.», or one set apart by a comma within
    // its sentence, «Removemos la olla, con cuidado, / siempre con cuidado.». There the word put
    // in says how or when, not a word that only links, which adds the same again for weight,
    // «…twice a day, at six, and at six.». Nor where the word put in is the one said before the
    // first: that telling began a word earlier and was said again whole, «Abre todos los días.
    // Todos los días.».
    const bool abierta_antes = c > 0 && !cerrada(palabras, c - 1);
    const bool final_abierto =
        m == n + 1 && c > 0 && !palabras.abre_frase(c) &&
        palabras.forma(c - 1) != palabras.forma(s) && apartada(palabras, s, m) &&
        ((n == 2 && abierta_antes && palabras.acaba_en(c + n - 1, {","})) ||
         ((n == 2 || n == 3) && (abierta_antes || palabras.acaba_en(c - 1, {","})) &&
          palabras.acaba_en(c + n - 1, {",", "."}) && !enlaza(palabras.forma(s))));
    if (!final_abierto && (n < 3 || !apartada(palabras, c, n) || !apartada(palabras, s, m)))
        return 0;
    // What is put in belongs to the clause said again: words set apart by a mark of their own
    // were said apart, «…en el vagón, del fondo, leo el periódico en el vagón.».
    for (size_t j = s; j + 1 < s + m; ++j)
        if (cerrada(palabras, j)) return 0;
    // The second ends on the last word of the first: what is put in before its words, or
    // between them, tells more of the same saying, where or when or how much. Words going on
    // past the last one say another thing, and the first was meant as said: «Vamos al cine.
    // Siempre vamos al cine los viernes, y nunca al teatro.» keeps both.
    if (palabras.forma(c + n - 1) != palabras.forma(s + m - 1)) return 0;
    size_t delante = 1;
    while (delante <= anadidas_max && delante < m &&
           palabras.forma(s + delante) != palabras.forma(c))
        ++delante;
    if (palabras.forma(s) == palabras.forma(c) || delante > anadidas_max || delante >= m) return 0;
    const auto en_la_primera = [&](size_t j) {
        for (size_t i = c; i < c + n; ++i)
            if (palabras.forma(i) == palabras.forma(j)) return true;
        return false;
    };
    for (size_t j = s; j < s + m; ++j)
        if (dice_otra_cosa(palabras.forma(j)) && !en_la_primera(j)) return 0;
    const size_t dichas = en_su_orden(palabras, c, n, s + delante, m - delante);
    return dichas + 1 >= n && m - dichas <= anadidas_max ? delante : 0;
}

}  // namespace tovel::voz::limpieza
