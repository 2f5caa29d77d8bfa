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

/// Words that stand for a verb, or join a thing to what is said of it.
constexpr std::array<std::string_view, 19> en_su_lugar{
    "is",  "are", "was", "were", "be",   "do",    "does",   "did",   "have", "has",
    "had", "es",  "son", "era",  "esta", "estan", "estaba", "tiene", "se"};

/// English words that say how a verb still to come holds: «should», «must», «will»…
constexpr std::array<std::string_view, 9> modales{"will",   "would", "can",   "could", "shall",
                                                  "should", "must",  "might", "may"};

}  // namespace

bool cierra_una_clausula(std::string_view forma) {
    return !espera_un_nombre(forma) && !base::contiene(unen, forma) &&
           !base::contiene(esperan, forma) && !base::contiene(en_su_lugar, forma);
}

namespace {

/// Whether the normalised word leads on to the thing that an item names: a preposition.
bool lleva_a_un_nombre(std::string_view forma) {
    static constexpr std::array<std::string_view, 23> llevan{
        "al",    "con", "de", "del", "desde", "en", "entre", "hacia", "hasta", "para", "por", "sin",
        "sobre", "at",  "by", "for", "from",  "in", "into",  "of",    "on",    "to",   "with"};
    return base::contiene(llevan, forma);
}

/// Whether the clause from `c` is headed by the thing it tells of, an article and its name, and
/// not by a measure that the next clause weighs against it: «El pescado…», not «The more…», «The
/// longer…», «Cuanto más…».
bool con_su_sujeto(const PalabrasSinMuletillas& palabras, size_t c) {
    static constexpr std::array<std::string_view, 11> comparan{
        "more", "less", "fewer", "mas", "menos", "mejor", "peor", "mayor", "menor", "tan", "tanto"};
    const std::string& nombre = palabras.forma(c + 1);
    return base::contiene(articulos, palabras.forma(c)) && !base::contiene(comparan, nombre) &&
           !nombre.ends_with("er");
}

/// Whether the normalised word opens a clause of place, time or condition.
bool abre_una_subordinada(std::string_view forma) {
    static constexpr std::array<std::string_view, 10> abren{
        "where", "when", "if", "while", "whenever", "donde", "cuando", "si", "mientras", "adonde"};
    return base::contiene(abren, forma);
}

/// Whether a third item of a list starts after the word at `k`, within its sentence: after a word
/// that joins, or on the word that leads on to what the item from `c` names, as that one starts:
/// not an article, which the phrase may go on to as well.
bool sigue_otro_elemento(const PalabrasSinMuletillas& palabras, size_t c, size_t k) {
    if (k + 1 >= palabras.size() || palabras.acaba_en(k, {".", "!", "?", ";", ":", "…"}))
        return false;
    const std::string& siguiente = palabras.forma(k + 1);
    return base::contiene(juntan, siguiente) ||
           (siguiente == palabras.forma(c) && lleva_a_un_nombre(siguiente));
}

/// Whether a last item of a list starts after the word at `k`, which ends an item of `n` words as
/// the one from `c` has, on another word that leads on to what it names, as that one starts, its
/// word that joins not heard: it ends the sentence within as many words. «…al poste viejo, al poste
/// nuevo a la pared.», said «…o a la pared.». Not on an article, which the phrase may go on to.
bool sigue_el_ultimo(const PalabrasSinMuletillas& palabras, size_t c, size_t k, size_t n) {
    if (k + 1 >= palabras.size() || palabras.acaba_en(k, {",", ".", "!", "?", ";", ":", "…"}) ||
        !lleva_a_un_nombre(palabras.forma(c)))
        return false;
    const std::string& siguiente = palabras.forma(k + 1);
    // Spanish «a» too, which the list leaves out as it is an English article as well.
    if (!lleva_a_un_nombre(siguiente) && siguiente != "a") return false;
    for (size_t j = k + 1; j <= k + n && j < palabras.size(); ++j) {
        if (palabras.cierra_frase(j)) return palabras.acaba_en(j, {".", "!"});
        if (palabras.acaba_en(j, {",", ";", ":"})) return false;
    }
    return false;
}

/// Whether the clause from `c` up to `s` closes on a mark a sentence that three words or more
/// before it, parted from it by a comma, started: «Cada mes, más o menos, si llueve poco.». It
/// was said whole: a start given up breaks off within its sentence, and one that the recogniser
/// closed opens it, «Now I want to.».
bool cierra_tras_una_parte(const PalabrasSinMuletillas& palabras, size_t c, size_t s) {
    constexpr size_t antes_min = 3;
    if (c < antes_min || !palabras.acaba_en(c - 1, {","}) || !palabras.acaba_en(s - 1, {".", "!"}))
        return false;
    for (size_t k = c + 1 - antes_min; k <= c; ++k)
        if (palabras.abre_frase(k)) return false;
    return true;
}

/// Whether the word at `k` ends on a mark.
bool marcada(const PalabrasSinMuletillas& palabras, size_t k) {
    return palabras.acaba_en(k, {",", ".", "!", ";", "?", ":", "…"});
}

/// Whether the speaker pauses after the word at `k`, before a word that follows within the take:
/// by the words' times, or by the voice wherever the recogniser put the two.
bool callada_tras(const PalabrasSinMuletillas& palabras, size_t k) {
    constexpr size_t partidas = 2;  // stretches of voice, one on either side of the quiet
    return k + 1 < palabras.size() &&
           (palabras.seguida_de_pausa(k) ||
            palabras.voces_entre(k, k + 1, palabras.todas().opciones().pausa) >= partidas);
}

/// Whether the clause from `c` up to `s` sounds as long as the one from `s` that ends as many
/// words on, where the speaker leaves off or joins another to it: its voice holds more syllables
/// than the second's but for its last word. A clause whose last word the recogniser only guessed,
/// where the speaker broke off before it, holds no more than the words it shares with the one
/// said whole after it; one whose last word was said but placed on the tail of the word before
/// holds that word's syllables too.
bool tan_larga_como(const PalabrasSinMuletillas& palabras, size_t c, size_t s) {
    const size_t t = 2 * s - c;
    return t < palabras.size() &&
           (palabras.deja(t - 1) || base::contiene(juntan, palabras.forma(t))) &&
           palabras.nucleos_entre(c, s) + silabas(palabras.forma(t - 1)) >
               palabras.nucleos_entre(s, t);
}

/// Whether the clauses from `c` to `d` and from `s` to `k`, words included, are said at one
/// pace: neither's voice lasts much longer than the other's, wherever the recogniser put their
/// words and however many it heard. Where no quiet parts their voices, nothing tells.
bool al_mismo_paso(const PalabrasSinMuletillas& palabras, size_t c, size_t d, size_t s, size_t k) {
    constexpr double entre_palabras = 0.15;  // s: longer than a stop within a word
    constexpr double mas_larga = 1.25;
    const auto una = palabras.voz_de(c, d, entre_palabras);
    const auto otra = palabras.voz_de(s, k, entre_palabras);
    return una && otra && una->hasta <= otra->desde &&
           otra->duracion() <= mas_larga * una->duracion() &&
           una->duracion() <= mas_larga * otra->duracion();
}

/// The words that head clauses of one form, at most.
constexpr size_t cabeza_max = 2;

/// A clause from `c` up to `s` and a second from `s` on that starts with its first `iguales`
/// words: an item of a list that changes the word after three of them, a clause of place, time
/// or condition that changes only its last word, a clause whose last word the voice does not
/// bear out, or one that closes a sentence after a part of it.
struct DosClausulas {
    const PalabrasSinMuletillas& palabras;
    size_t c, s, iguales;
    bool de_lista, paralela, sin_voz, cierra, de_un_caso;

