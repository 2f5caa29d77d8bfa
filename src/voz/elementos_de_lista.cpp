#include "voz/elementos_de_lista.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/utiles.hpp"
#include "voz/clausulas_de_una_forma.hpp"
#include "voz/habla.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Whether no word from `desde` up to `hasta`, not counting that one, ends on a mark.
bool sin_marcas(const PalabrasSinMuletillas& palabras, size_t desde, size_t hasta) {
    for (size_t k = desde; k < hasta; ++k)
        if (palabras.acaba_en(k, {",", ".", "?", "!", ";", ":", "…"})) return false;
    return true;
}

/// Whether a last item of a list starts at `fin`, after the items from `c` and from `s` and a
/// comma, with its word that joins and its first heard as two other words: «…to the new post, or
/// to the wall.» as «…to the new post, out of the wall.». It says the second word of theirs, one
/// that waits for a name, and ends its sentence within as many words as they hold. The two before
/// it change a word between the same first and last words: a start given up and said again in
/// other order, «En la nueva casa, en la casa nueva, monta primero la cama.», brings no item.
bool ultimo_oido_de_otra_forma(const PalabrasSinMuletillas& palabras, size_t c, size_t s,
                               size_t fin) {
    const size_t largo = s - c;
    if (largo < 3 || fin + 2 >= palabras.size() || !palabras.acaba_en(fin - 1, {","}) ||
        palabras.forma(s - 1) != palabras.forma(fin - 1) ||
        !espera_un_nombre(palabras.forma(c + 1)) ||
        palabras.forma(fin + 2) != palabras.forma(c + 1))
        return false;
    for (size_t k = fin; k < fin + largo && k < palabras.size(); ++k) {
        if (palabras.cierra_frase(k)) return k > fin + 2 && palabras.acaba_en(k, {".", "!"});
        if (palabras.acaba_en(k, {",", ";", ":", "…"})) return false;
    }
    return false;
}

/// Whether the word that joins at `fin`, after the items from `c` and from `s`, as long as each
/// other, brings a last one of fewer words that ends the sentence with no mark before its end:
/// «vendemos redes para la barca, redes para el muelle y cuerdas largas.», heard as «…el despara
/// la barca, el despara el huele y cuerdas largas.». The items sit within a phrase that the words
/// before them started, and the first ends on a word that a phrase can end on: a start given up
/// opens its sentence, «El barco sale, el barco vuelve y…», or breaks off on a word that waits.
bool ultimo_corto(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t fin) {
    const std::string& ultima = palabras.forma(s - 1);
    if (palabras.abre_frase(c) || !palabras.acaba_en(s - 1, {","}) ||
        palabras.acaba_en(fin - 1, {","}) || espera_un_nombre(ultima) ||
        base::contiene(unen, ultima) || base::contiene(esperan, ultima))
        return false;
    for (size_t k = fin + 1; k < fin + (s - c) && k < palabras.size(); ++k) {
        if (palabras.cierra_frase(k)) return palabras.acaba_en(k, {".", "!"});
        if (palabras.acaba_en(k, {",", ";", ":"})) return false;
    }
    return false;
}

}  // namespace

bool en_serie(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t iguales) {
    const size_t largo = s - c;
    const auto tras_coma = [&](size_t k) {
        return k > 0 && palabras.acaba_en(k - 1, {","}) && palabras.forma(k) == palabras.forma(c);
    };
    // The first item, from `k`: no comma before it, nor a mark within it.
    const auto primero = [&](size_t k) {
        return c - k + 1 >= largo && iguales >= 2 && palabras.coinciden(c, k, 2) == 2 &&
               sin_marcas(palabras, k, c - 1);
    };
    if (tras_coma(c)) {
        for (size_t k = c > largo + 1 ? c - largo - 1 : 0; k + 1 < c; ++k)
            if (palabras.forma(k) == palabras.forma(c) &&
                (tras_coma(k) || palabras.abre_frase(k) || primero(k)))
                return true;
    }
    for (size_t k = s + 2; k <= s + largo + 1 && k < palabras.size(); ++k)
        if (tras_coma(k)) return true;
    // «en la caja roja, en la caja verde en la caja azul», the «y» not heard.
    const size_t fin = s + largo;
    if (iguales < 2 || fin >= palabras.size() || palabras.frase_entre(s, fin + 1)) return false;
    const size_t ultimo = base::contiene(juntan, palabras.forma(fin)) ? fin + 1 : fin;
    return palabras.coinciden(s, ultimo, iguales) == iguales;
}

