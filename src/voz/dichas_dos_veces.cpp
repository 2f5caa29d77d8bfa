#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "base/utiles.hpp"
#include "voz/buscador_de_repeticiones.hpp"
#include "voz/cerrada_por_una_pausa.hpp"
#include "voz/clausulas_de_una_forma.hpp"
#include "voz/dichas_otra_vez_en_el_texto.hpp"
#include "voz/elementos_de_lista.hpp"
#include "voz/habla.hpp"
#include "voz/nombrada_antes.hpp"
#include "voz/unidas_por_un_enlace.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Words that grade the word after them, which a speaker may say twice to weigh it the more.
bool gradua(std::string_view forma) {
    static constexpr std::array<std::string_view, 10> gradan{
        "muy", "mucho", "mucha", "muchos", "muchas", "tan", "tanto", "very", "really", "much"};
    return base::contiene(gradan, forma);
}

/// Of those, the words that say how much on their own, after what they weigh: «me gusta mucho,
/// mucho, aunque…».
bool pesa_por_si(std::string_view forma) {
    static constexpr std::array<std::string_view, 6> pesan{"mucho",  "mucha", "muchos",
                                                           "muchas", "tanto", "much"};
    return base::contiene(pesan, forma);
}

/// Whether the two words from `c` on, said again at once, straddle a comma into a step phrase
/// said twice: the same word on either side of a small one, «mile by mile», which the sentence
/// already said before the comma. Such a saying goes on by its steps, «Mile by mile the hills go
/// by, mile by mile the air gets cold.», where «by, mile» and «by mile» are no words said twice;
/// «la casa, la casa» sets its comma after its pair and stays taken again.
bool parte_un_paso_dicho_dos_veces(const PalabrasSinMuletillas& palabras, size_t c) {
    const size_t paso = c + 1;
    if (paso + 2 >= palabras.size() || !palabras.acaba_en(c, {","}) ||
        palabras.acaba_en(paso, {",", ".", "!", "?", ";", ":", "…"}) ||
        palabras.forma(paso) != palabras.forma(paso + 2) ||
        palabras.forma(paso) == palabras.forma(paso + 1))
        return false;
    for (size_t k = c; k-- > 0;) {
        if (palabras.forma(k) == palabras.forma(paso) &&
            palabras.forma(k + 1) == palabras.forma(paso + 1) &&
            palabras.forma(k + 2) == palabras.forma(paso + 2))
            return true;
        if (palabras.abre_frase(k)) break;
    }
    return false;
}

}  // namespace

