#include "voz/arranques_no_escritos.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>

#include <fmt/format.h>

#include "voz/abre_tras_vacilar.hpp"
#include "voz/de_un_aliento.hpp"
#include "voz/timbre.hpp"

namespace tovel::voz::limpieza {
namespace {

/// The voice of a start given up, and where the voice of the telling kept starts after it.
struct VozDelArranque {
    proyecto::Tramo dejada;
    double queda = 0;
};

/// The voice that the words from `i` up to `k` are put on, from where it starts after the words
/// before them up to the longest quiet of a pause or more before the word after them, which
/// starts where the voice after that quiet does, within a syllable; over a noise near the voice,
/// by the level over that noise. None where that voice runs on from the words before, or ends
/// before the words put on it do.
std::optional<VozDelArranque> voz_del_arranque(const ContextoPalabras& palabras, size_t i, size_t k,
                                               const Silencios& toma) {
    constexpr double silaba = 0.25;          // s: how far the words' times may be from their voice
    constexpr double entre_palabras = 0.15;  // s: longer than a stop within a word
    constexpr double promedio = 0.04;        // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;          // s: a shorter one is the noise's, not a word's
    const double desde = palabras[i].t0 - silaba, hasta = palabras[k + 1].t0 + silaba;
    const auto voz =
        toma.ruido_cercano
            ? silencios::voz_sobre_el_ruido(toma, desde, hasta, entre_palabras, promedio, sonido)
            : silencios::tramos_de_voz(toma, desde, hasta, entre_palabras);
    if (voz.size() < 2 || voz.front().desde < desde ||
        (i > 0 && voz.front().desde < palabras[i - 1].t1))
        return std::nullopt;
    const auto hueco_tras = [&](size_t j) { return voz[j + 1].desde - voz[j].hasta; };
    size_t mejor = 0;
    for (size_t j = 1; j + 1 < voz.size(); ++j)
        if (hueco_tras(j) > hueco_tras(mejor)) mejor = j;
    if (hueco_tras(mejor) < palabras.opciones().pausa || voz[mejor + 1].desde > hasta ||
        voz[mejor].hasta < palabras[k].t1 - silaba)
        return std::nullopt;
    return VozDelArranque{{voz.front().desde, voz[mejor].hasta}, voz[mejor + 1].desde};
}

/// Where the sentence that goes on from the word at `i` ends.
double fin_de_la_frase(const ContextoPalabras& palabras, size_t i) {
    while (i + 1 < palabras.size() && !palabras.cierra_frase(i)) ++i;
    return palabras[i].t1;
}

/// Whether the voice before the pause holds more than the words from `i` up to `k` put on it: more
/// syllables than they have; or, where its syllables run into each other and cannot be told
/// apart, «Vendo en el,» as two, the voice after the pause starts more than a syllable before
/// the first word put on it, or the voice before the pause runs on more than a syllable past the
/// last word put on it, «Vendo» heard on the first fifth of a second of it alone: further than the
/// recogniser's times stray from the voice. The recogniser wrote the opening of the telling kept on
/// the start given up, and nothing on where that opening is said again: «Vendo / en el mercado…»
/// and «The line / was out of the door.». Words closed by a comma may be a phrase said whole, whose
/// syllables the voice shows more of than their letters count, «Lo probamos, / y lo probamos
/// otra vez.»: only the opening of the telling kept left unwritten tells a start there; and not
/// where the recogniser wrote their first word again after the pause, late on its voice, as a
/// word said again as a phrase of its own is, «Pimientos. / Pimientos rojos…», which the words
/// weigh.
bool mas_que_lo_escrito(const ContextoPalabras& palabras, size_t i, size_t k,
                        const VozDelArranque& voz, const Silencios& toma) {
    constexpr double silaba = 0.25;  // s: how far the words' times may be from their voice
    if (palabras.acaba_en(k, {","}))
        return palabras.forma(k + 1) != palabras.forma(i) &&
               palabras[k + 1].t0 - voz.queda > silaba;
    if (palabras[k + 1].t0 - voz.queda > silaba || voz.dejada.hasta - palabras[k].t1 > silaba)
        return true;
    size_t escritas = 0;
    for (size_t j = i; j <= k; ++j) escritas += silabas(palabras.forma(j));
    return nucleos(toma, voz.dejada.desde, voz.dejada.hasta) > escritas;
}

/// Whether the words after the pause are a linking word and then the words from `i` up to `k`
/// again, all of them: «Lo pintamos / y lo pintamos otra vez.», heard without the comma. A
/// phrase said again for weight after a word that joins it on was said whole the first time; the
/// two sound alike because they are the same words, not because the first was given up.
bool dichas_otra_vez_tras_enlazar(const ContextoPalabras& palabras, size_t i, size_t k) {
    const size_t enlace = k + 1, largo = k - i + 1;
    if (enlace + largo >= palabras.size() || !enlaza(palabras.forma(enlace))) return false;
    for (size_t j = 0; j < largo; ++j)
        if (palabras.forma(i + j) != palabras.forma(enlace + 1 + j)) return false;
    return true;
}

/// The cut of the start given up whose voice is `voz`, put on the words from `i` up to `k`: its
/// voice holds more than those words, and sounds as alike as one speaker's tellings of the same
/// words to as much of the voice after the pause, where the sentence goes on for as long at
/// least, as far as its words' times tell. Nearer than where words said twice are weighed: here
/// no words say that they are the same.
std::optional<CorteDePalabras> arranque_de(const ContextoPalabras& palabras, size_t i, size_t k,
                                           const VozDelArranque& voz, const Silencios& toma,
                                           const Timbre& timbre) {
    constexpr double parecido = 0.6;  // of the difference from other speech
    constexpr double silaba = 0.25;   // s: how far the words' times may be from their voice
    const proyecto::Tramo otra{voz.queda, voz.queda + voz.dejada.duracion()};
    // A quiet no longer than this speaker's breath at a comma is no pause to start again after:
    // the voice before it is a clause said on into the next, «The soil is dark, / the soil is
    // rich…», heard as «The / soil is rich…».
    const auto aliento = aliento_en_una_coma(palabras, k);
    if ((aliento && voz.queda - voz.dejada.hasta <= *aliento) ||
        dichas_otra_vez_tras_enlazar(palabras, i, k) ||
        !mas_que_lo_escrito(palabras, i, k, voz, toma) ||
        fin_de_la_frase(palabras, k + 1) + silaba < otra.hasta ||
        timbre::otra_voz(timbre, voz.dejada, otra) ||
        !(timbre::diferencia(timbre, voz.dejada, otra) < parecido))
        return std::nullopt;
    auto corte = palabras.proponer(
        i, k + 1, TipoPropuesta::Repeticion,
        fmt::format("Arranque fallido: «{}…» suena como lo que se dice tras la pausa",
                    palabras.texto_de(i, k + 1)));
    // Over a noise near the voice, the soft first sound of the telling kept lies under the noise,
    // and its voice seems to start after it: the cut ends in the middle of the pause.
    const double queda = toma.ruido_cercano ? (voz.dejada.hasta + voz.queda) / 2 : voz.queda;
    corte.propuesta.t0 = voz.dejada.desde;
    corte.propuesta.t1 = queda;
    corte.fin_palabras = voz.dejada.hasta;
    corte.hasta_maximo = queda;
    return corte;
}

/// The cut of a linking word said alone and left before the sentence at `i` that opens with it,
/// whose first word said again the recogniser wrote at `primera`. Where that is the word itself,
/// the recogniser did not write the one left: «…in spring. / And, / And the first thing I do…»
/// heard with one «And», put on the telling kept. Where it is a later word, it wrote the one left,
/// or both, on the voice left, and nothing on where the sentence says it again: «…in the morning.
/// / And, / and what do you catch in winter?» heard «morning. And / what do you catch…». Only the
/// sound tells it, so it must show it plainly: after the sentence before, which the recogniser
/// may have heard to end on a comma on a quiet take, «Saturday, / and the old bikes…», where the
/// voice shows the pause that parts the word from it as a full stop's, one stretch of voice with
/// no other word put on it, found over a noise near the voice by its level over that noise, set
/// apart by more than a breath at a comma on either side, that holds no more syllables than the
/// word, and is said at the pitch of the sentence's opening, as one speaker says one word again. A
/// click or a breath has no pitch. Where the word was written on that voice, a sentence said whole
/// that opens with it and a comma, «And, after an hour, it finally came.», sounds so too: the quiet
/// after it must be longer than this speaker's breath at a comma, and the voice after that quiet
/// must open with the sounds of the word, as long as it lasted: another word said there sounds as
/// another throat would, «And, / the lake was…», «But / on Sundays…». The cut takes that voice up
/// to where the sentence's starts. A word that leads on to the next step is left so as well,
/// «…across the field, / Then, / then we sit by the pond.»: it names nothing either.
std::optional<CorteDePalabras> enlace_suelto(const ContextoPalabras& palabras, size_t i,
                                             size_t primera, const Silencios& toma,
                                             const Timbre& timbre) {
    constexpr double silaba = 0.25;           // s: how far the words' times may be from their voice
    constexpr double hueco = 0.15;            // s: longer than a stop within a word
    constexpr double mas_que_una_coma = 1.5;  // of the shortest pause
    const double aparte = mas_que_una_coma * palabras.opciones().pausa;
    // Over a noise near the voice, a comma's breath shows as long as a pause: only a full stop
    // parts the word from the clause before, «…así de sencillo, ¿no? / Luego…» heard «…señor, o
    // / luego…».
    if (i == 0 || primera >= palabras.size() ||
        !(enlaza(palabras.forma(i)) || lleva_al_siguiente_paso(palabras.forma(i))) ||
        !(palabras.acaba_en(i - 1, {".", "!", "?"}) ||
          (!toma.ruido_cercano && palabras.acaba_en(i - 1, {","}))))
        return std::nullopt;
    const auto voz = silencios::voz_sobre_su_ruido(toma, palabras[i - 1].t0,
                                                   palabras[primera].t0 + silaba, hueco);
    const double puesta = palabras[primera].t0;
    // The recogniser may put the first word written on the sentence more than a syllable into its
    // voice, «…cold. / Or, / or maybe it only felt…» over a noise near the voice, heard with one
    // «Or», on the voice left, and «maybe» 0.25 s into the kept «or»: where no voice starts near
    // that word, the sentence's is the one that holds it.
    auto sigue = std::ranges::find_if(voz, [&](const proyecto::Tramo& tramo) {
        return std::abs(tramo.desde - puesta) <= silaba;
    });
    if (sigue == voz.end())
        sigue = std::ranges::find_if(voz, [&](const proyecto::Tramo& tramo) {
            return tramo.desde < puesta && puesta < tramo.hasta;
        });
    if (sigue == voz.end() || sigue - voz.begin() < 2) return std::nullopt;
    const proyecto::Tramo isla = *std::prev(sigue), antes = *std::prev(sigue, 2);
    // The start may break off after the word that the linking word leads to, «…on Sunday. / So
    // we, / So we bought new nails.», heard with one «So we», its «So» put on the start or on the
    // telling kept, and the word after it on the telling kept: the start's voice holds the
    // syllables of both words.
    const size_t suyas = silabas(palabras.forma(i)), dichas = nucleos(toma, isla.desde, isla.hasta);
    const bool con_la_siguiente = dichas > suyas && primera <= i + 1 && i + 1 < palabras.size() &&
                                  dichas <= suyas + silabas(palabras.forma(i + 1)) &&
                                  !palabras.acaba_en(i, {",", "."});
    if (isla.desde - antes.hasta < aparte || sigue->desde - isla.hasta < aparte ||
        isla.desde < palabras[i - 1].t1 || isla.hasta > palabras[primera].t0 ||
        (primera > i && palabras[primera - 1].t0 >= isla.hasta) ||
        (dichas > suyas && !con_la_siguiente))
        return std::nullopt;
    const proyecto::Tramo dicha{sigue->desde, sigue->desde + isla.duracion()};
    // Two words hold voice enough to tell them by: the sentence's opening must sound as alike to
    // that voice as one speaker's tellings of the same words, where an unwritten clause of two
    // syllables, said whole before the sentence, sounds as other words do.
    constexpr double parecido = 0.6;  // of the difference from other speech
    if (con_la_siguiente && (timbre::otra_voz(timbre, isla, dicha) ||
                             !(timbre::diferencia(timbre, isla, dicha) < parecido)))
        return std::nullopt;
    // Where the recogniser wrote the word on the voice left, the one said again is heard for its
    // pitch up to where the first word written after it ends: so short a word may hold too little
    // voice with a pitch on its own, «y».
    const proyecto::Tramo con_tono{
        sigue->desde, primera > i ? std::max(dicha.hasta, palabras[primera].t1) : dicha.hasta};
    if (!timbre::tono(timbre, isla) || !timbre::tono(timbre, con_tono) ||
        timbre::otro_tono(timbre, isla, con_tono))
        return std::nullopt;
    if (primera > i) {
        const auto aliento = aliento_en_una_coma(palabras, i);
        // A voice that opens with as long a stretch unwritten as the word left lasted opens
        // with that word said again, where so little voice cannot tell a throat: «…y leche. /
        // Y, / y luego mezclamos…» heard «Y / luego…», «luego» put 0.25 s into its voice.
        const bool abre_sin_escribir = puesta - sigue->desde >= isla.duracion();
        if (!aliento || sigue->desde - isla.hasta <= *aliento ||
            (timbre::otra_voz(timbre, isla, dicha) && !abre_sin_escribir))
            return std::nullopt;
    }
    // Over a noise near the voice, the soft first sound of the sentence lies under the noise, and
    // its voice seems to start after it: the cut ends in the middle of the pause.
    const double queda = toma.ruido_cercano ? (isla.hasta + sigue->desde) / 2 : sigue->desde;
    CorteDePalabras corte{
        {"",
         fmt::format("Arranque fallido: «{}» dicho suelto antes de la frase", palabras[i].texto),
         isla.desde, queda, TipoPropuesta::Repeticion},
        isla.hasta};
    corte.desde_minimo = (palabras[i - 1].t0 + palabras[i - 1].t1) / 2;
    corte.antes = proyecto::Tramo{palabras[i - 1].t0, palabras[i - 1].t1};
    corte.hasta_maximo = queda;
    corte.despues = proyecto::Tramo{palabras[primera].t0, palabras[primera].t1};
    return corte;
}

}  // namespace

std::vector<CorteDePalabras> arranques_no_escritos(const ContextoPalabras& palabras,
                                                   const Silencios& toma, const Timbre& timbre) {
    // The recogniser writes the first word or two of a start on its voice. Where it wrote more,
    // all but the last of a longer start, «They need a lot / of sun…» for «They need a lot of, /
    // They need a lot of sun…», it ran them on into the telling kept with no mark at the pause:
    // as many as a phrase said again may hold. So many words with a comma among them or before
    // the pause are a clause said whole, «Aquí crecen tomates y judías, / ¿y las lechugas?», or
    // an answer said again to dwell on it, «Two hundred people. / Two hundred people in the
    // summer.» heard as «200 people, 200 / people in the summer.».
    constexpr size_t escritas = 2;
    const size_t escritas_max = std::max<size_t>(palabras.opciones().largo_max, escritas);
    std::vector<CorteDePalabras> cortes;
    for (size_t i = 0; i + 1 < palabras.size(); ++i) {
        if (!abre_tras_vacilar(palabras, i)) continue;
        // The first pause within the sentence that the voice shows, after its first words and
        // before any mark; but for a comma where that pause is, which the recogniser may write
        // where the start broke off: «Mi hijo me, / Mi hijo me ayuda…» heard as «¡Ijome, / me
        // ayuda…».
        for (size_t k = i; k < i + escritas_max && k + 1 < palabras.size(); ++k) {
            if (palabras.acaba_en(k, {".", "!", "?", ";", ":", "…"})) break;
            if (!palabras.seguida_de_pausa(k)) {
                if (palabras.acaba_en(k, {","})) break;
                continue;
            }
            if (k >= i + escritas && std::ranges::any_of(std::views::iota(i, k + 1), [&](size_t j) {
                    return palabras.acaba_en(j, {","});
                }))
                break;
            // Where the only word written before the pause joins the sentence to a clause before
            // it, «But… he likes to sleep more.», the voice it was put on, holding more, may be
            // that clause, left unwritten and said whole: «He likes it, but he likes…». It sounds
            // like what follows as a start given up does, since it says some of the same words,
            // and nothing else tells the two apart. A start given up is told by more of its own
            // words: «Y las… / Y las redes…».
            if (k == i && enlaza(palabras.forma(i))) break;
            const auto voz = voz_del_arranque(palabras, i, k, toma);
            if (!voz) continue;
            if (auto corte = arranque_de(palabras, i, k, *voz, toma, timbre))
                cortes.push_back(std::move(*corte));
            break;
        }
    }
    for (size_t i = 1; i < palabras.size(); ++i) {
        // The first word after the linking word, and any telling of it, written on the voice left.
        size_t primera = i + 1;
        while (primera < palabras.size() && palabras.forma(primera) == palabras.forma(i)) ++primera;
        auto corte = enlace_suelto(palabras, i, i, toma, timbre);
        if (!corte) corte = enlace_suelto(palabras, i, primera, toma, timbre);
        if (corte) cortes.push_back(std::move(*corte));
    }
    return cortes;
}

}  // namespace tovel::voz::limpieza
