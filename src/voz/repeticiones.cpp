#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "voz/acaba_su_frase.hpp"
#include "voz/callada_al_acabar.hpp"
#include "voz/clausulas_de_una_forma.hpp"
#include "voz/de_una_frase.hpp"
#include "voz/dichas_otra_vez_en_el_texto.hpp"
#include "voz/elementos_de_lista.hpp"
#include "voz/habla.hpp"
#include "voz/nombrada_antes.hpp"
#include "voz/palabras_sin_muletillas.hpp"
#include "voz/partes_de_un_todo.hpp"
#include "voz/unidas_por_un_enlace.hpp"

namespace tovel::voz::limpieza {
namespace {

/// An abandoned take: how many words it has, why it goes, and how many of its first words are
/// said again (of a cut word, none: it is the start of the next).
struct Descarte {
    size_t palabras;
    std::string motivo;
    size_t dichas_otra_vez = 0;
    size_t sueltas = 0;  ///< Of the words that go, those alone between the two takes.
    /// Of a take said again with a word changed, how many words the new take says them in.
    size_t en_la_segunda = 0;
    /// The take that goes was written as a question, and the one that stays was not.
    bool preguntada = false;
    /// Of last words said again at once and heard joined by a word, how many words the take
    /// that stays is heard in, that word first.
    size_t unida = 0;
};

/// Words that only link a phrase to what came before, which a speaker who starts again may leave
/// out of the new start: «So what you want to do, what you want is…». Not those that say how it
/// bears on it, as «but» or «then» do: they were meant for the new start too.
bool es_enlace(std::string_view forma) {
    static constexpr std::array<std::string_view, 9> enlaces{
        "and", "so", "well", "okay", "ok", "y", "pues", "entonces", "bueno"};
    return base::contiene(enlaces, forma);
}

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

/// Looks for repetitions among the words that say something, so that an "eh" hides none.
/// Positions count those words only.
class Buscador {
public:
    explicit Buscador(const ContextoPalabras& palabras)
        : palabras_(palabras), largo_max_(std::max<size_t>(palabras.opciones().largo_max, 1)) {}

