#include "voz/de_un_aliento.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "voz/clausulas_de_una_forma.hpp"
#include "voz/habla.hpp"
#include "voz/silencios.hpp"

namespace tovel::voz::limpieza {
namespace {

constexpr double hueco_de_aliento = 0.04;  // s: a break, as between words

/// The pauses a speaker makes in a take: the longest break within a word, the shortest quiet
/// after a comma longer than that, and the quiet after most marks.
struct PausasDelHablante {
    double en_una_palabra = hueco_de_aliento;
    std::optional<double> en_sus_comas;
    std::optional<double> tras_la_mayoria;
    size_t marcas = 0;
};

/// The longest quiet in the voice from the middle of word `i` to that of the next, of all the
/// words; breaks of `hueco_de_aliento` seconds or more count. Where a noise lies near the voice,
/// the quiet is where the voice's level falls to the noise's near it: the pauses are filled with
/// noise. Quiet lies `relieve_db` under the loudest of the voice between those middles too.
double callada_tras(const ContextoPalabras& palabras, size_t i,
                    double relieve_db = std::numeric_limits<double>::infinity()) {
    constexpr double promedio = 0.04;  // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;    // s: a shorter one is the noise's, not a word's
    const auto medio = [&](size_t k) { return (palabras[k].t0 + palabras[k].t1) / 2; };
    const Silencios& toma = *palabras.voz();
    const auto tramos =
        toma.ruido_cercano
            ? silencios::voz_sobre_el_ruido(toma, medio(i), medio(i + 1), hueco_de_aliento,
                                            promedio, sonido, relieve_db)
            : silencios::tramos_de_voz(toma, medio(i), medio(i + 1), hueco_de_aliento, relieve_db);
    double callada = 0;
    for (size_t k = 1; k < tramos.size(); ++k)
        callada = std::max(callada, tramos[k].desde - tramos[k - 1].hasta);
    return callada;
}

/// Whether some words from `c` up to `s` are said again straight after them.
bool repite_seguidas(const PalabrasSinMuletillas& palabras, size_t c, size_t s) {
    for (size_t k = c; k < s; ++k)
        for (size_t largo = 1; k + 2 * largo <= s; ++largo)
            if (palabras.coinciden(k, k + largo, largo) == largo) return true;
    return false;
}

constexpr size_t dichas_antes = 4;  // words said again before the one changed, at least

/// Whether the clause that ends before `s` ends on a word waiting for more, «que», «the», «with»:
/// it was broken off.
bool acaba_esperando(const PalabrasSinMuletillas& palabras, size_t s) {
    const std::string& ultima = palabras.forma(s - 1);
    return !cierra_una_clausula(ultima) || lleva_a_lo_que_nombra(ultima) || ultima == "que";
}

/// Whether the clause from `c` up to `s` is a frame that the next says again but its last word,
/// with no mark written after it: the recogniser heard the voice run on, and may have heard the
/// word the clause ends on as another, «Some boats are red, some…» as «Some votes are at some…».
bool marco_sin_marca(const PalabrasSinMuletillas& palabras, size_t c, size_t s) {
    const size_t n = s - c;
    return n <= dichas_antes && s + n <= palabras.size() &&
           palabras.coinciden(c, s, n - 1) == n - 1 &&
           !palabras.acaba_en(s - 1, {",", ";", ":", ".", "!", "?", "…"});
}

/// Whether the first clause, from `c` up to `s`, ends whole, and the one from `s` on says
/// something else: one said again to mend it says again what it ends on before its own clause
/// ends, «in a box, in a cardboard box.», maybe heard joined to the next word, «sal y» as
/// «salio», or says it again word for word but its last and ends there, the thing it ends on
/// mended, «We sell the cakes on Monday, we sell the cakes on Friday.». Four words said again
/// before the one changed at least: fewer are a frame that clauses share on purpose, «El
/// trabajo era duro, el trabajo era largo.».
bool dice_otra_cosa(const PalabrasSinMuletillas& palabras, size_t c, size_t s) {
    const std::string& ultima = palabras.forma(s - 1);
    const size_t n = s - c;
    if (n > dichas_antes && s + n <= palabras.size() && palabras.coinciden(c, s, n - 1) == n - 1 &&
        (palabras.cierra_frase(s + n - 1) ||
         palabras.acaba_en(s + n - 1, {",", ";", ":", ".", "!", "?"})))
        return false;
    for (size_t k = s; k < palabras.size(); ++k) {
        if (palabras.forma(k).starts_with(ultima)) return false;
        if (palabras.cierra_frase(k) || palabras.acaba_en(k, {",", ";", ":", ".", "!", "?"})) break;
    }
    return true;
}

/// Whether the telling from `c` up to `s` and the one from `s` up to `fin`, as many words, end on
/// the same word and change one within that counts nothing: two clauses of one sentence that say
/// another thing of the same, «We heat it slowly, we cool it slowly.», «Los niños comen en la
/// cocina. Los niños juegan en la cocina.». Over a noise near the voice, the quiet between two
/// tellings is where the voice sinks into the noise's bursts, and a retake taken after the
/// speaker's usual pause may measure as short as a breath: one who mends the thing a sentence
/// ends on, «We close the doors at six. / We close the doors at seven.», or how much of
/// something it says, «…dejamos hervir diez minutos, / dejamos hervir quince minutos.», was kept
/// so. There the quiet tells only tellings that the words show said on purpose.
bool dice_otro_tanto(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t fin) {
    static constexpr std::array<std::string_view, 24> cuentan{
        "uno",   "dos",  "tres",  "cuatro", "cinco", "seis", "siete",  "ocho",
        "nueve", "diez", "once",  "doce",   "one",   "two",  "three",  "four",
        "five",  "six",  "seven", "eight",  "nine",  "ten",  "eleven", "twelve"};
    const auto cuenta = [&](size_t k) {
        const std::string& forma = palabras.forma(k);
        return base::contiene(cuentan, forma) ||
               (!forma.empty() && std::ranges::all_of(forma, [](char letra) {
                   return base::es_digito(static_cast<unsigned char>(letra));
               }));
    };
    if (fin - s != s - c || palabras.forma(s - 1) != palabras.forma(fin - 1)) return false;
    for (size_t k = c; k < s; ++k)
        if (palabras.forma(k) != palabras.forma(s + k - c) && (cuenta(k) || cuenta(s + k - c)))
            return false;
    return true;
}

/// The pauses this speaker makes in the take, but for the one after the word at `salvo`.
PausasDelHablante pausas_del_hablante(const ContextoPalabras& todas, size_t salvo) {
    // A break shorter than a word's own is none: the speaker ran on through that mark.
    const auto huecos = todas.huecos_en_palabras();
    PausasDelHablante pausas;
    pausas.en_una_palabra =
        huecos.empty() ? hueco_de_aliento : std::max(huecos[huecos.size() / 10], hueco_de_aliento);
    std::vector<double> tras_sus_marcas;
    for (size_t k = 0; k + 1 < todas.size(); ++k) {
        if (k == salvo || !todas.acaba_en(k, {",", ";", ":", ".", "!", "?"})) continue;
        const double callada = callada_tras(todas, k);
        if (callada <= pausas.en_una_palabra) continue;
        tras_sus_marcas.push_back(callada);
        if (todas.acaba_en(k, {","}))
            pausas.en_sus_comas = std::min(pausas.en_sus_comas.value_or(callada), callada);
    }
    pausas.marcas = tras_sus_marcas.size();
    if (!tras_sus_marcas.empty())
        pausas.tras_la_mayoria = silencios::percentil(tras_sus_marcas, 50);
    return pausas;
}

/// Half the pause the speaker makes after most marks, give or take the longest break it makes
/// within a word; none with fewer than two marks: one pause is no measure of those it makes after
/// most.
std::optional<double> mitad_de_sus_pausas(const PausasDelHablante& pausas) {
    constexpr size_t marcas_min = 2;
    if (pausas.marcas < marcas_min) return std::nullopt;
    return *pausas.tras_la_mayoria / 2 + pausas.en_una_palabra;
}

/// The shortest quiet this speaker makes between two sentences or tellings of the take but the
/// one after the word at `salvo`: after the end of a sentence, for longer than the longest break
/// within a word, or after a comma, for longer than half the pause after most marks, `mitad`,
/// which no breath at a comma takes. None with fewer than two.
std::optional<double> pausa_mas_corta_entre_frases(const ContextoPalabras& todas, size_t salvo,
                                                   const PausasDelHablante& pausas, double mitad) {
    constexpr size_t marcas_min = 2;
    std::optional<double> corta;
    size_t marcas = 0;
    for (size_t k = 0; k + 1 < todas.size(); ++k) {
        if (k == salvo || !todas.acaba_en(k, {",", ";", ":", ".", "!", "?"})) continue;
        const double callada = callada_tras(todas, k);
        if (callada <= (todas.acaba_en(k, {".", "!", "?"}) ? pausas.en_una_palabra : mitad))
            continue;
        corta = std::min(corta.value_or(callada), callada);
        ++marcas;
    }
    if (marcas < marcas_min) return std::nullopt;
    return corta;
}

/// The longest quiet of this speaker's breath at a comma within a phrase, but the one after the
/// word at `salvo`, by the commas whose quiet is no longer than `tope`, or than half the pause it
/// makes after most marks.
std::optional<double> aliento_mas_largo(const ContextoPalabras& palabras, size_t salvo,
                                        std::optional<double> tope = std::nullopt) {
    if (!palabras.voz()) return std::nullopt;
    const auto pausas = pausas_del_hablante(palabras, salvo);
    const auto mitad = mitad_de_sus_pausas(pausas);
    if (!mitad) return std::nullopt;
    // The first word of a phrase, closed by a comma, may be a filler, whose pause is the one being
    // weighed; a comma followed by a longer quiet is where the recogniser heard a sentence or a
    // hesitation end, «…sale bien, Bueno,».
    std::vector<double> alientos;
    for (size_t k = 0; k + 1 < palabras.size(); ++k) {
        if (k == salvo || palabras.abre_frase(k) || !palabras.acaba_en(k, {","})) continue;
        if (const double callada = callada_tras(palabras, k);
            callada > pausas.en_una_palabra && callada <= tope.value_or(*mitad))
            alientos.push_back(callada);
    }
    constexpr size_t comas_min = 2;
    constexpr double el_mas_largo = 1.4;  // of the middle of the breaths
    if (alientos.size() < comas_min) return mitad;
    return el_mas_largo * silencios::percentil(alientos, 50);
}

/// The quiet this speaker makes after most of its sentences but the one after the word at `salvo`;
/// none with fewer than two.
std::optional<double> pausa_tras_sus_frases(const ContextoPalabras& palabras, size_t salvo) {
    std::vector<double> pausas;
    for (size_t k = 0; k + 1 < palabras.size(); ++k)
        if (k != salvo && palabras.acaba_en(k, {".", "!", "?"}))
            pausas.push_back(callada_tras(palabras, k));
    constexpr size_t frases_min = 2;
    if (pausas.size() < frases_min) return std::nullopt;
    return silencios::percentil(pausas, 50);
}

/// The closure of a stop, «p», «t», «k», in the speaker's syllables: a quiet within the voice.
constexpr double cierre_de_una_oclusiva = 0.5;

/// The word after the one at `i` that ends on a comma within a syllable of `por_silaba` seconds of
/// the quiet from `desde` to `hasta`, or is the last word heard before it: however the recogniser
/// garbled the words, it heard the pause of a mark there. It may end the word before the quiet
/// early, by more than a syllable, and start the next where the voice does: «Bueno, con sol o con
/// lluvia, salimos…», clean, with «lluvia,» ended 0.17 s before its comma's breath. A break within
/// a phrase that goes on unmarked is no comma's breath, «Bueno, / el micrófono es lo más
/// importante…». None where no such word was heard.
std::optional<size_t> escrita_en(const ContextoPalabras& palabras, size_t i, double desde,
                                 double hasta, double por_silaba) {
    for (size_t j = i + 1; j < palabras.size() && palabras[j].t0 < hasta + por_silaba; ++j) {
        const bool ultima_antes =
            palabras[j].t0 < desde && (j + 1 == palabras.size() || palabras[j + 1].t0 >= desde);
        if (palabras.acaba_en(j, {","}) && (palabras[j].t1 >= desde - por_silaba || ultima_antes))
            return j;
    }
    return std::nullopt;
}

/// Whether the normalised word opens on a stop, «p», «t», «k», «b», «d», «g», whose closure is a
/// quiet before its first sound: «tuerca», «cucharada», «quesos», but not «cebolla» nor «gente».
bool abre_con_una_oclusiva(std::string_view forma) {
    if (forma.empty() || !std::string_view("ptkcqbdg").contains(forma[0])) return false;
    const bool suave = forma.size() > 1 && std::string_view("ei").contains(forma[1]);
    return !(suave && (forma[0] == 'c' || forma[0] == 'g'));
}

/// What bounds the quiet after an opener: `tope`, the quiet that it must outlast for the opener to
/// be a filler, whether the voice showed the opener said at its comma's pace, `a_su_ritmo`, and
/// the word whose comma the breath that closes its items was heard at, `coma`.
struct AlientoQueCierra {
    double tope = 0;
    bool a_su_ritmo = false;
    size_t coma = 0;
};

/// Where the voice of the word at `i` ends by the take's level, where a noise lies near the voice:
/// its soft last sound, the hiss of «Pues,», sinks into the noise, and the level over the noise
/// ends it early, as though the quiet after it were longer than the speaker made it. The filler's
/// own voice is found by that level too. None where that level shows no voice within the word.
std::optional<double> fin_de_su_voz(const ContextoPalabras& palabras, size_t i) {
    constexpr double relieve_db = 25;  // as an echo dies away between words
    const auto suya = silencios::tramos_de_voz(*palabras.voz(), palabras[i].t0, palabras[i].t1,
                                               hueco_de_aliento, relieve_db);
    if (suya.empty()) return std::nullopt;
    return suya.back().hasta;
}

/// The quiet that the one after the opener at `i` must outlast for it to be a filler, by this
/// speaker's breath at the comma that closes what it opens, as the voice shows it, whatever words
/// the recogniser heard there: past the quiet after the opener, the voice says an item or two, up
/// to `silabas_de_dos` of the speaker's syllables of `por_silaba` seconds, and falls quiet, where
/// the recogniser ended a word on a comma, for longer than the closure of a stop within its words
/// but no longer than a breath at a comma within a phrase takes: half the pause it makes after most
/// marks, or its breath at the take's other commas where that is longer. A break where it heard no
/// mark lies within the items. The bound is that breath and the closure of a stop that may open the
/// next word, «Pues, cucharada…», which the breath need not hold. Where the quiet after the opener,
/// measured as that breath is, lasts no longer, give or take the longest break within a word and
/// the closure of a stop where the next word opens on one, the opener was said at its comma's
/// pace: the bound is the whole stretch up to that comma, items and all, which no filler's quiet
/// outlasts. None where the quiet after the opener is longer than a breath and such a closure, or
/// where the voice runs on for longer or stops for longer, as after a filler and the sentence it
/// opens. Over a noise near the voice, the quiet after the opener starts where its voice ends by
/// the take's level, as the filler's voice is found.
std::optional<AlientoQueCierra> aliento_que_cierra(const ContextoPalabras& palabras, size_t i,
                                                   double por_silaba) {
    const auto pausas = pausas_del_hablante(palabras, i);
    const auto mitad = mitad_de_sus_pausas(pausas);
    if (!mitad) return std::nullopt;
    // In a take whose marks are mostly commas, half the pause after most of them is half a comma's:
    // the breath at the take's other commas, those shorter than half the pause after most of its
    // sentences, bounds this one where that is longer, up to that half. Not over a noise near the
    // voice, where the quiet of a filler and of the sentence after it sink alike into its bursts.
    const bool sobre_ruido = palabras.voz()->ruido_cercano;
    const auto frases = sobre_ruido ? std::nullopt : pausa_tras_sus_frases(palabras, i);
    const double media_frase = frases ? *frases / 2 + pausas.en_una_palabra : 0.0;
    const auto en_sus_comas = frases ? aliento_mas_largo(palabras, i, media_frase) : std::nullopt;
    const double aliento = std::max(*mitad, std::min(en_sus_comas.value_or(0.0), media_frase));
    const double cierre = i + 1 < palabras.size() && abre_con_una_oclusiva(palabras.forma(i + 1))
                              ? cierre_de_una_oclusiva * por_silaba
                              : 0.0;
    const double tras_el_que_abre = aliento + cierre;
    constexpr double silabas_de_dos = 10;  // «cucharada a cucharada,», «barato y de buena calidad,»
    // Over the noise the opener's voice may stand out only up to before the middle of its words,
    // and the first quiet after that middle lie within the next word: its quiet is looked for
    // from its start.
    const double desde = sobre_ruido ? palabras[i].t0 : (palabras[i].t0 + palabras[i].t1) / 2;
    const auto fin_propio = sobre_ruido ? fin_de_su_voz(palabras, i) : std::nullopt;
    const double largo = silabas_de_dos * por_silaba;
    const auto tramos = silencios::voz_sobre_su_ruido(
        *palabras.voz(), desde, desde + tras_el_que_abre + aliento + largo, hueco_de_aliento);
    const double oclusiva = std::max(pausas.en_una_palabra, cierre_de_una_oclusiva * por_silaba);
    std::optional<double> abre;  // where the opener's voice ends
    double tras = 0, dicho = 0;
    for (size_t k = 1; k < tramos.size(); ++k) {
        const double callada = tramos[k].desde - tramos[k - 1].hasta;
        if (tramos[k - 1].hasta <= desde || callada <= (abre ? oclusiva : pausas.en_una_palabra))
            continue;
        if (callada > (abre ? aliento : tras_el_que_abre) ||
            (abre && tramos[k - 1].hasta - dicho > largo))
            return std::nullopt;
        if (!abre) {
            abre = tramos[k - 1].hasta;
            if (fin_propio && *fin_propio > *abre && *fin_propio < tramos[k].desde)
                abre = fin_propio;
            tras = tramos[k].desde - *abre;
            dicho = tramos[k].desde;
        } else if (const auto coma =
                       escrita_en(palabras, i, tramos[k - 1].hasta, tramos[k].desde, por_silaba)) {
            // A speaker who trails off, «Pues...», stops as after a filler, however it goes on.
            // Over the noise the recogniser may leave the opener's comma out, though its breath
            // is heard.
            if (!palabras.acaba_en(i, {"…", "...", ".", "!", "?", ";", ":"}) &&
                tras <= callada + pausas.en_una_palabra + cierre)
                return AlientoQueCierra{tramos[k - 1].hasta - *abre, true, *coma};
            return AlientoQueCierra{callada + cierre_de_una_oclusiva * por_silaba, false, *coma};
        }
    }
    return std::nullopt;
}

/// The quiet that the one after the opener at `i` must outlast for it to be a filler, where this
/// speaker opens an answer on a word of assent closed by a comma, «Sí, sobre todo en verano.»: one
/// who answers says that word on into the answer with the breath of its comma, and says an
/// opener that answers alike, «¿Le falta algo al mercado?» «Nada. / Bueno, quizá más sombra en
/// agosto.», however long it stopped before it. Where the quiet after the opener lies within
/// the breaths at a comma after those words, give or take the longest break within a word, it was
/// said at that pace, which no filler is: the bound is the longest of them, or the opener's own
/// quiet measured as a filler's is where that is longer, and that break. None where the take has no
/// such word, or the quiet lies outside them: a filler may be followed by less than a breath,
/// «Bueno, / el micrófono…» after a stop of 1.6 s, as by more.
std::optional<double> al_ritmo_de_quien_asiente(const ContextoPalabras& palabras, size_t i) {
    // A filler's quiet is measured by the voice's relief too, up to where the next word sounds:
    // the closure of a stop that opens it, «quizá», is quiet there.
    constexpr double relieve_db = 25;  // as an echo dies away between words
    const auto pausas = pausas_del_hablante(palabras, i);
    const auto mitad = mitad_de_sus_pausas(pausas);
    if (!mitad) return std::nullopt;
    // A quiet longer than a breath at a comma is where the speaker stopped after the word, «Sí, /
    // eh…», and one no longer than a break within a word where it ran on.
    std::optional<double> corta, larga;
    for (size_t k = 0; k + 1 < palabras.size(); ++k) {
        if (k == i || !palabras.abre_frase(k) || !palabras.acaba_en(k, {","}) ||
            !asiente(palabras[k].texto, palabras.sobre_ruido()))
            continue;
        const double callada = callada_tras(palabras, k);
        if (callada <= pausas.en_una_palabra || callada > *mitad) continue;
        corta = std::min(corta.value_or(callada), callada);
        larga = std::max(larga.value_or(callada), callada);
    }
    if (!larga) return std::nullopt;
    const double callada = callada_tras(palabras, i);
    if (callada < *corta - pausas.en_una_palabra || callada > *larga + pausas.en_una_palabra)
        return std::nullopt;
    return std::max(*larga, callada_tras(palabras, i, relieve_db)) + pausas.en_una_palabra;
}

}  // namespace

bool de_una_tirada(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t fin) {
    const ContextoPalabras& todas = palabras.todas();
    if (!todas.voz() || c >= s || s >= fin || fin > palabras.size() ||
        !palabras.acaba_en(s - 1, {",", ";", ":", ".", "!", "?"}) || palabras.interrumpida(s - 1) ||
        palabras.muletilla_tras(s - 1) || acaba_esperando(palabras, s) ||
        (todas.voz()->ruido_cercano && !dice_otro_tanto(palabras, c, s, fin)))
        return false;
    const size_t entre = palabras.indice(s - 1);
    const auto pausas = pausas_del_hablante(todas, entre);
    const auto mitad = mitad_de_sus_pausas(pausas);
    if (!mitad) return false;
    // No longer than a breath at a comma, and shorter by more than the longest break within a
    // word than the pauses between tellings, which may differ by that much: «Keep the door
    // closed at night. / Keep the door locked at night.», processed, was taken again after a
    // pause shorter than the speaker's after its other sentences, one of which the recogniser
    // closed with a comma, but longer than a breath.
    const double callada = callada_tras(todas, entre);
    if (callada > *mitad) return false;
    const double con_holgura = callada + pausas.en_una_palabra;
    // The quiet before the first telling and after the second bound the telling that holds
    // both, whatever mark the recogniser wrote there: «…y la sal, / dejamos hervir diez
    // minutos, / dejamos hervir quince minutos.» was taken again after as short a pause as the
    // one before it.
    const size_t desde = palabras.indice(c), hasta = palabras.indice(fin - 1);
    if ((desde > 0 && callada_tras(todas, desde - 1) <= con_holgura) ||
        (hasta + 1 < todas.size() && callada_tras(todas, hasta) <= con_holgura))
        return false;
    const auto entre_frases = pausa_mas_corta_entre_frases(todas, entre, pausas, *mitad);
    return entre_frases && con_holgura < *entre_frases;
}

std::optional<double> aliento_en_una_coma(const ContextoPalabras& palabras, size_t salvo) {
    if (!palabras.voz()) return std::nullopt;
    const auto pausas = pausas_del_hablante(palabras, salvo);
    const auto mitad = mitad_de_sus_pausas(pausas);
    if (!mitad || !pausas.en_sus_comas) return mitad;
    return std::min(*mitad, *pausas.en_sus_comas + pausas.en_una_palabra);
}

std::optional<double> aliento_tras_el_que_abre(const ContextoPalabras& palabras,
                                               const CorteDePalabras& corte,
                                               std::optional<double> por_silaba) {
    if (!palabras.voz()) return std::nullopt;
    size_t primera = palabras.size(), ultima = palabras.size();
    for (size_t i = 0; i < palabras.size() && palabras[i].t1 <= corte.fin_palabras; ++i) {
        if (primera == palabras.size() && palabras[i].t0 >= corte.propuesta.t0) primera = i;
        ultima = i;
    }
    if (ultima == palabras.size() || primera > ultima) return std::nullopt;
    // The recogniser may garble the series past reading, «Bueno, barato y cerca de casa,» heard
    // as «Bueno, van a to' cerca de casa,»; the voice still shows its comma's breath. Not where
    // the words tell a clause said after a filler, «Bueno, / si me dan sitio, sí.», breathed at
    // its comma as a series is. A take too short to tell this speaker's pace by shows it in the
    // opener's own syllables.
    size_t suyas = 0;
    for (size_t k = primera; k <= ultima; ++k) suyas += silabas(palabras.forma(k));
    const double ritmo = por_silaba.value_or((palabras[ultima].t1 - palabras[primera].t0) /
                                             static_cast<double>(std::max<size_t>(suyas, 1)));
    const auto al_cerrarla = abre_una_clausula_tras(palabras, ultima)
                                 ? std::nullopt
                                 : aliento_que_cierra(palabras, ultima, ritmo);
    const bool serie = puede_abrir_una_serie(palabras, ultima);
    const auto al_asentir = al_ritmo_de_quien_asiente(palabras, ultima);
    if (!serie && !al_cerrarla && !al_asentir) return std::nullopt;
    // A speaker who stopped for much longer than between its sentences takes the word up again
    // with a filler, however short the breath after it: «…nunca de detrás. / Bueno, el
    // micrófono…», 1.6 s apart. Not where the voice shows the opener said at its comma's pace,
    // which no filler is, «…no hay fiestas. / Pues, despacio y con calma, así se vive aquí.», 1.2
    // s apart over noise, and the words up to that comma may be the items it opens: a filler
    // after such a stop may be followed by a breath as long as at the comma of a clause it opens,
    // «Bueno, / y si tenéis dudas,» heard as «Bueno, en si venéis dudas,», or as long as a break
    // within a word that the recogniser wrote a comma at, «Bueno, el mi, ojo» for «Bueno, el
    // micrófono».
    constexpr double pausa_de_quien_se_pierde = 1.75;  // of its pause after most sentences
    if (const auto frases =
            primera > 0 ? pausa_tras_sus_frases(palabras, primera - 1) : std::nullopt;
        frases && callada_tras(palabras, primera - 1) > pausa_de_quien_se_pierde * *frases) {
        if (al_asentir) return al_asentir;
        if (!al_cerrarla || !al_cerrarla->a_su_ritmo ||
            !pueden_ser_sus_elementos(palabras, ultima, al_cerrarla->coma))
            return std::nullopt;
        return al_cerrarla->tope;
    }
    auto aliento = serie ? aliento_mas_largo(palabras, ultima) : std::nullopt;
    if (al_cerrarla) aliento = std::max(aliento.value_or(0.0), al_cerrarla->tope);
    if (al_asentir) aliento = std::max(aliento.value_or(0.0), *al_asentir);
    return aliento;
}

double callada_tras_la_palabra(const ContextoPalabras& palabras, size_t i) {
    return callada_tras(palabras, i);
}

std::optional<double> pausa_tras_sus_marcas(const ContextoPalabras& palabras, size_t salvo) {
    constexpr size_t marcas_min = 2;
    if (!palabras.voz()) return std::nullopt;
    const auto pausas = pausas_del_hablante(palabras, salvo);
    if (pausas.marcas < marcas_min) return std::nullopt;
    return pausas.tras_la_mayoria;
}

bool parada_tras_la_palabra(const ContextoPalabras& palabras, size_t c) {
    if (!palabras.voz() || palabras.sobre_ruido() || c + 1 >= palabras.size()) return false;
    // Longer than after any other mark, however few of them the take has: a stop as long as
    // one of theirs may be where the speaker went on, «Day by day we walk to the river. / Day by
    // day we walk to the hill.»; and the recogniser may write the end of each sentence as a comma.
    constexpr size_t marcas_min = 2;
    size_t marcas = 0;
    double mas_larga = 0;
    for (size_t k = 0; k + 1 < palabras.size(); ++k) {
        if (k == c || !palabras.acaba_en(k, {",", ";", ":", ".", "!", "?"})) continue;
        mas_larga = std::max(mas_larga, callada_tras(palabras, k));
        ++marcas;
    }
    return marcas >= marcas_min &&
           callada_tras(palabras, c) > mas_larga + pausas_del_hablante(palabras, c).en_una_palabra;
}

bool de_un_aliento(const PalabrasSinMuletillas& palabras, size_t c, size_t s) {
    const ContextoPalabras& todas = palabras.todas();
    if (!todas.voz() || s == 0 || s >= palabras.size() || palabras.interrumpida(s - 1) ||
        palabras.muletilla_tras(s - 1) || repite_seguidas(palabras, c, s) ||
        !dice_otra_cosa(palabras, c, s) || otro_modal_en_su_lugar(palabras, c, s))
        return false;
    // A clause that ends on a word waiting for more was broken off, but for a frame said again
    // with no mark written after it, which only the quiet tells.
    const bool esperando = acaba_esperando(palabras, s);
    if (esperando && !marco_sin_marca(palabras, c, s)) return false;
    const size_t entre = palabras.indice(s - 1);
    const auto pausas = pausas_del_hablante(todas, entre);
    const double callada = callada_tras(todas, entre);
    // A quiet no longer than half the pause the speaker makes after most marks is a breath at a
    // comma: that tells it where the take has no other comma to measure it by, «We walked along
    // the river. Salt feeds the taste, salt feeds…», or only commas where the speaker stopped to
    // start again, or commas heard where it made no break at all, over a noise that hides where
    // its voice fades. Not where the recogniser heard the first telling end its sentence: over a
    // noise a speaker's pause after a full stop may measure as short as that, «The knight jumps
    // over the others. / The knight jumps over the other pieces.».
    const bool acaba_la_frase = todas.acaba_en(entre, {".", "!", "?"});
    if (const auto mitad = mitad_de_sus_pausas(pausas);
        mitad && !acaba_la_frase && callada <= *mitad)
        return true;
    // Where the words tell a start broken off, a quiet as long as at another comma does not
    // outweigh them: that comma may be where the speaker stopped to start again, «And the lamp
    // was / and the lamp swirly…» beside «The fish will, the fish must…».
    if (esperando) return false;
    // Otherwise only a speaker whose breath at a comma is shorter than its pause after most marks
    // shows by its pauses which clauses it says on.
    if (!pausas.en_sus_comas || !pausas.tras_la_mayoria ||
        *pausas.en_sus_comas + pausas.en_una_palabra >= *pausas.tras_la_mayoria)
        return false;
    return callada <= *pausas.en_sus_comas + pausas.en_una_palabra;
}

}  // namespace tovel::voz::limpieza
