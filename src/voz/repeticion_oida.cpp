#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "voz/acabada_antes_de_otra.hpp"
#include "voz/clausula_acabada.hpp"
#include "voz/dichas_al_empezar_otra.hpp"
#include "voz/habla.hpp"
#include "voz/preguntas_oidas.hpp"
#include "voz/respuesta_dicha_otra_vez.hpp"
#include "voz/tomas_en_su_sitio.hpp"
#include "voz/tomas_por_su_sonido.hpp"

namespace tovel::voz::limpieza {
namespace {

/// The stretch of words, laid on the voice that says them: moved to where that voice starts after
/// a break, and ended where it stops before one, where either lies within a syllable of where the
/// recogniser put the words. Its times may lag or lead the voice by as much, and a stretch laid
/// on them so holds the end of one word and the start of another, or leaves out the last sound of
/// its own, which sounds unlike the words said again however alike they were said: the shorter the
/// words, the more. A speaker who says some words again draws breath first, often for less than a
/// pause. Where no such start or end shows, or the noise lies too near the voice to show it, that
/// edge stays as the recogniser put it.
proyecto::Tramo en_su_voz(const proyecto::Tramo& tramo, const Silencios& toma) {
    constexpr double silaba = 0.25;  // s
    constexpr double hueco = 0.15;   // s: longer than a stop within a word
    if (toma.ruido_cercano) return tramo;
    proyecto::Tramo puesto = tramo;
    const auto voz = silencios::tramos_de_voz(toma, std::max(tramo.desde - silaba, 0.0),
                                              tramo.hasta + silaba, hueco);
    for (const proyecto::Tramo& tramo_de_voz : voz) {
        const double adelanto = tramo_de_voz.desde - tramo.desde;
        if (std::abs(adelanto) <= silaba) {
            puesto = {tramo.desde + adelanto, tramo.hasta + adelanto};
            break;
        }
    }
    // Of the ends within a syllable, the nearest: a stretch of voice that stops sooner may be a
    // word of its own within the words.
    double mas_cerca = silaba;
    for (const proyecto::Tramo& tramo_de_voz : voz) {
        const double lejos = std::abs(tramo_de_voz.hasta - tramo.hasta);
        if (lejos <= mas_cerca && tramo_de_voz.hasta > puesto.desde) {
            puesto.hasta = tramo_de_voz.hasta;
            mas_cerca = lejos;
        }
    }
    return puesto;
}

/// Where the voice of a telling starts that runs on from the words before it with no pause: after
/// the first break between words from where those words end, `libre`, within a syllable of where
/// its own words were put. A speaker who says again only the last words of a sentence may start
/// them after a breath shorter than a pause, «Each hive holds a queen. A queen and…», where only
/// such a break parts them from the sentence. None where no break shows there, or the noise lies
/// too near the voice to show one.
std::optional<double> tras_lo_anterior(const Silencios& toma, double libre, double palabras) {
    constexpr double silaba = 0.25;  // s: how far the words' times may be from their voice
    constexpr double hueco = 0.04;   // s: a break, as between words
    if (toma.ruido_cercano || !(libre < palabras + silaba)) return std::nullopt;
    for (const proyecto::Tramo& tramo :
         silencios::tramos_de_voz(toma, libre, palabras + silaba, hueco))
        if (tramo.desde >= libre && tramo.desde <= palabras + silaba) return tramo.desde;
    return std::nullopt;
}

/// Where the voice of a telling starts whose first sound the word before it was run on over: the
/// start of voice nearest to where its words say it starts, within a syllable and before them,
/// that follows quiet longer than the closures this speaker makes within a word, `cierre`, a
/// break between words and not a stop within the word before. Words said again whole last about
/// as long as the telling kept, and where the word before was run on further, that is what tells
/// where the first telling starts, before its end. «Wipe each link with a rag. With a rag until
/// it shines.», heard with «link» over the breath before «with»; «The stairs have ninety steps.
/// Ninety steps and…», heard with «hung» over half of «ninety». The first telling ends at `fin`,
/// where its voice does. None where no such break shows there, or the noise lies too near the
/// voice to show one.
std::optional<double> tras_lo_corrido(const Silencios& toma, const CorteDePalabras::DosTomas& tomas,
                                      double fin, double cierre) {
    constexpr double silaba = 0.25;  // s: how far the words' times may be from their voice
    constexpr double hueco = 0.01;   // s: shorter than any break counted
    if (toma.ruido_cercano) return std::nullopt;
    const double palabras = tomas.primera.desde;
    const double hacia = tomas.enteras && !tomas.apretada
                             ? std::min(palabras, fin - tomas.segunda.duracion())
                             : palabras;
    const double desde = std::max(hacia - silaba, 0.0);
    const auto voz = silencios::tramos_de_voz(toma, desde, palabras, hueco);
    std::optional<double> inicio;
    for (size_t i = 1; i < voz.size(); ++i)
        if (voz[i].desde > desde && voz[i].desde <= std::min(palabras, hacia + silaba) &&
            voz[i].desde - voz[i - 1].hasta > cierre &&
            (!inicio || std::abs(voz[i].desde - hacia) < std::abs(*inicio - hacia)))
            inicio = voz[i].desde;
    return inicio;
}

/// Whether the voice `suya` of a first telling lasts as long as the telling kept's words, within a
/// syllable, as one speaker says the same words at one pace.
bool tan_larga_como_la_que_queda(const CorteDePalabras::DosTomas& tomas,
                                 const proyecto::Tramo& suya) {
    constexpr double silaba = 0.25;  // s
    return std::abs(suya.duracion() - tomas.segunda.duracion()) <= silaba;
}

/// Whether the voice that the audio parts as the first telling of words said again whole holds
/// those words alone, though the recogniser put the word before them on its start: it lasts as
/// long as the telling kept's words, within a syllable, as one speaker says the same words at one
/// pace. The word before was then said before that voice, and a cut from where it starts takes
/// no more than a syllable of it.
bool solo_lo_dicho_otra_vez(const CorteDePalabras::DosTomas& tomas, const proyecto::Tramo& suya) {
    return tomas.enteras && !tomas.apretada && tan_larga_como_la_que_queda(tomas, suya);
}

/// Where the voice of a first telling starts that the recogniser put the words before it on: over
/// a noise near the voice, which smears the words' times late, «…al mercado del pueblo.
/// Compramos las naranjas en la plaza, compramos…», heard with «del pueblo» over «Compramos». That
/// voice, `suya`, starts before where those words end; it is the telling's own where a pause parts
/// it from the voice before it, it ends where the telling's words do, and it lasts as long as the
/// telling kept, within a syllable: the words before, said within it, would make it longer by as
/// much as they last. None otherwise, or where no noise lies near the voice, whose pauses show
/// where the words before end.
std::optional<double> bajo_lo_anterior(const Silencios& toma,
                                       const CorteDePalabras::DosTomas& tomas,
                                       const proyecto::Tramo& suya) {
    constexpr double silaba = 0.25;    // s: how far the words' times may be from their voice
    constexpr double pausa = 0.25;     // s: the shortest pause
    constexpr double hueco = 0.15;     // s: longer than a stop within a word
    constexpr double promedio = 0.04;  // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;    // s: a shorter one is the noise's, not a word's
    if (!toma.ruido_cercano || std::abs(suya.hasta - tomas.primera.hasta) > silaba ||
        !tan_larga_como_la_que_queda(tomas, suya))
        return std::nullopt;
    const double antes = std::max(suya.desde - pausa, 0.0);
    for (const proyecto::Tramo& tramo :
         silencios::voz_sobre_el_ruido(toma, antes, suya.desde, hueco, promedio, sonido))
        if (tramo.desde < suya.desde && tramo.hasta > antes) return std::nullopt;
    return suya.desde;
}

/// Where the voice of the word kept before the first telling ends, where the audio shows it as its
/// own: the voice that holds the middle of that word stops, at a break between words, before the
/// words given up start, and the next voice starts there. Voice of the same length as the telling
/// kept may still run on from that word without a pause: «She milks the goats twice a day, twice a
/// day…», with «the goats» run on into the first «twice a day,» after a break shorter than a stop;
/// a cut from where that voice starts takes «the goats» kept. None where the noise lies too near
/// the voice for its breaks to show, or the word's middle lies in the words' voice.
std::optional<double> tras_la_voz_de_la_de_antes(const CorteDePalabras& corte,
                                                 const Silencios& toma) {
    constexpr double hueco = 0.04;  // a break, as between words
    if (!corte.antes || !corte.tomas || toma.ruido_cercano) return std::nullopt;
    const double medio = (corte.antes->desde + corte.antes->hasta) / 2;
    const double palabras = corte.tomas->primera.desde;
    if (medio >= palabras) return std::nullopt;
    const auto voz = silencios::tramos_de_voz(toma, medio, palabras + hueco, hueco);
    for (size_t i = 0; i + 1 < voz.size(); ++i)
        if (voz[i].desde <= medio && voz[i].hasta > medio && voz[i].hasta < palabras)
            return voz[i + 1].desde;
    return std::nullopt;
}

/// How long the voice of a telling given up lasts: its stretch less the quiet within it as long as
/// a pause. The recogniser may put its first word early, on the quiet before the rest, «in … the
/// morning we, in the morning we open…», which spreads the words over more than they were said
/// in. Not the telling kept, said at one go: a pause within its words holds other speech, the
/// turn of another voice, «…es el granizo. / ¿El granizo? / El granizo, sí…», heard «es el
/// granizo, el [pause] granizo,». Where no such quiet shows, or the noise lies too near the voice
/// to show it, the whole stretch.
double voz_dentro(const proyecto::Tramo& tramo, const Silencios* toma) {
    constexpr double pausa = 0.25;  // s: the shortest pause
    if (!toma || toma->ruido_cercano) return tramo.duracion();
    double voz = 0;
    for (const proyecto::Tramo& tramo_de_voz :
         silencios::tramos_de_voz(*toma, tramo.desde, tramo.hasta, pausa))
        voz += std::max(0.0, std::min(tramo_de_voz.hasta, tramo.hasta) -
                                 std::max(tramo_de_voz.desde, tramo.desde));
    return voz > 0 ? voz : tramo.duracion();
}

/// How one speaker says the same words twice: at about the same pace, one telling no more than
/// this many times as fast as the other.
constexpr double ritmo_de_las_tomas = 2.5;

/// How much voice the second of two tellings of the same words holds after the pause that parts
/// them from the first, whose voice is `una`: as much as the longer of the two, as the recogniser
/// put the second's words, where it may have packed those of the first. Where it spread the
/// second's words over more than one speaker says them again in, they lie on what the telling
/// goes on to as well, «The lamp. The lamp turns…» with «lamp» put on «turns»: the second holds
/// as much voice as the first.
double largo_de_la_segunda(const CorteDePalabras::DosTomas& tomas, const proyecto::Tramo& una) {
    const double puesta = tomas.segunda.duracion();
    if (tomas.enteras && puesta > ritmo_de_las_tomas * una.duracion()) return una.duracion();
    return std::max(puesta, una.duracion());
}

/// Whether the voice that starts at `desde` runs on, through breaks shorter than a pause, for as
/// long as the same speaker says again words that took `largo` the first time, at the slowest pace
/// one speaker says them again at. A second telling taken as long as the first holds that much
/// voice only where the sound shows it: the recogniser may cram the words kept onto the end of the
/// next sentence, «Keep the door closed at night.» put on «That is all from me.», and spread the
/// first telling over both tellings, with a noise near the voice hiding the pause between them.
/// The voice after the pause is then the next sentence alone, far shorter, and no telling: a cut
/// up to it would take the telling kept.
bool dura_como_una_toma(const Silencios& toma, double desde, double largo) {
    constexpr double pausa = 0.25;     // s: the shortest pause
    constexpr double promedio = 0.04;  // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;    // s: a shorter one is the noise's, not a word's
    const double minimo = largo / ritmo_de_las_tomas;
    const double hasta = std::min(desde + largo + pausa, toma.duracion);
    const auto voz = toma.ruido_cercano ? silencios::voz_sobre_el_ruido(toma, desde, hasta, pausa,
                                                                        promedio, sonido)
                                        : silencios::tramos_de_voz(toma, desde, hasta, pausa);
    double fin = desde;
    for (const proyecto::Tramo& tramo : voz) {
        if (tramo.desde - fin >= pausa) break;
        fin = std::max(fin, tramo.hasta);
    }
    return fin - desde >= minimo;
}

/// Of the stretches of voice `voz`, the one that the first telling of some words starts in, from
/// `primera`, the one that its words start in. Over a noise near the voice, a soft sound of its
/// first word sinks under the noise and parts the voice before it from the rest, «First you sand,»
/// heard as «Fi» and «t you sand», and the recogniser may put the words late, on the rest: voice
/// after `desde`, where the words before end, parted from the next by less than a pause and after
/// a pause itself, is the telling's start.
std::vector<proyecto::Tramo>::const_iterator desde_su_comienzo(
    const std::vector<proyecto::Tramo>& voz, std::vector<proyecto::Tramo>::const_iterator primera,
    double desde, const Silencios& toma) {
    constexpr double pausa = 0.25;  // s: the shortest pause
    if (!toma.ruido_cercano || primera == voz.end()) return primera;
    auto comienzo = primera;
    while (comienzo != voz.begin() && std::prev(comienzo)->desde >= desde &&
           comienzo->desde - std::prev(comienzo)->hasta < pausa)
        --comienzo;
    const bool tras_una_pausa =
        comienzo == voz.begin() || comienzo->desde - std::prev(comienzo)->hasta >= pausa;
    return tras_una_pausa ? comienzo : primera;
}

/// The two tellings as the audio parts them, where the recogniser's times do not: a speaker who
/// gives some words up and says them again stops first, and the voice of the first telling ends
/// in a pause, the longest in it, after which the second starts: where the second's words start,
/// or just before the voice they start in. The recogniser may run the first telling's last word
/// on over that pause, or put the words of a noisy take late, so that a stretch laid on the words
/// holds the end of one telling and the start of the other. The first telling is the voice from
/// where its words start, within a syllable or after the word before them, or after a break from
/// that word where it runs on from it, or where that word was run on over the break, up to that
/// pause, and ends no later than a syllable after the words given up, `dejadas`, which a start
/// given up runs on past the words said again: «La leche viene, la leche llega…»; the second, as
/// much voice after it as the longer of the two. None where no such voice shows.
std::optional<std::pair<proyecto::Tramo, proyecto::Tramo>> partidas_por_la_pausa(
    const CorteDePalabras::DosTomas& tomas, const Silencios& toma, double libre, double dejadas,
    double cierre) {
    constexpr double silaba = 0.25;    // s: how far the words' times may be from their voice
    constexpr double hueco = 0.15;     // s: longer than a stop within a word
    constexpr double pausa = 0.25;     // s: the shortest pause
    constexpr double promedio = 0.04;  // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;    // s: a shorter one is the noise's, not a word's
    const double desde = std::max(std::min(tomas.primera.desde - silaba, libre), 0.0);
    const auto voz = toma.ruido_cercano
                         ? silencios::voz_sobre_el_ruido(toma, desde, tomas.segunda.hasta, hueco,
                                                         promedio, sonido)
                         : silencios::tramos_de_voz(toma, desde, tomas.segunda.hasta, hueco);
    const auto con = [&](double t) {
        return std::ranges::find_if(voz,
                                    [&](const proyecto::Tramo& tramo) { return tramo.hasta > t; });
    };
    const auto primera = desde_su_comienzo(voz, con(tomas.primera.desde), desde, toma);
    auto segunda = con(tomas.segunda.desde);
    // The recogniser may pack the first telling's words at the start of its voice and put the
    // second's first words on the rest of it, «Loosen the, loosen the knot» at a take's start:
    // where the second's words start in the voice that the first's start in and run on over a
    // pause into the next, the second starts after that pause, and the first holds all the voice
    // before it, however far its words were put from its end. Where that voice runs on from the
    // words before, the second's words put on its end may be the telling kept itself, said on at
    // once after the first, «…llegar hasta las raíces hasta las raíces. Las malas hierbas…» heard
    // with «llegar» over the first telling and the second's last words over the next sentence: the
    // voice after the pause is then no telling of its own, but runs on into what follows. There
    // the tellings are known only where that voice stops as soon as a telling of the words said
    // again would, as one speaker says them at one pace: «Las piezas se pintan a mano, a mano.».
    const bool sobre_la_primera = segunda == primera && segunda != voz.end() &&
                                  std::next(segunda) != voz.end() &&
                                  std::next(segunda)->desde - segunda->hasta >= pausa &&
                                  std::next(segunda)->desde < tomas.segunda.hasta;
    const bool tras_lo_de_antes = sobre_la_primera && primera->desde < desde;
    if (sobre_la_primera) ++segunda;
    if (primera == voz.end() || segunda == voz.end() || primera >= segunda) return std::nullopt;
    auto inicio = primera->desde >= desde ? std::optional(primera->desde)
                                          : tras_lo_anterior(toma, libre, tomas.primera.desde);
    if (!inicio && primera->desde < desde) inicio = bajo_lo_anterior(toma, tomas, *primera);
    // A break after the words before that leaves the first telling of words said again whole
    // shorter than the telling kept by more than a syllable is a closure within it: «en los
    // finales.», with its «f» put where the words before end. The first telling ends where its
    // voice does, before the pause that parts it from the second, wherever its words were put:
    // «…into the oven, into the oven, into the oven before…», heard with the word before put
    // over its «in» and the tellings' words put late, on into the pause after each.
    const double fin_de_la_primera = std::min(tomas.primera.hasta, std::prev(segunda)->hasta);
    if (!inicio || (tomas.enteras && !tomas.apretada &&
                    fin_de_la_primera - *inicio < tomas.segunda.duracion() - silaba)) {
        if (const auto corrido = tras_lo_corrido(toma, tomas, fin_de_la_primera, cierre))
            inicio = corrido;
    }
    if (!inicio || !(*inicio < primera->hasta)) return std::nullopt;
    // The second telling starts after the longest pause: the one before the voice that its words
    // start in, or the one before the voice just before it, where the first telling's last word
    // was run on over that pause and over that voice, and the second's words put on what it goes
    // on to after a break shorter than a pause, said in one breath with it: «of all. of all, with
    // a strong thread.» heard with the first «all» put on the second. Or no word was put on
    // that voice at all, the second's words put late on what it goes on to: «at five. at five,
    // before the van…» heard with the second «at five,» on «before». Where a pause parts that
    // voice from what comes after it, it is a telling of its own, as a question asked back is.
    auto despues = segunda;
    for (auto tramo = std::next(primera); tramo != segunda; ++tramo)
        if (tramo->desde - std::prev(tramo)->hasta >= despues->desde - std::prev(despues)->hasta)
            despues = tramo;
    if (despues != segunda &&
        (std::next(despues) != segunda || !(segunda->desde - despues->hasta < pausa) ||
         tomas.segunda.desde < despues->hasta))
        return std::nullopt;
    const auto fin = std::prev(despues);
    if (!sobre_la_primera && fin->hasta > std::max(tomas.primera.hasta, dejadas) + silaba)
        return std::nullopt;
    const proyecto::Tramo una{*inicio, fin->hasta};
    if (tras_lo_de_antes && despues->duracion() > una.duracion() + silaba) return std::nullopt;
    const proyecto::Tramo otra{despues->desde, despues->desde + largo_de_la_segunda(tomas, una)};
    if (tomas.enteras && !dura_como_una_toma(toma, otra.desde, una.duracion())) return std::nullopt;
    return std::pair{una, otra};
}

/// Whether the voice of the stretch starts after quiet longer than this speaker's closures within
/// a word, `cierre`, and no shorter than any that lies within it: its start is then where its
/// first word starts, not a break between words of what it was run on from.
bool tras_su_mayor_hueco(const Silencios& toma, const proyecto::Tramo& tramo, double cierre) {
    const auto voz = silencios::tramos_de_voz(toma, tramo.desde, tramo.hasta, cierre);
    double dentro = cierre;
    for (size_t i = 1; i < voz.size(); ++i)
        dentro = std::max(dentro, voz[i].desde - voz[i - 1].hasta);
    return tras_un_hueco(toma, tramo.desde, dentro);
}

/// Whether two stretches lie on the same voice: they share most of what the two span.
bool en_lo_mismo(const proyecto::Tramo& una, const proyecto::Tramo& otra) {
    constexpr double casi_todo = 0.75;
    const double comun = std::min(una.hasta, otra.hasta) - std::max(una.desde, otra.desde);
    const double juntas = std::max(una.hasta, otra.hasta) - std::min(una.desde, otra.desde);
    return comun >= casi_todo * juntas;
}

/// The recogniser may hear a word or a phrase twice where it was said once, or place the words of
/// a real repetition on other speech. Two tellings of the same words by one voice sound more
/// alike than it sounds saying other things; and where both are the same whole words, they are
/// said at about the same pace. Nor are two tellings by two speakers a retake: an answer that
/// says the question again, a question that the other asks again. One speaker says the same
/// words at about the same pitch and with the same throat, heard where the voice of each telling
/// starts; the two sound alike where they do so there or where their words were put, or else
/// where the audio parts them by the pause between them, up to which the cut then goes, from
/// where the first telling's voice starts: the words' times are those that misled. Where they
/// do not part the tellings from each other or from the voice around them, `por_sus_palabras`
/// is false and only the audio's parting counts. `libre` is where the words before the first
/// telling end.
/// Where the sentence just before the first of two tellings ends, where that telling, closed by a
/// stop, ends on the word that sentence ended on: the speaker may have taken the end of their own
/// sentence again, each telling heard closed, «…moist but not too wet. Not too wet. Not too wet
/// for the roots.».
std::optional<double> tras_la_suya(const CorteDePalabras& corte, const ContextoPalabras& palabras) {
    if (!corte.tomas || !corte.tomas->frase_dicha_otra_vez) return std::nullopt;
    const auto [desde, hasta] = palabras_en(palabras, corte.tomas->primera);
    if (desde == 0 || hasta == desde || !palabras.cierra_frase(desde - 1) ||
        palabras.forma(desde - 1) != palabras.forma(hasta - 1))
        return std::nullopt;
    return palabras[desde - 1].t1;
}

bool suena_como_repeticion(CorteDePalabras& corte, const Timbre& timbre, const Silencios* toma,
                           double libre, double cierre, bool por_sus_palabras = true,
                           bool dudosa = false, std::optional<double> tras_la_suya = {}) {
    // Of the difference from other speech. A noise near the voice lies under both tellings and
    // brings any two stretches of one voice nearer; where the recogniser heard the words kept only
    // doubtfully, it may have heard other speech as the same words, «el barro se rompe / el horno
    // calienta» heard «el bau se compensa / el bau se alimenta», and only tellings nearer than
    // that noise brings other speech say the same words.
    constexpr double sobre_el_ruido = 0.7;
    const bool ruido_cercano = toma && toma->ruido_cercano;
    const double parecido = ruido_cercano && dudosa ? sobre_el_ruido : 0.85;
    constexpr double ritmo = ritmo_de_las_tomas;
    if (!corte.tomas) return true;
    auto& tomas = *corte.tomas;
    const auto en_la_voz = [&](const proyecto::Tramo& tramo) {
        return toma ? en_su_voz(tramo, *toma) : tramo;
    };
    // A second telling that puts words in before those it says again, «Cobra muy poco, casi
    // siempre cobra muy poco.», sounds like the first only where it says them, and is told
    // there. Not over a noise near the voice, which makes two voices of one pitch range saying
    // the same words sound as one: an answer that puts its words before the question's, «¿Vende
    // en el mercado del pueblo? Vendo en el mercado del pueblo…», would sound taken again.
    const proyecto::Tramo segunda =
        tomas.tras_lo_puesto && !ruido_cercano ? *tomas.tras_lo_puesto : tomas.segunda;
    const proyecto::Tramo una = en_la_voz(tomas.primera), otra = en_la_voz(segunda);
    if (primera_preguntada(corte, timbre, toma)) return false;
    const auto a_su_ritmo = [&](const proyecto::Tramo& primera, const proyecto::Tramo& segunda) {
        const double de_una = voz_dentro(primera, toma), de_otra = segunda.duracion();
        return !tomas.enteras || std::max(de_una, de_otra) <= ritmo * std::min(de_una, de_otra);
    };
    const auto partidas =
        toma ? partidas_por_la_pausa(tomas, *toma, libre, corte.fin_palabras, cierre)
             : std::nullopt;
    // The cut starts where the first telling's voice does, and takes no more before it; nor does
    // it start back over the voice of the word kept before it.
    const auto desde_su_voz = [&](double desde) {
        if (toma) desde = std::max(desde, tras_la_voz_de_la_de_antes(corte, *toma).value_or(desde));
        corte.propuesta.t0 = std::min(corte.propuesta.t0, desde);
        corte.desde_minimo = std::min(corte.desde_minimo, desde);
    };
    const double entre_partidas =
        partidas ? timbre::diferencia(timbre, partidas->first, partidas->second) : 0;
    const bool partidas_parecidas =
        partidas && !timbre::otra_voz(timbre, partidas->first, partidas->second, ruido_cercano) &&
        a_su_ritmo(partidas->first, partidas->second) && entre_partidas < parecido;
    const double entre_sus_palabras = std::min(timbre::diferencia(timbre, tomas.primera, segunda),
                                               timbre::diferencia(timbre, una, otra));
    // Over a noise near the voice, two voices of one pitch range sound as one, and words heard
    // alike where they sound only as near as that noise brings other speech are the same words
    // said again only where the audio bears them out. Where it parts two tellings of the same
    // whole words by the pause between them, and the voice so parted sounds less alike than the
    // words' times did, those times lay on other speech: an answer that says the question's words
    // over, «¿Enseña a gente joven? Enseño a gente joven los sábados…», heard as one telling said
    // again, its first word put early on the noise. Where the audio does not part a start given
    // up from the telling kept at all, nothing shows that it was said apart: «When the men, when
    // the water rose…», heard «Then the man, then the water rose, the man then…».
    const bool sin_lo_que_lo_muestre =
        ruido_cercano && entre_sus_palabras >= sobre_el_ruido && !partidas_parecidas &&
        (tomas.enteras ? partidas && entre_partidas > entre_sus_palabras : !partidas);
    // The tellings as the audio parts them, `suya` and `la_que_queda`: the cut ends in the pause
    // between them, and where the first's voice holds where the second's words were put,
    // `sobre_la_primera`, there whatever the words say; otherwise no later than they do.
    const auto hasta_la_pausa = [&](const proyecto::Tramo& suya,
                                    const proyecto::Tramo& la_que_queda, bool sobre_la_primera) {
        const auto a_lo_oido = [&](double puesto, double oido) {
            return sobre_la_primera ? oido : std::min(puesto, oido);
        };
        tomas.primera.hasta = a_lo_oido(tomas.primera.hasta, suya.hasta);
        tomas.segunda.desde = a_lo_oido(tomas.segunda.desde, la_que_queda.desde);
        corte.fin_palabras = a_lo_oido(corte.fin_palabras, suya.hasta);
        // Over a noise near the voice, the soft first sound of the telling kept lies under the
        // noise, and its voice seems to start after it, «D» of «Después la, después la miel…»:
        // the cut ends in the middle of the pause, in the quiet before that sound.
        const double queda =
            toma->ruido_cercano ? (suya.hasta + la_que_queda.desde) / 2 : la_que_queda.desde;
        corte.propuesta.t1 = a_lo_oido(corte.propuesta.t1, queda);
        corte.hasta_maximo = a_lo_oido(corte.hasta_maximo, queda);
    };
    if (por_sus_palabras && !sin_lo_que_lo_muestre &&
        !timbre::otra_voz(timbre, una, otra, ruido_cercano) &&
        a_su_ritmo(tomas.primera, tomas.segunda) && entre_sus_palabras < parecido) {
        // The words may be put late, and no pause shows where the first telling's voice starts
        // but the one that the audio parts the tellings by: over a noise near the voice, or where
        // that voice starts after quiet longer than a stop within a word, as a word starts.
        // Before where the words before it end, only a voice that holds the words said again
        // alone is theirs; its start is then a word's after quiet longer than this speaker's
        // closures within a word. So is the start of a voice after such quiet that holds no
        // longer quiet within it: the first telling of a phrase's last words said again may be
        // run on from the words before it after no more than a break between words.
        constexpr double entre_palabras = 0.15;  // s: longer than a stop within a word
        const bool antes =
            partidas_parecidas && partidas->first.desde < std::max(corte.desde_minimo, libre);
        // So is the voice that the words before were put on over a noise near the voice, which
        // the audio shows alone after a pause, as long as the telling kept.
        const bool sola = antes && (solo_lo_dicho_otra_vez(tomas, partidas->first) ||
                                    bajo_lo_anterior(*toma, tomas, partidas->first).has_value());
        // The second's first word may be put early, on the end of the first telling's voice:
        // «The train leaves at nine tonight. / The train leaves…», over a noise near the voice,
        // heard with the second «The» on the first «tonight» and a pause after it. A cut by the
        // words then ends within that «tonight» and leaves its end before the telling kept.
        // Where the audio parts the tellings as alike as their words sound, or more, and the
        // first's voice so parted holds where the second's words were put, starting after the
        // words kept before it, they part in the pause after that voice.
        const bool puesta_sobre_la_primera = partidas_parecidas &&
                                             entre_partidas <= entre_sus_palabras &&
                                             partidas->first.hasta > tomas.segunda.desde &&
                                             partidas->first.desde >= corte.desde_minimo;
        if (puesta_sobre_la_primera) hasta_la_pausa(partidas->first, partidas->second, true);
        if (partidas_parecidas && (!antes || sola) &&
            (toma->ruido_cercano ||
             tras_un_hueco(*toma, partidas->first.desde, sola ? cierre : entre_palabras) ||
             (!sola && tras_su_mayor_hueco(*toma, partidas->first, cierre))))
            desde_su_voz(partidas->first.desde);
        return true;
    }
    if (!partidas_parecidas) return toma && partidas_por_su_sonido(corte, timbre, *toma);
    // Tellings that the audio parts where their words were put are the words' own: where those
    // sound like two throats, the audio's parting shows nothing they did not, and two tellings of
    // one pitch range that sound alike only there are two voices near each other, an answer that
    // asks the question back over a noise near the voice, «¿Quién le enseñó el oficio? ¿Quién me
    // enseñó el oficio? Mi abuelo…».
    if (por_sus_palabras && en_lo_mismo(partidas->first, tomas.primera) &&
        en_lo_mismo(partidas->second, tomas.segunda) &&
        timbre::otra_voz(timbre, tomas.primera, tomas.segunda, ruido_cercano) &&
        timbre::otra_voz(timbre, una, otra, ruido_cercano))
        return false;
    // Tellings that sound alike only where the audio parts them by the pause between them, and
    // not where their words were put, are known as one speaker's by that pause alone; but a turn's
    // pause parts a question from the answer that says it again as well, and over a noise near the
    // voice, two voices of one pitch range sound as one. A sentence asked and said again whole at
    // the start of a longer one is then taken as answered, however the answer runs on from it: a
    // retake missed rather than a question cut. Unless that longer one is asked as well: the
    // speaker asked again, with more, «¿Usa clavos? ¿Usa clavos o cola?». Nor where the first
    // telling takes again the end of the sentence before it, and the second goes on from it
    // sooner than it came after that sentence: no turn's pause parts them, and its voice rose as
    // a start broken off does.
    const bool sin_turno = tras_la_suya && partidas->second.desde - partidas->first.hasta <
                                               tomas.primera.desde - *tras_la_suya;
    if (tomas.frase_dicha_otra_vez && !sin_turno &&
        sube_al_final(tomas.primera, tomas.segunda.desde, timbre, toma) &&
        !sube_al_final(*tomas.frase_dicha_otra_vez, std::numeric_limits<double>::infinity(), timbre,
                       toma))
        return false;
    const auto& [suya, la_que_queda] = *partidas;
    // Where the first telling's voice holds where the second's words were put, those words lie on
    // it, and the cut runs up to the pause after it: so far from their words, the tellings are
    // known only where that voice starts after the words kept before it too.
    const bool sobre_la_primera = suya.hasta > tomas.segunda.desde;
    if (sobre_la_primera && suya.desde < corte.desde_minimo) return false;
    hasta_la_pausa(suya, la_que_queda, sobre_la_primera);
    if (suya.desde >= corte.desde_minimo || solo_lo_dicho_otra_vez(tomas, suya))
        desde_su_voz(suya.desde);
    return true;
}

/// Words said again take as many syllables as they did the first time. Where the recogniser wrote
/// a second telling over voice set apart by quiet longer than a stop, that holds fewer than half
/// the syllables of the first telling's voice, it heard other speech as those words: «¿Qué
/// nombres? Humberto y Bruma. Em, Humberto es…», heard «…un verto y baruma, un verto es…», the
/// second «un verto» over the hum alone. A closure between words parts no voice of its own: «Leave
/// the dough alone…», heard with «Knead the dough» over «Leave the» alone, is the telling. Where
/// that voice runs on past a syllable around the words, or the noise lies too near the voice for
/// its breaks to show, nothing tells.
bool dicha_con_sus_silabas(const CorteDePalabras& corte, const Silencios& toma) {
    constexpr double silaba = 0.25;          // s: how far the words' times may be from their voice
    constexpr double entre_palabras = 0.15;  // s: longer than a stop
    if (!corte.tomas || corte.tomas->apretada || toma.ruido_cercano) return true;
    const auto& tomas = *corte.tomas;
    const double desde = tomas.segunda.desde - silaba, hasta = tomas.segunda.hasta + silaba;
    std::optional<proyecto::Tramo> suya;
    for (const proyecto::Tramo& tramo :
         silencios::tramos_de_voz(toma, desde, hasta, entre_palabras)) {
        if (tramo.hasta <= tomas.segunda.desde || tramo.desde >= tomas.segunda.hasta) continue;
        if (suya) return true;
        suya = tramo;
    }
    if (!suya || suya->desde <= desde || suya->hasta >= hasta) return true;
    return 2 * nucleos(toma, suya->desde, suya->hasta) >=
           nucleos(toma, tomas.primera.desde, tomas.primera.hasta);
}

/// Whether the first of two tellings, which the second says again whole at the start of a longer
/// one, says back the words that another speaker ended the sentence just before it on, as asked:
/// whoever was asked says the question's words back before answering, «And in the rain? / In the
/// rain? In the rain the paper tears.», heard «Ending the rain. In the rain. In the rain the paper
/// tears.». Both tellings are the answer's, and neither was taken again: the first was said for
/// the question. It is said back as a sentence of its own, or its voice rises as a question's
/// does, however the recogniser closed it. Two words or more, as a question is said back; where
/// one voice says all three, it took its words again. A start given up that only starts with the
/// question's last words, «¿A qué temperatura está el horno? / El horno está a, el horno pasa de
/// los mil grados», says more than it says back.
bool dicha_de_vuelta(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                     const Timbre& timbre, const Silencios* toma) {
    constexpr size_t dichas_minimas = 2;
    if (!corte.tomas || !(corte.tomas->enteras || corte.tomas->apretada)) return false;
    const auto& tomas = *corte.tomas;
    const auto& primera = tomas.primera;
    const auto [desde, hasta] = palabras_en(palabras, primera);
    if (desde == 0 || hasta == desde || !palabras.cierra_frase(desde - 1)) return false;
    // The words said back run to the end of their sentence, which may lie past the words that the
    // second telling says again: «In late summer? / In late summer, when…» heard with the answer's
    // words packed, as only «In late» said twice.
    size_t final = hasta - 1;
    while (final + 1 < palabras.size() && !palabras.cierra_frase(final) &&
           palabras[final + 1].t1 <= tomas.segunda.desde)
        ++final;
    if (!palabras.cierra_frase(final)) final = hasta - 1;
    size_t dichas = 0;
    while (dichas <= final - desde && dichas < desde &&
           palabras.forma(desde - 1 - dichas) == palabras.forma(final - dichas))
        ++dichas;
    if (dichas < dichas_minimas) return false;
    if (!tomas.frase_dicha_otra_vez && !tomas.preguntada_en_texto &&
        !sube_al_final(primera, tomas.segunda.desde, timbre, toma))
        return false;
    size_t inicio = desde - 1;
    while (inicio > 0 && !palabras.abre_frase(inicio)) --inicio;
    const proyecto::Tramo antes{palabras[inicio].t0, palabras[desde - 1].t1};
    return timbre::otra_voz(timbre, antes, primera);
}

/// Whether the recogniser heard the words of the telling kept doubtfully: the words it gave a
/// confidence each, on the whole below what a word heard over noise but said right is given.
bool oida_con_duda(const CorteDePalabras& corte, const ContextoPalabras& palabras) {
    constexpr float duda = 0.6f;  // mean confidence of the words
    if (!corte.tomas) return false;
    const auto [desde, hasta] = palabras_en(palabras, corte.tomas->segunda);
    float suma = 0;
    for (size_t i = desde; i < hasta; ++i) {
        if (palabras[i].confianza <= 0) return false;
        suma += palabras[i].confianza;
    }
    return hasta > desde && suma < duda * static_cast<float>(hasta - desde);
}

/// Where the words before the first telling of a repetition end; the take's start where none
/// lies before it.
double fin_de_lo_anterior(const CorteDePalabras& corte, const ContextoPalabras& palabras) {
    double fin = 0;
    if (!corte.tomas) return fin;
    for (size_t i = 0; i < palabras.size(); ++i)
        if (palabras[i].t1 <= corte.tomas->primera.desde) fin = std::max(fin, palabras[i].t1);
    return fin;
}

/// Whether the two tellings of an item of a list, the same words whole or with a word put in,
/// sound as one speaker's same words do, nearer than two items that change a word: «the ropes, the
/// ropes and the old sail», «some fruit, some fresh fruit and coffee», not «with the left hand,
/// with the right hand and…» heard alike. Not over a noise near
/// the voice, which brings any two stretches of one voice nearer.
bool un_elemento_dicho_dos_veces(const CorteDePalabras::DosTomas& tomas, const Timbre& timbre,
                                 const Silencios* toma) {
    constexpr double casi_iguales = 0.5;  // of the difference from other speech
    return !(toma && toma->ruido_cercano) &&
           timbre::diferencia(timbre, tomas.primera, tomas.segunda) < casi_iguales &&
           !timbre::otra_voz(timbre, tomas.primera, tomas.segunda);
}

/// Whether two sentences written as questions, the second the first with the thing it ends on
/// named otherwise, are one speaker's that asks neither: the recogniser wrote a told sentence as
/// asked, «What are them on Tuesday? / What are them on Thursday?» for «Water them…», and the
/// speaker mended it. Questions asked on purpose rise, and two speakers' turns sound as two
/// throats; over a noise near the voice, neither shows.
bool preguntas_sin_preguntar(const CorteDePalabras::DosTomas& tomas, const Timbre& timbre,
                             const Silencios& toma) {
    return !toma.ruido_cercano && !timbre::otra_voz(timbre, tomas.primera, tomas.segunda) &&
           !sube_al_final(tomas.primera, tomas.segunda.desde, timbre, &toma, true) &&
           !sube_al_final(tomas.segunda, std::numeric_limits<double>::infinity(), timbre, &toma,
                          true);
}

}  // namespace

bool repeticion_oida(CorteDePalabras& corte, const ContextoPalabras& palabras,
                     const Silencios* silencios, const Timbre* timbre,
                     const OpcionesLimpieza& opciones, double cierre) {
    // Words written as a question and said again are a question answered, unless the voices
    // show one speaker.
    if (corte.tomas && corte.tomas->preguntada_en_texto && !timbre) return false;
    if (corte.tomas && corte.tomas->como_elementos &&
        !(timbre && un_elemento_dicho_dos_veces(*corte.tomas, *timbre, silencios)))
        return false;
    if (corte.tomas && corte.tomas->preguntadas &&
        !(timbre && silencios && preguntas_sin_preguntar(*corte.tomas, *timbre, *silencios)))
        return false;
    if (timbre && (dicha_de_vuelta(corte, palabras, *timbre, silencios) ||
                   pregunta_respondida(corte, palabras, *timbre, silencios) ||
                   dichas_al_empezar_otra(corte, palabras, *timbre, silencios) ||
                   clausula_acabada(corte, palabras, *timbre) ||
                   acabada_antes_de_otra(corte, palabras, *timbre) ||
                   respuesta_dicha_otra_vez(corte, palabras, *timbre)))
        return false;
    if (!silencios) return !timbre || suena_como_repeticion(corte, *timbre, nullptr, 0, cierre);
    if (!dicha_con_sus_silabas(corte, *silencios)) return false;
    const bool por_sus_palabras = apretada_tras_una_pausa(corte, *silencios, opciones.pausa) &&
                                  partida_de_lo_que_queda(corte, *silencios, opciones.margen);
    if (!nada_sin_escribir_entre(corte, palabras, *silencios, opciones.pausa) ||
        !suelta_del_que_repite(corte, *silencios, timbre) ||
        !lo_de_antes_en_su_sitio(corte, palabras, *silencios, opciones.pausa))
        return false;
    if (timbre
            ? !suena_como_repeticion(corte, *timbre, silencios, fin_de_lo_anterior(corte, palabras),
                                     cierre, por_sus_palabras, oida_con_duda(corte, palabras),
                                     tras_la_suya(corte, palabras))
            : !por_sus_palabras)
        return false;
    // Quiet as long as a pause parts the tellings, whatever breaks the words were heard with;
    // looked for between the tellings as the voice shows them, where it moved them there.
    if (partidas_por_un_hueco(corte, *silencios, std::min(cierre, opciones.pausa))) {
        // Last words said again at once: where their sound parts them near where their words do,
        // and they sound more alike there, the cut goes where it does. Where a break no shorter
        // than one between words lies where the words part them, only if the recogniser put both
        // late by about as much, the telling kept's start on a break within its first words.
        if (timbre)
            partidas_por_su_sonido(corte, *timbre, *silencios, true,
                                   !sin_hueco_entre_palabras(corte, *silencios));
        return true;
    }
    // Last words said again at once may run on from the first telling with no quiet at all: where
    // their sound parts them, they were taken again.
    return timbre && !corte.tomas->por_su_sonido &&
           partidas_por_su_sonido(corte, *timbre, *silencios);
}

}  // namespace tovel::voz::limpieza
