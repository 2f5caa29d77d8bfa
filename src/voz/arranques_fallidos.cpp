#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "base/utiles.hpp"
#include "voz/abre_tras_vacilar.hpp"
#include "voz/acaba_su_frase.hpp"
#include "voz/buscador_de_repeticiones.hpp"
#include "voz/callada_al_acabar.hpp"
#include "voz/clausulas_de_una_forma.hpp"
#include "voz/clausulas_paralelas.hpp"
#include "voz/con_otro_final.hpp"
#include "voz/de_un_aliento.hpp"
#include "voz/dicha_hasta_su_marca.hpp"
#include "voz/elementos_de_lista.hpp"
#include "voz/habla.hpp"
#include "voz/partes_de_un_todo.hpp"

namespace tovel::voz::limpieza {

/// Whether the `n` words from `c` on read as a start given up.
bool Buscador::lee_como_arranque(size_t c, size_t n) const {
    const auto arranque = arranque_fallido(c);
    return arranque && arranque->palabras == n;
}

std::optional<Descarte> Buscador::arranque_fallido(size_t c) const {
    for (size_t n = largo_max_; n >= 2; --n) {
        if (auto descarte = arranque_de(c, n)) return descarte;
    }
    // A longer start, at least half of which is said again, is the nearest such one, where
    // the new one goes on other than it did: «Never more than a half a turn, never more than
    // a quarter turn».
    for (size_t n = largo_max_ + 1; n <= 2 * largo_max_; ++n) {
        auto descarte = arranque_de(c, n);
        if (descarte && sigue_otra(c + n, descarte->dichas_otra_vez)) return descarte;
    }
    return std::nullopt;
}

/// Whether the new take from `s` goes on within its phrase past the `iguales` words that it
/// says again, as a start given up is followed by one that goes on otherwise.
bool Buscador::sigue_otra(size_t s, size_t iguales) const {
    return s + iguales < palabras_.size() && !palabras_.cierra_frase(s + iguales - 1);
}

/// Whether the `n` words from `s` on, which start as the `n` from `c` do and then change, are
/// a clause of the same form said after those, and not for them, in one sentence with them:
/// as long as they, which end on a comma, they end the sentence there, «The more the fog, the
/// more the horn.»; or, before a mark or a pause, they say again a word of theirs after the
/// one they change, where it was, «Where the soil is deep, where the wind is low, the
/// plants…». A speaker who gives a start up says it again to go on otherwise, past where it
/// broke off: «When the tide is, when the tide turns, the fish…»; or it broke off on a word
/// that waits for more, «Today I want to, today we plant onions.». A sentence whose last word
/// is said again in a fuller form was taken again: «La fragua calienta mucho, la fragua
/// calienta muchísimo.».
bool Buscador::de_la_misma_forma(size_t c, size_t s, size_t n) const {
    const size_t fin = s + n - 1;
    if (fin >= palabras_.size() || palabras_.frase_entre(s, fin + 1) ||
        !palabras_.acaba_en(s - 1, {","}) || dejada_abierta(c, s))
        return false;
    // A last word that the voice does not bear out was not said: the sentence ends as long
    // after the words said.
    const size_t dichas = palabras_.sin_voz_propia(s - 1) ? n - 1 : n;
    if (palabras_.acaba_en(s + dichas - 1, {".", "!"}) ||
        acaba_callada(palabras_, s, s + dichas - 1))
        return !otra_forma_de(palabras_.forma(c + dichas - 1), palabras_.forma(s + dichas - 1));
    size_t cambia = 0;
    while (cambia < n && palabras_.forma(c + cambia) == palabras_.forma(s + cambia)) ++cambia;
    for (size_t k = cambia + 1; k + 1 < n; ++k)
        if (palabras_.forma(c + k) == palabras_.forma(s + k)) return palabras_.deja(fin);
    return false;
}

/// The start of `n` words from `c`, given up for a new one that says some of them again.
std::optional<Descarte> Buscador::arranque_de(size_t c, size_t n) const {
    const size_t s = c + n;
    if (!palabras_.sigue_de_cerca(s)) return std::nullopt;
    const bool titubea = palabras_.seguida_de_pausa(s - 1) || palabras_.muletilla_tras(s - 1);
    size_t iguales = palabras_.coinciden(c, s, n);
    // A word of the start said again in another form of it, short of the word it breaks off on,
    // is said again still: «The horse was, / the horses were out…», «The cake should, / the
    // cakes must cool…».
    if (iguales > 0 && iguales + 2 <= n && s + iguales < palabras_.size()) {
        const std::string &dejada = palabras_.forma(c + iguales),
                          &dicha = palabras_.forma(s + iguales);
        if (otra_forma_de(dejada, dicha) || otra_forma_de(dicha, dejada))
            iguales += 1 + palabras_.coinciden(c + iguales + 1, s + iguales + 1, n - iguales - 1);
    }
    // A filler of the list that opens what follows takes nothing of the start again, though the
    // start opened on the same word: «Este peine es de mi abuela. / este, lo guardo en un cajón.»,
    // the sentence misheard as broken off, was cut for the one «este» said after it.
    if (iguales <= muletilla_en(palabras_.todas(), palabras_.indice(s))) return std::nullopt;
    // A last word that the voice does not bear out was not said, nor given up.
    const size_t dichas = palabras_.sin_voz_propia(s - 1) ? n - 1 : n;
    // A question asked whole was not given up, nor is a start that runs on past one or past
    // a sentence's end, nor words that a word of assent bears out, said again after it, nor a
    // saying whole of a frame that the next says again. A start that breaks off on a modal after
    // its subject, taken again with another, asks nothing where its voice, rising as it broke
    // off, was heard as a question: «The onions should? / The onions must be soft…».
    if (!titubea || iguales == 0 || iguales == n || acaba_una_parte(palabras_, c) ||
        (palabras_.pregunta_entre(c, s) &&
         (palabras_.pregunta_entre(c, s - 1) || !otro_modal_en_su_lugar(palabras_, c, s))) ||
        palabras_.frase_entre(c, s) || en_serie(palabras_, c, s, iguales) ||
        otro_elemento(palabras_, c, s, iguales) || entre_elementos(palabras_, c, s) ||
        de_la_misma_forma(c, s, n) || otra_clausula_igual(palabras_, c, s, iguales) ||
        otra_oracion_igual(palabras_, c, s, iguales) ||
        reparten_un_todo(palabras_, c, s, iguales) || sigue_un_elemento(palabras_, c, s, iguales) ||
        asentida(s, iguales + 1 == n) || cierra_la_suya(palabras_, c, s) ||
        (!dejada_abierta(c, s) && de_un_marco(palabras_, c, s, iguales)))
        return std::nullopt;
    // Words said again in a phrase that the start closes with a mark, and then goes on past
    // by a phrase, were said whole.
    if (dicha_hasta_su_marca(palabras_, c, s, iguales, dichas)) return std::nullopt;
    // A telling said again whole with words put in between its first and last, «at the desk,
    // at the front desk», was not given up: it is a take said again with a change.
    if (con_palabras_puestas(c, n)) return std::nullopt;
    // Nor one said again whole with the thing it ends on named otherwise, «Primero lijamos la
    // tabla con cuidado, primero lijamos la tabla con paciencia,»: read as given up, its voice,
    // a whole sentence, bore out no start broken off, and the retake was missed.
    for (const size_t m : {n, n + 1, n - 1})
        if (s + m <= palabras_.size() && con_otro_final(palabras_, c, n, s, m)) return std::nullopt;
    // Fewer of its words said again show a start given up where it breaks off on a comma
    // before the words that it was to go on to: «Now we open the, now you can…». One start:
    // words before a mark within it end a phrase of their own, «…la noche anterior, y la,
    // la segunda…», and only those after it were given up.
    // A step phrase that opens both, «Mile by mile, the legs get stronger. / Mile by mile, the
    // lungs…», is a saying that frames them: the words said again after it tell, and so few do
    // not make the first a start.
    const size_t paso = iguales >= 3 && palabras_.paso_desde(c) ? 3 : 0;
    if ((iguales - paso < 2 || 2 * (iguales - paso) < dichas - paso) &&
        (n > largo_max_ || !dejada_abierta(c, s) || coma_dentro(c, s)))
        return std::nullopt;
    // A start that runs on by two words or more past those said again, none of its words said
    // twice, and that the words do not show left open, names itself given up only weakly: it may
    // be a clause of its own as well, as a saying of one frame, misheard, reads, «de aia suvel
    // agua, de aia se…» for «Día a día sube el agua, día a día se ablanda…». Only the voice
    // tells a start given up there: a speaker who gives one up stops before taking it again,
    // while one saying a phrase of one frame runs on through its comma. One that stumbles on its
    // own words, «And the boats, the boats, and the boats wait…», shows it in them.
    if (dichas >= iguales + 2 && !tropieza(c, s) && !dejada_abierta(c, s) && !retoma_tras_callar(s))
        return std::nullopt;
    // Nor a whole clause said on into the next in one breath: a speaker may open two clauses of
    // a sentence alike, «Salt feeds the taste, salt feeds the colour too.».
    if (!dejada_abierta(c, s) && de_un_aliento(palabras_, c, s)) return std::nullopt;
    const auto motivo = [&](size_t dejadas) {
        return fmt::format(
            "Arranque fallido: «{}» y vuelve a empezar con «{}»",
            palabras_.texto(c, c + dejadas - 1),
            palabras_.texto(c + dejadas, std::min(s + iguales, palabras_.size() - 1)));
    };
    // A word of its own after the mark, closed by none, that does not break off but opens the
    // telling kept, «Comemos pescado en el bar, siempre / comemos pescado en el bar.»: the start
    // given up ends on the mark, and the cut leaves that word to the telling kept, heard as one
    // with the words said again. A linking word there, «They sell it, but they sell it early.»,
    // opens no telling kept: it joins the words said whole to those said again for weight.
    if (dichas == n && n == iguales + 1 && palabras_.acaba_en(c + iguales - 1, {",", ";", ":"}) &&
        !palabras_.acaba_en(s - 1, {",", ";", ":", ".", "!", "?", "…"}) &&
        !palabras_.interrumpida(s - 1) && !enlaza(palabras_.forma(s - 1)))
        return Descarte{.palabras = iguales,
                        .motivo = motivo(iguales),
                        .dichas_otra_vez = iguales,
                        .unida = iguales + 1};
    return Descarte{n, motivo(n), iguales};
}

/// Whether the start that ends before `s`, all of whose words but its last are `dichas` again,
/// ends on a word of assent said for those words, «The quiet, yes, the quiet most of all.»:
/// a word of its own, parted from the words on either side by a break. Where the recogniser
/// packed it onto the words before, «The storms, exactly, the storms…», the voice between
/// those on either side of it still shows it so: three stretches, its own in the middle. A
/// start given up runs on into the sound it breaks off on, whatever the recogniser writes
/// for it.
bool Buscador::asentida(size_t s, bool dichas) const {
    constexpr double entre_palabras = 0.15;  // s: longer than a stop within a word
    constexpr size_t la_suya_en_medio = 3;   // stretches of voice
    if (!dichas || s >= palabras_.size() ||
        !asiente(palabras_[s - 1].texto, palabras_.todas().sobre_ruido()))
        return false;
    return (palabras_[s - 1].t0 - palabras_[s - 2].t1 >= entre_palabras &&
            palabras_[s].t0 - palabras_[s - 1].t1 >= entre_palabras) ||
           palabras_.voces_entre(s - 2, s, entre_palabras) >= la_suya_en_medio;
}

/// Whether a word from `c` up to `s` is said again within them.
bool Buscador::tropieza(size_t c, size_t s) const {
    for (size_t k = c; k < s; ++k)
        for (size_t j = k + 1; j < s; ++j)
            if (palabras_.forma(k) == palabras_.forma(j)) return true;
    return false;
}

/// Whether the voice falls quiet between the start that ends before `s` and the telling that
/// takes it again for a pause at least, longer than the breath this speaker takes at a comma
/// within a phrase; so where the voice is not given. The quiet is measured as that breath is,
/// over a noise near the voice by the voice's level against that noise: «We brush the coats, we
/// brush them well.», recorded over such a noise and heard with a full stop after «coats», lost
/// its first clause, 1.21 s, though the voice ran on through the comma, and so did «We mend the
/// sails, we mend them well.» once the noise was taken away, its breath there longer than the
/// shortest pause but no longer than at this speaker's commas. Where the take gives no pauses to
/// measure that breath by, a noise near the voice hides the break, and the words name the start.
bool Buscador::retoma_tras_callar(size_t s) const {
    const ContextoPalabras& todas = palabras_.todas();
    if (!todas.voz()) return true;
    const size_t entre = palabras_.indice(s - 1);
    const auto aliento = aliento_en_una_coma(todas, entre);
    if (aliento && callada_tras_la_palabra(todas, entre) <= *aliento) return false;
    return todas.sobre_ruido() || palabras_.voces_entre(s - 1, s, todas.opciones().pausa) >= 2;
}

/// Whether the voice falls quiet before the telling from `s` for twice the breath this speaker
/// takes at a comma within a phrase or longer: a list's items follow each other at that breath,
/// and a speaker who stops for twice as long has left the item before to say it better. «A net,
/// a knife, a line, / a long line and some bait.», clean, its stop there 0.40 s against a breath
/// of 0.16 s, was kept as two items, the two tellings sounding apart by the word put in. Not over
/// a noise near the voice, where a breath may measure as long as a stop; nor where the take gives
/// no pauses to measure that breath by.
bool Buscador::enmienda_tras_callar(size_t s) const {
    constexpr double alientos = 2;  // of the breath at a comma
    const ContextoPalabras& todas = palabras_.todas();
    if (!todas.voz() || todas.sobre_ruido()) return false;
    const size_t entre = palabras_.indice(s - 1);
    const auto aliento = aliento_en_una_coma(todas, entre);
    return aliento && callada_tras_la_palabra(todas, entre) >= alientos * *aliento;
}

/// Whether the words from `c` up to `s` are a whole start that breaks off on a comma after a
/// word that no phrase ends on, as it waits for what it opens: an article, a word that joins,
/// a Spanish preposition. A speaker who leaves such a start and says its first word again has
/// given it up, however few of its words come back. Not a word that may stand for a thing
/// («una», «mí», «qué»), which ends a phrase as well as any. The recogniser may close such a
/// start with a full stop as well, where the speaker paused before starting again: the words
/// tell that it was left open, not how long the pause was.
bool Buscador::dejada_abierta(size_t c, size_t s) const {
    // «To» and an English preposition that waits for what it leads to end a phrase only where
    // that was said before it, and the phrase after them then echoes theirs, as short or
    // shorter and broken off in turn: «If you want to, if not, stay home», «what it is made
    // of, what it costs». A new start that says a whole sentence at one go, as long as the
    // start at least, was not such an echo: «Today I want to, today we plant onions.»; unless
    // it ends on a verb that stands for the one the start left out, «I want to, I really
    // do.». A word that finishes its verb ends a whole phrase, «Come in, come and look», «Turn
    // it on.», and so does one that a word asking or pointing back left behind, «That is what
    // it is made of.», whatever the recogniser writes after them.
    static constexpr std::array<std::string_view, 9> dejan_atras{
        "what", "which", "who", "whom", "whose", "where", "that", "whatever", "whoever"};
    static constexpr std::array<std::string_view, 20> en_su_lugar{
        "do",    "does", "did", "will", "would", "can", "could", "shall", "should", "must",
        "might", "may",  "am",  "is",   "are",   "was", "were",  "have",  "has",    "had"};
    if (!abre_tras_vacilar(palabras_.todas(), palabras_.indice(c)) ||
        !palabras_.acaba_en(s - 1, {",", "."}) || palabras_.cierra_frase(s))
        return false;
    if (espera_un_nombre(palabras_.forma(s - 1)) || base::contiene(unen, palabras_.forma(s - 1)) ||
        condicion_sin_atributo(c, s))
        return true;
    if (!base::contiene(esperan, palabras_.forma(s - 1))) return false;
    for (size_t k = c; k + 1 < s; ++k)
        if (base::contiene(dejan_atras, palabras_.forma(k))) return false;
    const size_t dicha = frase_de_un_tiron(s);
    return dicha >= s - c && !base::contiene(en_su_lugar, palabras_.forma(s + dicha - 1));
}

/// Whether the `n` words from `c` on are said again right after them whole, with one to three
/// words put in between their first and last, to the end of a phrase or a clause on that last
/// word: «at the front desk.» ends where «at the desk,» did, and so does «at the front desk,
/// next to the lamp.». A last word met again within a phrase that goes on, «And the birds, the,
/// and the birds eat the seeds», is no such ending; nor is a first telling closed by a stop,
/// «The hens lay eggs. The hens lay many eggs.», a sentence said whole.
bool Buscador::con_palabras_puestas(size_t c, size_t n) const {
    const size_t s = c + n;
    if (palabras_.acaba_en(s - 1, {".", "!", "?"})) return false;
    // Syllables voiced between the first telling's last word and the second telling hold one
    // that was not written, «in a box, [in a box,] in a cardboard box.»: the words do not say
    // where the telling to cut lies. Not where the second's words before its last were packed
    // into less than a syllable each: the recogniser put them late, past their own voice,
    // «at the desk, at the front desk,» heard with «at the front» in a tenth of a second.
    const bool voz_sin_escribir = palabras_.nucleos_entre(s - 1, s) > 2;
    for (size_t m = n + 1; m <= n + 3 && s + m <= palabras_.size(); ++m)
        if (palabras_.forma(s - 1) == palabras_.forma(s + m - 1) &&
            (palabras_.cierra_frase(s + m - 1) || palabras_.acaba_en(s + m - 1, {",", ";", ":"})) &&
            un_cambio(c, n, s, m) &&
            (!voz_sin_escribir || apretada({palabras_[s].t0, palabras_[s + m - 2].t1}, m - 1)))
            return true;
    return false;
}

/// Whether a word from `c` up to the last before `s` ends on a comma, a semicolon or a colon.
bool Buscador::coma_dentro(size_t c, size_t s) const {
    for (size_t k = c; k + 1 < s; ++k)
        if (palabras_.acaba_en(k, {",", ";", ":"})) return true;
    return false;
}

/// Whether the words from `c` up to `s` open a clause of condition or of time on a thing they
/// name, and break off on the verb that was to say how that thing is: «If the oven is, if you
/// have a stone…», «Si la masa está, si se pega…». Not a clause whose first word says where
/// or how, «where the oven is», nor one that a word of it points back from, «if the one that
/// is», nor one whose verb has said it already, «si la buena es esta»: those end whole.
bool Buscador::condicion_sin_atributo(size_t c, size_t s) const {
    static constexpr std::array<std::string_view, 4> condiciones{"if", "when", "si", "cuando"};
    static constexpr std::array<std::string_view, 10> copulas{
        "is", "are", "was", "were", "es", "son", "era", "esta", "estan", "estaba"};
    static constexpr std::array<std::string_view, 8> en_su_lugar{"that", "which", "who",  "what",
                                                                 "que",  "quien", "cual", "como"};
    if (s - c < 4 || s - c > 5 || !base::contiene(condiciones, palabras_.forma(c)) ||
        !espera_un_nombre(palabras_.forma(c + 1)) ||
        !base::contiene(copulas, palabras_.forma(s - 1)))
        return false;
    for (size_t k = c + 2; k + 1 < s; ++k) {
        const auto& forma = palabras_.forma(k);
        if (base::contiene(copulas, forma) || espera_un_nombre(forma) ||
            base::contiene(en_su_lugar, forma))
            return false;
    }
    return true;
}

/// How many words the sentence from `c` on says at one go, up to its end, with no pause nor
/// comma among them; none where it breaks off before its end or asks a question.
size_t Buscador::frase_de_un_tiron(size_t c) const {
    size_t k = c;
    while (k + 1 < palabras_.size() && !palabras_.seguida_de_pausa(k) &&
           !palabras_.cierra_frase(k) && palabras_.sigue_de_cerca(k + 1))
        ++k;
    return palabras_.cierra_frase(k) && palabras_.acaba_en(k, {".", "!"}) ? k - c + 1 : 0;
}

}  // namespace tovel::voz::limpieza