std::optional<Descarte> Buscador::repetida(size_t c) const {
    // More words than the longest phrase said again are a sentence said again whole, where
    // the speaker left it and the new telling goes on from within its sentence: «We leave it
    // in the oven overnight. We leave it in the oven overnight to rest.», or ends where the
    // first did, both whole sentences, as a shorter one said twice does: the recogniser may
    // hear one word as two, «claro» as «qué hato». So many words said again in their order
    // are said again on purpose.
    for (size_t n = 2 * largo_max_; n > largo_max_; --n) {
        const size_t s = c + n;
        if (!palabras_.sigue_de_cerca(s) || !palabras_.deja(s - 1) ||
            palabras_.coinciden(c, s, n) < n ||
            !(sigue_otra(s, n) || dos_frases_enteras(c, s, n) ||
              apartadas_hasta_el_final(c, s, n)) ||
            responde(c, s, n) || de_dos_frases(palabras_, c, n))
            continue;
        return Descarte{
            .palabras = n,
            .motivo = fmt::format("«{}» dicho dos veces seguidas: se queda la última toma",
                                  palabras_.texto(c, c + n - 1)),
            .dichas_otra_vez = n,
            .preguntada = preguntada(c, s, n)};
    }
    std::optional<Descarte> como_elementos_hallada;
    for (size_t n = largo_max_; n >= 1; --n) {
        // A short sound alone between the two takes of some words, which the recogniser may
        // write as a word («Eh» as «de»), goes with the first. Not one written as a sentence
        // of its own: «¿Perdón?» is the other speaker's, asking for the words again, which
        // are then said again for them, not taken again. Nor one that the words before it go on
        // to as a start that the speaker gives up, «La luz tiene, la luz debe…»: its voice is
        // the last word of that start, whose pitch falls or rises as the speaker breaks off,
        // and the start is read as one. Nor a word of assent, which bears out the words said
        // on either side of it: «The quiet, yes, the quiet most of all.».
        for (const size_t suelta : {0, 1}) {
            if (suelta == 1 &&
                (n == 1 || !palabras_.sigue_de_cerca(c + n) || !suelta_entre_pausas(c + n) ||
                 frase_propia(c + n) || lee_como_arranque(c, n + 1)))
                continue;
            if (suelta == 1 && asiente(palabras_[c + n].texto, palabras_.todas().sobre_ruido()))
                continue;
            const size_t s = c + n + suelta;
            if (!palabras_.sigue_de_cerca(s) || palabras_.coinciden(c, s, n) < n ||
                responde(c, s, n) || de_dos_frases(palabras_, c, n) || parten_despues(c, s, n) ||
                (suelta == 0 && tres_veces(palabras_, s, n)) ||
                (n == 2 && suelta == 0 && parte_un_paso_dicho_dos_veces(palabras_, c)) ||
                (n == 1 && suelta == 0 && (por_enfasis(c) || nombrada_antes(palabras_, c))) ||
                (n == 2 && suelta == 0 && nombrada_de_un_aliento(palabras_, c)))
                continue;
            // Read as two items of a list that a third follows, they may be items heard alike,
            // «with the left hand, with the left hand and with the right», or an item said
            // twice, «the ropes, the ropes and the old sail»: only their sound tells.
            const bool como_elementos =
                n >= 2 && suelta == 0 && sigue_un_elemento(palabras_, c, s, n);
            const auto como = n == 1 ? "dos veces seguidas: se queda la última"
                                     : "dicho dos veces seguidas: se queda la última toma";
            Descarte hallada{};
            // Words said twice straight on that end on a word that only links, where the
            // speaker breaks off before that word and goes on past it with no break, are the
            // first telling without it: the linking word opens the telling kept, «Add a pinch
            // of salt, / and add a pinch of salt and some yeast.» heard as «salt and» twice.
            if (suelta == 0 && n > 2 && enlaza(palabras_.forma(s - 1)) && palabras_.deja(s - 2) &&
                !palabras_.deja(s - 1)) {
                hallada =
                    Descarte{.palabras = n - 1,
                             .motivo = fmt::format("«{}» {}", palabras_.texto(c, s - 2), como),
                             .dichas_otra_vez = n - 1,
                             .preguntada = preguntada(c, s, n),
                             .como_elementos = como_elementos,
                             .unida = n};
            } else {
                hallada =
                    Descarte{.palabras = n + suelta,
                             .motivo = fmt::format("«{}» {}", palabras_.texto(c, c + n - 1), como),
                             .dichas_otra_vez = n,
                             .sueltas = suelta,
                             .preguntada = preguntada(c, s, n),
                             .como_elementos = como_elementos};
            }
            // Fewer words said twice that read as no items are the repetition, where there are.
            if (!como_elementos) return hallada;
            if (!como_elementos_hallada) como_elementos_hallada = hallada;
        }
    }
    return como_elementos_hallada;
}