bool otro_elemento(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t iguales) {
    // Besides those, the words that lead on from one step to the next, and the English
    // prepositions that a phrase may end on.
    static constexpr std::array<std::string_view, 7> llevan{"then", "luego", "also", "in",
                                                            "on",   "at",    "by"};
    const auto marco = [&](size_t k) {
        const std::string& forma = palabras.forma(k);
        return espera_un_nombre(forma) || base::contiene(unen, forma) ||
               base::contiene(esperan, forma) || base::contiene(llevan, forma);
    };
    if (iguales < 2 || marco(s - 1)) return false;
    // Each item may name again first what the list is of, where an article or a word that leads
    // on to a name opens what the first names: «flores para el balcón, flores para la terraza y…».
    // Where the words said again end on an article, within a phrase that the words before them
    // started, those before it may have been heard otherwise, as one or as more: «apples for the
    // shop, apples for the juice» as «up as for the shop, up as for the juice», «tablas para la
    // mesa, tablas para la puerta» as «a blasar a la mesa, a blasar a la penea».
    const bool tras_articulo =
        base::contiene(articulos, palabras.forma(c + iguales - 1)) && !palabras.abre_frase(c);
    const size_t desde = marco(c) ? c : c + 1;
    if (!tras_articulo) {
        if (desde > c && !espera_un_nombre(palabras.forma(c + iguales))) return false;
        for (size_t k = desde; k < c + iguales; ++k)
            if (!marco(k)) return false;
    }
    // What the new one names is another thing: a start given up and said again in other order
    // names the same, «En la nueva casa, en la casa nueva, montad…», and so does one that names
    // it in another form of its word, «And the prices, and the price stays low.».
    const size_t n = s - c, hasta = std::min(s + n + 1, palabras.size());
    for (size_t k = c + iguales; k < s; ++k)
        for (size_t j = s + iguales; j < hasta; ++j) {
            const std::string &una = palabras.forma(k), &otra = palabras.forma(j);
            if (una == otra || otra_forma_de(una, otra) || otra_forma_de(otra, una)) return false;
        }
    return true;
}

bool entre_elementos(const PalabrasSinMuletillas& palabras, size_t c, size_t s) {
    const size_t fin = s + (s - c);
    if (c > 0 && palabras.forma(c - 1) == palabras.forma(s - 1)) return true;
    if (fin + 1 >= palabras.size() || palabras.cierra_frase(fin - 1)) return false;
    return (base::contiene(juntan, palabras.forma(fin)) &&
            (palabras.forma(fin + 1) == palabras.forma(c) || ultimo_corto(palabras, c, s, fin))) ||
           ultimo_oido_de_otra_forma(palabras, c, s, fin);
}

bool de_una_lista(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t fin) {
    // An item before them ends within their sentence: a word that closes the sentence before,
    // «…when you tap it. Let it cool before you cut it.», ends no item of theirs. Nor does the
    // first take said the same, word for word: no list names one thing twice, and the speaker
    // who mends the third telling, «…cold in the afternoon, in the afternoon, in the late
    // afternoon.», gave up the second for it.
    const size_t n = s - c;
    if (c > 0 && palabras.forma(c - 1) == palabras.forma(s - 1) &&
        !palabras.acaba_en(c - 1, {".", "!", "?"}) &&
        (c < n || palabras.coinciden(c - n, c, n) != n))
        return true;
    // Within the phrase: «for three minutes. And then» ends the list there.
    if (fin >= palabras.size() || palabras.cierra_frase(fin - 1)) return false;
    if (palabras.forma(fin) == palabras.forma(c) || ultimo_oido_de_otra_forma(palabras, c, s, fin))
        return true;
    // Where a word that joins comes next, a take that changes a word of the other is an item
    // still, «the first part, the second part, and…»; one that only adds a word to it or leaves
    // one out says it better, and is a retake unless what the word that joins brings is a last
    // item that starts as they do.
    if (!base::contiene(juntan, palabras.forma(fin))) return false;
    return fin - s == s - c ||
           (fin + 1 < palabras.size() && palabras.forma(fin + 1) == palabras.forma(c));
}