    std::vector<CorteDePalabras> buscar() const {
        std::vector<CorteDePalabras> propuestas;
        // The words said again in the take that stays are kept: only the first of them may start
        // another repetition, which would otherwise cut the rest of what stays.
        size_t queda_desde = 0, queda_hasta = 0;
        // Of last words said three times, the first telling's pair with the middle one, held back
        // until the middle one's pair with the last is found: only where that pair is not borne
        // out is the earlier one tried, the recogniser having put the words a telling late.
        std::optional<CorteDePalabras> reserva;
        size_t reserva_en = 0;
        for (size_t c = 0; c < palabras_.size();) {
            const size_t media = sigue_su_frase(c) ? media_de_tres(palabras_, c, largo_max_) : 0;
            std::optional<Descarte> descarte;
            if ((c <= queda_desde || c >= queda_hasta) &&
                !acaba_su_frase(palabras_, c, largo_max_)) {
                descarte = repetida(c);
                if (!descarte) descarte = arranque_fallido(c);
                if (!descarte) descarte = cambiada(c);
                if (!descarte) descarte = cortada(c);
                if (!descarte) descarte = unidas_por_un_enlace(c);
            }
            const size_t siguiente = c + (descarte ? descarte->palabras : 1);
            if (descarte) {
                const size_t desde = descarte->dichas_otra_vez >= 2
                                         ? c - enlaces_antes(c, siguiente, queda_hasta)
                                         : c;
                auto corte =
                    palabras_.todas().proponer(palabras_.indice(desde), palabras_.indice(siguiente),
                                               TipoPropuesta::Repeticion, descarte->motivo);
                corte.tomas =
                    tomas(c, siguiente, descarte->dichas_otra_vez,
                          descarte->dichas_otra_vez + descarte->sueltas == descarte->palabras,
                          descarte->en_la_segunda);
                if (descarte->sueltas > 0) {
                    const auto& suelta = palabras_[siguiente - 1];
                    corte.tomas->suelta = proyecto::Tramo{suelta.t0, suelta.t1};
                }
                corte.tomas->preguntada_en_texto = descarte->preguntada;
                corte.tomas->dichas_otra_vez = descarte->dichas_otra_vez;
                // A pause after a comma leaves the phrase open: the speaker goes on with it.
                corte.tomas->en_una_frase =
                    sigue_su_frase(c) &&
                    (!palabras_.abre_frase(siguiente) || palabras_.acaba_en(siguiente - 1, {","}));
                if (descarte->en_la_segunda == 0 && descarte->dichas_otra_vez == 1 &&
                    descarte->sueltas + 1 < descarte->palabras)
                    corte.tomas->arranque =
                        proyecto::Tramo{palabras_[c].t0, palabras_[siguiente - 1].t1};
                const bool entera =
                    descarte->dichas_otra_vez == descarte->palabras && descarte->en_la_segunda == 0;
                corte.tomas->ultimas_palabras =
                    entera && ultimas_palabras(palabras_, c, siguiente, descarte->palabras);
                if (entera && frase_dicha_otra_vez(c, siguiente, descarte->palabras))
                    corte.tomas->frase_dicha_otra_vez = frase_desde(siguiente);
                if (descarte->en_la_segunda == 0)
                    corte.tomas->aparte = dichas_aparte(palabras_, c, siguiente,
                                                        descarte->palabras - descarte->sueltas,
                                                        descarte->dichas_otra_vez);
                // An answer says the question again in its own person, «¿Qué pesca en invierno?
                // Qué pesco en invierno, pues…»: a word changed, as many words.
                else if (descarte->en_la_segunda == descarte->palabras)
                    corte.tomas->aparte = dichas_aparte(palabras_, c, siguiente, descarte->palabras,
                                                        descarte->en_la_segunda);
                // Heard joined by a word, the telling kept starts with it, and the cut takes none
                // of it. Where that word stands for the preposition that opens the telling kept,
                // both tellings are heard in as many words, and the recogniser may have put them
                // late by a word: their sound is not searched for, for it parts the voice as
                // late again, and the cut stands only where a break parts them.
                if (descarte->unida > 0) {
                    corte.tomas->segunda = {palabras_[siguiente].t0,
                                            palabras_[siguiente + descarte->unida - 1].t1};
                    corte.tomas->enteras = true;
                    corte.tomas->ultimas_palabras = descarte->palabras < descarte->unida;
                    corte.tomas->aparte.reset();
                    corte.hasta_maximo = std::min(corte.hasta_maximo, palabras_[siguiente].t0);
                }
                if (media != 0 && siguiente == media && !reserva) {
                    reserva = std::move(corte);
                    reserva_en = media;
                } else {
                    propuestas.push_back(std::move(corte));
                    if (reserva && c == reserva_en) reserva->si_no_la_anterior = true;
                }
                queda_desde = siguiente;
                queda_hasta = siguiente + std::max({descarte->dichas_otra_vez,
                                                    descarte->en_la_segunda, descarte->unida});
            }
            if (reserva && c >= reserva_en) {
                propuestas.push_back(std::move(*reserva));
                reserva.reset();
            }
            c = siguiente;
        }
        if (reserva) propuestas.push_back(std::move(*reserva));
        return propuestas;
    }

private:
    /// The words said twice, in the take that goes (from `c`) and in the one that stays (from
    /// `s`); `iguales` of them, `enteras` where they are all the words of both, or of a cut word
    /// the start of the next as long as it.
    CorteDePalabras::DosTomas tomas(size_t c, size_t s, size_t iguales, bool enteras,
                                    size_t en_la_segunda) const {
        const auto de = [&](size_t desde, size_t cuantas) {
            return proyecto::Tramo{palabras_[desde].t0, palabras_[desde + cuantas - 1].t1};
        };
        if (en_la_segunda > 0) return {de(c, iguales), de(s, en_la_segunda), false};
        if (iguales > 0) {
            const proyecto::Tramo primera = de(c, iguales), segunda = de(s, iguales);
            if (!enteras || !apretada(segunda, iguales)) return {primera, segunda, enteras};
            // The recogniser may pack the words said again into less than they can be said in, at
            // the start of the voice that holds them: they are told as long as the first telling,
            // within the words said with them, and their pace is not known.
            const double hasta = fin_de_lo_dicho_con(s + iguales - 1);
            return {primera,
                    {segunda.desde,
                     std::max(segunda.hasta, std::min(hasta, segunda.desde + primera.duracion()))},
                    false,
                    true};
        }
        const proyecto::Tramo cortada = de(c, 1), entera = de(s, 1);
        return {cortada, {entera.desde, std::min(entera.hasta, entera.desde + cortada.duracion())}};
    }