/// Whether the word at `c` and the same word after it, the first set apart by a mark, are one
/// word said twice to weigh it: one that grades the word that the second runs on to, «muy,
/// muy despacio», «very, very well», or that says how much on its own, set apart both times,
/// «me gusta mucho, mucho, aunque…»; or one that stands alone both times, set apart by marks
/// on either side, «plays it, slowly, slowly, but…», «a mano, despacio. Despacio.», or after a
/// word that does not wait for it, «you learn it slowly, slowly.»; or one said as a phrase of
/// its own, set apart by marks and pauses on either side, that the next phrase starts from,
/// «…el pueblo. Truchas. Truchas y algún barbo.». A speaker who stumbles on a word says it
/// again, close after it, as the start of what goes on, «And then, then you add salt», and one
/// who says again the last word of a phrase left open ends the phrase with it, «…de la
/// sierra, sierra.», where the word before it waits for the thing that it names.
bool Buscador::por_enfasis(size_t c) const {
    // A word that only links or leads on weighs nothing said twice: «más tarde, / o, / o, nos
    // quedamos…» is a start given up, whatever marks set it apart.
    if (c + 1 >= palabras_.size() || palabras_.muletilla_tras(c) ||
        palabras_.forma(c + 1) != palabras_.forma(c) ||
        !palabras_.acaba_en(c, {",", ".", "!", ";"}) || enlaza(palabras_.forma(c)) ||
        lleva_al_siguiente_paso(palabras_.forma(c)))
        return false;
    const bool aparte = palabras_.acaba_en(c + 1, {",", ".", "!", "?", ";", ":", "…"});
    if (gradua(palabras_.forma(c)))
        return c + 2 < palabras_.size() &&
               (!palabras_.deja(c + 1) || (aparte && pesa_por_si(palabras_.forma(c))));
    const ContextoPalabras& todas = palabras_.todas();
    const size_t i = palabras_.indice(c);
    if (i == 0 || todas.abre_frase(i) || todas.acaba_en(i - 1, {",", ";", ":"}))
        return aparte || (i > 0 && sola_y_nombrada(palabras_, c));
    const std::string& antes = todas.forma(i - 1);
    return aparte && !espera_un_nombre(antes) && !base::contiene(unen, antes) &&
           !base::contiene(esperan, antes);
}

/// Whether the `n` words from `c` on and those from `s` on are each a whole sentence.
bool Buscador::dos_frases_enteras(size_t c, size_t s, size_t n) const {
    return frases_enteras(c, n, s, n);
}

/// Whether the `n` words from `c` on and those from `s` on are each set apart by a pause or a
/// mark before them, and the second closes its sentence: a sentence said twice whole, whose first
/// telling the recogniser ran on from the sentence before by a comma and closed by another,
/// «…la última nota, cierra bien la puerta por la noche, cierra bien la puerta por la noche.».
bool Buscador::apartadas_hasta_el_final(size_t c, size_t s, size_t n) const {
    return (c == 0 || palabras_.seguida_de_pausa(c - 1)) && palabras_.seguida_de_pausa(s - 1) &&
           palabras_.cierra_frase(s + n - 1);
}

/// Whether the `n` words from `c` on and the `m` from `s` on are each a whole sentence.
bool Buscador::frases_enteras(size_t c, size_t n, size_t s, size_t m) const {
    return palabras_.abre_frase(c) && palabras_.cierra_frase(c + n - 1) &&
           palabras_.abre_frase(s) && palabras_.cierra_frase(s + m - 1);
}

/// Whether the words said twice from `c` and from `s` lay on each other as well from the word
/// after each, and the speaker broke off only after the later first telling: who says again
/// the last words of a phrase leaves them where the first telling ends. «…which you fret at
/// the fourth fret, at the fourth fret instead» gives up «at the fourth fret,», not the
/// «fret» of the phrase before it.
bool Buscador::parten_despues(size_t c, size_t s, size_t n) const {
    return s == c + n && !palabras_.deja(s - 1) && palabras_.coinciden(c + 1, s + 1, n) == n &&
           palabras_.deja(s);
}

/// Last words of a phrase said again at once, which the recogniser heard joined by a word
/// that only joins.
std::optional<Descarte> Buscador::unidas_por_un_enlace(size_t c) const {
    const auto unidas = limpieza::unidas_por_un_enlace(palabras_, c, largo_max_);
    if (!unidas) return std::nullopt;
    return Descarte{.palabras = unidas->dejadas,
                    .motivo = fmt::format("«{}» dicho dos veces seguidas: se queda la última toma",
                                          palabras_.texto(c, c + unidas->dejadas - 1)),
                    .dichas_otra_vez = unidas->dejadas,
                    .unida = unidas->tomadas};
}

