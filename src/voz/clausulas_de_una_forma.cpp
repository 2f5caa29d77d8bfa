#include "voz/clausulas_de_una_forma.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "base/utiles.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Whether the word at `k` is one of those from `desde` up to `hasta`, or the start of one, or one
/// of them its start: a clause that says something of its own is no take of the same words in
/// another order, which the recogniser may run on into the word after them, «En la nueva casaló,
/// en la casa nueva,».
bool dicha_entre(const PalabrasSinMuletillas& palabras, size_t k, size_t desde, size_t hasta) {
    constexpr size_t raiz_minima = 3;
    const std::string_view otra = palabras.forma(k);
    for (size_t j = desde; j < hasta; ++j) {
        const std::string_view una = palabras.forma(j);
        if (una == otra || (std::min(una.size(), otra.size()) >= raiz_minima &&
                            (una.starts_with(otra) || otra.starts_with(una))))
            return true;
    }
    return false;
}

/// Whether a clause can end on the normalised word: not one that waits for what it opens or
/// leads to, nor one that stands for a verb still to come, «When the tide is, …».
bool cierra_una_clausula(std::string_view forma) {
    static constexpr std::array<std::string_view, 19> en_su_lugar{
        "is",  "are", "was", "were", "be",   "do",    "does",   "did",   "have", "has",
        "had", "es",  "son", "era",  "esta", "estan", "estaba", "tiene", "se"};
    return !espera_un_nombre(forma) && !base::contiene(unen, forma) &&
           !base::contiene(esperan, forma) && !base::contiene(en_su_lugar, forma);
}

/// Whether a third item of a list starts after the word at `k`, within its sentence: after a word
/// that joins, or on the word that leads on to what the item from `c` names, as that one starts:
/// not an article, which the phrase may go on to as well.
bool sigue_otro_elemento(const PalabrasSinMuletillas& palabras, size_t c, size_t k) {
    static constexpr std::array<std::string_view, 23> llevan{
        "al",    "con", "de", "del", "desde", "en", "entre", "hacia", "hasta", "para", "por", "sin",
        "sobre", "at",  "by", "for", "from",  "in", "into",  "of",    "on",    "to",   "with"};
    if (k + 1 >= palabras.size() || palabras.acaba_en(k, {".", "!", "?", ";", ":", "…"}))
        return false;
    const std::string& siguiente = palabras.forma(k + 1);
    return base::contiene(juntan, siguiente) ||
           (siguiente == palabras.forma(c) && base::contiene(llevan, siguiente));
}

}  // namespace

bool otra_forma_de(std::string_view una, std::string_view otra) {
    constexpr size_t raiz_minima = 3;
    return una.size() > raiz_minima && otra.size() > una.size() &&
           otra.starts_with(una.substr(0, una.size() - 1));
}

bool otra_clausula_igual(const PalabrasSinMuletillas& palabras, size_t c, size_t s,
                         size_t iguales) {
    // Clauses of one form say again the word or two that head them; a telling given up and taken
    // again says more of itself again, «The dough rests so the night, the dough rests in the
    // cold…» as heard of «…overnight. The dough rests overnight in…». Items of a list may say
    // again three words of the frame they share before the one that each changes.
    constexpr size_t cabeza_max = 2;
    const size_t n = s - c;
    const bool de_lista = iguales == cabeza_max + 1 && n == iguales + 1;
    const std::string& ultima = palabras.forma(s - 1);
    // A last word that the voice does not bear out may have been put by the recogniser on the
    // tail of the one before, «¿Dónde hay sol,»: the clause ends whole still where that one can
    // end a clause too, and a second as long leads on from a comma as the first does. A start
    // given up ends on a word that waits, «If the trail is,», or is followed by a whole sentence,
    // «El riego tiene que, el riego debe ser poco.».
    const bool sin_voz = palabras.sin_voz_propia(s - 1);
    if (iguales == 0 || (iguales > cabeza_max && !de_lista) || iguales >= n ||
        !palabras.acaba_en(s - 1, {","}) || !cierra_una_clausula(ultima) ||
        (sin_voz && (de_lista || !cierra_una_clausula(palabras.forma(s - 2)))))
        return false;
    const auto marcada = [&](size_t k) {
        return palabras.acaba_en(k, {",", ".", "!", ";", "?", ":", "…"});
    };
    // One clause: no mark within it, nor a word that joins another to it, «Humberto y Bruma,
    // Humberto es el mayor».
    for (size_t k = c; k + 1 < s; ++k)
        if (marcada(k) || base::contiene(unen, palabras.forma(k))) return false;
    bool nueva = false;
    for (size_t k = s; k < s + n + 1 && k < palabras.size(); ++k) {
        nueva = nueva || !dicha_entre(palabras, k, c, s);
        if (k + 1 < s + n) {
            if (marcada(k)) return false;
            continue;
        }
        // Items that change only their last word may be a word said again to correct it, unless a
        // third item follows on, which tells where the second ends whether a mark was written or
        // not: «con la tarjeta nueva, con la tarjeta vieja con monedas», its «o» not heard.
        const bool acaba = de_lista  ? sigue_otro_elemento(palabras, c, k)
                           : sin_voz ? k + 1 == s + n && palabras.acaba_en(k, {","})
                                     : palabras.acaba_en(k, {",", ".", "!", ";"});
        if (acaba)
            return nueva && palabras.forma(k) != ultima &&
                   !otra_forma_de(ultima, palabras.forma(k));
    }
    return false;
}

}  // namespace tovel::voz::limpieza
