#include "voz/acaba_su_frase.hpp"

#include "voz/dichas_otra_vez_en_el_texto.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Whether the `n` words from `t` say those from `s` again with one word put in before the last.
bool puesta_antes_de_la_ultima(const PalabrasSinMuletillas& palabras, size_t s, size_t t,
                               size_t n) {
    return t + n < palabras.size() && palabras.coinciden(s, t, n - 1) == n - 1 &&
           palabras.forma(t + n - 1) != palabras.forma(s + n - 1) &&
           palabras.forma(t + n) == palabras.forma(s + n - 1);
}

/// Whether the words from `t` say the `n` from `s` again whole after one word put in before them.
bool puesta_delante(const PalabrasSinMuletillas& palabras, size_t s, size_t t, size_t n) {
    return t + n < palabras.size() && palabras.forma(t) != palabras.forma(s) &&
           palabras.coinciden(s, t + 1, n) == n;
}

}  // namespace

bool acaba_su_frase(const PalabrasSinMuletillas& palabras, size_t c, size_t largo_max) {
    if (palabras.abre_frase(c)) return false;
    for (size_t n = 1; n <= largo_max && c + n <= palabras.size(); ++n) {
        const size_t fin = c + n - 1, s = c + n;
        if (!palabras.cierra_frase(fin) || !palabras.acaba_en(fin, {".", "!"}) ||
            palabras.interrumpida(fin))
            continue;
        for (const size_t m : {n, n + 1, n - 1}) {
            const size_t tercera = s + m;
            if (m == 0 || tercera + m > palabras.size() || !palabras.sigue_de_cerca(s) ||
                !palabras.sigue_de_cerca(tercera))
                continue;
            if (palabras.forma(s) == palabras.forma(c) &&
                palabras.forma(s + m - 1) == palabras.forma(fin) &&
                (palabras.coinciden(s, tercera, m) == m ||
                 puesta_antes_de_la_ultima(palabras, s, tercera, m) ||
                 puesta_delante(palabras, s, tercera, m)))
                return true;
        }
    }
    return false;
}

bool cierra_la_suya(const PalabrasSinMuletillas& palabras, size_t c, size_t s) {
    // Run on into from the words before it, with no mark nor pause: a start may follow words set
    // apart before it, «Bien, el pescado se compra. El pescado llega…».
    if (s <= c || c == 0 || palabras.abre_frase(c) || palabras.seguida_de_pausa(c - 1) ||
        palabras.acaba_en(c - 1, {",", ";", ":"}))
        return false;
    return palabras.cierra_frase(s - 1) && palabras.acaba_en(s - 1, {".", "!"}) &&
           !palabras.interrumpida(s - 1);
}

size_t media_de_tres(const PalabrasSinMuletillas& palabras, size_t c, size_t largo_max) {
    constexpr size_t dichas_minimas = 2;  // one word said three times may weigh it
    for (size_t n = largo_max; n >= dichas_minimas; --n) {
        const size_t s = c + n, t = s + n;
        if (t + n > palabras.size() || !palabras.sigue_de_cerca(s) || !palabras.sigue_de_cerca(t) ||
            palabras.coinciden(c, s, n) != n || de_dos_frases(palabras, c, n))
            continue;
        // The last telling goes on past the words, or mends them with a word put in before the
        // last, «…cold in the afternoon, in the afternoon, in the late afternoon.», or before
        // them, «…at the corner, at the corner, right at the corner.»: either way the speaker
        // gave up the middle one for it.
        if ((palabras.coinciden(s, t, n) == n && !palabras.cierra_frase(t + n - 1)) ||
            puesta_antes_de_la_ultima(palabras, s, t, n) || puesta_delante(palabras, s, t, n))
            return s;
    }
    return 0;
}

bool tres_veces_tarde(const PalabrasSinMuletillas& palabras, size_t media, size_t n) {
    const size_t tercera = media + n;
    if (n == 0 || n > media || tercera + n > palabras.size()) return false;
    const size_t primera = media - n;
    const double dicha = palabras[media - 1].t1 - palabras[primera].t0;
    return palabras[tercera + n - 1].t1 - palabras[tercera].t0 < dicha * 3 / 4;
}

}  // namespace tovel::voz::limpieza