/// Whether the words from `s` on answer a question that ends with the `n` words from `c` on,
/// by saying them again: «¿Qué es lo más difícil? ¿Lo más difícil? Elegir…», «¿Un año
/// entero? Un año entero, sí.». Who asks a question again asks it whole, and as a question.
bool Buscador::responde(size_t c, size_t s, size_t n) const {
    // Words that run on past a question's end are no one telling of it.
    if (palabras_.pregunta_entre(c, c + n - 1)) return true;
    // Words told and then asked back are the other speaker's question on them: «Dos, pero
    // pequeños. ¿Dos, pero pequeños?».
    if (!pregunta(c + n - 1)) return pregunta(s + n - 1);
    if (!palabras_.abre_frase(c)) return true;
    return !pregunta(s + n - 1) && !como_arranque_preguntado(c, s, n);
}

/// Whether the `n` words from `c` on, a whole sentence written as a question, are a start
/// that the new telling from `s` runs on from into what it adds, with no pause nor mark after
/// its words: «La red? La red se revisa…», where the speaker broke off on a rising voice.
/// Whoever answers a question by saying it again sets its words apart from the answer, «¿Un
/// año entero? Un año entero, sí.», and only the voices can tell the rest: the cut stands
/// where they show one speaker, who asks nobody.
bool Buscador::como_arranque_preguntado(size_t c, size_t s, size_t n) const {
    return s == c + n && !palabras_.deja(s + n - 1) && palabras_.sigue_de_cerca(s + n);
}

/// Whether the `n` words from `c` on are a sentence of their own, closed, that those from `s`
/// on say again at the start of a longer one. Not words that break off on one that waits for
/// more, whatever mark the recogniser closed them with: «The quiet room is. / The quiet room is
/// upstairs.» is a start given up, its voice rising as it broke off, and no question that the
/// longer one answers.
bool Buscador::frase_dicha_otra_vez(size_t c, size_t s, size_t n) const {
    if (s != c + n || s + n >= palabras_.size()) return false;
    return palabras_.abre_frase(c) && palabras_.cierra_frase(c + n - 1) &&
           cierra_una_clausula(palabras_.forma(c + n - 1)) && !palabras_.cierra_frase(s + n - 1);
}

/// Where the words of the sentence that goes on from the word at `s` lie, up to its end.
proyecto::Tramo Buscador::frase_desde(size_t s) const {
    size_t fin = s;
    while (fin + 1 < palabras_.size() && !palabras_.cierra_frase(fin)) ++fin;
    return {palabras_[s].t0, palabras_[fin].t1};
}

bool Buscador::pregunta(size_t c) const {
    return palabras_.acaba_en(c, {"?"});
}

/// Whether the `n` words from `c` on were written as a question and those from `s` on not.
bool Buscador::preguntada(size_t c, size_t s, size_t n) const {
    return pregunta(c + n - 1) && !pregunta(s + n - 1);
}

/// Whether the word at `c` is a sentence on its own.
bool Buscador::frase_propia(size_t c) const {
    return palabras_.abre_frase(c) && palabras_.cierra_frase(c);
}

/// Whether the word at `c` is short and stands alone between two pauses. Where the voice is
/// given, it must fall quiet before the word too: a word that the voice runs on to from the words
/// before is the last of theirs, however far the recogniser put it from them, «Step by step it
/// grows, / step by step…» heard «Stepped by steppic grors, stepped by steppic…».
bool Buscador::suelta_entre_pausas(size_t c) const {
    constexpr double corta = 0.25;           // s: a syllable
    constexpr double entre_palabras = 0.15;  // s: longer than a stop within a word
    const ContextoPalabras& todas = palabras_.todas();
    return palabras_[c].t1 - palabras_[c].t0 <= corta &&
           entre_pausas(palabras_, c, pausa_a_solas, pausa_a_solas) &&
           (!todas.voz() ||
            pausa_en_su_voz(todas, palabras_.indice(c - 1), palabras_.indice(c), entre_palabras));
}

}  // namespace tovel::voz::limpieza