    /// Whether the second ends at `k`, as one of the same form as the first.
    bool acaba(size_t k) const;
};

bool DosClausulas::acaba(size_t k) const {
    // Where the second ends. Items that change only their last word may be a word said again to
    // correct it, unless a third item follows on, which tells where the second ends whether a
    // mark was written or not: «con la tarjeta nueva, con la tarjeta vieja con monedas», its «o»
    // not heard; or, where the items lead on to what they name, as their first word does, the
    // second changes it for one that leads on too, which no word said again to correct the last
    // does. Not a start given up that a word that leads on goes on from: «Grind the beans until,
    // grind the beans to a medium size». After a last word that the voice does not bear out,
    // a second headed alike may end the sentence as long after the words said: «The more coats
    // you add, the more it shines.», heard with «add,» on the tail of «you». And the recogniser
    // may hear words of the first as one, «gears are old» as «geodaroad»: past a word further, a
    // second clause that a word of place, time or condition opens ends where it has taken little
    // longer than the first. Not a sentence started again, «El azul se pone, el azul va arriba,»,
    // whose words the recogniser may as well have heard as more, «…va a ir a,».
    constexpr double mas_larga = 1.25;
    const size_t n = s - c, fin = s + n - 1;
    if (k > fin + 1)
        return abre_una_subordinada(palabras.forma(c)) && iguales <= cabeza_max && !sin_voz &&
               !cierra && palabras.acaba_en(k, {",", ".", "!", ";"}) &&
               palabras[k].t1 - palabras[s].t0 <= mas_larga * (palabras[s - 1].t1 - palabras[c].t0);
    // Over noise the recogniser may hear the word that a clause of place, time or condition
    // changes as two, or two as one: «donde la arena es fina, donde la arena es de gruesa,»,
    // «mientras el sol está al pot, mientras el sol está bajo,». The second, a word longer or
    // shorter and closed by a mark, said at the first's pace, still weighs one case against the
    // other.
    if (paralela && k + 1 >= fin && k <= fin + 1 && k >= s + iguales && k != fin &&
        palabras.acaba_en(k, {",", ".", "!", ";"}))
        return al_mismo_paso(palabras, c, s - 1, s, k);
    if (k < fin)
        return k + 1 == fin && sin_voz && iguales == cabeza_max && palabras.acaba_en(k, {".", "!"});
    if (cierra) return k == fin;
    // A clause of place, time or condition that says the first again but its last word, and ends
    // on a mark or a pause as far on, weighs one case against another: «Si la masa sube, si la
    // masa baja, el pan sale igual.». One given up breaks off on a word that waits, «If the trail
    // is,». The recogniser may write no mark where the noise hides the voice's fall, but the
    // quiet after the second still shows where it ends.
    if (paralela && k == fin &&
        (palabras.acaba_en(k, {",", ".", "!", ";"}) || callada_tras(palabras, k)))
        return true;
    // Two clauses that say all their words again up to the verb and change only what it says of
    // the thing, at one pace, the second led on from by a comma, weigh one case against another
    // whatever the recogniser heard in place of the word that opens them: «Where the stream is
    // fast, where the stream is slow, the trout feed.», heard «Weather's tree is fast, weather's
    // tree is slow,».
    if (de_un_caso && k == fin && palabras.acaba_en(k, {","}) &&
        al_mismo_paso(palabras, c, s - 1, s, k))
        return true;
    if (iguales > cabeza_max && !de_lista) return false;
    if (de_lista)
        return sigue_otro_elemento(palabras, c, k) ||
               (k == fin && !marcada(palabras, k) && lleva_a_un_nombre(palabras.forma(c)) &&
                lleva_a_un_nombre(palabras.forma(k)));
    if (sin_voz) return k == fin && palabras.acaba_en(k, {","});
    // Headed by the thing it tells of, the second goes no further than the first: who says it
    // again to go on past where the first ended took that up again, «El pescado se compra, el
    // pescado llega muy temprano.».
    const bool sujeto = iguales == cabeza_max && con_su_sujeto(palabras, c);
    return (palabras.acaba_en(k, {",", ".", "!", ";"}) && (k == fin || !sujeto)) ||
           (k == fin && sigue_el_ultimo(palabras, c, k, n));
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
    const size_t n = s - c;
    const bool de_lista = iguales == cabeza_max + 1 && n == iguales + 1;
    const std::string& ultima = palabras.forma(s - 1);
    // A last word that the voice does not bear out may have been put by the recogniser on the
    // tail of the one before, «¿Dónde hay sol,»: the clause ends whole still where that one can
    // end a clause too, and a second as long leads on from a comma as the first does. A start
    // given up ends on a word that waits, «If the trail is,», or is followed by a whole sentence,
    // «El riego tiene que, el riego debe ser poco.». Where the first holds as many syllables as
    // the second, its last word was said, only placed so: «Where the sand is soft, where the sand
    // is hard,», «tools for the field, tools for the yard».
    const size_t fin = s + n - 1;
    const bool sin_voz = palabras.sin_voz_propia(s - 1) && !tan_larga_como(palabras, c, s);
    // Clauses of place, time or condition may say again all their words but the last. Where the
    // voice bears out the last of neither, it tells nothing of which was given up: the recogniser
    // put both on the tail of the word before, «If the cows are calm, if the cows are loud,». The
    // first may have been heard in a word more than it said.
    const bool paralela = iguales > cabeza_max && n <= iguales + 2 && fin < palabras.size() &&
                          abre_una_subordinada(palabras.forma(c)) &&
                          (!sin_voz || palabras.sin_voz_propia(fin));
    const bool cierra = !de_lista && !sin_voz && cierra_tras_una_parte(palabras, c, s);
    // The second, as long, may say the word before its last in the first's place and of its kind,
    // «Where the gears are old, where the oil is thin,» heard as «…are rolled,»: of one form still.
    const bool en_su_sitio = fin < palabras.size() && n >= iguales + 3 &&
                             palabras.acaba_en(fin, {","}) &&
                             !cierra_una_clausula(palabras.forma(fin - 1));
    const bool de_un_caso = n == iguales + 1 && !sin_voz && fin < palabras.size() &&
                            base::contiene(en_su_lugar, palabras.forma(s - 2));
    if (iguales == 0 || (iguales > cabeza_max && !de_lista && !paralela && !de_un_caso) ||
        iguales >= n || !(palabras.acaba_en(s - 1, {","}) || cierra) ||
        !cierra_una_clausula(ultima) ||
        (sin_voz && !paralela &&
         (de_lista || !(cierra_una_clausula(palabras.forma(s - 2)) || en_su_sitio))))
        return false;
    // One clause: no mark within it, nor a word that joins another to it, «Humberto y Bruma,
    // Humberto es el mayor».
    for (size_t k = c; k + 1 < s; ++k)
        if (marcada(palabras, k) || base::contiene(unen, palabras.forma(k))) return false;
    const DosClausulas dos{palabras, c,       s,      iguales,   de_lista,
                           paralela, sin_voz, cierra, de_un_caso};
    bool nueva = false;
    for (size_t k = s; k < s + 2 * n && k < palabras.size(); ++k) {
        nueva = nueva || !dicha_entre(palabras, k, c, s);
        if (dos.acaba(k))
            return nueva && palabras.forma(k) != ultima &&
                   !otra_forma_de(ultima, palabras.forma(k));
        if ((k < fin || k > fin + 1) && marcada(palabras, k)) return false;
    }
    return false;
}

bool otro_modal_en_su_lugar(const PalabrasSinMuletillas& palabras, size_t c, size_t s) {
    // A first that ends on a word saying how a verb still to come holds, where the second says
    // another such word in its place and goes on, broke off before that verb and was taken
    // again: «The cake should, / the cakes must cool for an hour.». Not an answer, which may
    // leave the verb to the question, «Who can swim? The kids can.».
    const size_t n = s - c;
    return base::contiene(modales, palabras.forma(s - 1)) && s + n < palabras.size() &&
           base::contiene(modales, palabras.forma(s + n - 1)) &&
           palabras.forma(s + n - 1) != palabras.forma(s - 1) &&
           (c == 0 || !palabras.acaba_en(c - 1, {"?"}));
}

bool otra_oracion_igual(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t iguales) {
    constexpr size_t en_la_coma =
        3;  // words said again, at least, before a first closed by a comma
    const size_t n = s - c;
    // A first that trails off, «El parche se pone que…», was broken off, not said whole.
    if (iguales == 0 || iguales >= n || !palabras.abre_frase(c) ||
        !cierra_una_clausula(palabras.forma(s - 1)) || palabras.interrumpida(s - 1))
        return false;
    if (otro_modal_en_su_lugar(palabras, c, s)) return false;
    const bool con_punto = palabras.acaba_en(s - 1, {".", "!"});
    const bool con_coma =
        palabras.acaba_en(s - 1, {","}) && iguales >= en_la_coma && n >= iguales + 2;
    if (!con_punto && !con_coma) return false;
    for (size_t k = c; k + 1 < s; ++k)
        if (marcada(palabras, k)) return false;
    // However far the second goes on, to its own end with no mark within: a start given up says
    // its own words again or breaks off before its end, and «The tickets are cheap. The tickets
    // are sold at the door.» does neither.
    for (size_t k = s + iguales; k < palabras.size(); ++k) {
        if (dicha_entre(palabras, k, c + iguales, s)) return false;
        if (palabras.acaba_en(k, {".", "!"})) return true;
        if (marcada(palabras, k)) return false;
    }
    return false;
}

}  // namespace tovel::voz::limpieza
