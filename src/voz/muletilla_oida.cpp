#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "base/texto.hpp"
#include "voz/bordes_de_la_muletilla.hpp"
#include "voz/etiqueta_en_su_aliento.hpp"
#include "voz/habla.hpp"
#include "voz/muletilla_a_su_lado.hpp"
#include "voz/sonidos_sueltos.hpp"
#include "voz/timbre.hpp"

namespace tovel::voz::limpieza {
namespace {

constexpr double chasquido = 0.03;  // s: a shorter sound is no word's, as noise leaves in a pause
constexpr double percentil_de_la_voz = 99;  // the level of the take's loudest voice

/// Whether the stretch from `desde` to `hasta` is a hiss: over it the highs are about as loud as
/// the whole level, as in a hiss or a breath and in no vowel, hum or tone.
bool siseo_entre(const Silencios& toma, double desde, double hasta) {
    constexpr double salto = 0.002;       // s: of the fine envelopes
    constexpr double de_un_siseo_db = 6;  // the highs at most this under the whole level
    const auto& nivel = toma.envolvente;
    const auto& agudos = toma.envolvente_agudos;
    const auto ventana = [&](double t) {
        return std::min(static_cast<size_t>(std::max(t, 0.0) / salto), nivel.size());
    };
    const size_t primera = ventana(desde), ultima = ventana(hasta);
    if (agudos.size() != nivel.size() || primera >= ultima) return false;
    double diferencia = 0;
    for (size_t i = primera; i < ultima; ++i) diferencia += agudos[i] - nivel[i];
    return diferencia / static_cast<double>(ultima - primera) >= -de_un_siseo_db;
}

/// Whether the voice ends in a hiss held, «Pues...» with its «s» drawn out, over its last stretch.
bool acaba_en_siseo(const Silencios& toma, const proyecto::Tramo& voz) {
    constexpr double final = 0.04;  // s: the voice's last stretch
    return siseo_entre(toma, std::max(voz.hasta - final, voz.desde), voz.hasta);
}

/// Whether the highs fall quiet for `cierre` after the filler's voice, from `desde` on, before
/// the next voice long enough to be a word's, not a click that noise leaves in the pause: a hiss
/// is no quiet, however far under the filler's vowels it lies. «Bueno es
/// saber» heard as «Bueno,» is parted from «saber» only by the «s» of «es»; the soft last sound
/// of the filler's own may come first, and an echo that dies away dies in the highs as well.
/// The next voice is told by the level of the filler's voice as well as that after it: by the
/// level after it alone, the soft last sound of a filler said louder than the next word would be
/// that word's start, and no filler before a softer word would ever be quiet after.
bool calla_en_agudos(const proyecto::Tramo& voz, const Silencios& toma, double desde, double cierre,
                     double hueco, double relieve_db) {
    const auto agudos = silencios::agudos_de(toma, voz.desde, voz.hasta);
    if (!agudos) return true;
    double siguiente = voz.hasta + 1;
    for (const proyecto::Tramo& tramo :
         silencios::tramos_de_voz(toma, voz.desde, voz.hasta + 1, hueco, relieve_db))
        if (tramo.hasta > desde && tramo.duracion() >= chasquido) {
            siguiente = std::max(tramo.desde, desde);
            break;
        }
    return silencios::calma_en_agudos(toma, desde, siguiente, cierre, *agudos - relieve_db);
}

/// Whether the highs fall quiet for `cierre` in the pause before the filler's voice, which starts
/// at `inicio`, after the voice before it, by the same levels as after it.
bool calla_en_agudos_antes(const proyecto::Tramo& voz, const Silencios& toma, double inicio,
                           double cierre, double hueco, double relieve_db) {
    constexpr double alcance = 1;    // s: how far back the voice before is looked for
    constexpr double borde = 0.005;  // the first window beside the voice
    const auto agudos = silencios::agudos_de(toma, voz.desde, voz.hasta);
    if (!agudos) return true;
    double previa = std::max(inicio - alcance, 0.0);
    for (const proyecto::Tramo& tramo :
         silencios::tramos_de_voz(toma, previa, voz.hasta, hueco, relieve_db))
        if (tramo.hasta <= inicio - borde && tramo.duracion() >= chasquido)
            previa = std::max(previa, tramo.hasta);
    return silencios::calma_en_agudos(toma, previa, inicio - borde, cierre, *agudos - relieve_db);
}

/// Whether the voice of a filler is parted from the next by a pause of `largo` at least, where the
/// noise lies near the voice: its bursts fill the pause after a filler, and chain into voice over
/// the breaks between them, while it drowns the soft sounds that bridge the closure of a stop, so
/// that a closure is as long as a break within a word and a pause looks shorter. The level
/// averaged over a break evens the bursts out; what still sounds, as long as a word's sound, is
/// voice.
bool pausa_sobre_el_ruido(const proyecto::Tramo& voz, const Silencios& toma, double largo) {
    constexpr double hueco = 0.04;     // a break, as between words
    constexpr double promedio = 0.04;  // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;    // s: a shorter one is the noise's, not a word's
    const auto tramos = silencios::voz_sobre_el_ruido(toma, voz.desde, voz.hasta + largo + 1, hueco,
                                                      promedio, sonido);
    const auto siguiente = std::ranges::find_if(
        tramos, [&](const proyecto::Tramo& tramo) { return tramo.desde >= voz.hasta; });
    // The filler's own voice ends where it stops sounding over the noise, not in its bursts.
    const double fin = siguiente == tramos.begin() ? voz.hasta : std::prev(siguiente)->hasta;
    return fin + largo >= toma.duracion || siguiente == tramos.end() ||
           siguiente->desde >= fin + largo;
}

bool dicha_aparte(double inicio, const Silencios& toma, const Timbre* timbre, double largo);

/// Whether the voice of a filler, `voz`, goes on into another word past the filler's `silabas`
/// syllables at this speaker's pace of `por_silaba` seconds: after them its level sinks to a
/// break's depth, however briefly, and rises again on a sound with a pitch. A filler drawn out
/// holds its last sound, a vowel or the hiss of «Pues...», which has none; «Buenos días» heard as
/// «Bueno,» is one run of voice only because the hiss of its «s» and the closure of its «d» last
/// less than a break, and «días» sounds after them. Without the timbre, no pitch tells. Over a
/// noise near the voice, whose bursts run the level on through the pause after a filler into the
/// start of the next word and fill the breaks between words, only the pitch shows those breaks:
/// «Buenos días» heard as «Bueno,» sounds over the noise as one voice of two syllables' level, as
/// a «Bueno» said alone does, but its pitch stops for the hiss and the closure between «nos» and
/// «dí», as long as a break, and starts again past the filler's syllables, on a sound as long as
/// a word's. A filler drawn out holds its pitch to its end, or ends on a hiss that has none.
bool sigue_tras_sus_silabas(const Silencios& toma, const Timbre* timbre, const proyecto::Tramo& voz,
                            size_t silabas, double por_silaba, double relieve_db) {
    constexpr double hueco_breve = 0.01;  // s: two of the level's windows
    constexpr double hueco = 0.04;        // s: a break, as between words
    constexpr double sonido = 0.05;       // s: a shorter one is the noise's, not a word's
    if (!timbre) return false;
    const double suyas = voz.desde + static_cast<double>(silabas) * por_silaba;
    if (toma.ruido_cercano) {
        const auto sonoras = timbre::sonoras(*timbre, voz, hueco);
        return std::ranges::any_of(sonoras | std::views::drop(1),
                                   [&](const proyecto::Tramo& tramo) {
                                       return tramo.desde > suyas && tramo.duracion() >= sonido;
                                   });
    }
    return std::ranges::any_of(
        silencios::tramos_de_voz(toma, voz.desde, voz.hasta, hueco_breve, relieve_db),
        [&](const proyecto::Tramo& tramo) {
            return tramo.desde > suyas && tramo.duracion() >= chasquido &&
                   timbre::tono(*timbre, tramo).has_value();
        });
}

/// A stretch of voice as it sounds over a noise near the voice: by the take's threshold, the
/// noise's bursts beside it run on into it, so that a filler said between pauses seems as long as
/// a word of several syllables. It starts and ends where the level averaged over a break stands
/// out of the noise near it; the breaks within it, where a soft sound sinks into the noise, stay
/// its own.
proyecto::Tramo sin_el_ruido_de_sus_bordes(const Silencios& toma, const proyecto::Tramo& tramo,
                                           double hueco, double relieve_db) {
    if (!toma.ruido_cercano) return tramo;
    const auto propia =
        silencios::voz_sobre_su_ruido(toma, tramo.desde, tramo.hasta, hueco, relieve_db);
    if (propia.empty()) return tramo;
    const double desde = std::max(tramo.desde, propia.front().desde);
    const double hasta = std::min(tramo.hasta, propia.back().hasta);
    return desde < hasta ? proyecto::Tramo{desde, hasta} : tramo;
}

/// The recogniser, given fillers to keep writing fillers, may write one over the start of other
/// words: «Bueno,» over the voice of «Buenos días». A filler is proposed only where the voice it
/// lies in, up to the first break, could be that filler: no longer than this speaker says it in,
/// nor, for a hesitation sound, shorter than this speaker holds one, and with no more syllables
/// than it has, or one more for a sound that wavers; longer where it holds just its syllables.
/// With the timbre, a filler that opens a phrase close before the next word ends its pitch raised.
/// `inicio_propio` becomes where the filler's voice starts, where that is before its words.
/// `en_su_aliento` looks for a tag's voice at the dip where it starts in its phrase's breath.
/// `coma` is the longest quiet of this speaker's breath at a comma, where it is known.
/// `al_contar` is how far this speaker's voice falls where a sentence told ends, where it is known.
/// `sobre_el_ruido` weighs the voice, and the quiet around it, by what sounds over a noise near
/// the voice.
bool suena_como_muletilla(const CorteDePalabras& corte, const Silencios& toma, const Timbre* timbre,
                          double cierre, std::optional<double> por_silaba, double& inicio_propio,
                          bool en_su_aliento, std::optional<double> coma,
                          std::optional<double> al_contar, bool sobre_el_ruido = false) {
    // Over that noise the recogniser garbles the series or the aside that «Bueno,» or «Pues,» may
    // open, «Pues, paso a paso, subimos» heard as «Pues, haz la paso,», and the breath of its comma
    // may last as long as a filler's pause: where the words after it may be an item closed by a
    // comma, what sounds over the noise tells the two apart no better, and the words are kept.
    if (sobre_el_ruido && corte.lugar == Lugar::Inicio && coma) return false;
    constexpr double hueco = 0.04;  // a break in the voice, longer than within a syllable
    // In a room that echoes, the sound of a word dies away into the next: a break is also where
    // the level lies this far under the filler's voice. The sound between the syllables of a word
    // stays within some 18 dB of them.
    constexpr double relieve_db = 25;
    const double t0 = corte.propuesta.t0, fin = corte.fin_palabras;
    std::optional<proyecto::Tramo> voz;
    size_t partes = 0;
    const bool aspirada = formas_de(corte.propuesta.texto).starts_with('h');
    constexpr double soplo_de_la_h = 0.02;  // s: the breath of an «h» before the lips close
    for (const proyecto::Tramo& entera :
         silencios::tramos_de_voz(toma, t0, fin, hueco, relieve_db)) {
        const proyecto::Tramo tramo =
            sobre_el_ruido ? sin_el_ruido_de_sus_bordes(toma, entera, hueco, relieve_db) : entera;
        // The rough end of a word may reach a little into the voice beside it. Words given less
        // time than a break lie on the voice that holds most of that time: «Bueno es tener» heard
        // as «Bueno,» put on the first 40 ms of its voice.
        const double dentro = std::min(tramo.hasta, fin) - std::max(tramo.desde, t0);
        if (dentro < std::min(hueco, (fin - t0) / 2)) continue;
        // «Hmm» may be said with a sound before its «h»: the hum after that breath opens with
        // its hiss, and goes on from the sound before it.
        const bool soplo =
            voz && aspirada && siseo_entre(toma, tramo.desde, tramo.desde + soplo_de_la_h);
        voz = voz ? proyecto::Tramo{voz->desde, tramo.hasta} : tramo;
        if (!soplo) ++partes;
    }
    // That sound, shorter than a break or before the words, is still the filler's: the last one
    // before the breath, after the word before and within a syllable of the hum.
    if (voz && aspirada && siseo_entre(toma, voz->desde, voz->desde + soplo_de_la_h)) {
        constexpr double antes_de_la_h = 0.25;  // s: a slow syllable
        const double desde = std::max(std::min(t0, voz->desde - antes_de_la_h),
                                      corte.antes ? corte.antes->hasta : 0.0);
        const auto antes = silencios::tramos_de_voz(toma, desde, voz->desde, hueco, relieve_db);
        for (auto tramo = antes.rbegin(); tramo != antes.rend(); ++tramo)
            if (tramo->hasta < voz->desde && tramo->duracion() >= chasquido) {
                if (tramo->desde >= desde) voz->desde = tramo->desde;
                break;
            }
    }
    // A hesitation sound is held: a voice that breaks under its words, at the closure of the «d»
    // in «¿verdad?» heard as «Eh,», is a word's. Only noise near the voice breaks a held sound.
    if (partes > 1 && !toma.ruido_cercano && sostenida(formas_de(corte.propuesta.texto)))
        return false;
    // Words put on no voice of their own may lag it: the voice that starts within a syllable
    // before them and runs into them is theirs, as a cut takes it, and must sound like the filler.
    // One that stops where they start, to within the level's window, reaches them too: the
    // recogniser may put the words right after the voice they were heard in, «Eh,» on the quiet
    // after its own «Eh...». The cut then starts where that voice does; from the words' start it
    // would keep the filler's whole sound.
    constexpr double silaba = 0.25;    // s: how far the words' times may be from their voice
    constexpr double ventana = 0.005;  // s: the window the level is measured over
    if (!voz) {
        const auto antes = silencios::tramos_de_voz(toma, t0 - silaba, t0, hueco, relieve_db);
        const auto suya = std::ranges::find_if(antes, [&](const proyecto::Tramo& tramo) {
            return tramo.hasta > t0 - ventana && tramo.desde >= t0 - silaba &&
                   tramo.desde >= corte.desde_minimo;
        });
        if (suya == antes.end()) return true;
        voz = *suya;
        inicio_propio = std::min(inicio_propio, voz->desde);
    }
    const std::string formas = formas_de(corte.propuesta.texto);
    // A tag whose voice runs on from its phrase's is the voice after the dip where it starts.
    // Only a tag heard as a question is looked for there: «temprano.» heard as «vencará, no.»
    // under noise is a statement's last syllable.
    if (en_su_aliento) {
        if (corte.lugar != Lugar::Coletilla || !por_silaba || voz->desde >= t0 - chasquido ||
            !corte.propuesta.texto.contains('?'))
            return false;
        const double desde = toma.ruido_cercano ? corte.inicio_de_la_de_antes : 0.0;
        const auto suyo = inicio_en_su_aliento(toma, *voz, desde, *por_silaba,
                                               largo_maximo_de_muletilla(formas, por_silaba, true),
                                               limpieza::silabas(formas));
        if (!suyo) return false;
        voz->desde = *suyo;
        inicio_propio = *suyo;
    }
    // A held sound is one syllable: where its words lag it, the voice it starts in is looked for
    // above.
    if (!en_su_aliento && !sostenida(formas)) {
        const auto entera = con_sus_silabas_de_antes(*voz, corte, toma, limpieza::silabas(formas),
                                                     cierre, hueco, relieve_db);
        if (entera.desde < voz->desde) inicio_propio = std::min(inicio_propio, entera.desde);
        voz = entera;
    }
    // The filler's voice is all of it, with the sounds before its words' voice that
    // inicio_de_su_voz takes for its own, and all of it must fit the filler: «Pues bien,» under
    // noise, with «pues» put late on the voice of «s bien», the «Pue» before it after a break as
    // short as those within a word, is as long as two of this speaker's syllables and more.
    // Over the noise, they are heard over it too where the filler is said apart, with a pause of
    // two of this speaker's syllables on either side of its voice as heard over the noise: the
    // noise's bursts in those pauses are none of its sounds. «Bueno,» said on into its phrase with
    // the breath of its comma is still weighed with every sound before it.
    constexpr double pausa_de_quien_se_para = 2;  // of this speaker's syllables
    const bool aparte_del_ruido =
        sobre_el_ruido && por_silaba &&
        pausa_sobre_el_ruido(*voz, toma, pausa_de_quien_se_para * *por_silaba) &&
        dicha_aparte(voz->desde, toma, timbre, pausa_de_quien_se_para * *por_silaba);
    const double inicio =
        en_su_aliento ? voz->desde
                      : inicio_de_su_voz(*voz, toma, cierre, hueco, relieve_db, aparte_del_ruido);
    // Measured over another stretch, the voice's own start may move by a window or two: only a
    // sound of its own before it, no shorter than a click, lengthens the filler.
    const proyecto::Tramo toda{inicio < voz->desde - chasquido ? inicio : voz->desde, voz->hasta};
    // A filler is said on its own: its voice is parted from the next, and where it is a filler
    // only when it stands loose, from the one before too, by a quiet longer than the breaks this
    // speaker makes within a word. «Buenas noches» heard as «Bueno,» runs on after the closure of
    // its «ch»; «este» meaning "this" runs on from the word before it; «O sea que» heard as
    // «O sea,» runs on into «que», and «Este» heard as «Eh, te» into the hiss of its «s».
    // Quiet as the filler's own voice is told from it: the soft tail of its last sound, an «s»
    // far under its vowel, is no voice of the next word, nor is a click that noise leaves there.
    const auto callado = [&](double desde, double hasta) {
        desde = std::max(desde, 0.0);
        if (!(desde < hasta)) return true;
        const double de = std::min(desde, voz->desde), a = std::max(hasta, voz->hasta);
        return std::ranges::none_of(
            sobre_el_ruido ? silencios::voz_sobre_su_ruido(toma, de, a, hueco, relieve_db)
                           : silencios::tramos_de_voz(toma, de, a, hueco, relieve_db),
            [&](const proyecto::Tramo& tramo) {
                return tramo.hasta > desde && tramo.desde < hasta && tramo.duracion() >= chasquido;
            });
    };
    // A breath drawn before the filler is no word's voice: a pause that holds one is a pause
    // still, and the speaker who hesitates often draws one.
    const auto callado_salvo_soplos = [&](double desde, double hasta) {
        if (callado(desde, hasta)) return true;
        const double voz_db = silencios::percentil({toma.envolvente.begin(), toma.envolvente.end()},
                                                   percentil_de_la_voz);
        return std::ranges::none_of(
            silencios::tramos_de_voz(toma, std::max(desde, 0.0), voz->desde, hueco, relieve_db),
            [&](const proyecto::Tramo& tramo) {
                return tramo.hasta > desde && tramo.desde < hasta &&
                       tramo.duracion() >= chasquido &&
                       !silencios::de_ninguna_palabra(toma, tramo, voz_db);
            });
    };
    constexpr double borde = 0.005;  // the first window beside the voice
    // Said alone, with a pause of two of this speaker's syllables before it and after it, and
    // ending in the hiss it ends with, a filler's voice holds no other word, and its level may
    // rise and fall with each of its own sounds: «Pues...» with the glide of its «ue» and its «s»
    // held, three or four times for its one syllable, the join of two of them heard as one more.
    // Within a phrase, or with no hiss at its end, only its syllables count: «Pues es» heard as
    // «Pues,» rises and falls for its two syllables. Noise near the voice fills those pauses with
    // its bursts, and what still sounds once they even out is voice: «Pues...» said alone over it
    // holds its «s» as it does in a quiet room.
    const bool sola =
        por_silaba &&
        (toma.ruido_cercano
             ? dicha_aparte(inicio, toma, timbre, pausa_de_quien_se_para * *por_silaba) &&
                   pausa_sobre_el_ruido(*voz, toma, pausa_de_quien_se_para * *por_silaba)
             : callado(inicio - pausa_de_quien_se_para * *por_silaba, inicio - borde) &&
                   callado(voz->hasta + borde, voz->hasta + pausa_de_quien_se_para * *por_silaba));
    const size_t silabas = limpieza::silabas(formas), oidas = silabas_oidas(toma, toda, formas);
    const size_t propios = sola && acaba_en_siseo(toma, toda) ? picos_propios(formas) : silabas;
    // Nor does a voice that goes on into another word past them, whatever its level's rises.
    const bool solo_los_suyos =
        (propios > silabas ? oidas >= silabas && oidas <= propios + 1 : oidas == silabas) &&
        !(por_silaba &&
          sigue_tras_sus_silabas(toma, timbre, toda, silabas, *por_silaba, relieve_db));
    if (toda.duracion() > largo_maximo_de_muletilla(formas, por_silaba, solo_los_suyos) ||
        toda.duracion() < largo_minimo_de_muletilla(formas, por_silaba) || oidas > propios + 1)
        return false;
    // Nor is a voice that runs on from the middle of the word before with no break, and holds
    // more syllables than the filler: the filler's words lie on that word's last sound, «Doce.»
    // heard as «Vos eh.», with «eh.» on its «e» after the hiss of the «c». One that holds no more
    // is the filler's own, the word before written over its start: «en mm».
    if (voz->desde <= corte.desde_minimo && oidas > silabas) return false;
    if (corte.lugar == Lugar::Suelta && !callado(voz->desde - cierre, voz->desde - borde))
        return false;
    // A speaker who hesitates stops before the filler as after it, for most of one of their
    // syllables: a hearing gone astray put «Eh,» on the «ller» of «¿…este taller?», whose voice
    // follows that of «ta» after a break only a little longer than those within this speaker's
    // words. A tag is said straight after what it ends, and noise near the voice fills the pause
    // before a filler with its bursts.
    constexpr double pausa_de_quien_duda = 0.75;  // of one of this speaker's syllables
    const double pausa = !toma.ruido_cercano && por_silaba
                             ? std::max(cierre, pausa_de_quien_duda * *por_silaba)
                             : cierre;
    if (!toma.ruido_cercano && corte.lugar != Lugar::Coletilla &&
        !callado_salvo_soplos(inicio - pausa, inicio - borde))
        return false;
    // The soft sounds of a word, a hiss or the tap of an «r», lie under the take's threshold,
    // and the level alone hears a pause where the highs still sound: «fruta.» heard as «o sea,»
    // on its «uta», after the hiss of the «f». The highs fall quiet before a filler too, where
    // no noise near the voice hides the filler's own first sound, the «O» of «O sea,», and
    // leaves the hiss of its «s» before the voice that shows.
    if (!toma.ruido_cercano && corte.lugar != Lugar::Coletilla &&
        !calla_en_agudos_antes(*voz, toma, inicio, cierre, hueco, relieve_db))
        return false;
    if (!en_su_aliento &&
        de_la_palabra_de_antes(*voz, toma, corte.desde_minimo, cierre, hueco, relieve_db))
        return false;
    // Nothing follows the filler that a take ends with.
    if (voz->hasta + cierre >= toma.duracion) return true;
    // Where the noise lies near the voice, «O sea que» heard as «O sea,» is parted from «que»
    // only by the closure of its «k», which the noise makes as long as a break within a word:
    // the pause after a filler then lasts one of this speaker's syllables at least.
    // A take too short to tell this speaker's pace by still shows it in the filler's own
    // syllables, and a filler stands apart by them too: «Buenos días» heard as «Bueno,» over
    // noise, with «Bueno,» on «Bueno» alone, is parted from «s días» by little more than one of
    // them, and said on into the greeting, not raised to stop.
    const std::optional<double> ritmo =
        por_silaba || sostenida(formas)
            ? por_silaba
            : std::optional(toda.duracion() / static_cast<double>(std::max<size_t>(silabas, 1)));
    if (toma.ruido_cercano && ritmo && !pausa_sobre_el_ruido(*voz, toma, *ritmo)) return false;
    // Elsewhere too a speaker who hesitates stops for longer than a stop's closure within a
    // phrase takes at their pace: «Bueno es contar» heard as «Bueno,» is parted from «contar»
    // only by the closure of its «k», and so is «O sea que» heard as «O sea» where noise
    // suppression has made that closure silent, each for less than half of the speaker's
    // syllable, and «Pues claro» heard as «Pues,», where the «s» runs on into that closure, for
    // under two thirds of one; the pause after a filler lasts most of one or more. A tag found
    // in its phrase's breath over a noise near the voice has shown that pause over the noise
    // above: the level hears the noise's bursts after it as voice, and the highs, where the
    // noise lies, never fall quiet. So has a filler weighed by what sounds over the noise, whose
    // pause of one of this speaker's syllables was found there.
    if (!(toma.ruido_cercano && (en_su_aliento || (sobre_el_ruido && ritmo))) &&
        (!callado(voz->hasta + borde, voz->hasta + pausa) ||
         !calla_en_agudos(*voz, toma, voz->hasta + borde, cierre, hueco, relieve_db)))
        return false;
    // «Bueno» and «Pues» are words that may open a phrase too, «Bueno, bonito y barato, decía mi
    // padre», «Pues, día a día, fuimos…», said with the breath of their comma after them, where
    // the voice rises to say that more is coming as it does at a filler's end, and the recogniser,
    // garbling the rest, may read no series after them: «Bueno, y cohíbarato,». A speaker who
    // stops on a filler stays quiet for longer than that breath, measured by the pauses this
    // speaker makes in the take, whatever its pace.
    if (corte.lugar == Lugar::Inicio && !sostenida(formas) && coma &&
        !(toma.ruido_cercano ? pausa_sobre_el_ruido(*voz, toma, *coma)
                             : callado(voz->hasta + borde, voz->hasta + *coma)))
        return false;
    // A filler that opens a phrase and a word that opens one with the same sounds may both be
    // followed by little more than one of the speaker's syllables: «Pues claro» heard as «Pues,»
    // is parted from «claro» by the closure of its «k», which noise or a drawn-out «s» makes as
    // long as the pause after a hurried filler. Only a pause of two syllables tells them apart by
    // itself. Short of it, the pitch tells: a speaker who stops on a filler leaves it raised at
    // its end, to say that more is coming; the first word of a phrase said straight on ends level
    // or falling into the next. A voice whose pitch cannot be told, under noise or whispered,
    // tells neither, and the words it may hold are kept.
    // A tag that belongs to its phrase is said in its breath, and the phrase goes on after it as
    // after a comma: «Las que flotan en el agua, no, esas se tiran», «By hand, no, the river
    // turns the wheel», where the recogniser may write «no.» and a new phrase. A tag put on out
    // of habit is the speaker's voice alone: they stop after it as after a filler, then go on.
    const bool coletilla = corte.lugar == Lugar::Coletilla;
    constexpr double subida_de_quien_sigue = 1;  // semitones over the last syllable's lowest
    // A tag said on from its phrase is told from the phrase's last syllable by its rise too: it
    // asks, and ends raised, where «verano.» heard as «verla, ¿no?» ends falling.
    if (en_su_aliento) {
        const auto final = timbre ? timbre::fin_del_tono(*timbre, *voz) : std::nullopt;
        if (!final || final->subida < subida_de_quien_sigue) return false;
    }
    if (!ritmo || !(coletilla || (timbre && corte.lugar == Lugar::Inicio))) return true;
    const double larga = pausa_de_quien_se_para * *ritmo;
    const bool se_para = toma.ruido_cercano ? pausa_sobre_el_ruido(*voz, toma, larga)
                                            : callado(voz->hasta + borde, voz->hasta + larga);
    if (coletilla || se_para) return se_para;
    const auto final = timbre::fin_del_tono(*timbre, *voz);
    // A speaker who says the filler as a phrase of its own, and stops, lets it fall to its end as
    // far as they do where a sentence told ends: «…hablar con los vecinos. / Pues. / Cierro a las
    // dos.», its voice 4.8 semitones under its middle at its end, where this speaker's sentences
    // end 3.5 under theirs, with a quiet of 1.6 of their syllables after it. The first word of a
    // phrase said on into it, «Pues claro», or with the breath of its comma, «Pues, día a día,»,
    // falls far less, or rises to say that more is coming. A speaker whose sentences end level
    // shows no such fall to tell the two apart by.
    constexpr double caida_de_quien_acaba = 1;  // semitones under the middle, at a statement's end
    if (final && al_contar && *al_contar <= -caida_de_quien_acaba &&
        final->sobre_el_medio <= *al_contar)
        return true;
    return final && final->subida >= subida_de_quien_sigue;
}

/// Whether a tag ends a question put to the other speaker, who answers it: «…el más visitado,
/// ¿no?» «Sí, es el más fácil…». The voice after the pause that follows the tag lies at another
/// pitch than the phrase that it ends. A speaker who says the tag out of habit goes on.
bool respondida(const CorteDePalabras& corte, const Silencios& toma, const Timbre& timbre) {
    constexpr double pausa = 0.25;     // s: parts one stretch of voice from the next
    constexpr double alcance = 3;      // s: where the phrase and the answer are looked for
    constexpr double promedio = 0.04;  // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;    // s: a shorter one is the noise's, not a word's
    if (corte.lugar != Lugar::Coletilla) return false;
    const double t0 = corte.propuesta.t0, fin = corte.fin_palabras;
    const double desde = std::max(t0 - alcance, 0.0),
                 hasta = std::min(fin + alcance, toma.duracion);
    // Noise near the voice fills the pause before the answer.
    const auto tramos = toma.ruido_cercano ? silencios::voz_sobre_el_ruido(toma, desde, hasta,
                                                                           pausa, promedio, sonido)
                                           : silencios::tramos_de_voz(toma, desde, hasta, pausa);
    // The voice that the tag ends, then the next with a pitch: a sound with none, a breath or a
    // burst of the noise, is no answer.
    const auto despues = std::ranges::find_if(
        tramos, [&](const proyecto::Tramo& tramo) { return tramo.desde >= fin; });
    if (despues == tramos.begin()) return false;
    const auto respuesta = std::find_if(despues, tramos.end(), [&](const proyecto::Tramo& tramo) {
        return timbre::tono(timbre, tramo).has_value();
    });
    return respuesta != tramos.end() && timbre::otro_tono(timbre, *std::prev(despues), *respuesta);
}

/// Whether a tag was said apart from the phrase it would end: its voice starts after a pause as
/// long as a speaker who stops makes, `largo`, from the voice before it. A tag is
/// said in the breath of what it ends, «Y ya está, así de sencillo, ¿no?»; a «No.» said alone
/// between pauses is a phrase of its own, an answer to the question before it, «¿La ha limpiado
/// hace poco?» «No.», or a word that the next phrase opens on again, «…en la fuente vieja. No.
/// No bebáis del arroyo…», however the recogniser closed the words before it. Over a noise near
/// the voice, what still sounds once its bursts even out is voice; a sound with no pitch, a burst
/// that lasts longer, is none: «¿Le queda pan del horno?» / «No.», 0.6 s apart, heard 0.15 s
/// apart by the level alone.
bool dicha_aparte(double inicio, const Silencios& toma, const Timbre* timbre, double largo) {
    constexpr double hueco = 0.04;     // a break, as between words
    constexpr double promedio = 0.04;  // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;    // s: a shorter one is the noise's, not a word's
    constexpr double borde = 0.005;    // the first window beside the voice
    const double desde = std::max(inicio - largo - 1, 0.0);
    const auto tramos =
        toma.ruido_cercano
            ? silencios::voz_sobre_el_ruido(toma, desde, inicio + sonido, hueco, promedio, sonido)
            : silencios::tramos_de_voz(toma, desde, inicio + sonido, hueco);
    // The voice the tag starts in, and the last one before it. A voice that stops where the tag
    // was put, to within the level's window, is the phrase's, the tag put at its end: «Lo cambia
    // siempre mi hermano, ¿no?» heard with «no?» from the end of «hermano,».
    const auto suya = std::ranges::find_if(
        tramos, [&](const proyecto::Tramo& tramo) { return tramo.hasta > inicio + borde; });
    const double empieza = suya == tramos.end() ? inicio : std::min(inicio, suya->desde);
    const auto antes = std::find_if(
        std::make_reverse_iterator(suya), tramos.rend(), [&](const proyecto::Tramo& tramo) {
            return tramo.duracion() >= sonido && (!timbre || timbre::tono(*timbre, tramo));
        });
    const double quieto = empieza - (antes == tramos.rend() ? 0.0 : antes->hasta);
    return quieto >= largo;
}

}  // namespace

bool muletilla_oida(CorteDePalabras& corte, const Silencios& silencios, const Timbre* timbre,
                    double cierre, std::optional<double> por_silaba, std::optional<double> aliento,
                    std::optional<double> coma, std::optional<double> al_contar) {
    con_el_resto_de_su_voz(corte, silencios, cierre);
    double inicio = corte.propuesta.t0;
    bool en_su_aliento = false;
    if (!suena_como_muletilla(corte, silencios, timbre, cierre, por_silaba, inicio, false, coma,
                              al_contar)) {
        auto movido = en_la_voz_de_al_lado(corte, silencios, cierre, por_silaba);
        if (movido) inicio = movido->propuesta.t0;
        if (movido && suena_como_muletilla(*movido, silencios, timbre, cierre, por_silaba, inicio,
                                           false, coma, al_contar)) {
            corte = *std::move(movido);
        } else {
            // Only where the voice it lies in could not be a filler's is a tag looked for within
            // its phrase's breath: a tag heard on a voice of its own is weighed as before.
            inicio = corte.propuesta.t0;
            en_su_aliento = suena_como_muletilla(corte, silencios, timbre, cierre, por_silaba,
                                                 inicio, true, coma, al_contar);
            // By the take's threshold, a noise near the voice runs on into the filler's voice and
            // fills the pauses around it: it is weighed again by what sounds over that noise.
            if (!en_su_aliento) inicio = corte.propuesta.t0;
            if (!en_su_aliento &&
                !(silencios.ruido_cercano &&
                  suena_como_muletilla(corte, silencios, timbre, cierre, por_silaba, inicio, false,
                                       coma, al_contar, true)))
                return false;
        }
    }
    if (timbre && respondida(corte, silencios, *timbre)) return false;
    // A tag found at the dip in its phrase's breath was said on from that phrase, not apart. One
    // said apart follows a pause of two of this speaker's syllables; where its pace is not known,
    // a quiet longer than its breath at a comma, as after a question another speaker answers,
    // «¿Lo pagó ya por teléfono?» «No.», in a take too short to measure a pace by.
    constexpr double silabas_de_quien_se_para = 2;
    const auto aparte =
        por_silaba ? std::optional(silabas_de_quien_se_para * *por_silaba) : aliento;
    if (corte.lugar == Lugar::Coletilla && aparte && !en_su_aliento &&
        dicha_aparte(inicio, silencios, timbre, *aparte))
        return false;
    corte.propuesta.t0 = inicio;
    // Nor does a tag said on from its phrase take any of that phrase's voice.
    if (en_su_aliento) {
        corte.en_su_aliento = true;
        corte.desde_minimo = std::max(corte.desde_minimo, inicio);
    }
    con_su_sonido_oido_antes(corte, silencios);
    con_su_sonido_oido_despues(corte, silencios);
    return true;
}

}  // namespace tovel::voz::limpieza
