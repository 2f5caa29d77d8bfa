#include "voz/dejadas_en_el_aire.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "voz/de_un_aliento.hpp"
#include "voz/preguntas_oidas.hpp"
#include "voz/silencios.hpp"
#include "voz/timbre.hpp"

namespace tovel::voz::limpieza {
namespace {

constexpr size_t arranque_maximo = 8;  // words of a start given up
constexpr size_t frase_minima = 3;     // words of a whole sentence said instead

/// Whether no clause ends on the normalised word: it waits for what it joins or leads to. Not an
/// English preposition, which may end a clause said whole, «the town we came from,».
bool deja_esperando(std::string_view forma) {
    static constexpr std::array<std::string_view, 4> verbos{"be", "ser", "estar", "estamos"};
    return espera_un_nombre(forma) || une_a_lo_dicho(forma) || base::contiene(verbos, forma);
}

/// The first word from `k` on that ends on a mark, at most `maximo` words on; the last word where
/// none does.
size_t primera_marca(const ContextoPalabras& palabras, size_t k, size_t maximo) {
    size_t e = k;
    while (e + 1 < palabras.size() && e - k < maximo &&
           !palabras.acaba_en(e, {",", ".", "!", "?", ";", ":", "…", "-", "—"}))
        ++e;
    return e;
}

/// Whether the start from `c` up to its last word `e` opens on its subject, a thing named by an
/// article or a possessive, after a word that links it at most, and says nothing of it before
/// that word: «The queen», «So the soil», «My brother». Such a start that ends on «be» is left
/// there however the recogniser marked its end, «My brother used to be.»: what it says of its
/// subject is missing, where a clause that said it may end so, «The soil is as it should be.».
bool abre_con_su_sujeto(const ContextoPalabras& palabras, size_t c, size_t e) {
    static constexpr std::array<std::string_view, 19> determinan{
        "the", "a",   "an",  "my", "your", "our", "their", "his", "her", "el",
        "la",  "los", "las", "un", "una",  "mi",  "mis",   "su",  "sus"};
    const size_t primera = enlaza(palabras.forma(c)) ? c + 1 : c;
    if (primera >= e || !base::contiene(determinan, palabras.forma(primera))) return false;
    for (size_t k = primera; k < e; ++k) {
        if (une_a_lo_dicho(palabras.forma(k))) return false;
    }
    return true;
}

/// Whether the words from `s` on are a sentence of their own, said whole, with no mark up to the
/// full stop that ends it: one that opens on a pronoun that says who does what its verb says, «we
/// keep a few goats too.», or on its subject named by an article or a possessive, with the verb
/// that says how that thing is at most two words after it, «the lake was very calm.», «la tierra
/// estaba muy seca.». A linking word that opens a sentence, heard apart from it with no comma,
/// joins no part of such a sentence to the rest of it as it joins a time or a place said first,
/// «But / on Sundays, we open later.», «And, / after an hour, it finally came.».
bool oracion_entera(const ContextoPalabras& palabras, size_t s) {
    static constexpr std::array<std::string_view, 8> quien{"i",  "we",  "you", "they",
                                                           "he", "she", "it",  "nosotros"};
    constexpr size_t hasta_su_verbo = 3;  // words from the subject's article to its verb
    const size_t fin = primera_marca(palabras, s, palabras.size());
    if (!palabras.acaba_en(fin, {".", "!"})) return false;
    if (base::contiene(quien, palabras.forma(s))) return fin > s + 1;
    for (size_t k = s + 1; k <= s + hasta_su_verbo && k < fin; ++k) {
        if (une_a_lo_dicho(palabras.forma(k))) return abre_con_su_sujeto(palabras, s, k);
    }
    return false;
}

/// Whether the start from `c` breaks off at its last word `e`: on a comma; on a mark of a voice
/// that trails off, after a subject that waits for what is said of it, «The first climb is…»;
/// or on a full stop after a «be» that leaves its subject so, «My brother used to be.». A
/// sentence heard to end on an article or another verb may be one misheard at its end, «para
/// engordarlas» as «para las engordar las.», or said whole, «Aquí estamos.», and one that trails
/// off after a clause, «Este puente cruza el río y los…», may be misheard as well.
bool acaba_a_medias(const ContextoPalabras& palabras, size_t c, size_t e) {
    static constexpr std::array<std::string_view, 3> ser{"be", "ser", "estar"};
    if (palabras.acaba_en(e, {","})) return true;
    if (palabras.interrumpida(e)) return abre_con_su_sujeto(palabras, c, e);
    return palabras.acaba_en(e, {"."}) && base::contiene(ser, palabras.forma(e)) &&
           abre_con_su_sujeto(palabras, c, e);
}

/// How many of the words from `c` up to `s` the words from `s` on say again, from the first on:
/// a start that says half of them again or more is told by those words, as a start given up that
/// the telling kept takes again.
size_t dichas_al_abrir(const ContextoPalabras& palabras, size_t c, size_t s) {
    size_t dichas = 0;
    while (c + dichas < s && s + dichas < palabras.size() &&
           palabras.forma(c + dichas) == palabras.forma(s + dichas))
        ++dichas;
    return dichas;
}

/// How many words the sentence from `s` on says up to a full stop, where it ends so; none where
/// it asks, or runs on past `frase_minima` words that long again without ending.
size_t frase_entera(const ContextoPalabras& palabras, size_t s) {
    constexpr size_t largo_maximo = 40;  // words
    for (size_t k = s; k < palabras.size() && k < s + largo_maximo; ++k) {
        if (palabras.acaba_en(k, {"?", "…", "-", "—"})) return 0;
        if (palabras.acaba_en(k, {".", "!"})) return k - s + 1;
    }
    return 0;
}

/// Whether the words from `s` up to `e` name things by how many there are, as an article names
/// one, and say no verb that joins a thing to what is said of it: «seis huevos y dos patatas», «2
/// cups of flour», the count written in figures or in words.
bool abre_con_una_cuenta(const ContextoPalabras& palabras, size_t s, size_t e) {
    static constexpr std::array<std::string_view, 18> cuentan{
        "dos", "tres",  "cuatro", "cinco", "seis", "siete", "ocho",  "nueve", "diez",
        "two", "three", "four",   "five",  "six",  "seven", "eight", "nine",  "ten"};
    const std::string& primera = palabras.forma(s);
    const bool en_cifras = !primera.empty() && std::ranges::all_of(primera, [](char letra) {
        return base::es_digito(static_cast<unsigned char>(letra));
    });
    if (s >= e || !(en_cifras || base::contiene(cuentan, primera))) return false;
    for (size_t k = s; k < e; ++k) {
        if (une_a_lo_dicho(palabras.forma(k))) return false;
    }
    return true;
}

/// Whether the start from `c` up to its verb `e` is a clause that stands for a thing it does not
/// name, «lo que más compramos», «what matters here», after a word that links it at most: the verb
/// after it waits for that thing, named after the comma however it is named.
bool nombra_por_una_clausula(const ContextoPalabras& palabras, size_t c, size_t e) {
    const size_t primera = enlaza(palabras.forma(c)) ? c + 1 : c;
    if (primera + 1 >= e) return false;
    const std::string& una = palabras.forma(primera);
    return una == "what" || (una == "lo" && palabras.forma(primera + 1) == "que");
}

/// Whether the words from `s` on up to their first mark can be what the start from `c`, ending
/// on a verb `s - 1` that joins a thing to what is said of it, waits for: a thing named, with no
/// such verb of its own, that says none of the start's words again, «The best part is, / the
/// view from the top.», «Lo más bonito es, / el color de las flores, que…», or a count of them,
/// «Lo que necesitas es, / seis huevos y dos patatas.». Where the start stands for the thing by a
/// clause, the thing may be named with no article, «Lo que más compramos es, / fruta de temporada
/// y queso.», or misheard, «What matters here is, / bang, blow the cut.»: what follows is it but
/// for a sentence of its own. A new sentence says its own verb, «That road is narrow.», or names
/// the start's subject again, «So the soil should be, / The soil must stay moist.».
bool lo_que_espera(const ContextoPalabras& palabras, size_t c, size_t s) {
    const std::string& verbo = palabras.forma(s - 1);
    const size_t fin = primera_marca(palabras, s, palabras.size());
    const bool nombrada =
        abre_con_su_sujeto(palabras, s, fin + 1) || abre_con_una_cuenta(palabras, s, fin + 1) ||
        (nombra_por_una_clausula(palabras, c, s - 1) && !oracion_entera(palabras, s));
    if ((!une_a_lo_dicho(verbo) && verbo != "be") || !nombrada) return false;
    for (size_t k = s; k <= fin; ++k) {
        for (size_t j = c; j + 1 < s; ++j) {
            if (!espera_un_nombre(palabras.forma(j)) && palabras.forma(j) == palabras.forma(k))
                return false;
        }
    }
    return true;
}

/// Whether the words after the linking word at `c` are a short phrase closed by a comma, before
/// more words of its sentence.
bool abre_un_inciso(const ContextoPalabras& palabras, size_t c) {
    constexpr size_t inciso_maximo = 3;  // words after the first of a phrase set apart
    if (c + 2 >= palabras.size()) return false;
    const size_t e = primera_marca(palabras, c + 1, inciso_maximo);
    return e + 1 < palabras.size() && palabras.acaba_en(e, {","});
}

/// Whether a sentence opens at `c`: after a mark that ends one, or after a comma and a pause as
/// long as a sentence's end, where the recogniser ran the sentence before into the start, «…about
/// bees, / A healthy hive should be,».
bool abre_su_frase(const ContextoPalabras& palabras, size_t c) {
    if (c == 0 || palabras.acaba_en(c - 1, {".", "!", "?"})) return true;
    return palabras.acaba_en(c - 1, {","}) &&
           palabras[c].t0 - palabras[c - 1].t1 >= 2 * palabras.opciones().pausa;
}

/// The cut of the start from `c` up to `s` by the voice: from where its voice starts after quiet,
/// within a syllable of its first word, up to where the voice of the new sentence does, within a
/// syllable of its first word, after a pause.
///
/// A start of one word may have been put anywhere on its voice, and the next word anywhere in the
/// pause after it or on the voice after that pause, as the recogniser's times stray the further
/// over so little voice: its voice is the one that holds the word's middle, and the new sentence's
/// the first after it, where no word but the next one was put between them.
std::optional<proyecto::Tramo> cortada_en_su_voz(const ContextoPalabras& palabras, size_t c,
                                                 size_t s, const Silencios& toma,
                                                 const Timbre* timbre) {
    constexpr double silaba = 0.25;  // s: how far the words' times may be from their voice
    constexpr double hueco = 0.15;   // s: longer than a stop within a word
    const bool sola = s == c + 1;
    if (toma.ruido_cercano && !sola) return std::nullopt;
    const auto voz =
        silencios::voz_sobre_su_ruido(toma, std::max(palabras[c].t0 - silaba, 0.0),
                                      (sola ? palabras[s].t1 : palabras[s].t0) + silaba, hueco);
    const auto cerca = [&](const proyecto::Tramo& tramo, double puesta) {
        return std::abs(tramo.desde - puesta) <= silaba;
    };
    const double medio = (palabras[c].t0 + palabras[c].t1) / 2;
    const auto suya = std::ranges::find_if(voz, [&](const proyecto::Tramo& tramo) {
        return cerca(tramo, palabras[c].t0) ||
               (sola && tramo.desde <= medio && medio <= tramo.hasta);
    });
    if (suya == voz.end() || (sola && palabras[s].t0 < suya->hasta)) return std::nullopt;
    // Over a noise taken away, the recogniser may put the new sentence's first word later than a
    // syllable after its voice starts, «Lo primero que necesitas es, / busca…»: the voice that
    // holds where it put that word, from after the start's last word began, is the sentence's.
    const auto nueva =
        sola ? std::next(suya)
             : std::find_if(std::next(suya), voz.end(), [&](const proyecto::Tramo& tramo) {
                   return cerca(tramo, palabras[s].t0) ||
                          (tramo.desde > palabras[s - 1].t0 && tramo.desde <= palabras[s].t0 &&
                           palabras[s].t0 < tramo.hasta);
               });
    // A clause said to its end may take a breath at its comma as long as the shortest pause, «The
    // trick is, / you have to arrive early.», 0.25 s: a speaker who gives a start up stops longer.
    constexpr double mas_que_una_coma = 1.5;  // of the shortest pause
    if (nueva == voz.end() ||
        nueva->desde - std::prev(nueva)->hasta < mas_que_una_coma * palabras.opciones().pausa)
        return std::nullopt;
    // A start that short holds too little voice to tell a throat by, and may be heard as another
    // speaker's before the new sentence: where a turn was heard to open there, only a voice said
    // at the same pitch as that sentence's is the speaker's own.
    if (palabras.abre_turno(s)) {
        const proyecto::Tramo dicha{nueva->desde, nueva->desde + suya->duracion()};
        if (!timbre || !timbre::tono(*timbre, *suya) || !timbre::tono(*timbre, dicha) ||
            timbre::otro_tono(*timbre, *suya, dicha))
            return std::nullopt;
    }
    return proyecto::Tramo{suya->desde, nueva->desde};
}

/// Where the voice of the linking word at `c` ends, where that voice, which the cut `cortada`
/// takes from where it starts to where the sentence's starts again, is the word's alone and set
/// apart as a start is: the voice before it ends longer before than a breath at a comma, «It was
/// late, and we went home.» runs on, and it holds no more syllables than the word has, where a
/// clause that the recogniser left unwritten holds more. None where it is not.
std::optional<double> enlace_aparte(const ContextoPalabras& palabras, size_t c,
                                    const proyecto::Tramo& cortada, const Silencios& toma,
                                    const Timbre* timbre) {
    constexpr double hueco = 0.15;            // s: longer than a stop within a word
    constexpr double mas_que_una_coma = 1.5;  // of the shortest pause
    const double aparte = mas_que_una_coma * palabras.opciones().pausa;
    const auto suya = silencios::voz_sobre_su_ruido(toma, cortada.desde, cortada.hasta, hueco);
    if (suya.empty()) return std::nullopt;
    if (cortada.desde > 0 && !silencios::voz_sobre_su_ruido(
                                  toma, std::max(cortada.desde - aparte, 0.0), cortada.desde, hueco)
                                  .empty())
        return std::nullopt;
    // Over a noise near the voice, the soft ends of the words lie under it, and a breath at the
    // comma of a linking word that opens a sentence said whole shows as long as the stop after a
    // start left: a quiet longer than this speaker's breath at a comma, measured over the same
    // noise, is needed, and it does not tell the word apart from one whose comma is the first of
    // two that set a short phrase apart, the time, place or condition that the sentence is said
    // of: «Pero, / si llueve, / sale más tarde.», «And, in winter, what do you do?».
    if (toma.ruido_cercano) {
        const auto aliento = aliento_en_una_coma(palabras, c);
        if (!aliento || cortada.hasta - suya.front().hasta <= *aliento ||
            abre_un_inciso(palabras, c))
            return std::nullopt;
    }
    // Its syllables are its vowels: the burst of a stop let go at its end, «but», has no pitch,
    // and may stand out of the quiet before it as a vowel does.
    const auto sonora = timbre ? timbre::sonora(*timbre, suya.front()) : std::nullopt;
    const proyecto::Tramo vocales = sonora.value_or(suya.front());
    if (nucleos(toma, vocales.desde, vocales.hasta) > silabas(palabras.forma(c)))
        return std::nullopt;
    return suya.front().hasta;
}

}  // namespace

std::vector<CorteDePalabras> dejadas_en_el_aire(const ContextoPalabras& palabras,
                                                const Timbre* timbre) {
    std::vector<CorteDePalabras> cortes;
    const auto cortes_del_arranque = [&](size_t c, size_t s, bool enlace_solo = false) {
        auto corte = palabras.proponer(
            c, s, TipoPropuesta::Repeticion,
            fmt::format("Arranque fallido: «{}» se queda a medias y empieza otra frase",
                        palabras.texto_de(c, s)));
        if (const Silencios* toma = palabras.voz()) {
            auto cortada = cortada_en_su_voz(palabras, c, s, *toma, timbre);
            if (!cortada || cortada->desde < corte.desde_minimo) return;
            if (enlace_solo) {
                const auto fin = enlace_aparte(palabras, c, *cortada, *toma, timbre);
                if (!fin) return;
                // Over a noise near the voice, the soft first sound of the new sentence lies
                // under the noise, and its voice seems to start after it: the cut ends in the
                // middle of the pause.
                if (toma->ruido_cercano) cortada->hasta = (*fin + cortada->hasta) / 2;
            }
            corte.propuesta.t0 = cortada->desde;
            corte.propuesta.t1 = cortada->hasta;
            corte.hasta_maximo = cortada->hasta;
        } else if (palabras[s].t0 - palabras[s - 1].t1 < palabras.opciones().pausa) {
            return;
        }
        cortes.push_back(std::move(corte));
    };
    for (size_t c = 0; c + 1 < palabras.size(); ++c) {
        if (!abre_su_frase(palabras, c)) continue;
        // The start runs to its first mark.
        const size_t e = primera_marca(palabras, c, arranque_maximo);
        const size_t s = e + 1, n = s - c;
        if (s >= palabras.size() || n < 2 || !acaba_a_medias(palabras, c, e) ||
            !deja_esperando(palabras.forma(e)) || 2 * dichas_al_abrir(palabras, c, s) >= n)
            continue;
        if (frase_entera(palabras, s) < frase_minima || lo_que_espera(palabras, c, s)) continue;
        // A start whose voice falls to its end as far as this speaker's does where a sentence
        // told ends was said whole, and the recogniser heard its last word as one that waits:
        // «Bueno es saber que la gente todavía repara.» heard «…todavía hay para,», 2.8 s cut.
        if (timbre) {
            const proyecto::Tramo dicha{palabras[c].t0, palabras[e].t1};
            const auto cae = timbre::fin_del_tono(*timbre, dicha, true);
            const auto al_contar = caida_al_contar(palabras, *timbre, dicha, c, s);
            if (cae && al_contar && cae->sobre_el_medio <= *al_contar) continue;
        }
        cortes_del_arranque(c, s);
    }
    // A linking word said alone and left waits for what it joins as such a start does, «Pero, /
    // Primero quitamos los clavos.»; the pauses on either side of its voice tell it, and where the
    // voice is not given, nothing does. The recogniser may join it to the sentence before, «…last
    // week, but / the engine still makes a noise.», with no comma, where a clause that it joins on
    // runs on into it. Where it opens a sentence, only its comma tells that the recogniser heard
    // it set apart: «But / on Sundays, we open later.», said whole, may breathe at its comma as
    // long as a start left stops; or the sentence after it, whole, with its subject and its
    // verb, which a linking word said with it joins to nothing: «…it finally came. / But, / The
    // seats were full of bags.», heard «came. But the seats were…».
    for (size_t c = 0; c + 1 < palabras.size() && palabras.voz(); ++c) {
        if (!enlaza(palabras.forma(c)) || palabras.forma(c + 1) == palabras.forma(c) ||
            ((c == 0 || palabras.acaba_en(c - 1, {".", "!", "?"})) &&
             !palabras.acaba_en(c, {","}) && !oracion_entera(palabras, c + 1)) ||
            frase_entera(palabras, c + 1) < frase_minima)
            continue;
        // Over a noise near the voice, a sentence that opens with a linking word of its own after
        // the word, «…miel, ni, / y también pan los domingos.», may say that word again, misheard,
        // or answer another speaker who asked for more with it, «Y, / Y también…», whose turn
        // the noise hides: the quiet alone does not tell which.
        if (palabras.voz()->ruido_cercano && enlaza(palabras.forma(c + 1))) continue;
        cortes_del_arranque(c, c + 1, true);
    }
    return cortes;
}

}  // namespace tovel::voz::limpieza