    /// Whether `cuantas` words were put in less time than a syllable each.
    static bool apretada(const proyecto::Tramo& tramo, size_t cuantas) {
        constexpr double silaba = 0.08;  // s: the shortest a syllable is said in
        return tramo.duracion() < silaba * static_cast<double>(cuantas);
    }

    /// Where the words said on from the one at `c`, with no pause among them, end.
    double fin_de_lo_dicho_con(size_t c) const {
        while (c + 1 < palabras_.size() && !palabras_.seguida_de_pausa(c) &&
               !palabras_.cierra_frase(c) && palabras_.sigue_de_cerca(c + 1))
            ++c;
        return palabras_[c].t1;
    }

    std::optional<Descarte> repetida(size_t c) const {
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
                !(sigue_otra(s, n) || dos_frases_enteras(c, s, n)) || responde(c, s, n) ||
                de_dos_frases(palabras_, c, n))
                continue;
            return Descarte{
                .palabras = n,
                .motivo = fmt::format("«{}» dicho dos veces seguidas: se queda la última toma",
                                      palabras_.texto(c, c + n - 1)),
                .dichas_otra_vez = n,
                .preguntada = preguntada(c, s, n)};
        }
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
                    responde(c, s, n) || de_dos_frases(palabras_, c, n) ||
                    parten_despues(c, s, n) || (suelta == 0 && tres_veces(palabras_, s, n)) ||
                    (n == 1 && suelta == 0 && (por_enfasis(c) || nombrada_antes(palabras_, c))) ||
                    (n >= 2 && suelta == 0 && sigue_un_elemento(palabras_, c, s, n)))
                    continue;
                const auto como = n == 1 ? "dos veces seguidas: se queda la última"
                                         : "dicho dos veces seguidas: se queda la última toma";
                return Descarte{
                    .palabras = n + suelta,
                    .motivo = fmt::format("«{}» {}", palabras_.texto(c, c + n - 1), como),
                    .dichas_otra_vez = n,
                    .sueltas = suelta,
                    .preguntada = preguntada(c, s, n)};
            }
        }
        return std::nullopt;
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
    bool por_enfasis(size_t c) const {
        if (c + 1 >= palabras_.size() || palabras_.muletilla_tras(c) ||
            palabras_.forma(c + 1) != palabras_.forma(c) ||
            !palabras_.acaba_en(c, {",", ".", "!", ";"}))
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
    bool dos_frases_enteras(size_t c, size_t s, size_t n) const {
        return frases_enteras(c, n, s, n);
    }

    /// Whether the `n` words from `c` on and the `m` from `s` on are each a whole sentence.
    bool frases_enteras(size_t c, size_t n, size_t s, size_t m) const {
        return palabras_.abre_frase(c) && palabras_.cierra_frase(c + n - 1) &&
               palabras_.abre_frase(s) && palabras_.cierra_frase(s + m - 1);
    }

    /// Whether the words said twice from `c` and from `s` lay on each other as well from the word
    /// after each, and the speaker broke off only after the later first telling: who says again
    /// the last words of a phrase leaves them where the first telling ends. «…which you fret at
    /// the fourth fret, at the fourth fret instead» gives up «at the fourth fret,», not the
    /// «fret» of the phrase before it.
    bool parten_despues(size_t c, size_t s, size_t n) const {
        return s == c + n && !palabras_.deja(s - 1) && palabras_.coinciden(c + 1, s + 1, n) == n &&
               palabras_.deja(s);
    }

    /// Whether the `n` words from `c` on read as a start given up.
    bool lee_como_arranque(size_t c, size_t n) const {
        const auto arranque = arranque_fallido(c);
        return arranque && arranque->palabras == n;
    }

    std::optional<Descarte> arranque_fallido(size_t c) const {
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
    bool sigue_otra(size_t s, size_t iguales) const {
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
    bool de_la_misma_forma(size_t c, size_t s, size_t n) const {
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
    std::optional<Descarte> arranque_de(size_t c, size_t n) const {
        const size_t s = c + n;
        if (!palabras_.sigue_de_cerca(s)) return std::nullopt;
        const bool titubea = palabras_.seguida_de_pausa(s - 1) || palabras_.muletilla_tras(s - 1);
        const size_t iguales = palabras_.coinciden(c, s, n);
        // A last word that the voice does not bear out was not said, nor given up.
        const size_t dichas = palabras_.sin_voz_propia(s - 1) ? n - 1 : n;
        // A question asked whole was not given up, nor is a start that runs on past one or past
        // a sentence's end, nor words that a word of assent bears out, said again after it.
        if (!titubea || iguales == 0 || iguales == n || acaba_una_parte(palabras_, c) ||
            palabras_.pregunta_entre(c, s) || palabras_.frase_entre(c, s) ||
            en_serie(palabras_, c, s, iguales) || otro_elemento(palabras_, c, s, iguales) ||
            entre_elementos(palabras_, c, s) || de_la_misma_forma(c, s, n) ||
            otra_clausula_igual(palabras_, c, s, iguales) ||
            otra_oracion_igual(palabras_, c, s, iguales) ||
            reparten_un_todo(palabras_, c, s, iguales) ||
            sigue_un_elemento(palabras_, c, s, iguales) || asentida(s, iguales + 1 == n) ||
            cierra_la_suya(palabras_, c, s))
            return std::nullopt;
        // Words said again that the start closes with a mark, and then goes on past by a phrase,
        // were said whole: a speaker who gives a start up breaks off within it. «¿Vende en el
        // mercado del pueblo? ¿Vendo en el mercado del pueblo?», heard as «…mercado del pueblo,
        // vento en el mercado del pueblo,», asks and then answers. A single word after the mark
        // may be the sound that the speaker broke off on, which the recogniser wrote as one:
        // «With the new valve, it, with the new valve in…».
        if (dichas >= iguales + 2 && palabras_.acaba_en(c + iguales - 1, {",", ";", ":"}))
            return std::nullopt;
        // Fewer of its words said again show a start given up where it breaks off on a comma
        // before the words that it was to go on to: «Now we open the, now you can…». One start:
        // words before a mark within it end a phrase of their own, «…la noche anterior, y la,
        // la segunda…», and only those after it were given up.
        if ((iguales < 2 || 2 * iguales < dichas) &&
            (n > largo_max_ || !dejada_abierta(c, s) || coma_dentro(c, s)))
            return std::nullopt;
        return Descarte{
            n,
            fmt::format("Arranque fallido: «{}» y vuelve a empezar con «{}»",
                        palabras_.texto(c, s - 1),
                        palabras_.texto(s, std::min(s + iguales, palabras_.size() - 1))),
            iguales};
    }

    /// Whether the start that ends before `s`, all of whose words but its last are `dichas` again,
    /// ends on a word of assent said for those words, «The quiet, yes, the quiet most of all.»:
    /// a word of its own, parted from the words on either side by a break. Where the recogniser
    /// packed it onto the words before, «The storms, exactly, the storms…», the voice between
    /// those on either side of it still shows it so: three stretches, its own in the middle. A
    /// start given up runs on into the sound it breaks off on, whatever the recogniser writes
    /// for it.
    bool asentida(size_t s, bool dichas) const {
        constexpr double entre_palabras = 0.15;  // s: longer than a stop within a word
        constexpr size_t la_suya_en_medio = 3;   // stretches of voice
        if (!dichas || s >= palabras_.size() ||
            !asiente(palabras_[s - 1].texto, palabras_.todas().sobre_ruido()))
            return false;
        return (palabras_[s - 1].t0 - palabras_[s - 2].t1 >= entre_palabras &&
                palabras_[s].t0 - palabras_[s - 1].t1 >= entre_palabras) ||
               palabras_.voces_entre(s - 2, s, entre_palabras) >= la_suya_en_medio;
    }

    /// Whether the words from `c` up to `s` are a whole start that breaks off on a comma after a
    /// word that no phrase ends on, as it waits for what it opens: an article, a word that joins,
    /// a Spanish preposition. A speaker who leaves such a start and says its first word again has
    /// given it up, however few of its words come back. Not a word that may stand for a thing
    /// («una», «mí», «qué»), which ends a phrase as well as any. The recogniser may close such a
    /// start with a full stop as well, where the speaker paused before starting again: the words
    /// tell that it was left open, not how long the pause was.
    bool dejada_abierta(size_t c, size_t s) const {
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
        if (!palabras_.abre_frase(c) || !palabras_.acaba_en(s - 1, {",", "."}) ||
            palabras_.cierra_frase(s))
            return false;
        if (espera_un_nombre(palabras_.forma(s - 1)) ||
            base::contiene(unen, palabras_.forma(s - 1)) || condicion_sin_atributo(c, s))
            return true;
        if (!base::contiene(esperan, palabras_.forma(s - 1))) return false;
        for (size_t k = c; k + 1 < s; ++k)
            if (base::contiene(dejan_atras, palabras_.forma(k))) return false;
        const size_t dicha = frase_de_un_tiron(s);
        return dicha >= s - c && !base::contiene(en_su_lugar, palabras_.forma(s + dicha - 1));
    }

    /// Whether a word from `c` up to the last before `s` ends on a comma, a semicolon or a colon.
    bool coma_dentro(size_t c, size_t s) const {
        for (size_t k = c; k + 1 < s; ++k)
            if (palabras_.acaba_en(k, {",", ";", ":"})) return true;
        return false;
    }

    /// Whether the words from `c` up to `s` open a clause of condition or of time on a thing they
    /// name, and break off on the verb that was to say how that thing is: «If the oven is, if you
    /// have a stone…», «Si la masa está, si se pega…». Not a clause whose first word says where
    /// or how, «where the oven is», nor one that a word of it points back from, «if the one that
    /// is», nor one whose verb has said it already, «si la buena es esta»: those end whole.
    bool condicion_sin_atributo(size_t c, size_t s) const {
        static constexpr std::array<std::string_view, 4> condiciones{"if", "when", "si", "cuando"};
        static constexpr std::array<std::string_view, 10> copulas{
            "is", "are", "was", "were", "es", "son", "era", "esta", "estan", "estaba"};
        static constexpr std::array<std::string_view, 8> en_su_lugar{
            "that", "which", "who", "what", "que", "quien", "cual", "como"};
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
    size_t frase_de_un_tiron(size_t c) const {
        size_t k = c;
        while (k + 1 < palabras_.size() && !palabras_.seguida_de_pausa(k) &&
               !palabras_.cierra_frase(k) && palabras_.sigue_de_cerca(k + 1))
            ++k;
        return palabras_.cierra_frase(k) && palabras_.acaba_en(k, {".", "!"}) ? k - c + 1 : 0;
    }

    /// A take said again with one word changed, added or left out, all else the same from its
    /// first word to its last: «for two minutes, for three minutes», «in pencil, in blue
    /// pencil». The first must have been left: a pause or a comma after it. A take longer than the
    /// longest phrase is one where both are whole sentences, as a longer one said again with no
    /// change is: the recogniser may hear a word of it otherwise each time, «It sat there» as
    /// «It's at there» and then «It's set there».
    std::optional<Descarte> cambiada(size_t c) const {
        for (size_t n = 2 * largo_max_; n >= 2; --n) {
            const size_t s = c + n;
            // Nor one that runs from within a sentence on into the next, as words said again
            // whole do not: «…hide under the trees. And the birds, the, and the birds eat…» takes
            // nothing of «the trees.».
            if (!palabras_.sigue_de_cerca(s) || palabras_.forma(c) != palabras_.forma(s) ||
                palabras_.pregunta_entre(c, s) || de_dos_frases(palabras_, c, n))
                continue;
            const bool titubea =
                palabras_.seguida_de_pausa(s - 1) || palabras_.muletilla_tras(s - 1);
            if (!titubea) continue;
            for (const size_t m : {n, n + 1, n - 1}) {
                if (m < 2 || s + m > palabras_.size() ||
                    palabras_.forma(s - 1) != palabras_.forma(s + m - 1) ||
                    (std::max(n, m) > largo_max_ && !frases_enteras(c, n, s, m)) ||
                    !un_cambio(c, n, s, m) || palabras_.pregunta_entre(s, s + m - 1) ||
                    (de_una_frase(palabras_, c, n) && !de_una_frase(palabras_, s, m)) ||
                    de_una_lista(palabras_, c, s, s + m) || retomada(c, s, m))
                    continue;
                return Descarte{
                    n,
                    fmt::format("Dicho otra vez con un cambio: «{}» y luego «{}»",
                                palabras_.texto(c, s - 1), palabras_.texto(s, s + m - 1)),
                    n, 0, m};
            }
        }
        return std::nullopt;
    }

    /// Whether the take from `s`, `m` words, is a new sentence that picks up the last words of the
    /// one before, from `c`, with a word of them left out, to go on from them: «…a flat stone and
    /// the straight stick. The stick has to point…». A speaker who takes words again says the
    /// first telling from where it starts, or ends the second where the first ended.
    bool retomada(size_t c, size_t s, size_t m) const {
        return m < s - c && !palabras_.abre_frase(c) && palabras_.cierra_frase(s - 1) &&
               palabras_.abre_frase(s) && !palabras_.cierra_frase(s + m - 1);
    }

    /// Whether the `n` words from `c` on become the `m` from `s` on by changing, adding or
    /// leaving out one word between the first and the last.
    bool un_cambio(size_t c, size_t n, size_t s, size_t m) const {
        // An article takes the form that the next word asks for: a word added after it may
        // change «an» for «a», «at an angle, at a steep angle», and it is the same word still.
        static constexpr std::array<std::string_view, 2> articulo{"a", "an"};
        const auto misma = [&](size_t una, size_t otra) {
            return palabras_.forma(una) == palabras_.forma(otra) ||
                   (base::contiene(articulo, palabras_.forma(una)) &&
                    base::contiene(articulo, palabras_.forma(otra)));
        };
        size_t delante = 0;
        while (delante < std::min(n, m) && misma(c + delante, s + delante)) ++delante;
        size_t detras = 0;
        while (detras < std::min(n, m) - delante && misma(c + n - 1 - detras, s + m - 1 - detras))
            ++detras;
        // Exactly one word differs, none at either end.
        const size_t distintas_primera = n - delante - detras,
                     distintas_segunda = m - delante - detras;
        return delante >= 1 && detras >= 1 && distintas_primera + distintas_segunda >= 1 &&
               distintas_primera <= 1 && distintas_segunda <= 1;
    }

    /// How many words that only link, opening the phrase that the take from `c` to `s` leaves,
    /// go with it: those said before the words said again, running on into them, where the new
    /// take starts without them. None before `libre`, which another cut takes or keeps.
    size_t enlaces_antes(size_t c, size_t s, size_t libre) const {
        constexpr size_t mas = 2;
        if (s >= palabras_.size() || palabras_.abre_frase(c)) return 0;
        for (size_t k = 1; k <= mas && k <= c && c - k >= libre; ++k) {
            const size_t p = c - k;
            if (!es_enlace(palabras_.forma(p)) || palabras_.seguida_de_pausa(p) ||
                palabras_.muletilla_tras(p))
                return 0;
            if (palabras_.abre_frase(p)) return palabras_.forma(s) == palabras_.forma(p) ? 0 : k;
        }
        return 0;
    }

    /// Last words of a phrase said again at once, which the recogniser heard joined by a word
    /// that only joins.
    std::optional<Descarte> unidas_por_un_enlace(size_t c) const {
        const auto unidas = limpieza::unidas_por_un_enlace(palabras_, c, largo_max_);
        if (!unidas) return std::nullopt;
        return Descarte{
            .palabras = unidas->dejadas,
            .motivo = fmt::format("«{}» dicho dos veces seguidas: se queda la última toma",
                                  palabras_.texto(c, c + unidas->dejadas - 1)),
            .dichas_otra_vez = unidas->dejadas,
            .unida = unidas->tomadas};
    }

    std::optional<Descarte> cortada(size_t c) const {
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

    /// Whether the words from `s` on answer a question that ends with the `n` words from `c` on,
    /// by saying them again: «¿Qué es lo más difícil? ¿Lo más difícil? Elegir…», «¿Un año
    /// entero? Un año entero, sí.». Who asks a question again asks it whole, and as a question.
    bool responde(size_t c, size_t s, size_t n) const {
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
    bool como_arranque_preguntado(size_t c, size_t s, size_t n) const {
        return s == c + n && !palabras_.deja(s + n - 1) && palabras_.sigue_de_cerca(s + n);
    }

    /// Whether the `n` words from `c` on are a sentence of their own, closed, that those from `s`
    /// on say again at the start of a longer one.
    bool frase_dicha_otra_vez(size_t c, size_t s, size_t n) const {
        if (s != c + n || s + n >= palabras_.size()) return false;
        return palabras_.abre_frase(c) && palabras_.cierra_frase(c + n - 1) &&
               !palabras_.cierra_frase(s + n - 1);
    }

    /// Where the words of the sentence that goes on from the word at `s` lie, up to its end.
    proyecto::Tramo frase_desde(size_t s) const {
        size_t fin = s;
        while (fin + 1 < palabras_.size() && !palabras_.cierra_frase(fin)) ++fin;
        return {palabras_[s].t0, palabras_[fin].t1};
    }

    bool pregunta(size_t c) const { return palabras_.acaba_en(c, {"?"}); }
    /// Whether the `n` words from `c` on were written as a question and those from `s` on not.
    bool preguntada(size_t c, size_t s, size_t n) const {
        return pregunta(c + n - 1) && !pregunta(s + n - 1);
    }
    /// Whether the word at `c` is a sentence on its own.
    bool frase_propia(size_t c) const {
        return palabras_.abre_frase(c) && palabras_.cierra_frase(c);
    }

    /// Whether the word at `c` runs on from words of its own sentence that say something: not
    /// only from those that link it to what came before, «And the ropes? The ropes…».
    bool sigue_su_frase(size_t c) const {
        for (size_t k = c; k > 0 && !palabras_.abre_frase(k); --k)
            if (!es_enlace(palabras_.forma(k - 1))) return true;
        return false;
    }

    /// Whether the word at `c` is short and stands alone between two pauses.
    bool suelta_entre_pausas(size_t c) const {
        constexpr double corta = 0.25;  // s: a syllable
        return palabras_[c].t1 - palabras_[c].t0 <= corta &&
               entre_pausas(palabras_, c, pausa_a_solas, pausa_a_solas);
    }

    PalabrasSinMuletillas palabras_;
    size_t largo_max_;
};

}  // namespace

std::vector<CorteDePalabras> repeticiones(const ContextoPalabras& palabras) {
    return Buscador(palabras).buscar();
}

}  // namespace tovel::voz::limpieza