bool antes_de_un_ultimo(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t fin) {
    // A last item that says no more words than they do before the speaker leaves off, «and the
    // third», may close a list of them, «sugar, brown sugar and butter», or follow a take said
    // better, «a pot, a big pot and good soil»: not a phrase of its own, «near a window, near a
    // bright window, and check it every day».
    if (fin >= palabras.size() || palabras.cierra_frase(fin - 1) ||
        !base::contiene(juntan, palabras.forma(fin)))
        return false;
    const size_t largo = std::max(s - c, fin - s);
    size_t dichas = 0;
    for (size_t k = fin + 1; k < palabras.size(); ++k) {
        if (++dichas > largo || palabras.deja(k)) break;
    }
    return fin + 1 >= palabras.size() || dichas <= largo;
}

bool sigue_un_elemento(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t iguales) {
    if (iguales == 0 || s <= c || palabras.abre_frase(c) || !palabras.acaba_en(s - 1, {","}))
        return false;
    // Two items may be heard alike, «with the left hand, with the left hand and with the right»
    // for «…the right hand…», but not three: the same words said just before them as well were
    // taken again, «de estudiantes, de estudiantes, de estudiantes y de pescadores», and what
    // comes after the last telling is the phrase going on.
    const size_t largo = s - c;
    if (iguales >= largo && c >= largo && palabras.coinciden(c - largo, c, largo) == largo)
        return false;
    // The recogniser may hear an item's words otherwise each time, «con la cuchara pequeña y»
    // as «con la cuchar a pequen el», so the next one is looked for a word or two farther on.
    const size_t hasta = std::min(s + (s - c) + 3, palabras.size());
    const bool apartada = c > 0 && palabras.acaba_en(c - 1, {","});
    // An item runs on into the next with no pause nor sound that says nothing between: after a
    // break, the speaker goes on to what the phrase adds, «…sin prisa, eh, si se tira fuerte».
    // Within the second item, as long as the first, the recogniser may put a break where the
    // speaker made none, «cups for, coffee».
    const double pausa = palabras.todas().opciones().pausa;
    const auto rompe = [&](size_t k) {
        return palabras.muletilla_tras(k) || palabras[k + 1].t0 - palabras[k].t1 >= pausa;
    };
    for (size_t k = s + 1; k < hasta; ++k) {
        if (palabras.cierra_frase(k - 1)) return false;
        if (k < s + iguales) continue;
        if (k >= s + (s - c) && rompe(k - 1)) return false;
        // A verb that links the words said again to what it says of them, said after them, goes
        // on with their phrase: what follows it is no other item, «las más bonitas, las más
        // bonitas son las de los jardines». Only where a comma sets the first telling apart from
        // the words before: run on from them, it ends their clause, and the second opens one of
        // its own, «Tenemos la casa, la casa es la de mi abuelo.».
        if (k > s + (s - c) && apartada && une_a_lo_dicho(palabras.forma(k - 1))) return false;
        // Its first word leads on to a thing it names, as theirs does, or is one that leads on
        // to such a thing after a word that joins, «with the white bread, with the dark bread or
        // with rice»; the take said a third time whole is no other item.
        const std::string& primera = palabras.forma(c);
        const bool tras_union = base::contiene(juntan, palabras.forma(k - 1)) &&
                                (espera_un_nombre(primera) || base::contiene(esperan, primera));
        if (palabras.forma(k) == primera && k + 1 < palabras.size() &&
            (tras_union || palabras.forma(k + 1) == palabras.forma(c + 1) ||
             espera_un_nombre(palabras.forma(k + 1))))
            return palabras.coinciden(c, k, s - c) < s - c;
        // Such an item heard otherwise comes after two that change a word, as items do: after
        // the same words said twice, what the word that joins brings is the phrase going on,
        // «near the window, near the window and watched the gulls», whatever article it holds.
        if (iguales >= 2 && iguales < s - c && k + 1 < palabras.size() &&
            base::contiene(juntan, palabras.forma(k - 1)) &&
            palabras.forma(k + 1) == palabras.forma(c + 1))
            return true;
    }
    return false;
}

bool acaba_una_parte(const PalabrasSinMuletillas& palabras, size_t c) {
    return c > 0 && !palabras.abre_frase(c) && palabras.acaba_en(c, {","}) &&
           !palabras.acaba_en(c - 1, {",", ";", ":", "…", "-"}) && !palabras.muletilla_tras(c - 1);
}

}  // namespace tovel::voz::limpieza
