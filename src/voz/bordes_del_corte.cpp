#include "voz/bordes_del_corte.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "voz/habla.hpp"
#include "voz/silencios.hpp"
#include "voz/timbre.hpp"

namespace tovel::voz::limpieza {

std::vector<proyecto::Tramo> voz_tras_el_ruido(const Silencios& toma, double t0, double t1,
                                               double hueco) {
    constexpr double promedio = 0.04;  // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;    // s: a shorter one is the noise's, not a word's
    auto voz = silencios::voz_sobre_el_ruido(toma, t0, t1, hueco, promedio, sonido);
    for (proyecto::Tramo& tramo : voz)
        tramo.desde = std::min(tramo.desde + promedio / 2, tramo.hasta);
    return voz;
}

namespace {

constexpr double chasquido = 0.03;  // s: a shorter sound is no word's, as noise leaves in a pause

/// The times of words are rough: cutting exactly at them would clip the sounds next to them. The
/// ends are looked for on either side of the middle of the words, not of the cut, which may run on
/// into the pause after them: the cut of a short word never lands wholly in that pause. Nor does
/// a cut reach past the middle of a word it keeps, nor end in the closure of a stop that lies
/// mostly past it: the voice on both sides of the silence before the «k» of «cerca» is one word's,
/// and a cut brought there from the end of a telling said again at once takes half the «cerca»
/// kept. A long pause across the middle of a word is the recogniser's word put early in it.
void llevar_a_pausas(limpieza::CorteDePalabras& corte, const Silencios& toma) {
    constexpr double alcance = 0.45;
    constexpr double entre_palabras = 0.15;  // s: longer than a stop within a word
    // Tellings found by their sound were parted where it parts them.
    if (corte.tomas && corte.tomas->por_su_sonido) return;
    Propuesta& propuesta = corte.propuesta;
    const double t0 = propuesta.t0, t1 = propuesta.t1;
    const double centro = (t0 + std::min(t1, corte.fin_palabras)) / 2;
    std::vector<proyecto::Tramo> guardadas;
    for (const auto& palabra : {corte.antes, corte.despues})
        if (palabra) guardadas.push_back(*palabra);
    // A tag said on from its phrase starts at the dip where its own voice does, with no pause
    // before it: a quiet found past that dip lies within the tag.
    const double inicio =
        corte.en_su_aliento
            ? t0
            : silencios::pausa_cercana(toma, t0, std::max(t0 - alcance, corte.desde_minimo),
                                       std::min(t0 + alcance, centro), guardadas, entre_palabras)
                  .value_or(t0);
    const double fin = silencios::pausa_cercana(toma, t1, std::max(t1 - alcance, centro),
                                                std::min(t1 + alcance, corte.hasta_maximo),
                                                guardadas, entre_palabras)
                           .value_or(t1);
    if (fin - inicio <= corte_minimo) return;
    propuesta.t0 = std::max(inicio, 0.0);
    propuesta.t1 = fin;
}

/// The recogniser may put the first word of the telling kept on the last sound of the words given
/// up, where no pause parts them, and the telling kept's own voice then starts after a pause:
/// «por la tarde, por la tarde y…» with the second «por» on the end of «tarde,». A cut up to that
/// word ends within the word given up and leaves a piece of it before the telling kept. So may a
/// start given up whose last word was heard as two, one of them the telling kept's first: «And
/// the birds, the, and the birds eat…» with «and» on the last «the». Where the voice that the
/// kept words start in started before the words given up end, those between the two tellings
/// among them, stops within a syllable of where the kept words were put, and is followed by a
/// pause longer than every break within the words given up, that voice is theirs: the telling
/// kept starts after the pause, and the cut may run up to it. At most a syllable of the telling
/// kept, as the recogniser put it, lies before that pause. So is a voice no longer than a syllable
/// that starts after the words given up, where a longer pause follows it than any before it: the
/// last word of a start given up, said after its comma, «And the boats, the… And the boats wait»,
/// heard with the telling kept's first word on it.
void hasta_la_pausa_de_lo_dejado(limpieza::CorteDePalabras& corte, const Silencios& toma) {
    constexpr double silaba = 0.25;  // s: how far the words' times may be from their voice
    constexpr double hueco = 0.15;   // s: longer than a stop within a word
    if (!corte.tomas || toma.ruido_cercano) return;
    auto& tomas = *corte.tomas;
    const auto voz = silencios::tramos_de_voz(toma, std::max(tomas.primera.desde - silaba, 0.0),
                                              tomas.segunda.hasta + silaba, hueco);
    const auto con = [&](double t) {
        return std::ranges::find_if(voz,
                                    [&](const proyecto::Tramo& tramo) { return tramo.hasta > t; });
    };
    const auto primera = con(tomas.primera.desde), dejada = con(tomas.segunda.desde);
    if (dejada == voz.end() || primera > dejada || dejada->hasta - tomas.segunda.desde > silaba)
        return;
    if (!(dejada->desde < std::max(tomas.primera.hasta, corte.fin_palabras)) &&
        dejada->duracion() > silaba)
        return;
    const auto queda = std::ranges::find_if(
        std::next(dejada), voz.end(),
        [](const proyecto::Tramo& tramo) { return tramo.duracion() >= chasquido; });
    if (queda == voz.end()) return;
    const double pausa = queda->desde - dejada->hasta;
    for (auto tramo = primera; tramo != dejada; ++tramo)
        if (std::next(tramo)->desde - tramo->hasta >= pausa) return;
    tomas.segunda.desde = queda->desde;
    corte.fin_palabras = std::max(corte.fin_palabras, dejada->hasta);
    corte.propuesta.t1 = std::max(corte.propuesta.t1, dejada->hasta);
    corte.hasta_maximo = std::max(corte.hasta_maximo, queda->desde);
}

/// The words given up of a repetition are said again in the telling kept, by the same speaker and
/// at about the same pace: the voice that the cut holds sounds like the voice that the telling
/// kept lies on, and lasts about as long. The recogniser may put the words of a noisy take early,
/// on the voice of the words kept before them, and the cut then starts within that voice, in a
/// break between two of its words. Where the voice of the cut from a break between words further
/// on is more like the telling kept both in sound and in length, it is the words' own, and the cut
/// starts in that break.
void ajustada_a_lo_que_queda(limpieza::CorteDePalabras& corte, double inicio_palabras,
                             const Silencios& toma, const Timbre& timbre) {
    constexpr double entre_palabras = 0.1;  // s: longer than a stop within a word
    constexpr double silaba = 0.25;         // s
    if (!corte.tomas || !corte.tomas->enteras) return;
    const auto& tomas = *corte.tomas;
    Propuesta& propuesta = corte.propuesta;
    // A cut that takes words linking the telling given up takes more than the words said again.
    if (inicio_palabras < tomas.primera.desde) return;
    const double desde = propuesta.t0;
    const double hasta = tomas.suelta ? std::min(tomas.suelta->desde, propuesta.t1) : propuesta.t1;
    // The words' times may lag their voice by as much as a syllable.
    const proyecto::Tramo queda_en{std::max(tomas.segunda.desde - silaba, propuesta.t1),
                                   tomas.segunda.hasta};
    const auto dentro = [](const proyecto::Tramo& tramo, double t0, double t1) {
        return std::max(0.0, std::min(tramo.hasta, t1) - std::max(tramo.desde, t0));
    };
    std::vector<proyecto::Tramo> cortada, queda;
    for (const proyecto::Tramo& tramo : silencios::tramos_de_voz(
             toma, std::min(desde, tomas.primera.desde), queda_en.hasta, entre_palabras)) {
        if (tramo.duracion() < chasquido) continue;
        if (dentro(tramo, desde, hasta) > 0)
            cortada.push_back({std::max(tramo.desde, desde), std::min(tramo.hasta, hasta)});
        if (dentro(tramo, queda_en.desde, queda_en.hasta) > 0)
            queda.push_back(
                {std::max(tramo.desde, queda_en.desde), std::min(tramo.hasta, queda_en.hasta)});
    }
    if (cortada.size() < 2 || queda.empty()) return;
    const auto voz_de = [](std::span<const proyecto::Tramo> tramos) {
        double total = 0;
        for (const proyecto::Tramo& tramo : tramos) total += tramo.duracion();
        return total;
    };
    const proyecto::Tramo lo_que_queda{queda.front().desde, queda.back().hasta};
    const double de_lo_que_queda = voz_de(queda);
    const auto como_lo_que_queda = [&](size_t i) {
        const std::span desde_ahi = std::span(cortada).subspan(i);
        return std::pair{
            std::abs(std::log(voz_de(desde_ahi) / de_lo_que_queda)),
            timbre::diferencia(timbre, {desde_ahi.front().desde, desde_ahi.back().hasta},
                               lo_que_queda)};
    };
    auto [largo, sonido] = como_lo_que_queda(0);
    for (size_t i = 1; i < cortada.size(); ++i) {
        const auto [otro_largo, otro_sonido] = como_lo_que_queda(i);
        if (!(otro_largo < largo && otro_sonido < sonido)) continue;
        std::tie(largo, sonido) = std::pair{otro_largo, otro_sonido};
        propuesta.t0 = (cortada[i - 1].hasta + cortada[i].desde) / 2;
    }
}

/// The middle of the break between two words said on that lies nearest `objetivo`, from `desde` to
/// `hasta`: a dip of the level far under the voice on both sides.
std::optional<double> quiebro_cercano(const Silencios& toma, double desde, double hasta,
                                      double objetivo) {
    constexpr double relieve_db = 25;  // as an echo dies away between words
    constexpr double quiebro = 0.01;   // s: the shortest break between two words said on
    if (!(desde < hasta)) return std::nullopt;
    const auto partes = silencios::tramos_de_voz(toma, desde, hasta, quiebro, relieve_db);
    std::optional<double> mejor;
    for (size_t i = 0; i + 1 < partes.size(); ++i) {
        const double medio = (partes[i].hasta + partes[i + 1].desde) / 2;
        if (medio < desde || medio > hasta) continue;
        if (!mejor || std::abs(medio - objetivo) < std::abs(*mejor - objetivo)) mejor = medio;
    }
    return mejor;
}

/// Where the words given up of a repetition start within voice that runs on from the words kept
/// before them, with no pause to part them: «…look like a little boiling blob, a little boiling
/// blob.», the first telling said on at once after «like». The telling kept says the same words at
/// the same speaker's pace, so the one given up lasts about as long, up to where its voice stops:
/// it starts in the break between two words that lies nearest to where that length puts it, a dip
/// of the level far under the voice on both sides, within a syllable of where the recogniser put
/// the words, and no further back than the middle of the word kept before them. None where the
/// voice shows no such break there, or where the telling kept is not known whole, except for the
/// last words of a phrase left open and said again to end it, which may run on from the word
/// before with no break at all, as a Spanish word that starts with the vowel the one before ends
/// with does («…poca nieve en la sierra, en la sierra.»): they start where that length puts them
/// where the recogniser put them there too, within two tellings' pace.
/// Where the cut instead starts later than that length puts it, by more than two tellings' pace
/// differ, and `hasta_lo_de_antes` is false, the recogniser put the words given up late, on the
/// voice after their first sound, and the word kept before them over it: «…meet right in the
/// middle, right in the middle.» with «meet» put over «ri». The start goes back to the break
/// that length puts it nearest, before the middle of that word too, but not before where that word
/// was put to start, nor more than a syllable before the words: a break before it says that the
/// telling given up was said faster than the one kept, not put late. None where the cut holds as
/// much as that length already.
std::optional<double> partida_en_la_voz(const limpieza::CorteDePalabras& corte,
                                        double inicio_palabras, const Silencios& toma,
                                        bool hasta_lo_de_antes = true) {
    constexpr double hueco = 0.04;         // s: a break, as between words
    constexpr double relieve_db = 25;      // as an echo dies away between words
    constexpr double silaba = 0.25;        // s: how far the words' times may be from their voice
    constexpr double holgura_largo = 0.2;  // of the telling kept's length: two tellings' pace
    if (!corte.tomas || !corte.tomas->enteras || toma.ruido_cercano ||
        corte.propuesta.tipo != TipoPropuesta::Repeticion)
        return std::nullopt;
    const auto& tomas = *corte.tomas;
    const double t1 = corte.propuesta.t1;
    // The voice of the telling kept, within the words said in it, and where that of the one given
    // up stops.
    const auto queda = silencios::tramos_de_voz(toma, std::max(tomas.segunda.desde - silaba, t1),
                                                tomas.segunda.hasta, hueco, relieve_db);
    const auto dejada = silencios::tramos_de_voz(toma, inicio_palabras, t1, hueco, relieve_db);
    if (queda.empty() || dejada.empty()) return std::nullopt;
    const double largo =
        std::min(queda.back().hasta, tomas.segunda.hasta) - std::max(queda.front().desde, t1);
    const double acaba = std::min(dejada.back().hasta, t1);
    if (!(largo > 0) || acaba <= inicio_palabras) return std::nullopt;
    const double objetivo = acaba - largo, holgura = holgura_largo * largo;
    if (!hasta_lo_de_antes && !(corte.propuesta.t0 > objetivo + holgura)) return std::nullopt;
    const double desde =
        std::max({objetivo - holgura, inicio_palabras - silaba,
                  hasta_lo_de_antes ? corte.desde_minimo : corte.inicio_de_la_de_antes});
    const double hasta = std::min(objetivo + holgura, inicio_palabras + silaba);
    if (!(desde < hasta)) return std::nullopt;
    std::optional<double> mejor = quiebro_cercano(toma, desde, hasta, objetivo);
    if (!mejor && hasta_lo_de_antes && tomas.ultimas_palabras &&
        std::abs(inicio_palabras - objetivo) <= holgura)
        mejor = objetivo;
    return mejor;
}

/// Where the voice that stops at `fin`, the end of one of the stretches `voz`, stops before a
/// pause: the quiet after it may be no longer than the speaker's closure of a stop within a word,
/// `cierre`, with the same word's voice on after it, as after the «k» of «costa». The end of the
/// first stretch followed by longer quiet, within `alcance` of `fin`; `fin` itself where none is.
double antes_de_la_pausa(std::span<const proyecto::Tramo> voz, double fin, double cierre,
                         double alcance) {
    double hasta = fin;
    for (auto tramo = std::ranges::find_if(voz, [&](const auto& una) { return una.desde >= fin; });
         tramo != voz.end() && tramo->desde - hasta <= cierre; ++tramo) {
        hasta = tramo->hasta;
        if (hasta - fin > alcance) return fin;
    }
    return hasta;
}

/// Where a cut starts within `voz`, one of the stretches of voice `tramos`, that starts too long
/// before its words to be theirs: at its end, or, where the noise lies near the voice and that
/// voice ran on from the noise, where the words' own voice starts, as the level over the noise near
/// it tells. An end that no more than the speaker's closure of a stop within a word, `cierre`,
/// parts from more voice is within a word: the start goes on to the pause after that word, where
/// one lies within reach and short of the cut's end. «…lejos de la costa. Tuvimos que remar…»
/// over a noise near the voice, the words given up heard early on «costa»: the cut started in the
/// closure of its «k» and took the rest of the word.
double inicio_tras_el_ruido(const limpieza::CorteDePalabras& corte, double desde,
                            const Silencios& toma, const proyecto::Tramo& voz,
                            std::span<const proyecto::Tramo> tramos, double cierre) {
    constexpr double hueco = 0.04;    // a break, as between words
    constexpr double silaba = 0.25;   // s: how far the words' times may be from their voice
    constexpr double alcance = 0.45;  // s: as far as an edge is brought to a pause
    const auto tras_la_voz = [&] {
        const double fin = antes_de_la_pausa(tramos, voz.hasta, cierre, alcance);
        return fin < corte.propuesta.t1 ? fin : voz.hasta;
    };
    if (!toma.ruido_cercano) return tras_la_voz();
    for (const proyecto::Tramo& propia : voz_tras_el_ruido(toma, voz.desde, voz.hasta, hueco))
        if (propia.hasta > desde && propia.desde >= desde - silaba &&
            propia.desde >= corte.desde_minimo)
            return std::min(propia.desde, corte.propuesta.t0);
    return tras_la_voz();
}

/// The end of a repetition's cut may be brought to the quietest moment near the words' end, a
/// closure within the last word given up that is quieter than the break after that word: «…a full
/// day before I start, before I start.», its end on the «t» of the first «start». Where the voice
/// it lies in runs on, within a syllable of where the words given up end, up to a break after
/// which the telling kept's first word was put where its voice starts, that voice is the words
/// given up, the telling kept starts after the break, and the cut ends in it. Where the noise lies
/// too near the voice, no break can be heard to tell.
void hasta_la_voz_de_lo_que_queda(limpieza::CorteDePalabras& corte, const Silencios& toma,
                                  std::span<const proyecto::Tramo> voz) {
    constexpr double silaba = 0.25;    // s
    constexpr double a_la_par = 0.04;  // s: a word put where its voice starts
    if (!corte.tomas || toma.ruido_cercano || corte.propuesta.tipo != TipoPropuesta::Repeticion)
        return;
    Propuesta& propuesta = corte.propuesta;
    const double queda = corte.tomas->segunda.desde;
    for (size_t i = 0; i + 1 < voz.size(); ++i) {
        const proyecto::Tramo &tramo = voz[i], &siguiente = voz[i + 1];
        if (!(tramo.desde < propuesta.t1 && tramo.hasta > propuesta.t1)) continue;
        const double fin = (tramo.hasta + siguiente.desde) / 2;
        if (std::abs(siguiente.desde - queda) <= a_la_par &&
            tramo.hasta <= corte.fin_palabras + silaba && fin <= corte.hasta_maximo)
            propuesta.t1 = fin;
        return;
    }
}

/// Where the end of a cut lies in voice that runs on from the last words of a phrase left open into
/// their telling kept, said straight on: «…was cold in the early morning, in the early morning.»,
/// the «in» kept said on from the «g» given up with no quiet between, and the voice that holds
/// where the telling kept was put starts with the telling given up. Leaving that voice out of the
/// cut leaves nothing of it. The two tellings say the same words at the same speaker's pace, so
/// they part where their lengths meet, from the cut's start to where the voice of the telling kept
/// stops: the cut ends in the break between two words nearest there, within two tellings' pace,
/// and no later than the middle of the first word kept. Where the voice shows no such break at
/// all, «…las zanahorias y las patatas, y las patatas.», the cut ends at that point itself where
/// the recogniser put the telling kept to start at it or within two tellings' pace after it:
/// without a break to show the joint, the cut goes no further than where the words kept were put.
/// None where the voice does not hold where the telling kept was put to start.
std::optional<double> junta_en_la_voz(const limpieza::CorteDePalabras& corte,
                                      const proyecto::Tramo& voz, const Silencios& toma) {
    constexpr double hueco = 0.04;         // s: a break, as between words
    constexpr double relieve_db = 25;      // as an echo dies away between words
    constexpr double holgura_largo = 0.2;  // of a telling's length: two tellings' pace
    if (!corte.tomas || !corte.tomas->ultimas_palabras || toma.ruido_cercano) return std::nullopt;
    const auto& tomas = *corte.tomas;
    if (!(voz.desde < tomas.segunda.desde && voz.hasta > tomas.segunda.desde)) return std::nullopt;
    const auto queda =
        silencios::tramos_de_voz(toma, tomas.segunda.desde, tomas.segunda.hasta, hueco, relieve_db);
    if (queda.empty()) return std::nullopt;
    const double t0 = corte.propuesta.t0, fin = std::min(queda.back().hasta, tomas.segunda.hasta);
    if (!(fin > t0)) return std::nullopt;
    const double objetivo = (t0 + fin) / 2, holgura = holgura_largo * (fin - objetivo);
    const auto quiebro =
        quiebro_cercano(toma, std::max(objetivo - holgura, t0),
                        std::min(objetivo + holgura, corte.hasta_maximo), objetivo);
    if (quiebro || objetivo > tomas.segunda.desde || tomas.segunda.desde - objetivo > holgura)
        return quiebro;
    return objetivo;
}

/// How long the quiet that `t` lies in lasts, between the stretches of voice `voz` around it: none
/// where `t` lies in voice.
double quieto_en(std::span<const proyecto::Tramo> voz, double t) {
    double desde = -std::numeric_limits<double>::infinity();
    for (const proyecto::Tramo& tramo : voz) {
        if (tramo.hasta <= t) {
            desde = tramo.hasta;
        } else {
            return tramo.desde >= t ? tramo.desde - desde : 0;
        }
    }
    return std::numeric_limits<double>::infinity();
}

/// The edges of a cut lie in the quiet between the voice it takes and the voice beside it, as the
/// audio shows it: the words' times are rough, and the quietest moment near them may still be
/// within a word. An edge that lies in voice leaves that voice out of the cut, unless the words cut
/// start with that voice: it starts before them by less than a syllable, as far as the
/// recogniser's times may lag the voice, and after the middle of the word before them. The start
/// then goes back to the quiet before it; a cut that left that voice out would keep its whole
/// first word. A start in a pause stays in it: the voice before a pause is not the words'. A
/// repetition's start in voice run on from the words kept before it goes, where it can, to the
/// break where the telling kept's length puts it. The end of the words cut is not so stretched: the
/// telling kept may follow at once, unless the voice it lies in stops before the telling kept may
/// start. Of last words said again straight on, whose voice runs on into the telling kept, it goes
/// to the break where the two tellings' lengths meet. With the timbre, a repetition's cut starts
/// where the voice of the words given up does, as its sound and length tell. What is left must
/// still hold most of the voice of the words cut, or nothing is proposed: a miss is better than a
/// kept word cut.
bool en_la_calma(limpieza::CorteDePalabras& corte, double inicio_palabras, const Silencios& toma,
                 const Timbre* timbre, double cierre) {
    constexpr double hueco = 0.04;           // a break, as between words
    constexpr double relieve_db = 25;        // as an echo dies away between words
    constexpr double queda_minimo = 0.5;     // of the voice of the words
    constexpr double silaba = 0.25;          // s: how far the words' times may be from their voice
    constexpr double entre_palabras = 0.15;  // s: longer than a stop within a word
    constexpr double pausa = 0.25;           // s: a gap this long after a word is a pause
    Propuesta& propuesta = corte.propuesta;
    const double desde = inicio_palabras, hasta = std::max(corte.fin_palabras, desde);
    const auto voz = silencios::tramos_de_voz(toma, std::min(desde, propuesta.t0) - 1,
                                              std::max(hasta, propuesta.t1) + 1, hueco, relieve_db);
    const auto voz_entre = [&](double t0, double t1) {
        double total = 0;
        for (const proyecto::Tramo& tramo : voz)
            total += std::max(0.0, std::min(tramo.hasta, t1) - std::max(tramo.desde, t0));
        return total;
    };
    const double de_las_palabras = voz_entre(desde, hasta);
    hasta_la_voz_de_lo_que_queda(corte, toma, voz);
    // Tellings found by their sound were parted where it parts them.
    const bool por_su_sonido = corte.tomas && corte.tomas->por_su_sonido;
    for (const proyecto::Tramo& tramo :
         por_su_sonido ? std::span<const proyecto::Tramo>{} : std::span(voz)) {
        const bool suya = tramo.hasta > desde && tramo.desde >= desde - silaba &&
                          tramo.desde >= corte.desde_minimo;
        // A tag said on from its phrase starts where its own voice does, within that voice.
        if (tramo.desde < propuesta.t0 && tramo.hasta > propuesta.t0 && !corte.en_su_aliento)
            propuesta.t0 =
                suya ? tramo.desde
                     : partida_en_la_voz(corte, inicio_palabras, toma)
                           .value_or(inicio_tras_el_ruido(corte, desde, toma, tramo, voz, cierre));
        // A start in a break within the first word of a telling given up, after the voice that
        // the word starts with, goes back to the quiet before that voice as well: the words of a
        // telling are said whole. Not so a filler's, which the recogniser may write over the
        // start of other words: «O sea» of «O sea que…». Nor a start in a pause, longer than the
        // breaks between the words of a telling: the voice before it is the end of the word kept
        // before, on which the recogniser put the first word given up early, «…en la puerta, mi
        // hermano…» with «mi» on the «ta» of «puerta».
        else if (suya && corte.propuesta.tipo == TipoPropuesta::Repeticion &&
                 tramo.desde <= desde && tramo.hasta <= propuesta.t0 &&
                 quieto_en(voz, propuesta.t0) < pausa)
            propuesta.t0 = tramo.desde;
        if (tramo.desde < propuesta.t1 && tramo.hasta > propuesta.t1)
            propuesta.t1 = junta_en_la_voz(corte, tramo, toma).value_or(tramo.desde);
    }
    // Nor does a start in a pause go back over it to where the telling kept's length puts it.
    if (const auto antes = partida_en_la_voz(corte, inicio_palabras, toma, false);
        antes && *antes < propuesta.t0 && !por_su_sonido && quieto_en(voz, propuesta.t0) < pausa)
        propuesta.t0 = *antes;
    // The recogniser may end the words given up a syllable or more before their last sound stops,
    // and the end then lies in a break before that sound, too far from the pause after it to be
    // moved there. The telling kept's times may lag its voice by as much: voice that runs on from
    // the cut's end without a pause, and stops before the telling kept may start and before any
    // voice that no word holds, is the words' own.
    if (corte.tomas) {
        const double antes_de_lo_que_queda =
            std::min(corte.tomas->segunda.desde - silaba, corte.hasta_maximo);
        for (const proyecto::Tramo& tramo : voz) {
            if (tramo.hasta <= propuesta.t1 || tramo.duracion() < chasquido) continue;
            if (tramo.desde - propuesta.t1 > entre_palabras || tramo.hasta > antes_de_lo_que_queda)
                break;
            propuesta.t1 = tramo.hasta;
        }
    }
    if (timbre) ajustada_a_lo_que_queda(corte, inicio_palabras, toma, *timbre);
    if (!(propuesta.t1 - propuesta.t0 > corte_minimo)) return false;
    return de_las_palabras <= 0 ||
           voz_entre(propuesta.t0, propuesta.t1) >= queda_minimo * de_las_palabras;
}

}  // namespace

bool en_su_sitio(CorteDePalabras& corte, const Silencios& toma, const Timbre* timbre,
                 double cierre) {
    hasta_la_pausa_de_lo_dejado(corte, toma);
    const double inicio = corte.propuesta.t0;
    llevar_a_pausas(corte, toma);
    return en_la_calma(corte, inicio, toma, timbre, cierre);
}

}  // namespace tovel::voz::limpieza
