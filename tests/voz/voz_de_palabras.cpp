#include "voz/voz_de_palabras.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <span>
#include <tuple>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "base/texto.hpp"
#include "voz/clausulas_dichas_otra_vez.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz {
namespace {

using proyecto::Palabra;
using proyecto::Transcripcion;

using Tramos = std::initializer_list<std::pair<double, double>>;

constexpr double pausa_entre_frases = 0.25;

/// A level every 2 ms with speech over the given spans, rising and falling with its syllables, a
/// sound held evenly over the `sostenidos`, and digital silence around.
template <typename Lista = Tramos>
Silencios voz_en(const Lista& tramos, double duracion = 3, Tramos sostenidos = {}) {
    Silencios voz{.umbral_db = -60, .duracion = duracion};
    for (int i = 0; i * 0.002 < duracion; ++i) {
        const double t = i * 0.002 + 0.0025;
        const auto en = [&](const auto& estos) {
            return std::ranges::any_of(
                estos, [&](const auto& tramo) { return t > tramo.first && t < tramo.second; });
        };
        const double silabas = 8 * std::sin(2 * std::numbers::pi * 5 * t);
        voz.envolvente.push_back(en(sostenidos) ? -20.0f
                                 : en(tramos)   ? static_cast<float>(-20 + silabas)
                                                : -120.0f);
    }
    return voz;
}

/// The words heard, `oidas`, placed on a take whose voice lies over the stretches `voz` and ends a
/// second after the last.
std::vector<Palabra> colocadas(const std::vector<Palabra>& oidas,
                               const std::vector<std::pair<double, double>>& voz) {
    Transcripcion transcripcion{.palabras = oidas};
    ajustar_a_la_voz(transcripcion, voz_en(voz, voz.back().second + 1));
    return transcripcion.palabras;
}

/// Voice from 0.5 to 1.0 s, a 60 ms closure within it at 0.7 s, and again from 2.0 to 2.6 s.
Silencios voz_de_prueba() {
    return voz_en({{0.5, 0.7}, {0.76, 1.0}, {2.0, 2.6}});
}

/// The voice of each word's phrase, a phrase of so many words after another.
std::vector<std::pair<double, double>> por_frases(
    std::initializer_list<std::pair<size_t, std::pair<double, double>>> frases) {
    std::vector<std::pair<double, double>> suyos;
    for (const auto& [palabras, voz] : frases) suyos.insert(suyos.end(), palabras, voz);
    return suyos;
}

/// A take of the test data and the words the recogniser heard on it.
struct TomaOida {
    const char* archivo;
    std::vector<Palabra> oidas;
    std::vector<std::pair<double, double>> suyos;  // the voice of each word's phrase
    double margen = 0.05;      // how far past it a word may reach, where its share of it is rough
    bool en_su_banda = false;  // the voice as a transcription puts words on it, in its range
};

/// The words heard, placed on the take's voice, each within the voice of its phrase by `margen`.
void en_sus_frases(const TomaOida& oida) {
    const auto toma =
        apoyo::muestras_de(apoyo::en_fuentes("tests/voz/datos") / oida.archivo, 16000, 1);
    Transcripcion transcripcion{.palabras = oida.oidas};
    const auto voz = oida.en_su_banda ? silencios::voz_de_las_palabras(toma, 16000)
                                      : silencios::detectar(toma, 16000, {});
    ajustar_a_la_voz(transcripcion, voz);
    ASSERT_EQ(oida.suyos.size(), oida.oidas.size()) << oida.archivo;
    for (size_t i = 0; i < oida.oidas.size(); ++i) {
        const Palabra& palabra = transcripcion.palabras[i];
        SCOPED_TRACE(
            fmt::format("{}: {} {}–{}", oida.archivo, palabra.texto, palabra.t0, palabra.t1));
        EXPECT_GE(palabra.t0, oida.suyos[i].first - oida.margen);
        EXPECT_LE(palabra.t1, oida.suyos[i].second + oida.margen);
    }
}

/// The `i`th word heard, `texto`, placed on the take's voice, starts within `margen` of where the
/// voice of its phrase does.
void empieza_con_su_frase(const TomaOida& oida, size_t i, std::string_view texto, double margen) {
    const auto toma =
        apoyo::muestras_de(apoyo::en_fuentes("tests/voz/datos") / oida.archivo, 16000, 1);
    Transcripcion transcripcion{.palabras = oida.oidas};
    ajustar_a_la_voz(transcripcion, silencios::detectar(toma, 16000, {}));
    ASSERT_EQ(transcripcion.palabras[i].texto, texto);
    EXPECT_NEAR(transcripcion.palabras[i].t0, oida.suyos[i].first, margen);
}

void tienen_los_tiempos(std::span<const Palabra> palabras,
                        std::span<const std::tuple<double, double>> tiempos) {
    ASSERT_EQ(palabras.size(), tiempos.size());
    for (size_t i = 0; i < tiempos.size(); ++i) {
        EXPECT_NEAR(palabras[i].t0, std::get<0>(tiempos[i]), 0.006) << palabras[i].texto;
        EXPECT_NEAR(palabras[i].t1, std::get<1>(tiempos[i]), 0.006) << palabras[i].texto;
    }
}

TEST(VozDePalabras, AWordLeavesTheQuietAroundIt) {
    const std::tuple<Palabra, double, double> casos[] = {
        // Run on into the pause after it; the closure within the word is kept.
        {{0.6, 1.9, "final."}, 0.6, 1.0},
        // Started at 0 by the decoder.
        {{0, 0.65, "Hola"}, 0.5, 0.65},
        // Its start found just after the voice it belongs to, nearer than the next voice: alone
        // in it, it is all of that voice.
        {{1.1, 2.3, "pausa."}, 0.5, 1.0},
        // Its start early, in a pause nearer the voice after it.
        {{1.8, 2.3, "luego"}, 2.0, 2.3},
        // Within the voice: untouched.
        {{0.8, 0.95, "medio"}, 0.8, 0.95},
        // Started late after a pause: back to where the voice begins.
        {{2.1, 2.4, "luego"}, 2.0, 2.4},
        // No voice reaches it: untouched.
        {{1.3, 1.5, "nada"}, 1.3, 1.5},
    };
    for (const auto& [palabra, t0, t1] : casos) {
        Transcripcion transcripcion{.segmentos = {{palabra.t0, palabra.t1, palabra.texto, 0, 1}},
                                    .palabras = {palabra}};
        ajustar_a_la_voz(transcripcion, voz_de_prueba());
        const Palabra& ajustada = transcripcion.palabras[0];
        EXPECT_NEAR(ajustada.t0, t0, 0.006) << palabra.texto;
        EXPECT_NEAR(ajustada.t1, t1, 0.006) << palabra.texto;
        EXPECT_EQ(transcripcion.segmentos[0].t0, ajustada.t0);
        EXPECT_EQ(transcripcion.segmentos[0].t1, ajustada.t1);
    }
}

TEST(VozDePalabras, WordsGivenNoTimeShareTheTimeOfTheWordBefore) {
    // The decoder ran "de" on into the pause and piled the words said within it at its end.
    Transcripcion transcripcion{.palabras = {{0.6, 1.9, "de"},
                                             {1.9, 1.9, "cómo"},
                                             {1.9, 1.9, "vídeo,"},
                                             {1.9, 2.3, "eh"},
                                             {2.4, 2.4, "es"},
                                             {2.5, 2.55, "así"}}};
    ajustar_a_la_voz(transcripcion, voz_de_prueba());
    // Shared as their letters are: 2, 4 and 5 of the 0.4 s that the voice leaves "de".
    const std::tuple<double, double> tiempos[] = {{0.6, 0.673},
                                                  {0.673, 0.818},
                                                  {0.818, 1.0},
                                                  // What follows keeps its own times, but
                                                  // for a word given none where the voice
                                                  // goes on.
                                                  {2.0, 2.3},
                                                  {2.4, 2.47},
                                                  {2.5, 2.55}};
    tienen_los_tiempos(transcripcion.palabras, tiempos);
}

TEST(VozDePalabras, WordsPiledAtTheEndOfAWordShareItsTimeThoughTheNextWordStartsLater) {
    // «smells great,» is said from 0.5 to 1.0 s and «right?» from 1.1 to 1.45 s. The decoder ran
    // «smells» on to 1.25 s and piled «great,» there; «right?» starts a little after the pile.
    const auto voz = voz_en({{0.5, 1.0}, {1.1, 1.45}});
    Transcripcion transcripcion{
        .palabras = {{0.5, 1.25, "smells"}, {1.25, 1.25, "great,"}, {1.29, 1.9, "right?"}}};
    ajustar_a_la_voz(transcripcion, voz);
    // Shared as their letters are, 6 and 5 of the 0.5 s of voice; «right?» on its own.
    const std::tuple<double, double> tiempos[] = {{0.5, 0.773}, {0.773, 1.0}, {1.1, 1.45}};
    tienen_los_tiempos(transcripcion.palabras, tiempos);
}

TEST(VozDePalabras, AfterNoiseSuppressionTheHighsTellTheVoice) {
    // Three seconds of voice, a second of pause in which noise suppression leaves digital silence
    // and dull scraps as loud as soft speech, and voice again.
    auto toma = apoyo::seno(2000, 7, 0.3f, 16000, 1);
    apoyo::suprimir_pausa(toma, 3);
    const Silencios voz = silencios::detectar(toma, 16000, {});
    const std::tuple<Palabra, double, double> casos[] = {
        {{2.5, 3.9, "final."}, 2.5, 3.0},
        {{3.7, 4.5, "luego"}, 4.0, 4.5},
    };
    for (const auto& [palabra, t0, t1] : casos) {
        Transcripcion transcripcion{.palabras = {palabra}};
        ajustar_a_la_voz(transcripcion, voz);
        EXPECT_NEAR(transcripcion.palabras[0].t0, t0, 0.02) << palabra.texto;
        EXPECT_NEAR(transcripcion.palabras[0].t1, t1, 0.02) << palabra.texto;
    }
}

TEST(VozDePalabras, VoiceGivenToAPunctuationMarkBeginsTheWordsAfterIt) {
    // «prueba» ends at 1.0 s, «o sea» is said from 1.15 to 1.5 s and «unos segundos» from 1.65 s;
    // the alignment gave the comma the voice of «o sea», so the words after it come 0.57 s late,
    // up to the next stretch it gives to no word.
    const auto voz = voz_en({{0.5, 1.0}, {1.15, 1.5}, {1.65, 2.6}, {3.5, 4.0}}, 4.5);
    Transcripcion transcripcion{.palabras = {{0.5, 1.2, "prueba,"},
                                             {1.72, 2.1, "o"},
                                             {2.1, 2.3, "sea,"},
                                             {2.3, 2.5, "unos"},
                                             {2.5, 3.6, "segundos."},
                                             {3.6, 4.2, "Luego"}}};
    ajustar_a_la_voz(transcripcion, voz);
    // «sea,», given no time where the voice stops, takes its share of the voice before.
    const std::tuple<double, double> tiempos[] = {{0.5, 1.0},
                                                  {1.15, 1.398},
                                                  {1.398, 1.5},
                                                  {1.73, 1.93},
                                                  {1.93, 2.6},
                                                  // After the pause, where its voice begins.
                                                  {3.5, 4.0}};
    tienen_los_tiempos(transcripcion.palabras, tiempos);
}

TEST(VozDePalabras, AHesitationThatWasNotWrittenIsNotTakenForTheStartOfTheWordAfterIt) {
    // «minutes,» ends at 1.0 s; an «em» held evenly from 1.15 to 1.45 s was not written, and «and
    // then it is ready.» is said from 1.6 s. The alignment starts «and» on the hum or late in
    // its own voice, and lets it run on into that voice: «and» starts where its voice does.
    const auto voz = voz_en({{0.5, 1.0}, {1.6, 2.6}}, 3, {{1.15, 1.45}});
    const std::tuple<const char*, Palabra, Palabra> casos[] = {
        {"on the hum", {1.4, 1.95, "and"}, {1.95, 2.1, "then"}},
        {"late in its voice", {1.7, 1.95, "and"}, {1.95, 2.1, "then"}},
    };
    for (const auto& [nombre, y, luego] : casos) {
        Transcripcion transcripcion{
            .palabras = {{0.5, 1.1, "minutes,"}, y, luego, {2.1, 2.9, "ready."}}};
        ajustar_a_la_voz(transcripcion, voz);
        const auto& palabras = transcripcion.palabras;
        EXPECT_NEAR(palabras[1].t0, 1.6, 0.006) << nombre;
        EXPECT_GE(palabras[1].t1 - palabras[1].t0, 0.15) << nombre;
        EXPECT_GE(palabras[2].t0, palabras[1].t1) << nombre;
    }
}

TEST(VozDePalabras, AShortSoundAloneAfterASentenceRunOnOverItTakesNoWordOfTheNextSentence) {
    // «…before their classes start for the day. / Uh... / The librarian knows every one of
    // them.»: the recogniser wrote no «uh», ran «day.» on over it and the pause after it, and
    // started «The» on the next sentence's voice. The short sound alone between the pauses was
    // taken for a word and given «The», which it cost less to bring back there than to leave the
    // sound to no word.
    en_sus_frases({"uh-before-the-librarian.wav",
                   {{0.27, 0.55, "the"},
                    {0.55, 0.99, "further"},
                    {0.99, 1.33, "classes"},
                    {1.33, 1.59, "start"},
                    {1.59, 1.75, "for"},
                    {1.75, 1.99, "the"},
                    {1.99, 3.05, "day."},
                    {3.15, 3.45, "The"},
                    {3.45, 3.91, "library"},
                    {3.91, 4.39, "knows"},
                    {4.39, 4.61, "everyone"},
                    {4.61, 4.87, "of"},
                    {4.87, 5.15, "them."}},
                   por_frases({{7, {0.15, 1.99}}, {6, {3.06, 4.89}}})});
}

TEST(VozDePalabras, AFillerThatWasNotWrittenStaysWithoutAWord) {
    // «…en la obra. / Eh... / Ya pusimos el tejado.»: the recogniser wrote no «eh», ran «obra.» on
    // over the pause up to it and started «Ya» after the pause that follows it. Leaving the
    // filler's voice, one piece no longer than a syllable held at the speaker's pace, to no word
    // cost its whole length, more than bringing «Ya» back onto it across the pause.
    const auto palabras = colocadas({{0.50, 0.80, "Trabajamos"},
                                     {0.80, 1.00, "en"},
                                     {1.00, 1.10, "la"},
                                     {1.10, 1.95, "obra."},
                                     {2.58, 2.70, "Ya"},
                                     {2.70, 3.20, "pusimos"},
                                     {3.20, 3.30, "el"},
                                     {3.30, 3.60, "tejado."}},
                                    {{0.5, 1.5}, {2.0, 2.24}, {2.56, 3.6}});
    EXPECT_GE(palabras[4].t0, 2.5) << palabras[4].texto;
    for (const auto& palabra : palabras) EXPECT_FALSE(palabra.t0 < 2.24 && palabra.t1 > 2.0);
}

TEST(VozDePalabras, AFillerWrittenOnItsOwnSoundKeepsItAndTheWordWithNoLengthAfterItStays) {
    // «…los muebles con plástico. / Eh... / Luego lijamos las paredes.»: the recogniser wrote the
    // «eh,» on its sound alone, and «luego» with no length where the voice after the pause
    // begins. Nothing was slid a stretch late; taking «luego» for the hesitation brought «eh,»
    // back onto the end of «plástico» and «luego» onto the filler's sound.
    en_sus_frases({"plastico-eh-luego.wav",
                   {{0.18, 0.72, "muebles"},
                    {0.72, 1.04, "con"},
                    {1.04, 2.16, "plástico,"},
                    {2.30, 2.54, "eh,"},
                    {3.32, 3.32, "luego"},
                    {3.46, 4.10, "lujamos"},
                    {4.10, 4.34, "las"},
                    {4.34, 5.70, "paredes,"}},
                   por_frases({{3, {0.0, 1.52}}, {1, {2.22, 2.42}}, {4, {3.02, 4.80}}})});
}

TEST(VozDePalabras, ASentencesLastWordSlidOntoAFillersSoundGoesBackToItsPhrase) {
    // «The soup takes a long time. / Hmm... / first you…», cleaned of its noise: the recogniser
    // ran «time.» on over the hum and wrote «Um,» with no length where «first» begins. «time.»,
    // heard starting on the hum, ends its sentence: no hesitation said there but the phrase's
    // last word, slid. It goes back to the end of «long», and «Um,» takes the hum.
    en_sus_frases({"soup-time-um-first.wav",
                   {{0.72, 1.00, "The"},
                    {1.00, 1.40, "soup"},
                    {1.40, 1.56, "takes"},
                    {1.56, 2.20, "a"},
                    {2.20, 3.10, "long"},
                    {3.10, 3.78, "time."},
                    {3.94, 3.94, "Um,"},
                    {4.10, 4.34, "first"},
                    {4.34, 4.64, "you"},
                    {4.64, 4.78, "cut"},
                    {4.78, 5.10, "the"},
                    {5.10, 5.68, "onions."}},
                   por_frases({{6, {0.60, 2.22}}, {1, {2.92, 3.28}}, {5, {3.88, 5.14}}}),
                   0.05,
                   true});
}

TEST(VozDePalabras, AShortWordSaidEvenlyBeforeAStopsClosureIsNoHesitation) {
    // «vídeo,» ends at 1.0 s; «Lo», held evenly from 1.3 to 1.44 s, the quiet of the «p» of
    // «primero» until 1.63 s, and «primero es» from there. The alignment starts «lo» late on its
    // voice and runs it on into «primero»: a syllable said evenly is no held hesitation.
    const auto voz = voz_en({{0.5, 1.0}, {1.63, 2.6}}, 3, {{1.3, 1.44}});
    Transcripcion transcripcion{
        .palabras = {
            {0.5, 1.0, "vídeo,"}, {1.4, 1.82, "lo"}, {1.82, 2.3, "primero"}, {2.3, 2.6, "es"}}};
    ajustar_a_la_voz(transcripcion, voz);
    const auto& palabras = transcripcion.palabras;
    EXPECT_NEAR(palabras[1].t0, 1.3, 0.006);
    EXPECT_LE(palabras[1].t1, 1.45);
    EXPECT_GE(palabras[2].t0, 1.63 - 0.006);
}

TEST(VozDePalabras, AHesitationWrittenOnTheVoiceAfterItGoesBackToItsHeldSound) {
    struct Caso {
        const char* nombre;
        Silencios voz;
        std::vector<Palabra> palabras;
        double titubeo_desde, titubeo_hasta, siguiente;
    };
    const Caso casos[] = {
        // «filter.» ends at 1.0 s, a hum held from 1.4 to 1.75 s, then a pause, and «you need
        // beans.» from 2.35 s. The recogniser wrote the hum, but gave it no length at the start
        // of «you», on the voice after the pause: the hum's voice went to no word.
        {"sin largo tras una pausa",
         voz_en({{0.5, 1.0}, {2.35, 3.3}}, 3.5, {{1.4, 1.75}}),
         {{0.5, 1.3, "filter."},
          {2.5, 2.5, "Um,"},
          {2.5, 2.7, "you"},
          {2.7, 3.0, "need"},
          {3.0, 3.3, "beans."}},
         1.4,
         1.75,
         2.35},
        // «sand.» ends at 1.0 s, a hum held from 1.3 to 1.6 s, and «the water boils.» from
        // 1.75 s. The recogniser wrote the hum late, running on to where «the» starts, with too
        // little of its time after the hum for it to be said there: the lag that brings it back
        // onto the hum must not take «the» off its own voice.
        {"sin sitio tras el titubeo",
         voz_en({{0.5, 1.0}, {1.75, 2.9}}, 3.5, {{1.3, 1.6}}),
         {{0.5, 1.25, "sand."},
          {1.5, 1.85, "On"},
          {1.85, 2.1, "the"},
          {2.1, 2.4, "water"},
          {2.4, 2.9, "boils."}},
         1.3,
         1.6,
         1.75},
        // «channel.» ends at 1.0 s, a hum held from 1.4 to 1.72 s, and «today I want it.» from
        // 2.2 s. The recogniser wrote the hum as «and», with a length of its own, over the start
        // of «today»: a stretch of voice alone between pauses is a word, not voice for none.
        {"con largo tras una pausa",
         voz_en({{0.5, 1.0}, {2.2, 3.3}}, 3.5, {{1.4, 1.72}}),
         {{0.5, 1.0, "channel."},
          {2.28, 2.5, "and"},
          {2.5, 2.8, "today"},
          {2.8, 3.0, "I"},
          {3.0, 3.3, "want."}},
         1.4,
         1.72,
         2.2},
        // «casa,» ends at 1.0 s, an «eh» from 1.4 to 1.56 s that is not held evenly, and «tras
        // todas.» from 2.2 s. The recogniser wrote the «eh» with no length at the start of
        // «tras».
        {"sin sostener",
         voz_en({{0.5, 1.0}, {1.4, 1.56}, {2.2, 3.0}}, 3.5),
         {{0.5, 1.0, "casa,"}, {2.3, 2.3, "de,"}, {2.3, 2.6, "tras"}, {2.6, 3.0, "todas."}},
         1.4,
         1.56,
         2.2},
    };
    for (const auto& [nombre, voz, palabras, desde, hasta, siguiente] : casos) {
        Transcripcion transcripcion{.palabras = palabras};
        ajustar_a_la_voz(transcripcion, voz);
        const auto& puestas = transcripcion.palabras;
        SCOPED_TRACE(fmt::format("{}: {} {}–{}, {} {}–{}", nombre, puestas[1].texto, puestas[1].t0,
                                 puestas[1].t1, puestas[2].texto, puestas[2].t0, puestas[2].t1));
        EXPECT_NEAR(puestas[1].t0, desde, 0.006);
        EXPECT_NEAR(puestas[1].t1, hasta, 0.006);
        EXPECT_NEAR(puestas[2].t0, siguiente, 0.006);
        for (size_t i = 2; i < puestas.size(); ++i) {
            EXPECT_GE(puestas[i].t0, siguiente - 0.006) << puestas[i].texto;
            EXPECT_GE(puestas[i].t1 - puestas[i].t0, 0.1) << puestas[i].texto;
        }
    }
}

TEST(VozDePalabras, TheWordBeforeAHesitationIsNotDrawnOntoItsHeldSound) {
    // «a simple filter.» ends at 1.0 s, a hum held from 1.4 to 1.76 s, and «you need beans.» from
    // 2.36 s. The recogniser writes the hum with no length at the start of «you»: it comes late,
    // not early, so the hum is the word written after «filter.».
    const auto voz = voz_en({{0.3, 1.0}, {2.36, 3.3}}, 3.5, {{1.4, 1.76}});
    const std::pair<const char*, std::vector<Palabra>> casos[] = {
        // «filter.» started at the very end of its voice.
        {"al final de su voz",
         {{0.3, 0.97, "simple"},
          {0.97, 1.47, "filter."},
          {2.49, 2.49, "Um,"},
          {2.49, 2.67, "you"},
          {2.67, 3.0, "need"},
          {3.0, 3.3, "beans."}}},
        // «filter.» started in the pause, nearer the hum than its own voice.
        {"en la pausa",
         {{0.3, 1.28, "simple"},
          {1.28, 1.48, "filter."},
          {2.45, 2.45, "Um,"},
          {2.49, 2.67, "you"},
          {2.67, 3.0, "need"},
          {3.0, 3.3, "beans."}}},
    };
    for (const auto& [nombre, palabras] : casos) {
        Transcripcion transcripcion{.palabras = palabras};
        ajustar_a_la_voz(transcripcion, voz);
        const auto& puestas = transcripcion.palabras;
        SCOPED_TRACE(fmt::format("{}: filter. {}–{}, Um, {}–{}", nombre, puestas[1].t0,
                                 puestas[1].t1, puestas[2].t0, puestas[2].t1));
        EXPECT_LE(puestas[1].t1, 1.0 + 0.006);
        EXPECT_GE(puestas[1].t1 - puestas[1].t0, 0.02);
        EXPECT_NEAR(puestas[2].t0, 1.4, 0.006);
        EXPECT_NEAR(puestas[2].t1, 1.76, 0.006);
        EXPECT_GE(puestas[3].t0, 2.36 - 0.006);
    }
}

TEST(VozDePalabras, OnlyLastingVoiceWithinThePhraseIsTakenFromTheStretchGivenToNoWord) {
    const std::tuple<const char*, Silencios, double> casos[] = {
        // The voice there goes on from the word before.
        {"seguida", voz_en({{0.5, 2.6}}), 2.1},
        // A click is not a word; the voice after it is.
        {"chasquido", voz_en({{0.5, 1.0}, {1.2, 1.24}, {1.45, 2.6}}), 1.45},
        // Voice after a pause is another phrase, which the alignment finds again: the word
        // keeps its place in the voice it starts in, and comes back to where that begins.
        {"pausa", voz_en({{0.5, 1.0}, {1.65, 1.9}, {2.0, 2.6}}), 2.0},
    };
    for (const auto& [nombre, voz, t0] : casos) {
        Transcripcion transcripcion{.palabras = {{0.5, 1.0, "prueba,"}, {2.1, 2.3, "unos"}}};
        ajustar_a_la_voz(transcripcion, voz);
        EXPECT_NEAR(transcripcion.palabras[1].t0, t0, 0.006) << nombre;
    }
}

TEST(VozDePalabras, VoiceBeyondAPauseIsNotTakenForTheStartOfTheWordsAfterIt) {
    // «filter.» ends at 0.5 s; a hum that was not written lies from 0.9 to 1.25 s, and «You need
    // beans.» is said from 1.9 s. The voice given to no word before «You» is the hum's, across a
    // pause: the phrase stays on its own voice.
    const auto voz = voz_en({{0.2, 0.5}, {0.9, 1.25}, {1.9, 3.0}}, 3.5);
    Transcripcion transcripcion{
        .palabras = {
            {0.2, 0.55, "filter."}, {2.0, 2.2, "You"}, {2.2, 2.5, "need"}, {2.5, 3.0, "beans."}}};
    ajustar_a_la_voz(transcripcion, voz);
    const std::tuple<double, double> tiempos[] = {{0.2, 0.5}, {1.9, 2.2}, {2.2, 2.5}, {2.5, 3.0}};
    tienen_los_tiempos(transcripcion.palabras, tiempos);
}

TEST(VozDePalabras, EveryWordKeepsToTheVoiceItWasSaidInWithTimeOfItsOwn) {
    struct Caso {
        const char* nombre;
        Silencios voz;
        std::vector<Palabra> palabras;
        std::vector<std::pair<double, double>> suyos;  // the voice of each word's phrase
    };
    const Caso casos[] = {
        // «casa,» piled where «de» ends, on the voice of the «eh,» said after a pause.
        {"apilada en otra voz",
         voz_en({{0.5, 1.0}, {1.3, 1.45}}),
         {{0.6, 1.35, "de"}, {1.35, 1.35, "casa,"}, {1.38, 1.45, "eh,"}},
         {{0.5, 1.0}, {0.5, 1.0}, {1.3, 1.45}}},
        // The same, but with «de» run on past the «eh,», and «casa,» piled in the pause after it.
        {"apilada en la pausa tras otra voz",
         voz_en({{0.2, 1.0}, {1.4, 1.57}, {2.19, 3.0}}),
         {{0.26, 0.66, "plantas"},
          {0.66, 1.94, "de"},
          {1.94, 1.94, "casa,"},
          {1.94, 2.04, "eh,"},
          {2.42, 2.64, "casi"},
          {2.64, 3.0, "todas."}},
         {{0.2, 1.0}, {0.2, 1.0}, {0.2, 1.0}, {1.4, 1.57}, {2.19, 3.0}, {2.19, 3.0}}},
        // More words than the voice has room for, most of them given no time.
        {"apretadas",
         voz_en({{0.5, 1.0}}),
         {{0.5, 0.8, "hablar"},
          {0.8, 0.81, "de"},
          {0.81, 0.82, "cómo"},
          {0.82, 0.825, "se"},
          {0.825, 0.83, "va"},
          {0.83, 0.835, "a"},
          {0.835, 1.0, "dar"}},
         std::vector<std::pair<double, double>>(7, {0.5, 1.0})},
        // «right?» placed on the phrase after the pause, and «great,» piled where «smells» ends,
        // which the recogniser let run on into the voice of «right?».
        {"apilada tras una que se alarga",
         voz_en({{0.5, 1.6}, {1.72, 2.1}, {3.0, 3.8}}, 4),
         {{0.5, 0.95, "It"},
          {0.95, 1.8, "smells"},
          {1.8, 1.8, "great,"},
          {2.9, 2.9, "right?"},
          {3.0, 3.3, "See"},
          {3.3, 3.8, "you."}},
         {{0.5, 1.6}, {0.5, 1.6}, {0.5, 1.6}, {1.72, 2.1}, {3.0, 3.8}, {3.0, 3.8}}},
        // «semana» run on into the pause, and «basta,» given a sliver of it right where that
        // ends, nearer the voice after the pause than its own.
        {"en la pausa tras una que se alarga",
         voz_en({{0.5, 1.3}, {1.9, 3.4}}, 3.5),
         {{0.5, 0.8, "por"},
          {0.8, 1.7, "semana"},
          {1.7, 1.74, "basta,"},
          {2.2, 2.7, "cambiad"},
          {2.7, 2.8, "la"},
          {2.8, 3.4, "maceta."}},
         {{0.5, 1.3}, {0.5, 1.3}, {0.5, 1.3}, {1.9, 3.4}, {1.9, 3.4}, {1.9, 3.4}}},
        // «Bueno,» given no time after a pause, where «micrófono» starts, which the alignment
        // runs on from the end of «Bueno,» over a gap between words to the end of its own voice.
        {"sin tiempo tras una pausa",
         voz_en({{0.5, 1.0}, {1.6, 1.85}, {2.03, 2.6}, {2.9, 3.3}}, 3.5),
         {{0.5, 1.0, "detrás."},
          {1.75, 1.75, "Bueno,"},
          {1.75, 2.6, "micrófono"},
          {2.9, 3.05, "es"},
          {3.05, 3.3, "todo."}},
         {{0.5, 1.0}, {1.6, 1.85}, {2.03, 2.6}, {2.9, 3.3}, {2.9, 3.3}}},
        // «incensivo?» run on over a gap between words, past the voice of «¿no?», into the
        // pause, and «¿No?» given no time where «Hasta» starts after it.
        {"tras un hueco al final de la frase",
         voz_en({{0.546, 1.439}, {1.55, 1.779}, {2.602, 3.817}}, 4.5),
         {{0.7, 0.8, "¿Es"},
          {0.8, 1.06, "muy"},
          {1.06, 2.38, "incensivo?"},
          {2.76, 2.76, "¿No?"},
          {2.76, 2.9, "Hasta"},
          {2.9, 3.18, "la"},
          {3.18, 3.46, "semana"},
          {3.46, 3.78, "que"},
          {3.78, 4.36, "viene."}},
         {{0.546, 1.439},
          {0.546, 1.439},
          {0.546, 1.439},
          {1.55, 1.779},
          {2.602, 3.817},
          {2.602, 3.817},
          {2.602, 3.817},
          {2.602, 3.817},
          {2.602, 3.817}}},
        // «eh,» said alone between pauses, from 1.4 to 1.56 s, its level flickering about the
        // threshold as a processed take's highs do, and written late, with a length of its own,
        // in the quiet after it, where «de» runs on to.
        {"en la pausa tras su voz",
         voz_en({{0.2, 1.0}, {1.4, 1.44}, {1.446, 1.48}, {1.486, 1.52}, {1.526, 1.56}, {2.2, 3.0}}),
         {{0.3, 0.6, "plantas"},
          {0.6, 1.7, "de"},
          {1.7, 1.7, "casa,"},
          {1.7, 1.8, "eh,"},
          {2.2, 2.6, "casi"},
          {2.6, 3.0, "todas."}},
         {{0.2, 1.0}, {0.2, 1.0}, {0.2, 1.0}, {1.4, 1.56}, {2.2, 3.0}, {2.2, 3.0}}},
        // «o sea,» ends the first stretch and «cuando las raíces ya no caben.» is the second; the
        // recogniser starts «cuando» a little into it and squeezes the words after it at its end.
        // That lateness would also explain «cuando» said at the first stretch's end, but nothing
        // tells that it was: it stays where it was heard.
        {"tarde con las que la siguen",
         voz_en({{0.4, 2.62}, {2.88, 4.43}}, 5),
         {{0.64, 0.94, "también"},
          {0.94, 1.16, "habla"},
          {1.16, 1.24, "más"},
          {1.24, 1.48, "de"},
          {1.48, 1.82, "cada"},
          {1.82, 2.04, "dos"},
          {2.04, 2.32, "años,"},
          {2.56, 2.58, "o"},
          {2.58, 2.82, "sea,"},
          {3.04, 3.38, "cuando"},
          {3.38, 3.50, "buenas"},
          {3.50, 3.62, "al"},
          {3.62, 3.86, "seis"},
          {3.86, 4.22, "años"},
          {4.22, 4.94, "caben."}},
         {{0.4, 2.62},
          {0.4, 2.62},
          {0.4, 2.62},
          {0.4, 2.62},
          {0.4, 2.62},
          {0.4, 2.62},
          {0.4, 2.62},
          {0.4, 2.62},
          {0.4, 2.62},
          {2.88, 4.43},
          {2.88, 4.43},
          {2.88, 4.43},
          {2.88, 4.43},
          {2.88, 4.43},
          {2.88, 4.43}}},
        // The recogniser wrote nothing of the phrase said from 1.5 to 4 s, and stretched «de»
        // from the pause before it over that voice up to where it piled «la huerta» said after
        // it: those were said on the phrase from 5.3 s, and the phrase it did not write stays
        // unheld.
        {"alargada sobre otra voz",
         voz_en({{0.3, 1.0}, {1.5, 4.0}, {5.3, 6.6}}, 7),
         {{0.3, 0.6, "hola"},
          {0.6, 1.0, "todos."},
          {1.2, 5.6, "de"},
          {5.6, 5.6, "la"},
          {5.6, 5.6, "huerta"},
          {5.6, 6.6, "cada."}},
         {{0.3, 1.0}, {0.3, 1.0}, {5.3, 6.6}, {5.3, 6.6}, {5.3, 6.6}, {5.3, 6.6}}},
        // «Oh,» alone between pauses, written on its own voice, after a phrase whose words the
        // recogniser starts 0.3 s late: that lateness ends with the phrase's stretch.
        // The same, but with «great,» given a length of its own, on the voice of «right?», and
        // «right?» placed in the pause, nearer the phrase after it.
        {"con largo propio sobre la voz de la siguiente",
         voz_en({{0.5, 0.74}, {0.83, 1.11}, {1.18, 1.53}, {1.63, 1.94}, {2.78, 4.0}}, 4.5),
         {{0.63, 1.05, "It"},
          {1.05, 1.85, "smells"},
          {1.85, 2.13, "great,"},
          {2.55, 2.61, "right?"},
          {2.95, 3.11, "See"},
          {3.11, 3.43, "you"},
          {3.43, 3.85, "next"},
          {3.85, 3.85, "time."}},
         {{0.5, 1.53},
          {0.5, 1.53},
          {0.5, 1.53},
          {1.63, 1.94},
          {2.78, 4.0},
          {2.78, 4.0},
          {2.78, 4.0},
          {2.78, 4.0}}},
        // «hablar de cómo grabar un buen vídeo,» heard as «…cómo se va a ver…» and started
        // 0.23 s late: brought back by that much, «va» and «a» land in the closure of «grabar»,
        // with its voice after it given to no word.
        {"en el cierre de una oclusiva",
         voz_en({{0.7, 1.51}, {1.93, 2.33}, {2.38, 3.31}, {3.46, 3.99}, {4.11, 4.78}}, 5),
         {{0.86, 1.48, "Hola"},
          {1.48, 1.74, "todos,"},
          {2.16, 2.98, "vamos"},
          {2.98, 3.64, "a"},
          {3.64, 3.96, "hablar"},
          {3.96, 3.96, "de"},
          {3.96, 4.26, "cómo"},
          {4.26, 4.26, "se"},
          {4.26, 4.28, "va"},
          {4.28, 4.54, "a"},
          {4.54, 4.66, "ver"},
          {4.66, 4.66, "un"},
          {4.66, 4.66, "buen"},
          {4.66, 5.26, "vídeo,"}},
         {{0.7, 1.51},
          {0.7, 1.51},
          {1.93, 4.78},
          {1.93, 4.78},
          {1.93, 4.78},
          {1.93, 4.78},
          {1.93, 4.78},
          {1.93, 4.78},
          {1.93, 4.78},
          {1.93, 4.78},
          {1.93, 4.78},
          {1.93, 4.78},
          {1.93, 4.78},
          {1.93, 4.78}}},
        // «plantas de casa,» ends at 1.0 s, an «eh» lies alone from 1.4 to 1.56 s, and «casi
        // todas.» is said from 2.2 s. The recogniser slid «de» onto the «eh» and «casa,» onto
        // «casi», and wrote the «eh» as «de» with no length after them.
        {"corridas tras un titubeo",
         voz_en({{0.2, 1.0}, {1.4, 1.56}, {2.2, 3.0}}, 3.5),
         {{0.2, 0.34, "las"},
          {0.34, 1.42, "plantas"},
          {1.42, 2.34, "de"},
          {2.34, 2.56, "casa,"},
          {2.74, 2.74, "de"},
          {2.74, 2.74, "casi"},
          {2.74, 3.0, "todas."}},
         {{0.2, 1.0}, {0.2, 1.0}, {0.2, 1.0}, {0.2, 1.0}, {1.4, 1.56}, {2.2, 3.0}, {2.2, 3.0}}},
        // The same, with «casa,» placed in the quiet before «así todas.» and the «eh» piled
        // where it ends.
        {"corridas tras un titubeo, apilada en la pausa",
         voz_en({{0.2, 1.02}, {1.43, 1.59}, {2.27, 3.1}}, 3.5),
         {{0.2, 0.44, "cómo"},
          {0.44, 0.7, "cuidar"},
          {0.7, 0.96, "las"},
          {0.96, 1.44, "plantas"},
          {1.44, 2.06, "de"},
          {2.06, 2.18, "casa,"},
          {2.18, 2.18, "eh,"},
          {2.46, 2.7, "así"},
          {2.7, 3.06, "todas."}},
         {{0.2, 1.02},
          {0.2, 1.02},
          {0.2, 1.02},
          {0.2, 1.02},
          {0.2, 1.02},
          {0.2, 1.02},
          {1.43, 1.59},
          {2.27, 3.1},
          {2.27, 3.1}}},
        // «Siempre.» ends at 0.75 s, «bueno,» lies alone from 1.35 to 1.7 s and «el miedo te hace
        // prudente.» is said from 2.15 s. The recogniser ran «Siempre.» on over the pause, put
        // «Bueno,» on the filler and «el» with no length well into the voice after it: the words
        // on the filler start a sentence, and none was slid from the one before.
        {"una frase nueva tras un punto, sobre su muletilla",
         voz_en({{0.2, 0.75}, {1.35, 1.7}, {2.15, 3.65}}, 4),
         {{0.31, 1.19, "-Siempre."},
          {1.69, 2.03, "Bueno,"},
          {2.75, 2.75, "el"},
          {2.75, 2.77, "miedo"},
          {2.77, 3.05, "te"},
          {3.05, 3.65, "hace"},
          {3.65, 3.65, "prudente."}},
         {{0.2, 0.75},
          {1.35, 1.7},
          {2.15, 3.65},
          {2.15, 3.65},
          {2.15, 3.65},
          {2.15, 3.65},
          {2.15, 3.65}}},
        // One stretch of voice between pauses, broken by gaps between words: «Cambiad la maceta
        // cada dos años,» up to 2.21 s, «o sea,» from 2.34 to 2.66 s and «cuando las raíces ya no
        // caben.» from 2.83 s. The recogniser comes later and later from «cada» on: «dos» starts
        // in the gap after its own voice and runs over all of «o sea», which leaves «años,» on the
        // end of that and «o sea,» on the start of «cuando». The pieces are said at one pace.
        {"tarde sobre los huecos entre palabras",
         voz_en({{0.34, 1.37}, {1.47, 2.21}, {2.34, 2.66}, {2.83, 4.47}}, 5.5),
         {{0.50, 1.00, "Cambiado"},
          {1.00, 1.18, "la"},
          {1.18, 1.72, "maseta"},
          {1.72, 2.24, "cada"},
          {2.24, 2.66, "dos"},
          {2.66, 2.78, "años,"},
          {2.98, 3.18, "o"},
          {3.18, 3.18, "sea,"},
          {3.18, 3.42, "cuando"},
          {3.42, 3.50, "las"},
          {3.50, 3.74, "ais"},
          {3.74, 3.88, "es"},
          {3.88, 4.26, "ya"},
          {4.26, 4.26, "no"},
          {4.26, 4.84, "caben."}},
         {{0.34, 2.21},
          {0.34, 2.21},
          {0.34, 2.21},
          {0.34, 2.21},
          {0.34, 2.21},
          {0.34, 2.21},
          {2.34, 2.66},
          {2.34, 2.66},
          {2.83, 4.47},
          {2.83, 4.47},
          {2.83, 4.47},
          {2.83, 4.47},
          {2.83, 4.47},
          {2.83, 4.47},
          {2.83, 4.47}}},
        // Phrases a fifth of a second apart, one stretch broken by gaps between words, and a
        // piece of it left to no word: the end of «bicicletas,», which the quiet within it cut
        // short. The word reaches it at the time its sounds take, and nothing came late onto it.
        {"el final de la palabra antes de una pieza sin palabra",
         voz_en({{0.6, 2.22}, {2.34, 2.65}, {2.85, 3.82}, {4.04, 5.0}}, 6),
         {{0.78, 1.02, "La"},
          {1.02, 1.02, "bueno"},
          {1.02, 1.02, "tiene"},
          {1.02, 1.09, "la"},
          {1.14, 1.28, "un"},
          {1.28, 1.84, "paquete"},
          {1.84, 2.00, "de"},
          {2.00, 2.80, "bicicletas,"},
          {2.97, 3.19, "hay"},
          {3.19, 3.61, "nada"},
          {3.61, 4.01, "frenos,"},
          {4.27, 4.69, "cadenas"},
          {4.69, 4.73, "y"},
          {4.73, 5.0, "huevas."}},
         por_frases({{8, {0.6, 2.65}}, {6, {2.85, 5.0}}})},
        // The alignment starts the phrase late, piles «soltamos el» where «freno,» starts and
        // lets that one run on into the pause: the three are said from there, over the gaps
        // between them, and leave no voice at the end of the phrase for «este», which was said
        // after the pause.
        {"apiladas donde empieza la última",
         voz_en({{0.5, 1.05}, {1.17, 1.55}, {1.67, 2.13}, {2.4, 3.68}}, 4.5),
         {{1.25, 1.41, "Primero"},
          {1.41, 1.41, "soltamos"},
          {1.41, 1.41, "el"},
          {1.41, 2.35, "freno,"},
          {2.65, 3.0, "este"},
          {3.0, 3.3, "tornillo"},
          {3.3, 3.5, "de"},
          {3.5, 4.3, "aquí."}},
         {{0.5, 2.13},
          {0.5, 2.13},
          {0.5, 2.13},
          {0.5, 2.13},
          {2.4, 3.68},
          {2.4, 3.68},
          {2.4, 3.68},
          {2.4, 3.68}}},
        // «se,» piled where «pastillas» ends, which the recogniser ran on to the voice after the
        // pause: it was said with «pastillas», and the voice at the end of the false start is
        // theirs, not that of the «las» said again after the pause.
        {"apilada donde acaba la anterior",
         voz_en({{0.5, 1.6}, {1.9, 3.4}}, 3.6),
         {{0.61, 0.93, "Las"},
          {0.93, 1.92, "pastillas"},
          {1.92, 1.92, "se,"},
          {1.92, 2.3, "las"},
          {2.3, 2.7, "pastillas"},
          {2.7, 2.9, "se"},
          {2.9, 3.1, "pueden"},
          {3.1, 3.8, "partir."}},
         {{0.5, 1.6},
          {0.5, 1.6},
          {0.5, 1.6},
          {1.9, 3.4},
          {1.9, 3.4},
          {1.9, 3.4},
          {1.9, 3.4},
          {1.9, 3.4}}},
        {"tras una frase que llega tarde",
         voz_en({{0.5, 0.9}, {1.0, 2.3}, {2.74, 3.0}, {3.6, 4.5}}, 5),
         {{0.5, 0.9, "making"},
          {1.3, 1.6, "coffee"},
          {1.6, 1.9, "with"},
          {1.9, 2.0, "a"},
          {2.0, 2.3, "simple"},
          {2.3, 2.78, "filter."},
          {2.78, 3.0, "Oh,"},
          {3.7, 4.0, "you"},
          {4.0, 4.5, "eat."}},
         {{0.5, 2.3},
          {0.5, 2.3},
          {0.5, 2.3},
          {0.5, 2.3},
          {0.5, 2.3},
          {0.5, 2.3},
          {2.74, 3.0},
          {3.6, 4.5},
          {3.6, 4.5}}},
        // The false start «Cut the,» is said faster than the speaker's 0.1 s a sound, and
        // «Cut», heard late within it, is run on across the pause into the phrase said again.
        {"un arranque en falso dicho deprisa",
         voz_en({{0.3, 1.3}, {1.8, 2.3}, {2.8, 4.8}, {5.4, 6.2}}, 7),
         {{0.3, 0.8, "Hello"},
          {0.8, 1.3, "there."},
          {2.0, 3.6, "Cut"},
          {3.6, 3.8, "the,"},
          {4.1, 4.1, "Cut"},
          {4.1, 4.1, "the"},
          {4.1, 4.1, "bread"},
          {4.1, 4.1, "in"},
          {4.1, 4.8, "slices."},
          {5.4, 5.8, "Thank"},
          {5.8, 6.2, "you."}},
         {{0.3, 1.3},
          {0.3, 1.3},
          {1.8, 2.3},
          {1.8, 2.3},
          {2.8, 4.8},
          {2.8, 4.8},
          {2.8, 4.8},
          {2.8, 4.8},
          {2.8, 4.8},
          {5.4, 6.2},
          {5.4, 6.2}}},
        // «thin» is run on over all of «a thin slice.» said again, past it, so that most of its
        // time lies there; the rest of the clause is placed in the pause after it, and the
        // phrase said again, given no time, where the next one starts.
        {"la palabra alargada no es la última de su tramo",
         voz_en({{0.3, 1.3}, {1.8, 3.0}, {3.5, 4.5}, {5.1, 6.1}}, 7),
         {{0.3, 0.8, "Hello"},
          {0.8, 1.3, "there."},
          {1.8, 2.05, "Now"},
          {2.05, 2.3, "cut"},
          {2.3, 2.4, "a"},
          {2.4, 4.8, "thin"},
          {4.8, 4.9, "slice,"},
          {5.3, 5.3, "a"},
          {5.3, 5.3, "thin"},
          {5.3, 5.3, "slice."},
          {5.3, 5.6, "Thank"},
          {5.6, 5.8, "you"},
          {5.8, 6.1, "all."}},
         {{0.3, 1.3},
          {0.3, 1.3},
          {1.8, 3.0},
          {1.8, 3.0},
          {1.8, 3.0},
          {1.8, 3.0},
          {1.8, 3.0},
          {3.5, 4.5},
          {3.5, 4.5},
          {3.5, 4.5},
          {5.1, 6.1},
          {5.1, 6.1},
          {5.1, 6.1}}},
        // «friends.» heard a little late, in the pause, and the next sentence, misheard with more
        // sounds than its voice takes, heard on that voice from its start: piled on too little
        // voice, its words came late, but none of them across the end of the sentence before.
        {"tarde tras el final de una frase",
         voz_en({{0.3, 1.8}, {2.6, 4.1}, {4.7, 6.2}}, 6.5),
         {{0.3, 0.75, "Hello"},
          {0.75, 1.0, "my"},
          {1.88, 2.0, "friends."},
          {2.7, 2.8, "The"},
          {2.8, 3.1, "wrong"},
          {3.1, 3.4, "number"},
          {3.4, 3.7, "can't"},
          {3.7, 3.7, "seem"},
          {3.7, 4.3, "clustered."},
          {4.7, 5.2, "See"},
          {5.2, 5.6, "you"},
          {5.6, 6.2, "again."}},
         {{0.3, 1.8},
          {0.3, 1.8},
          {0.3, 1.8},
          {2.6, 4.1},
          {2.6, 4.1},
          {2.6, 4.1},
          {2.6, 4.1},
          {2.6, 4.1},
          {2.6, 4.1},
          {4.7, 6.2},
          {4.7, 6.2},
          {4.7, 6.2}}},
    };
    for (const auto& [nombre, voz, palabras, suyos] : casos) {
        Transcripcion transcripcion{.palabras = palabras};
        ajustar_a_la_voz(transcripcion, voz);
        // The recogniser may close its words' marks within quote marks: the words go where they
        // go without them.
        Transcripcion entre_comillas{.palabras = palabras};
        for (Palabra& palabra : entre_comillas.palabras) {
            if (palabra.texto.find_last_of(",.?!") + 1 == palabra.texto.size())
                palabra.texto += '"';
        }
        ajustar_a_la_voz(entre_comillas, voz);
        for (size_t i = 0; i < palabras.size(); ++i) {
            const Palabra& palabra = transcripcion.palabras[i];
            SCOPED_TRACE(
                fmt::format("{}: {} {}–{}", nombre, palabra.texto, palabra.t0, palabra.t1));
            EXPECT_GE(palabra.t0, suyos[i].first - 0.006);
            EXPECT_LE(palabra.t1, suyos[i].second + 0.006);
            EXPECT_GE(palabra.t1 - palabra.t0, 0.02);
            EXPECT_DOUBLE_EQ(entre_comillas.palabras[i].t0, palabra.t0);
            EXPECT_DOUBLE_EQ(entre_comillas.palabras[i].t1, palabra.t1);
        }
    }
}

TEST(VozDePalabras, ShortPhrasesAFifthOfASecondApartKeepTheirWordsThoughHeardLate) {
    // Takes whose phrases follow each other a fifth of a second apart, shorter than a pause
    // between phrases: one stretch of voice, broken only by gaps between words, over which the
    // recogniser comes late.
    const TomaOida casos[] = {
        // «First the wind. Then the rain. Then the thunder.», heard a phrase late on all three:
        // once «first the wind,» was brought back, the voice of «then the rain,» was left to no
        // word at all, its words squeezed onto that of «then the thunder.».
        {"then-the-rain.wav",
         {{0.40, 0.72, "The"},
          {0.72, 0.98, "storm"},
          {0.98, 1.16, "came"},
          {1.16, 1.42, "in"},
          {1.42, 1.58, "from"},
          {1.58, 2.36, "the"},
          {2.36, 2.66, "west,"},
          {3.34, 3.34, "first"},
          {3.34, 3.88, "the"},
          {3.88, 4.02, "wind,"},
          {4.30, 4.48, "then"},
          {4.48, 4.98, "the"},
          {4.98, 4.98, "rain,"},
          {4.98, 4.98, "then"},
          {4.98, 4.98, "the"},
          {4.98, 5.30, "thunder."}},
         por_frases({{7, {0.3, 1.9}}, {3, {2.2, 3.0}}, {3, {3.2, 3.91}}, {3, {4.11, 4.95}}})},
        // «Bags went first. Then the tent. Then the food. Then the dog.», heard two phrases late:
        // «then» drawn out over the whole of the second phrase and the rest piled at the end of
        // the last, so that «the tent,» was placed on the third phrase and «then the food,» on
        // the fourth, each words that had to go back a piece further than the piece before.
        {"then-the-tent.wav",
         {{0.70, 1.02, "We"},
          {1.02, 1.32, "packed"},
          {1.32, 1.58, "the"},
          {1.58, 1.82, "car"},
          {1.82, 2.28, "at"},
          {2.28, 2.64, "6."},
          {2.78, 3.02, "That's"},
          {3.02, 3.62, "went"},
          {3.62, 4.12, "first,"},
          {4.12, 5.30, "then"},
          {5.30, 5.92, "the"},
          {5.92, 5.92, "tent,"},
          {5.92, 6.14, "then"},
          {6.14, 6.40, "the"},
          {6.40, 6.40, "food,"},
          {6.40, 6.40, "then"},
          {6.40, 6.40, "the"},
          {6.40, 6.90, "dog."}},
         por_frases({{6, {0.6, 2.3}},
                     {3, {2.6, 3.67}},
                     {3, {3.87, 4.64}},
                     {3, {4.84, 5.55}},
                     {3, {5.75, 6.38}}})},
        // «First the roses. Then the beans. Then the apples. Last the grass.», processed after
        // noise: the recogniser runs «first» on over the gap, and each phrase's last words were
        // placed on the phrase after it, crowding it, the end of their own left to no word.
        // «Last the grass.» is heard as «blessed the dress.», which may begin on the phrase
        // before: nothing of it matches that phrase's sounds.
        {"first-the-roses.wav",
         {{0.72, 0.92, "We"},
          {0.92, 1.26, "spent"},
          {1.26, 1.66, "the"},
          {1.66, 1.80, "day"},
          {1.80, 1.80, "in"},
          {1.80, 1.80, "the"},
          {1.80, 2.38, "garden,"},
          {2.38, 3.16, "first"},
          {3.16, 3.64, "the"},
          {3.64, 4.00, "roses,"},
          {4.00, 4.20, "then"},
          {4.20, 4.44, "the"},
          {4.44, 4.70, "beans,"},
          {4.70, 4.70, "then"},
          {4.70, 4.80, "the"},
          {4.80, 5.10, "apples,"},
          {5.10, 5.72, "blessed"},
          {5.72, 5.72, "the"},
          {5.72, 6.40, "dress."}},
         por_frases({{7, {0.6, 1.91}},
                     {3, {2.12, 2.85}},
                     {3, {3.05, 3.66}},
                     {3, {3.86, 4.44}},
                     {3, {3.86, 5.4}}})},
        // «El faro está al final del espigón. Lleva cien años allí.», said fast, heard as «… al
        // final de la Esquivón, lleva sienna a los aí.»: the recogniser runs «final» on into the
        // second phrase and piles «de la Esquivón,» at its start. The words before the gap were
        // left more time than they take, and share it with those at the speaker's pace, which
        // is faster than an ordinary one.
        {"al-final-del-espigon.wav",
         {{0.36, 0.54, "El"},
          {0.54, 0.66, "faro"},
          {0.66, 1.10, "está"},
          {1.10, 1.38, "al"},
          {1.38, 1.98, "final"},
          {1.98, 2.10, "de"},
          {2.10, 2.10, "la"},
          {2.10, 2.10, "Esquivón,"},
          {2.10, 2.22, "lleva"},
          {2.22, 2.44, "sienna"},
          {2.44, 2.70, "a"},
          {2.70, 2.70, "los"},
          {2.70, 3.00, "aí."}},
         por_frases({{8, {0.3, 1.69}}, {5, {1.89, 2.72}}})},
        // «Salía a pescar cada mañana con la marea, / con la marea, / con la marea alta del
        // invierno.», the phrase's last words said again straight on, twice: the recogniser runs
        // the first «con» on over the gap and into the voice of the second telling, each telling
        // comes a piece late and the third is piled where «alta» starts. Every piece's voice
        // starts with a word, and none of them is squeezed: only the word drawn over the gap, far
        // longer than its sounds take, tells the lateness.
        {"cada-manana-con-la-marea.wav",
         {{0.70, 0.86, "Mi"},      {0.86, 1.26, "abuelo"}, {1.26, 1.48, "tenía"},
          {1.48, 1.66, "un"},      {1.66, 1.98, "barco"},  {1.98, 2.12, "de"},
          {2.12, 2.74, "madera,"}, {3.04, 3.28, "salía"},  {3.28, 3.40, "a"},
          {3.40, 3.88, "pescar"},  {3.88, 4.24, "cada"},   {4.24, 5.10, "mañana"},
          {5.10, 5.28, "con"},     {5.28, 5.52, "la"},     {5.52, 5.74, "marea,"},
          {5.92, 6.06, "con"},     {6.06, 6.26, "la"},     {6.26, 6.46, "marea,"},
          {6.54, 6.54, "con"},     {6.54, 6.54, "la"},     {6.54, 6.54, "mare"},
          {6.54, 6.72, "alta"},    {6.72, 6.96, "del"},    {6.96, 7.74, "invierno."}},
         por_frases({{7, {0.6, 2.36}}, {8, {2.86, 4.93}}, {3, {5.03, 5.60}}, {6, {5.80, 7.30}}})},
    };
    for (const TomaOida& caso : casos) en_sus_frases(caso);
}

TEST(VozDePalabras, NoWordGoesOntoABreathOrATapInThePause) {
    // Two speakers taking turns, with the sounds between turns that no word makes.
    const TomaOida casos[] = {
        // «No. / ¿Y la carta del banco? / Tampoco.»: a breath just before «No.», parted from it
        // by a moment's quiet, was taken for its start, and one alone in the pause after it,
        // a stretch of its own, was given «Y», a second before its voice.
        {"no-y-la-carta-breath.wav",
         {{0.64, 1.24, "No."},
          {2.16, 2.26, "Y"},
          {2.26, 2.62, "la"},
          {2.62, 2.82, "carta"},
          {2.82, 3.92, "del"},
          {3.92, 4.58, "banco"},
          {4.58, 5.70, "tampoco."}},
         por_frases({{1, {0.43, 0.69}}, {5, {2.09, 3.23}}, {1, {4.03, 4.52}}}),
         0.15},
        // «¿Le duele la espalda por las mañanas? / Nunca.»: the breath before the answer, parted
        // from it by less than a gap between words, was taken for its start.
        {"le-duele-nunca-breath.wav",
         {{0.22, 0.46, "¿Le"},
          {0.46, 0.58, "duele"},
          {0.58, 0.74, "la"},
          {0.74, 1.08, "espalda"},
          {1.08, 1.36, "por"},
          {1.36, 1.56, "las"},
          {1.56, 1.96, "mananas?"},
          {3.04, 4.32, "Nunca."}},
         por_frases({{7, {0.03, 1.86}}, {1, {2.86, 3.26}}}),
         0.15},
        // «Ahora mismo no. / ¿Y cuándo llegan más?»: the breath before the question was left out
        // of its stretch, yet evening out the pace of its pieces of voice, which ran the breath on
        // into the word after it, took «Y cuando» back onto it.
        {"y-cuando-llegan-breath.wav",
         {{0.42, 0.74, "Ahora"},
          {0.74, 1.12, "mismo"},
          {1.12, 1.76, "no."},
          {2.30, 2.68, "Y"},
          {2.68, 2.86, "cuando"},
          {2.86, 3.32, "llegan"},
          {3.32, 4.00, "más..."}},
         por_frases({{3, {0.28, 1.02}}, {4, {2.22, 3.31}}}),
         0.15},
        // «Nunca. / ¿Y cuando camina mucho rato? / A veces.», «rato» heard as «a tu...»: a breath
        // before «Nunca.», and a tap in the pause after «A veces.», which the word heard with no
        // time before it was parted from at the gap before the tap, as if its voice.
        {"nunca-a-veces-tap.wav",
         {{0.74, 2.02, "Nunca."},
          {2.52, 2.86, "Y"},
          {2.86, 3.24, "cuando"},
          {3.24, 3.72, "camina"},
          {3.72, 4.56, "mucho"},
          {4.56, 4.94, "a"},
          {4.94, 4.94, "tu..."},
          {4.94, 4.94, "A"},
          {4.94, 6.16, "veces."}},
         por_frases({{1, {0.56, 0.96}}, {6, {2.46, 3.77}}, {2, {4.57, 5.04}}}),
         0.15},
    };
    for (const TomaOida& caso : casos) en_sus_frases(caso);
}

TEST(VozDePalabras, AStartGivenUpAndSaidAgainAfterAPauseKeepsItsSecondTellingAfterIt) {
    // «Los sábados vendo fruta en el mercado del pueblo. / Lo que más se vende es, / Lo que más
    // se vende es la naranja. / …», processed, «lo que más se vende es» misheard «notimas seven
    // de» both times: the recogniser ran the first telling on over the pause and piled the second
    // where «naranja» is said. The first sentence and the start given up lie on one stretch, with
    // room for both tellings, but the second is said after the pause, and its sentence goes on
    // from it there: taken back, it left «son a naranja.» alone on all of that voice.
    const auto palabras = colocadas(
        {{0.74, 1.52, "Los"},      {1.52, 2.00, "hábamos"},   {2.00, 2.00, "venbo,"},
         {2.02, 2.02, "son"},      {2.02, 2.06, "tan"},       {2.06, 2.62, "enierta,"},
         {2.76, 2.94, "lo"},       {2.94, 2.94, "de"},        {2.94, 3.68, "tuelo,"},
         {3.96, 6.06, "notimas"},  {6.06, 6.30, "seven"},     {6.30, 6.42, "de,"},
         {6.54, 6.54, "notimas"},  {6.54, 6.68, "seven"},     {6.68, 6.68, "de,"},
         {6.68, 6.68, "son"},      {6.68, 6.68, "a"},         {6.68, 7.44, "naranja."},
         {7.74, 7.84, "A"},        {7.84, 8.12, "ver,"},      {8.78, 8.78, "hemos"},
         {8.78, 8.78, "hecho"},    {8.78, 8.78, "esta"},      {8.78, 8.98, "la"},
         {8.98, 9.30, "sierra"},   {9.30, 9.44, "de"},        {9.44, 9.60, "la"},
         {9.60, 10.38, "manana."}, {10.48, 10.60, "A"},       {10.60, 10.80, "ver,"},
         {10.80, 11.42, "hemos"},  {11.42, 11.42, "hecho"},   {11.42, 11.42, "esta"},
         {11.42, 11.66, "la"},     {11.66, 11.94, "sosor"},   {11.94, 12.08, "de"},
         {12.08, 12.24, "la"},     {12.24, 12.92, "manana."}, {13.14, 13.30, "Por"},
         {13.30, 13.54, "la"},     {13.54, 13.54, "poco,"},   {13.72, 13.82, "le"},
         {13.82, 13.94, "van"},    {13.94, 14.28, "a"},       {14.28, 14.58, "gente,"},
         {14.68, 14.84, "por"},    {14.84, 15.08, "la"},      {15.08, 15.22, "poco,"},
         {15.34, 15.52, "sigue"},  {15.52, 15.64, "la"},      {15.64, 15.98, "naplaza."}},
        {{0.18, 4.90}, {5.30, 7.05}, {7.64, 9.81}, {10.39, 12.44}, {13.03, 14.30}, {14.59, 16.03}});
    for (size_t i = 9; i < 12; ++i) {
        EXPECT_GE(palabras[i].t0, 3.7) << palabras[i].texto;
        EXPECT_LE(palabras[i].t1, 4.91) << palabras[i].texto;
    }
    for (size_t i = 12; i < 18; ++i) {
        EXPECT_GE(palabras[i].t0, 5.29) << palabras[i].texto;
        EXPECT_LE(palabras[i].t1, 7.06) << palabras[i].texto;
    }
}

TEST(VozDePalabras, WordsThatCloseAPhraseStayOnItsVoiceBeforeThePause) {
    const TomaOida casos[] = {
        // «Al final se prueba, / al final se prueba en la calle. / Si frena bien, está lista.»,
        // heard late and out of order: «se» is squeezed where the voice of «prueba en la calle.»
        // begins, and those words are piled with no time where the next sentence begins, after
        // half a second of quiet, leaving the end of their phrase's voice to no word.
        {"al-final-se-prueba-en-la-calle.wav",
         {{1.82, 2.12, "Al"},
          {2.12, 2.53, "final"},
          {2.53, 2.69, "se"},
          {2.69, 3.17, "prueba,"},
          {3.49, 3.50, "al"},
          {3.50, 3.91, "final"},
          {3.91, 3.99, "se"},
          {4.12, 4.12, "prueba"},
          {2.94, 3.04, "en"},
          {3.04, 3.46, "la"},
          {3.46, 3.72, "calle."},
          {4.02, 4.42, "Si"},
          {4.42, 4.74, "freno"},
          {4.74, 5.04, "bien,"},
          {5.32, 5.72, "esta"},
          {5.72, 5.72, "lista."}},
         por_frases({{4, {0.25, 1.41}}, {7, {1.71, 3.40}}, {5, {3.90, 5.73}}})},
        // «Mi vecina tiene una huerta pequeña. / Muy pequeña. / Cultiva habas, patatas y
        // calabazas enormes. / O sea... / Enormes de verdad. Como ruedas.», the two first sentences
        // a fifth of a second apart and the third
        // after a long pause: the recogniser runs «huerta» on into that pause and piles «muy
        // pequeña.» with no time where the third sentence starts. Left on that stretch, they
        // took its first voice and squeezed «huerta» to nothing; they close the sentences before
        // the pause, whose voice holds them at the speaker's pace.
        {"muy-pequena.wav",
         {{0.70, 0.98, "Mi"},       {0.98, 1.80, "vecina"},   {1.80, 2.64, "tiene"},
          {2.64, 2.64, "una"},      {2.64, 4.54, "huerta"},   {4.54, 4.82, "pequeña,"},
          {5.22, 5.22, "muy"},      {5.22, 5.22, "pequeña."}, {5.22, 6.18, "Ultibabas"},
          {6.18, 6.48, "patatas"},  {6.48, 6.70, "y"},        {6.70, 7.92, "calabazas"},
          {7.92, 7.92, "enormes,"}, {7.92, 8.20, "o"},        {8.20, 8.82, "sea,"},
          {8.82, 9.12, "enormes"},  {9.12, 9.48, "de"},       {9.48, 9.76, "verdad,"},
          {9.88, 10.10, "como"},    {10.10, 11.50, "edas."}},
         por_frases({{6, {0.6, 2.37}},
                     {2, {2.57, 3.24}},
                     {5, {5.04, 7.64}},
                     {2, {7.94, 8.24}},
                     {5, {8.54, 10.27}}})},
        // «… twenty years. / Um, / the lamp turns every ten seconds. / In the winter, / In the
        // winter, the storms come from the north.», said slowly: the recogniser starts «the» where
        // «In» ends, with half a second of the first telling's voice still to come, and runs it on
        // over the pause into the second. Taken as started early on the second telling, it left
        // «In» alone on the first and pushed both tellings a clause late.
        {"in-the-winter-in-the-winter.wav",
         {{0.18, 0.60, "20"},     {0.60, 1.80, "years."},   {2.00, 2.32, "The"},
          {2.32, 2.94, "lamp"},   {2.94, 3.32, "turns"},    {3.32, 3.82, "every"},
          {3.82, 4.50, "10"},     {4.50, 5.00, "seconds."}, {5.26, 5.44, "In"},
          {5.44, 7.06, "the"},    {7.06, 7.40, "winter,"},  {7.72, 7.72, "in"},
          {7.72, 7.92, "the"},    {7.92, 8.26, "winter,"},  {8.26, 8.26, "the"},
          {8.26, 8.58, "storms"}, {8.58, 8.94, "come"},     {8.94, 9.14, "from"},
          {9.14, 9.42, "the"},    {9.42, 10.86, "north."}},
         por_frases({{2, {0.0, 0.61}}, {6, {1.84, 4.42}}, {3, {5.12, 5.96}}, {9, {6.36, 9.46}}})},
    };
    for (const TomaOida& caso : casos) en_sus_frases(caso);
}

TEST(VozDePalabras, APhrasesLastWordEndsAtTheQuietBeforeASoundThatWasNotWritten) {
    // «The hills were green after the rain. / Uh...», a fifth of a second apart with a breath
    // between: the recogniser wrote no «uh» and ran «rain.» on over it. The pause is too short to
    // part the stretch, and drawing the last word out to the stretch's end laid it over the breath
    // and the filler.
    en_sus_frases({"green-after-the-rain-uh.wav",
                   {{0.36, 0.66, "The"},
                    {0.66, 0.80, "hills"},
                    {0.80, 1.14, "were"},
                    {1.14, 1.48, "green"},
                    {1.48, 1.66, "after"},
                    {1.66, 1.98, "the"},
                    {1.98, 3.32, "rain."}},
                   por_frases({{7, {0.22, 2.02}}})});
}

/// A take of the test data, the words heard on it, and where the closing word `i`, placed on the
/// take's voice, must end: after `despues` and before `antes`.
struct FinOido {
    const char* archivo;
    std::vector<Palabra> oidas;
    size_t i;
    double despues;
    double antes = 1e9;
};

TEST(VozDePalabras, AClosingWordIsDrawnOutOverTheQuietWithinItsOwnVoice) {
    const FinOido casos[] = {
        // «We brought the pegs, the poles, / the ropes, / the ropes and the mallet.», heard a
        // second late from the first «the ropes,»: its closing word holds the closure of its
        // «p», a tenth of a second of quiet within the word, and ends with the voice after it.
        {"the-poles-the-ropes.wav",
         {{0.30, 0.50, "We"},
          {0.50, 0.70, "brought"},
          {0.70, 0.94, "the"},
          {0.94, 1.24, "pegs,"},
          {1.32, 1.62, "the"},
          {1.62, 2.06, "poles,"},
          {3.08, 3.24, "the"},
          {3.24, 3.62, "ropes,"},
          {3.74, 3.74, "the"},
          {3.74, 3.74, "ropes"},
          {3.74, 3.92, "and"},
          {3.92, 4.10, "the"},
          {4.10, 4.64, "mallet."}},
         7,
         2.50,
         2.64},
        // «We sell maps, old postcards, / old postcards, / old postcards and stamps.», cleaned of
        // its noise and heard late from the second telling: what the noise left lies near the
        // threshold, and «postcards,» falls quiet within it for longer than a stop's closure.
        {"old-postcards-processed.wav",
         {{0.46, 0.72, "We"},
          {0.72, 1.18, "sell"},
          {1.18, 1.48, "maps,"},
          {1.74, 2.06, "old"},
          {2.06, 4.00, "postcards,"},
          {4.46, 4.92, "old"},
          {4.92, 5.46, "postcards,"},
          {5.58, 5.58, "old"},
          {5.58, 5.58, "postcards"},
          {5.58, 6.28, "and"},
          {6.28, 6.72, "stamps."}},
         4,
         2.40},
        // «…lo cambia siempre mi hermano, / ¿no?», a fifth of a second apart: the recogniser
        // heard «no?» late, with no length, and the placing leaves it none where the voice of
        // «hermano,» stops. Its sound is the one after that quiet, which it is drawn out onto.
        {"mi-hermano-no.wav",
         {{0.30, 0.62, "lo"},
          {0.62, 1.12, "cambia"},
          {1.12, 1.26, "siempre"},
          {1.26, 1.62, "en"},
          {1.62, 1.62, "mi"},
          {1.62, 2.40, "hermano,"},
          {2.40, 2.40, "no?"},
          {3.12, 3.42, "Entonces"},
          {3.42, 3.56, "lo"},
          {3.56, 4.06, "miramos"},
          {4.06, 4.58, "ahora."}},
         6,
         1.90},
    };
    for (const FinOido& caso : casos) {
        const auto toma =
            apoyo::muestras_de(apoyo::en_fuentes("tests/voz/datos") / caso.archivo, 16000, 1);
        Transcripcion transcripcion{.palabras = caso.oidas};
        ajustar_a_la_voz(transcripcion, silencios::detectar(toma, 16000, {}));
        const Palabra& palabra = transcripcion.palabras[caso.i];
        SCOPED_TRACE(
            fmt::format("{}: {} {}–{}", caso.archivo, palabra.texto, palabra.t0, palabra.t1));
        EXPECT_GT(palabra.t1, caso.despues);
        EXPECT_LT(palabra.t1, caso.antes);
    }
}

/// «I always book a seat by the window, / by the window, / by the window so I can watch the towns
/// go past.», between two sentences, heard a telling late: «a» drawn out over the first telling,
/// whose last words were placed on the middle telling's voice, and the middle one on the last's.
TomaOida junto_a_la_ventana() {
    return {"by-the-window-so-i-can-watch.wav",
            {{0.70, 0.92, "The"},     {0.92, 1.26, "night"},   {1.26, 1.70, "train"},
             {1.70, 1.82, "leaves"},  {1.82, 2.24, "at"},      {2.24, 2.34, "10."},
             {2.84, 3.14, "I"},       {3.14, 3.40, "always"},  {3.40, 3.50, "book"},
             {3.50, 4.36, "a"},       {4.36, 4.62, "seat"},    {4.62, 4.76, "by"},
             {4.76, 5.16, "the"},     {5.16, 5.34, "window,"}, {5.50, 5.64, "by"},
             {5.64, 5.92, "the"},     {5.92, 6.06, "window,"}, {6.14, 6.14, "by"},
             {6.14, 6.14, "the"},     {6.14, 6.14, "window"},  {6.14, 6.20, "so"},
             {6.20, 6.36, "I"},       {6.36, 6.64, "can"},     {6.64, 6.84, "watch"},
             {6.84, 6.84, "the"},     {7.14, 7.34, "towns"},   {7.34, 7.72, "go"},
             {7.72, 8.14, "past."},   {8.36, 8.54, "The"},     {8.54, 9.00, "guard"},
             {9.00, 9.16, "checks"},  {9.16, 9.50, "the"},     {9.50, 10.02, "tickets"},
             {10.02, 10.58, "twice."}},
            por_frases({{6, {0.6, 2.26}},
                        {8, {2.76, 4.44}},
                        {3, {4.52, 5.19}},
                        {11, {5.39, 7.74}},
                        {6, {8.24, 10.17}}})};
}

TEST(VozDePalabras, ClausesOfPhrasesAFifthOfASecondApartEndAtTheGapsBetweenThem) {
    // Phrases a tenth or a fifth of a second apart, within one stretch of voice: their pauses are
    // as short as the gaps within words, and the recogniser comes late over them. It closes each
    // clause with a mark, and each clause ends at a gap.
    const TomaOida casos[] = {
        // «Press the clay with both hands, / both hands, / both hands and your thumbs.», «with»
        // drawn out over the first telling: its «hands,» was placed across the next gap, on the
        // middle telling's voice, and each telling after it on the voice of the next.
        {"with-both-hands.wav",
         {{0.28, 0.66, "Rest"},
          {0.66, 0.70, "the"},
          {0.70, 0.88, "clay"},
          {0.88, 1.78, "with"},
          {1.78, 2.34, "both"},
          {2.34, 2.54, "hands,"},
          {2.66, 3.12, "both"},
          {3.12, 3.28, "hands,"},
          {3.44, 3.44, "both"},
          {3.44, 3.44, "hands"},
          {3.44, 3.54, "and"},
          {3.54, 3.90, "your"},
          {3.90, 4.30, "thumbs."}},
         por_frases({{6, {0.09, 1.54}}, {2, {1.64, 2.31}}, {5, {2.51, 3.91}}})},
        // «Tie the rope to the front post, / the front post, / the front post and pull it
        // tight.», «to» drawn out over the first telling, which was piled at its end: it was
        // placed on the middle telling's voice, with the middle telling.
        {"front-post-pull-it-tight.wav",
         {{0.28, 0.60, "Type"},
          {0.60, 0.60, "the"},
          {0.60, 0.90, "rope"},
          {0.90, 2.02, "to"},
          {2.02, 2.26, "the"},
          {2.26, 2.26, "front"},
          {2.26, 2.26, "post,"},
          {2.26, 2.40, "the"},
          {2.40, 2.70, "front"},
          {2.75, 2.96, "post,"},
          {3.10, 3.30, "the"},
          {3.47, 3.71, "front"},
          {3.71, 4.01, "post"},
          {4.01, 4.24, "and"},
          {4.52, 4.72, "pull"},
          {4.72, 5.10, "it"},
          {5.10, 5.46, "tight."}},
         por_frases({{7, {0.1, 1.8}}, {3, {1.9, 2.85}}, {7, {3.05, 5.08}}})},
        // «…by the window, / by the window, / by the window so…», heard a telling late: the first
        // clause then starts and ends where pieces of voice do, yet on two of them, for the
        // clause after it says its last words again.
        junto_a_la_ventana(),
        // «Each Saturday there is a market. Apples. Cheese. Fresh eggs.», heard a phrase late,
        // «Apples» and «Cheese» as one clause: «a market,» was placed on the voice of «Apples.»
        // and «Cheese.», and «Apple's cheese,» on that of «Cheese.». The clause left to two
        // phrases shares their voice by its sounds, which is rough.
        {"apples-cheese-eggs.wav",
         {{0.42, 0.96, "Each"},
          {0.96, 1.74, "Saturday"},
          {1.74, 1.74, "there"},
          {1.74, 1.74, "is"},
          {1.74, 2.12, "a"},
          {2.12, 2.24, "market,"},
          {2.24, 2.42, "Apple's"},
          {2.42, 2.56, "cheese,"},
          {2.78, 3.60, "fresh"},
          {3.60, 4.78, "eggs."}},
         por_frases({{6, {0.2, 1.44}}, {1, {1.64, 1.91}}, {1, {2.11, 2.38}}, {2, {2.58, 3.06}}}),
         0.15},
        // «Grabad siempre una prueba, / o sea, / unos segundos antes de empezar.», processed
        // after noise: «o sea,» already lies on its own voice, held longer than the speaker's
        // pace, though «unos» comes late after it. By the pace alone it would be the start of
        // the voice after it, and the filler's voice the end of the clause before.
        {"o-sea-unos-segundos-processed.wav",
         {{0.54, 0.86, "hablar"},
          {0.86, 0.98, "que"},
          {0.98, 1.34, "en"},
          {1.34, 1.36, "una"},
          {1.80, 2.04, "prueba,"},
          {2.56, 2.92, "o"},
          {2.92, 3.16, "sea,"},
          {3.16, 3.36, "unos"},
          {3.36, 3.78, "2"},
          {3.78, 3.86, "antes"},
          {3.86, 4.68, "de"},
          {4.68, 6.64, "empezar."}},
         por_frases({{5, {0.21, 1.84}}, {2, {1.99, 2.33}}, {5, {2.48, 4.41}}})},
    };
    for (const TomaOida& caso : casos) en_sus_frases(caso);
}

/// «Tie the rope to the front post, / the front post, / the front post and pull it tight.», after
/// noise suppression, with a pause before the last telling: heard a telling late, the third
/// telling piled where «and» starts.
TomaOida el_poste_de_delante() {
    return {"the-front-post-processed.wav",
            {{0.74, 1.00, "The"},    {1.00, 1.10, "verb"},  {1.10, 1.46, "was"},
             {1.46, 1.68, "ready,"}, {2.20, 2.32, "type"},  {2.32, 2.64, "a"},
             {2.64, 2.76, "verb"},   {2.76, 2.90, "to"},    {2.90, 4.20, "the"},
             {4.20, 5.06, "front"},  {5.06, 5.06, "post,"}, {5.06, 5.40, "the"},
             {5.40, 5.84, "front"},  {5.84, 6.06, "post,"}, {6.16, 6.16, "the"},
             {6.16, 6.16, "front"},  {6.16, 6.16, "post"},  {6.16, 6.44, "and"},
             {6.44, 6.68, "pull"},   {6.68, 7.04, "it"},    {7.04, 7.42, "tight."},
             {7.64, 7.76, "Then"},   {7.76, 7.98, "we"},    {7.98, 7.98, "can"},
             {7.98, 7.98, "leave."}},
            por_frases({{4, {0.6, 1.5}},
                        {7, {2.0, 3.7}},
                        {3, {3.8, 4.75}},
                        {7, {4.95, 6.98}},
                        {4, {7.48, 8.25}}}),
            0.2};  // «ready,» keeps the breath after it
}

TEST(VozDePalabras, ThreeTellingsWithAPauseBeforeTheLastLieOnTheirOwnVoice) {
    // After noise suppression the gap before the last of three tellings widens into a pause
    // between stretches of voice. The recogniser, a telling late, heard the first telling over the
    // second's voice and the second over the third's, after the pause, and piled the third where
    // the words after it start. The piled telling is the third, not a second one that the first
    // ran on over: the first two go back onto the stretch before the pause, and the third starts
    // where the voice after it does.
    const std::vector<TomaOida> casos = {
        el_poste_de_delante(),
        // «I always book a seat by the window, / by the window, / by the window so I can watch
        // the towns go past.», heard with no marks between the tellings: the second and third
        // telling, read a word apart, also look like words said twice across the pause.
        {"by-the-window-processed.wav",
         {{0.72, 0.94, "The"},      {0.94, 1.24, "night"},  {1.24, 1.24, "of"},
          {1.24, 1.72, "Trin"},     {1.72, 1.86, "leaves"}, {1.86, 2.28, "act"},
          {2.28, 2.36, "10."},      {2.84, 3.16, "I"},      {3.16, 3.42, "always"},
          {3.42, 3.50, "book"},     {3.50, 4.32, "a"},      {4.32, 4.62, "seat"},
          {4.62, 4.78, "by"},       {4.78, 5.16, "the"},    {5.16, 5.48, "window"},
          {5.48, 5.64, "by"},       {5.64, 5.92, "the"},    {5.92, 6.14, "window"},
          {6.14, 6.14, "by"},       {6.14, 6.14, "the"},    {6.14, 6.14, "window"},
          {6.14, 6.22, "so"},       {6.22, 6.36, "I"},      {6.36, 6.62, "can"},
          {6.62, 6.84, "watch"},    {6.84, 7.08, "the"},    {7.08, 7.34, "town's"},
          {7.34, 7.72, "go"},       {7.72, 8.18, "past."},  {8.36, 8.56, "The"},
          {8.56, 8.98, "guard"},    {8.98, 9.16, "checks"}, {9.16, 9.50, "the"},
          {9.50, 10.08, "tickets"}, {10.08, 10.50, "was."}},
         por_frases({{7, {0.6, 2.26}},
                     {8, {2.76, 4.44}},
                     {3, {4.52, 5.19}},
                     {11, {5.39, 7.74}},
                     {6, {8.24, 10.17}}})},
    };
    for (const TomaOida& caso : casos) en_sus_frases(caso);
}

TEST(VozDePalabras, ThreeTellingsWithNoPauseBetweenThemLieOnTheirOwnVoice) {
    // After noise suppression the breaths between three tellings are too short to part stretches
    // of voice. The recogniser, a telling late, heard the first telling over the second's voice
    // and the second over the third's, and piled the third where the words after it start; the
    // passes that spread piled words gave it the voice of those words. The clause, the three
    // tellings and the rest of the sentence share their voice by their sounds, each telling
    // closed by a mark ending at the breath nearest its share. «Leave the tray in for ten
    // minutes, / ten minutes, / ten minutes or a little longer.»
    en_sus_frases({"ten-minutes-processed.wav",
                   {{0.72, 1.06, "The"},      {1.06, 1.72, "result"},   {1.72, 2.04, "must"},
                    {2.04, 2.04, "be"},       {2.04, 2.04, "done."},    {2.38, 2.62, "Leave"},
                    {2.62, 2.78, "the"},      {2.78, 3.76, "train"},    {3.76, 3.86, "for"},
                    {3.86, 5.04, "10"},       {5.04, 5.04, "minutes,"}, {5.20, 5.20, "10"},
                    {5.20, 5.34, "minutes,"}, {5.46, 5.46, "10"},       {5.46, 5.46, "minutes,"},
                    {5.46, 5.58, "or"},       {5.58, 5.76, "a"},        {5.76, 6.10, "little"},
                    {6.10, 6.58, "longer."},  {6.84, 7.02, "Check"},    {7.02, 7.16, "it"},
                    {7.16, 7.28, "with"},     {7.28, 7.52, "a"},        {7.52, 7.96, "fork."}},
                   por_frases({{5, {0.6, 1.67}},
                               {6, {2.17, 3.65}},
                               {2, {3.75, 4.41}},
                               {6, {4.61, 6.12}},
                               {5, {6.62, 7.51}}}),
                   0.2});  // the first telling's end shows no breath, and goes by its sounds
}

TEST(VozDePalabras, WordsPiledAtAStretchsStartAfterTheWordsPushedLateStartWhereItsVoiceDoes) {
    // The second telling goes back onto the stretch before the pause, yet the alignment began it
    // on this stretch's voice and piled the third telling after it: the third starts where the
    // voice does, and no quiet is left before it that would part it from the telling before.
    constexpr size_t tercera_vez = 14;  // its «the»
    empieza_con_su_frase(el_poste_de_delante(), tercera_vez, "the", 0.1);
}

TEST(VozDePalabras, ATellingPushedLateByTheOneBeforeItStartsWhereItsVoiceDoes) {
    // The middle telling, placed on the last one's voice, pushed the last one late: once the
    // middle one goes back to its own voice, the last starts where its voice does, and no quiet
    // is left between the two tellings that a pause would be.
    constexpr size_t ultima_vez = 17;  // its «by»
    empieza_con_su_frase(junto_a_la_ventana(), ultima_vez, "by", 0.05);
}

TEST(VozDePalabras, TheWordsOfALatePieceOfVoiceComeBackToItFromThePieceAfter) {
    // «We cross it / by the bridge, / by the bridge, on foot.», phrases a tenth and a fifth of a
    // second apart in one stretch of voice, and a comma's pause before «on foot.». The alignment
    // drew «by» out over the middle telling and piled the last telling at the start of «on
    // foot.»: the pieces of both tellings start late, one after the other. The last telling's
    // «the bridge,» lay on the voice of «on foot.», a piece that shows no lateness of its own,
    // and could not come back to the late piece before it, so the last «by» was drawn back onto
    // the middle telling's voice.
    const TomaOida cruzamos{"by-the-bridge-on-foot.wav",
                            {{0.50, 0.88, "We"},
                             {0.88, 1.12, "cross"},
                             {1.12, 1.42, "it"},
                             {1.42, 2.20, "by"},
                             {2.20, 2.50, "the"},
                             {2.50, 2.74, "bridge,"},
                             {2.88, 2.88, "by"},
                             {2.88, 2.88, "the"},
                             {2.88, 2.88, "bridge,"},
                             {2.88, 3.22, "on"},
                             {3.22, 3.70, "foot."}},
                            por_frases({{3, {0.39, 1.16}}, {3, {1.26, 1.80}}, {5, {2.00, 3.27}}})};
    constexpr size_t ultima_vez = 6;  // its «by»
    empieza_con_su_frase(cruzamos, ultima_vez, "by", 0.05);
}

TEST(VozDePalabras, WordsPiledOnTheWordBeforeAGapGoOntoThePieceAfterItThatTheyWereHeardOn) {
    // «Lo hacemos / en el horno, / en el horno de leña.», phrases a tenth of a second apart in one
    // stretch of voice. The recogniser drew «lo» out over both pieces and piled «hacemos en el»
    // with no time where «horno,» starts, on the second piece. Sharing the time of «lo» within
    // the voice that it starts in squeezed all four words onto the first piece and left the
    // start of the second to no word: «en el» lay a piece early.
    en_sus_frases({"lo-hacemos-en-el-horno.wav",
                   {{0.46, 1.36, "lo"},
                    {1.36, 1.36, "hacemos"},
                    {1.36, 1.36, "en"},
                    {1.36, 1.36, "el"},
                    {1.36, 1.48, "horno,"},
                    {1.76, 1.90, "en"},
                    {1.90, 2.04, "el"},
                    {2.04, 2.24, "horno"},
                    {2.24, 2.36, "de"},
                    {2.36, 2.65, "leña."}},
                   por_frases({{2, {0.35, 0.89}}, {3, {0.99, 1.49}}, {5, {1.69, 2.53}}})});
}

TEST(VozDePalabras, AWordThatWaitsForTheWordsAfterAGapGoesOntoTheirPiece) {
    // «She starts at four / in the morning, / in the morning.», phrases a sixth and a fifth of a
    // second apart in one stretch of voice. The recogniser came late and ended «in» on the voice
    // of «the morning,»; the quiet before the gap took it back onto the end of «four», where a
    // phrase cannot end on it: it was said with the words after the gap.
    en_sus_frases(
        {"she-starts-at-four.wav",
         {{0.46, 0.80, "She's"},
          {0.80, 1.16, "touch"},
          {1.16, 1.24, "at"},
          {1.24, 1.86, "four"},
          {1.86, 2.36, "in"},
          {2.36, 2.62, "the"},
          {2.62, 3.06, "morning,"},
          {3.42, 3.42, "in"},
          {3.42, 3.42, "the"},
          {3.42, 3.42, "morning."},
          {3.42, 3.74, "First"},
          {3.74, 3.98, "she"}},
         por_frases({{4, {0.24, 1.27}}, {3, {1.42, 1.98}}, {3, {2.18, 2.74}}, {2, {3.24, 4.0}}})});
}

TEST(VozDePalabras, AClauseRunOnAcrossAStretchsPauseGoesBackWithTheClausesBeforeIt) {
    // «Se deja hervir / media hora, / media hora. Al final se pone, / al final se pone sal y
    // pimienta.», the first three phrases a tenth and a fifth of a second apart, in one stretch:
    // «deja» drawn out over the first «media hora», each telling after it heard on the voice of
    // the next, and «al final se pone,» run on across the pause before the last phrase. The
    // stretch of the three phrases held fewer clauses than it had pieces of voice, the stretches
    // after it more.
    const TomaOida caso{"media-hora-media-hora.wav",
                        {{0.52, 0.80, "Se"},
                         {0.80, 1.72, "deja"},
                         {1.72, 2.02, "hervir,"},
                         {2.26, 2.58, "medio"},
                         {2.58, 2.98, "hora,"},
                         {3.32, 3.32, "medio"},
                         {3.32, 3.66, "hora,"},
                         {3.66, 4.66, "al"},
                         {4.66, 4.98, "final"},
                         {4.98, 5.28, "se"},
                         {5.28, 5.46, "pone,"},
                         {5.46, 5.54, "al"},
                         {5.54, 5.54, "final"},
                         {5.54, 5.54, "se"},
                         {5.54, 5.54, "pone"},
                         {5.54, 6.24, "salipimienta."}},
                        por_frases({{3, {0.39, 1.15}},
                                    {2, {1.25, 1.80}},
                                    {2, {2.00, 2.54}},
                                    {4, {3.04, 4.02}},
                                    {5, {4.32, 6.12}}})};
    en_sus_frases(caso);
    // «Buenos días. / La tienda está al lado. / La tienda está justo al lado.», the first «la
    // tienda» piled on the end of «días», the second heard on the last of the voice of the
    // first telling: a word heard within a stretch's voice, not held in the pause after it, may
    // be the start of the next stretch's clause.
    en_sus_frases(
        {"la-tienda-la-tienda.wav",
         {{0.92, 1.28, "Buenos"},
          {1.28, 1.28, "días,"},
          {1.28, 1.28, "la"},
          {1.28, 1.31, "tienda"},
          {1.81, 2.07, "está"},
          {2.07, 2.23, "al"},
          {2.27, 2.59, "lado,"},
          {2.76, 2.93, "la"},
          {2.93, 3.44, "tienda"},
          {3.44, 3.78, "está"},
          {3.93, 4.20, "justo"},
          {4.32, 4.48, "al"},
          {4.48, 4.75, "lado,"},
          {5.26, 5.80, "hasta"},
          {5.80, 6.14, "luego."}},
         por_frases({{2, {0.60, 1.31}}, {5, {1.81, 2.95}}, {6, {3.25, 4.76}}, {2, {5.26, 5.81}}})});
}

TEST(VozDePalabras, APhrasesClosingWordHeardAfterTheGapGoesBackToItsVoice) {
    // Takes processed after noise, on whose first phrase the recogniser drew one word out over
    // the gap after it and put the closing word right at its end, on the next phrase's voice,
    // though that word's sounds lie before the gap and the next phrase's voice holds its own.
    const TomaOida casos[] = {
        // «Here is what you need for the walk. Good boots. A warm coat.»: «for» drawn out over
        // the gap ends in it, short of the next voice, with «the walk,» piled there: the words
        // were taken as run on across the gap only where they reached the voice after it.
        {"for-the-walk-processed.wav",
         {{0.68, 1.04, "Nearly"},
          {1.04, 1.24, "what"},
          {1.24, 1.40, "you"},
          {1.40, 1.60, "need"},
          {1.60, 2.20, "for"},
          {2.20, 2.20, "the"},
          {2.20, 2.26, "walk,"},
          {2.40, 2.86, "good"},
          {2.86, 2.86, "woods,"},
          {3.06, 3.22, "the"},
          {3.22, 3.56, "warm"},
          {3.56, 3.70, "coat,"}},
         por_frases({{7, {0.6, 1.95}}, {2, {2.25, 2.79}}, {3, {2.99, 3.59}}})},
        // «The storm came in from the west. First the wind. Then the rain. Then the thunder.»:
        // a phrase late on each, «the» drawn out into «first the wind», whose own closing word
        // lies on «then the rain»: the phrase after the gap was taken to keep words of its own
        // only where they closed a clause on its voice, not where the recogniser came a phrase
        // late on them too.
        {"from-the-west-processed.wav",
         {{0.72, 0.96, "The"},      {0.96, 1.30, "storm"},    {1.30, 1.64, "came"},
          {1.64, 1.68, "and"},      {1.68, 1.90, "from"},     {1.90, 2.68, "the"},
          {2.68, 3.22, "west,"},    {3.64, 3.64, "first"},    {3.64, 4.18, "the"},
          {4.18, 4.34, "wind,"},    {4.60, 4.78, "then"},     {4.78, 5.26, "the"},
          {5.26, 5.26, "rain,"},    {5.26, 5.26, "then"},     {5.26, 5.26, "the"},
          {5.26, 6.98, "thunder."}, {7.44, 7.88, "Um,"},      {8.06, 8.44, "we"},
          {8.44, 8.66, "closed"},   {8.66, 9.02, "the"},      {9.02, 9.32, "shadows"},
          {9.32, 9.62, "and"},      {9.62, 9.88, "sat"},      {9.88, 9.88, "in"},
          {9.88, 10.70, "the"},     {10.70, 11.06, "kitchen"}},
         por_frases({{7, {0.6, 2.2}},
                     {3, {2.5, 3.3}},
                     {3, {3.5, 4.21}},
                     {3, {4.41, 5.25}},
                     {1, {7.25, 7.54}},
                     {9, {7.94, 10.99}}})},
        // «En el huerto plantamos lechugas. Lechugas. Lechugas y cebollas para todo el año.»:
        // «huerto» drawn out over the gap, «plantamos lechugas,» at its end, on the voice of the
        // lone «Lechugas.», whose word lies on the phrase after it, which keeps its own.
        {"plantamos-lechugas-processed.wav",
         {{0.68, 0.88, "En"},
          {0.88, 0.90, "el"},
          {0.90, 2.88, "huerto"},
          {2.88, 2.88, "plantamos"},
          {2.88, 3.68, "lechugas,"},
          {3.94, 4.50, "lechugas,"},
          {4.50, 4.50, "lechugas"},
          {4.50, 4.54, "y"},
          {4.54, 5.18, "cebollas"},
          {5.18, 5.28, "para"},
          {5.28, 5.48, "todo"},
          {5.48, 5.70, "el"},
          {5.70, 6.10, "año."}},
         por_frases({{5, {0.6, 2.31}}, {1, {2.81, 3.40}}, {7, {3.82, 5.72}}})},
    };
    for (const TomaOida& caso : casos) en_sus_frases(caso);
}

TEST(VozDePalabras, WordsOverARumbleThatNoiseSuppressionLeftKeepToTheirPhrases) {
    // «…para las tazas. / Primero se amasa sobre una tabla de madera. / Este...», processed after
    // noise: the noise suppression left a rumble under 20 Hz in the pauses, which held their
    // level near the voice's, so that the noise was taken to lie near the voice, the pauses did
    // not part the phrases, and the last word of each ran 0.3 to 0.5 s on into the pause after it.
    const std::vector<Palabra> oidas{
        {0.02, 0.30, "para"},    {0.30, 0.36, "las"},   {0.36, 1.76, "tazas."},
        {1.96, 2.30, "Primero"}, {2.30, 2.40, "se"},    {2.40, 2.80, "amase"},
        {2.80, 2.94, "a"},       {2.94, 3.10, "sobre"}, {3.10, 3.32, "una"},
        {3.32, 3.56, "tabla"},   {3.56, 3.84, "de"},    {3.84, 4.46, "madera,"},
        {4.82, 5.20, "este,"}};
    const auto suyos = por_frases({{3, {0, 0.69}}, {9, {1.79, 3.96}}, {1, {4.56, 4.88}}});
    const auto toma = apoyo::muestras_de(
        apoyo::en_fuentes("tests/voz/datos/la-tabla-de-madera-processed.wav"), 16000, 1);
    Transcripcion transcripcion{.palabras = oidas};
    ajustar_a_la_voz(transcripcion, silencios::detectar(toma, 16000, {}));
    for (size_t i = 0; i < oidas.size(); ++i) {
        const Palabra& palabra = transcripcion.palabras[i];
        SCOPED_TRACE(fmt::format("{} {}–{}", palabra.texto, palabra.t0, palabra.t1));
        EXPECT_GE(palabra.t0, suyos[i].first - 0.05);
        EXPECT_LE(palabra.t1, suyos[i].second + 0.05);
    }
}

TEST(VozDePalabras, AWordHeardLateJustPastItsVoiceAfterAWordRunOnThereStaysOnIt) {
    // «You will need a wrench, / a new washer, / a new washer and some tape. / And then,» over
    // noise near the voice, heard in its range: each phrase's voice ends where its soft last
    // sound fades, and the recogniser, 0.3 s late, ran «a» and «some» on past it and started
    // «wrench» and «tape» just after, in the pause, running them on into the next voice. Taken
    // for words started early there, each went onto the next phrase, and every word after it
    // went a phrase on, so that neither telling of «a new washer» lay on its own voice.
    const std::vector<Palabra> oidas{
        {0.24, 0.48, "You"},  {0.48, 0.66, "will"},   {0.66, 0.82, "need"},
        {0.82, 1.12, "a"},    {1.12, 1.46, "wrench"}, {1.46, 1.64, "and"},
        {1.64, 2.00, "new"},  {2.00, 2.38, "washer"}, {2.38, 2.54, "and"},
        {2.54, 2.84, "new"},  {2.84, 3.18, "washer"}, {3.18, 3.42, "and"},
        {3.42, 3.76, "some"}, {3.76, 4.64, "tape"},   {4.64, 4.86, "and"},
        {4.86, 5.18, "then"}};
    en_sus_frases({.archivo = "a-new-washer-noisy.wav",
                   .oidas = oidas,
                   .suyos = por_frases(
                       {{5, {0.24, 1.17}}, {3, {1.37, 2.0}}, {6, {2.3, 3.8}}, {2, {4.4, 4.93}}}),
                   .en_su_banda = true});
    // «Add a pinch of salt, / and add a…»: «of» drawn out to the end of its phrase's voice, and
    // «salt» started there, 0.03 s before it ends, and run on into the next voice, went on with
    // that phrase, and the retake's cut with it.
    en_sus_frases({.archivo = "a-pinch-of-salt-noisy.wav",
                   .oidas = {{0.30, 0.44, "Add"},
                             {0.44, 0.60, "a"},
                             {0.60, 0.90, "pinch"},
                             {0.90, 1.24, "of"},
                             {1.24, 1.84, "salt"},
                             {1.84, 2.04, "and"},
                             {2.04, 2.16, "add"},
                             {2.16, 2.46, "a"}},
                   .suyos = por_frases({{5, {0.12, 1.41}}, {3, {1.71, 2.7}}}),
                   .en_su_banda = true});
}

TEST(VozDePalabras, AWordStartedOnTheLastOfTheVoiceAndRunOverThePauseStaysBeforeIt) {
    const TomaOida casos[] = {
        // «My trick has always been, / nothing works better…», clean, the pause after the
        // comma half a second long: the recogniser wrote no comma, ended «always» 0.04 s before
        // the voice does, and started «been» there, running it over the whole pause a little
        // into the next phrase. Holding more of the voice after the pause, «been» went onto
        // that phrase; the last of the voice before is no other word's.
        {.archivo = "my-trick-has-always-been.wav",
         .oidas = {{0.32, 0.70, "My"},
                   {0.70, 0.90, "trick"},
                   {0.90, 1.18, "has"},
                   {1.18, 1.50, "always"},
                   {1.50, 2.34, "been"},
                   {2.34, 2.76, "nothing"},
                   {2.76, 3.06, "works"},
                   {3.06, 3.30, "better"},
                   {3.30, 3.46, "than"},
                   {3.46, 3.66, "going"},
                   {3.66, 3.82, "out"},
                   {3.82, 4.16, "at"},
                   {4.16, 4.82, "night."}},
         .suyos = por_frases({{5, {0.18, 1.54}}, {8, {2.09, 4.19}}})},
        // «Los domingos vamos a ver a / mi abuela en el pueblo.», processed after noise: «a»
        // run on 0.28 s into the pause, and «mi» started where it ended and run into the next
        // phrase. Said early, not late: it stays on the voice after the pause.
        {.archivo = "vamos-a-ver-a-mi-abuela-processed.wav",
         .oidas = {{0.48, 0.68, "Los"},
                   {0.68, 1.32, "domingos"},
                   {1.32, 1.62, "vamos"},
                   {1.62, 1.62, "a"},
                   {1.62, 1.76, "ver"},
                   {1.76, 2.10, "a"},
                   {2.10, 2.56, "mi"},
                   {2.56, 2.84, "abuela"},
                   {2.84, 2.98, "en"},
                   {2.98, 3.44, "el"},
                   {3.44, 3.82, "pueblo,"}},
         .suyos = por_frases({{6, {0.30, 1.82}}, {5, {2.27, 3.45}}}),
         .en_su_banda = true},
    };
    for (const TomaOida& caso : casos) en_sus_frases(caso);
}

TEST(VozDePalabras, AWordRunOnOverAShortSoundThatWasNotWrittenStaysBeforeIt) {
    // «We left the house early. / in the morning, / in the early morning.», clean, the retake
    // 0.5 s long: the recogniser came 0.4 s late, started «early» 0.01 s before the first
    // phrase's voice ends, where it ended «house», and ran it over all of the retake and past
    // it. Holding more of the retake's voice than of its own, «early» went onto the retake, and
    // the retake's words a phrase on, so that neither telling of «in the morning» lay on its own
    // voice and the retake was not found.
    en_sus_frases({.archivo = "we-left-the-house-early.wav",
                   .oidas = {{0.70, 0.90, "We"},
                             {0.90, 1.12, "left"},
                             {1.12, 1.24, "the"},
                             {1.24, 1.48, "house"},
                             {1.48, 2.80, "early"},
                             {2.80, 3.20, "in"},
                             {3.20, 3.26, "the"},
                             {3.26, 3.26, "morning"},
                             {3.26, 3.26, "in"},
                             {3.26, 3.26, "the"},
                             {3.26, 3.56, "early"},
                             {3.56, 4.36, "morning."}},
                   .suyos = por_frases({{5, {0.60, 1.49}}, {3, {2.09, 2.62}}, {4, {2.97, 3.64}}}),
                   .en_su_banda = true});
}

TEST(VozDePalabras, TheSentenceAfterAFillerBetweenPausesStartsAfterIt) {
    const TomaOida casos[] = {
        // «…from four thousand years ago. / Um, / it was found by a farmer in a field nearby.»,
        // processed after noise: the recogniser wrote no «um», ran «ago.» on over it to where the
        // next phrase begins, and started «It» there. Brought back by the lateness that a phrase
        // with more letters than its voice seemed to show, «It» went onto the «um».
        {.archivo = "it-was-found-by-a-farmer-processed.wav",
         .oidas = {{0.30, 0.47, "piece"}, {0.47, 0.68, "here"},   {0.70, 0.80, "is"},
                   {1.28, 1.48, "a"},     {1.48, 1.72, "clay"},   {1.72, 1.84, "ball"},
                   {1.84, 2.30, "from"},  {2.30, 2.56, "4000"},   {2.56, 2.84, "years"},
                   {2.84, 3.80, "ago."},  {3.84, 4.02, "It"},     {4.02, 4.30, "was"},
                   {4.30, 4.46, "found"}, {4.46, 4.70, "by"},     {4.70, 4.94, "Femma"},
                   {4.94, 5.04, "Femma"}, {5.04, 5.04, "in"},     {5.04, 5.04, "a"},
                   {5.04, 5.38, "field"}, {5.38, 6.70, "nearby."}},
         .suyos = por_frases({{10, {0.27, 2.84}}, {10, {3.78, 5.42}}}),
         .en_su_banda = true},
        // «…for the whole street. / Um, / they are gone in about an hour.», processed after
        // noise: the recogniser heard «street.» end before the «um», «Um,» on it and «you're»
        // where the next phrase begins. «Um,» went back onto the end of the phrase before it,
        // and «you're» onto the «um».
        {.archivo = "they-are-gone-in-an-hour-processed.wav",
         .oidas = {{0.02, 0.20, "Sunday's"},
                   {0.20, 0.32, "We"},
                   {0.32, 0.60, "Dex"},
                   {0.60, 0.68, "in"},
                   {0.68, 0.84, "a"},
                   {0.84, 1.08, "manner"},
                   {1.08, 1.20, "as"},
                   {1.20, 1.28, "for"},
                   {1.28, 1.40, "the"},
                   {1.40, 1.76, "whole"},
                   {1.76, 2.24, "street."},
                   {2.58, 2.90, "Um,"},
                   {3.06, 3.24, "you're"},
                   {3.24, 3.44, "running"},
                   {3.44, 3.64, "about"},
                   {3.64, 3.78, "an"},
                   {3.78, 3.96, "hour."}},
         .suyos = por_frases({{11, {0, 1.88}}, {1, {2.38, 2.63}}, {5, {2.93, 3.80}}}),
         .en_su_banda = true},
    };
    for (const TomaOida& caso : casos) en_sus_frases(caso);
}

TEST(VozDePalabras, AStartGivenUpOnAShortSoundAndSaidAgainAfterThePauseKeepsToIt) {
    const TomaOida casos[] = {
        // «Primero lavamos el arroz. / Luego, / luego hervimos el agua en una olla.», clean:
        // the recogniser wrote both tellings of «luego», the second with no length where the
        // voice after the pause begins. Taken for a hesitation written there, with the last word
        // of the phrase before slid onto the start given up, the first «luego,» went back to the
        // end of the first phrase and the second onto the start given up, each a phrase early.
        {.archivo = "primero-lavamos-el-arroz.wav",
         .oidas = {{0.78, 1.10, "Primero"},
                   {1.10, 1.68, "la"},
                   {1.68, 1.72, "vamos"},
                   {1.72, 1.72, "a"},
                   {1.72, 2.16, "laosa,"},
                   {2.66, 2.76, "luego,"},
                   {3.54, 3.54, "luego"},
                   {3.54, 4.08, "arrimos"},
                   {4.08, 4.08, "el"},
                   {4.08, 4.20, "agua"},
                   {4.20, 4.34, "en"},
                   {4.34, 4.80, "una"},
                   {4.80, 4.80, "olla"}},
         .suyos = por_frases({{5, {0.60, 1.69}}, {1, {2.29, 2.62}}, {7, {3.12, 4.55}}}),
         .en_su_banda = true},
        // «The ducks come close. / But, / but they never eat from our hands.», clean: so
        // «but,» went onto the end of the first phrase, and «but» onto the start given up.
        {.archivo = "the-ducks-come-close.wav",
         .oidas = {{0.34, 0.72, "The"},
                   {0.72, 0.98, "ducks"},
                   {0.98, 1.42, "come"},
                   {1.42, 2.06, "close,"},
                   {2.30, 2.50, "but,"},
                   {3.12, 3.12, "but"},
                   {3.12, 3.36, "they"},
                   {3.36, 3.66, "never"},
                   {3.66, 3.82, "eat"},
                   {3.82, 4.02, "from"},
                   {4.02, 4.48, "our"},
                   {4.48, 4.48, "hands."}},
         .suyos = por_frases({{4, {0.23, 1.48}}, {1, {2.08, 2.28}}, {7, {2.78, 4.48}}}),
         .en_su_banda = true},
    };
    for (const TomaOida& caso : casos) en_sus_frases(caso);
}

TEST(VozDePalabras, AWordHeardStartingInAPauseGoesOntoTheVoiceItRunsInto) {
    // «the end,» is said from 0.5 to 1.0 s and «now we go.» from 1.26 s. The recogniser may start
    // «now» where the voice before the pause stops and run it on to the voice after it, or run
    // the last word before the pause on into it.
    const std::pair<double, double> antes{0.5, 1.0}, despues{1.26, 2.0};
    const auto voz = voz_en({antes, despues}, 2.5);
    struct Caso {
        const char* nombre;
        const char* dicho;
        std::vector<double> tiempos;  // where the recogniser starts each word, and ends the last
        size_t en_la_primera;         // the words said before the pause
    };
    const Caso casos[] = {
        {"after a comma", "the end, now we go.", {0.5, 0.7, 1.0, 1.3, 1.6, 2.1}, 2},
        {"most of it on the next voice", "the end now we go.", {0.5, 0.7, 1.0, 1.45, 1.7, 2.1}, 2},
        // The last word before the pause, run on into it and a little into the next voice.
        {"run on from its phrase", "the end, now we go.", {0.5, 0.8, 1.35, 1.6, 1.8, 2.1}, 2},
        // The same, started on the last of its voice and run on over most of the pause and into
        // the next voice: it closes its phrase, the pause comes after it.
        {"closing its phrase",
         "in small circles, now we go slowly.",
         {0.5, 0.6, 0.94, 1.36, 1.42, 1.55, 1.65, 1.75, 2.1},
         3},
        // Two words squeezed into the pause: the one held there ends the phrase before it, the
        // one that runs on to the voice after it starts that one.
        {"two in the pause", "the end, so now we go.", {0.5, 0.7, 1.0, 1.2, 1.45, 1.7, 2.1}, 3},
    };
    for (const auto& [nombre, dicho, tiempos, en_la_primera] : casos) {
        Transcripcion transcripcion;
        for (const std::string_view palabra : base::palabras(dicho)) {
            const size_t i = transcripcion.palabras.size();
            transcripcion.palabras.push_back({tiempos[i], tiempos[i + 1], std::string(palabra)});
        }
        ajustar_a_la_voz(transcripcion, voz);
        const auto& puestas = transcripcion.palabras;
        for (size_t i = 0; i < puestas.size(); ++i) {
            const Palabra& palabra = puestas[i];
            SCOPED_TRACE(
                fmt::format("{}: {} {:.3f}–{:.3f}", nombre, palabra.texto, palabra.t0, palabra.t1));
            const auto& suya = i < en_la_primera ? antes : despues;
            EXPECT_GE(palabra.t0, suya.first - 0.006);
            EXPECT_LE(palabra.t1, suya.second + 0.006);
            EXPECT_GE(palabra.t1 - palabra.t0, 0.05);
            if (i > 0) {
                EXPECT_GE(palabra.t0, puestas[i - 1].t1 - 1e-9);
            }
        }
    }
}

TEST(VozDePalabras, AWordHeardInThePauseSaidStraightOnIntoTheWordsAfterItGoesOntoTheirVoice) {
    // «Hoy hacemos pan en casa. / Echa un poco de sal,», clean: the recogniser ran «casa,» on
    // into the pause and heard «echa» wholly in it, ending where it starts «un» on the voice
    // after. Taken for a word said with «casa,», «echa» was squeezed onto the end of its voice.
    en_sus_frases({.archivo = "casa-echa-un-poco-de-sal.wav",
                   .oidas = {{0.66, 1.02, "Hoy"},
                             {1.02, 1.36, "hacemos"},
                             {1.36, 1.46, "pan"},
                             {1.46, 1.82, "en"},
                             {1.82, 2.03, "casa,"},
                             {2.03, 2.31, "echa"},
                             {2.35, 2.41, "un"},
                             {2.51, 2.86, "poco"},
                             {2.86, 3.04, "de"},
                             {3.04, 3.32, "sal"}},
                   .suyos = por_frases({{5, {0.60, 1.85}}, {5, {2.35, 3.51}}}),
                   .en_su_banda = true});
    // «corta las papas en trozos / y corta las papas en trozos…», clean: «y» heard a quarter of
    // a second after «trozos», wholly in the pause, and «corta» started where it ends and run on
    // into the voice after; «y» went onto the end of the first telling.
    en_sus_frases({.archivo = "y-corta-las-papas.wav",
                   .oidas = {{0.16, 0.64, "cuantan"},
                             {0.64, 0.81, "las"},
                             {0.98, 1.40, "papas"},
                             {1.50, 1.60, "en"},
                             {1.60, 1.93, "trozos"},
                             {2.18, 2.28, "y"},
                             {2.28, 3.18, "cuantan"},
                             {3.18, 3.40, "las"},
                             {3.40, 3.60, "papas"},
                             {3.64, 3.76, "en"},
                             {3.76, 4.12, "trozos"}},
                   .suyos = por_frases({{5, {0.38, 1.95}}, {6, {2.65, 4.2}}}),
                   .en_su_banda = true});
}

TEST(VozDePalabras, ATagSaidOnInItsPhrasesBreathKeepsItsOwnVoiceAtTheEndOfIt) {
    // «Hay que regarlas cada día, ¿no? / ¿Y las tomateras también?», clean, two voices: «¿no?»
    // said straight on from «día», in its breath. The recogniser ran «día,» on over the tag and
    // heard the tag with no time at the start of the question after the pause, which it took.
    en_sus_frases({.archivo = "regarlas-cada-dia-no.wav",
                   .oidas = {{0.44, 0.58, "hay"},
                             {0.58, 0.82, "que"},
                             {0.82, 1.12, "agarrar"},
                             {1.12, 1.34, "las"},
                             {1.34, 1.68, "cada"},
                             {1.68, 2.24, "día,"},
                             {2.72, 2.72, "¿no?"},
                             {2.72, 2.94, "Y"},
                             {2.94, 3.12, "las"},
                             {3.12, 3.74, "tomateras"},
                             {3.74, 4.00, "tan"},
                             {4.00, 4.50, "bien."}},
                   .suyos = por_frases({{6, {0.32, 1.64}}, {1, {1.64, 1.87}}, {5, {2.67, 4.15}}}),
                   .en_su_banda = true});
    // «Este libro es muy largo, ¿no? / No, se lee en una semana.»: the tag heard late, on the
    // answer's voice, as «no?» before its «No,».
    en_sus_frases({.archivo = "es-muy-largo-no.wav",
                   .oidas = {{0.82, 1.00, "¿Es"},
                             {1.00, 1.10, "el"},
                             {1.10, 1.42, "ibo"},
                             {1.42, 1.60, "es"},
                             {1.60, 2.04, "muy"},
                             {2.04, 2.90, "largo,"},
                             {3.34, 3.56, "no?"},
                             {3.56, 3.56, "No,"},
                             {3.72, 3.82, "se"},
                             {3.82, 3.96, "le"},
                             {3.96, 4.14, "en"},
                             {4.14, 4.80, "una"}},
                   .suyos = por_frases({{6, {0.60, 2.05}}, {1, {2.05, 2.28}}, {5, {3.18, 4.52}}}),
                   .en_su_banda = true});
}

/// A 16 kHz take over a faint hum, with a syllable of voice between each two times, its level
/// rising and falling within it.
std::vector<float> silabas_en(std::span<const double> silabas, double duracion) {
    auto toma = apoyo::seno(200, duracion, 0.001f, 16000, 1);
    const auto voz = apoyo::seno(200, duracion, 0.3f, 16000, 1);
    for (size_t s = 0; s + 1 < silabas.size(); s += 2) {
        const auto primera = static_cast<size_t>(silabas[s] * 16000);
        const auto cuantas = static_cast<size_t>((silabas[s + 1] - silabas[s]) * 16000);
        for (size_t i = 0; i < cuantas; ++i) {
            const double fase =
                std::numbers::pi * static_cast<double>(i) / static_cast<double>(cuantas);
            toma[primera + i] = voz[primera + i] * static_cast<float>(0.3 + 0.7 * std::sin(fase));
        }
    }
    return toma;
}

TEST(VozDePalabras, TheLastWordsOfAPhrasePlacedAfterThePauseGoBackToTheVoiceTheyWereSaidOn) {
    struct Caso {
        const char* nombre;
        std::vector<double> silabas;  // where each starts and ends, 50 to 120 ms apart in a phrase
        const char* dicho;
        std::vector<double> tiempos;  // where the recogniser starts each word, and ends the last
        size_t antes;                 // the words said before the pause
        double despues;               // where the voice after it begins
        bool repeticion;              // the words after the pause say those before it again
    };
    const Caso casos[] = {
        // The recogniser puts «the mic,» in the second telling and starts that telling 0.76 s
        // late, then catches up.
        {"false start",
         {8.40,  8.64,  8.70,  8.82,  8.92,  9.24,  9.74,  9.96,  10.02, 10.12, 10.20, 10.38,
          10.44, 10.56, 10.62, 10.86, 10.96, 11.26, 11.32, 11.42, 11.48, 11.64, 11.72, 12.08},
         "Keep the mic, Keep the microphone close to your mouth.",
         {8.40, 9.74, 10.26, 10.50, 10.70, 10.84, 11.30, 11.56, 11.66, 11.82, 12.10},
         3,
         9.74,
         true},
        {"retake",
         {1.00, 1.16, 1.22, 1.32, 1.40, 1.52, 1.60, 1.76, 1.82, 2.00, 2.60, 2.76, 2.82, 2.92, 3.00,
          3.12, 3.20, 3.36, 3.42, 3.58, 3.66, 3.78, 3.84, 3.92, 3.98, 4.10, 4.16, 4.28, 4.34, 4.56},
         "Riega las plantas Riega las plantas por la mañana.",
         {1.00, 1.30, 2.60, 3.10, 3.30, 3.44, 3.80, 3.92, 4.00, 4.56},
         3,
         2.60,
         true},
        // «la,» is short, and the recogniser leaves the voice at the end of the first telling to
        // no word, puts «la,» on the second and starts that one late.
        {"short last word",
         {1.00, 1.12, 1.18, 1.28, 1.34, 1.46, 1.54, 1.66, 1.72, 1.84, 1.90, 2.06,
          2.12, 2.26, 2.76, 2.88, 2.94, 3.04, 3.10, 3.22, 3.30, 3.42, 3.48, 3.60,
          3.66, 3.82, 3.90, 4.04, 4.10, 4.22, 4.28, 4.40, 4.46, 4.70},
         "Primero pelamos la, Primero pelamos las patatas.",
         {1.00, 1.54, 2.76, 3.40, 3.80, 4.04, 4.20, 4.70},
         3,
         2.76,
         true},
        // Placed where it was said, after a long last word: it stays.
        {"the next phrase",
         {1.00, 1.18, 1.24, 1.34, 1.42, 1.90, 2.30, 2.46, 2.54, 2.80, 2.88, 3.04, 3.10, 3.30},
         "Hold it close, and speak clearly.",
         {1.00, 1.24, 1.42, 2.30, 2.50, 2.84, 3.30},
         3,
         2.30,
         false},
    };
    for (const auto& [nombre, silabas, dicho, tiempos, antes, despues, repeticion] : casos) {
        const auto toma = silabas_en(silabas, silabas.back() + 0.5);
        const Silencios voz = silencios::detectar(toma, 16000, {});
        Transcripcion transcripcion;
        for (const std::string_view palabra : base::palabras(dicho)) {
            const size_t i = transcripcion.palabras.size();
            transcripcion.palabras.push_back({tiempos[i], tiempos[i + 1], std::string(palabra)});
        }
        const auto palabras = transcripcion.palabras;
        ajustar_a_la_voz(transcripcion, voz);
        for (size_t i = 0; i < palabras.size(); ++i) {
            const Palabra& palabra = transcripcion.palabras[i];
            SCOPED_TRACE(
                fmt::format("{}: {} {:.2f}–{:.2f}", nombre, palabra.texto, palabra.t0, palabra.t1));
            if (i < antes) {
                EXPECT_LE(palabra.t1, despues - pausa_entre_frases);
            } else {
                EXPECT_GE(palabra.t0, despues - 0.006);
            }
        }
        // So the clean-up proposes the first telling, and cuts nothing of the second.
        auto repeticiones = limpieza::analizar(&voz, &transcripcion, {});
        std::erase_if(repeticiones,
                      [](const Propuesta& una) { return una.tipo != TipoPropuesta::Repeticion; });
        ASSERT_EQ(repeticiones.size(), repeticion ? 1 : 0) << nombre;
        for (const Propuesta& una : repeticiones) {
            EXPECT_LE(una.t0, palabras.front().t0) << nombre;
            EXPECT_GE(una.t1, transcripcion.palabras[antes - 1].t1) << nombre;
            EXPECT_LT(una.t1, despues) << nombre;
        }
    }
}

/// A stretch of voice for each phrase, at 90 ms a sound of its letters, 0.7 s apart, from 0.5 s.
std::vector<std::pair<double, double>> tramos_de(std::span<const std::string> dichas) {
    std::vector<std::pair<double, double>> tramos;
    for (double t = 0.5; const std::string& frase : dichas) {
        const auto suyos = std::ranges::count_if(
            frase, [](char letra) { return std::isalnum(static_cast<unsigned char>(letra)); });
        tramos.emplace_back(t, t + 0.09 * static_cast<double>(suyos));
        t = tramos.back().second + 0.7;
    }
    return tramos;
}

/// The words of a sentence as the recogniser heard them: spread over its time by their letters.
void oida(Transcripcion& transcripcion, std::string_view frase, double t0, double t1) {
    const auto palabras = base::palabras(frase);
    double letras = 0;
    for (const std::string_view palabra : palabras) letras += static_cast<double>(palabra.size());
    double t = t0;
    for (const std::string_view palabra : palabras) {
        const double largo = (t1 - t0) * static_cast<double>(palabra.size()) / letras;
        transcripcion.palabras.push_back({t, t + largo, std::string(palabra)});
        t += largo;
    }
}

/// Every word from the `desde`th up to the `hasta`th within `margen` of the voice from `t0` to
/// `t1`.
void dentro(std::span<const Palabra> palabras, size_t desde, size_t hasta, double t0, double t1,
            double margen = 0.15) {
    for (size_t i = desde; i < hasta; ++i) {
        const Palabra& palabra = palabras[i];
        SCOPED_TRACE(fmt::format("{} {:.2f}–{:.2f}", palabra.texto, palabra.t0, palabra.t1));
        EXPECT_GE(palabra.t0, t0 - margen);
        EXPECT_LE(palabra.t1, t1 + margen);
    }
}

TEST(VozDePalabras, SentencesHeardSecondsLateAfterAMisheardStretchGoBackToTheirVoice) {
    // Each sentence is said on a stretch of its own, at one pace of 90 ms a sound, 0.7 s apart.
    // The recogniser hears «Doce.» as «Y si no, ¿no?», writes «No sé.» over the next sentence,
    // squeezes that one into the start of the voice after it and comes two seconds late on all
    // that follows.
    const std::vector<std::string> dichas = {
        "Buenas tardes a todos.",
        "Hoy hablamos de la sierra.",
        "Cuantos son en el equipo?",
        "Doce.",
        "Seis de guardia y seis descansando cada semana.",
        "Asi nadie trabaja demasiadas horas seguidas.",
        "Hay mas mujeres que antes en los equipos?",
        "Muchas mas, casi la mitad del grupo.",
        "Gracias por venir.",
    };
    const auto tramos = tramos_de(dichas);
    Transcripcion transcripcion;
    for (size_t k = 0; k < 3; ++k)
        oida(transcripcion, dichas[k], tramos[k].first, tramos[k].second);
    oida(transcripcion, "Y si no, no?", tramos[3].first - 0.3, tramos[3].second + 0.3);
    oida(transcripcion, "No se.", tramos[4].first, tramos[4].second);
    oida(transcripcion, dichas[4], tramos[5].first + 0.1, tramos[5].first + 0.9);
    // Where the words of each sentence after the squeezed one begin.
    std::vector<size_t> desde(dichas.size(), 0);
    desde[5] = transcripcion.palabras.size();
    oida(transcripcion, dichas[5], tramos[5].first + 1.0, tramos[5].second + 1.9);
    for (size_t k = 6; k < dichas.size(); ++k) {
        desde[k] = transcripcion.palabras.size();
        oida(transcripcion, dichas[k], tramos[k].first + 2.0, tramos[k].second + 2.0);
    }
    const Silencios voz = voz_en(tramos, tramos.back().second + 3);
    const size_t oidas = transcripcion.palabras.size();
    ajustar_a_la_voz(transcripcion, voz);
    ASSERT_EQ(transcripcion.palabras.size(), oidas);
    // The sentences after the squeezed one, each on its own voice.
    for (size_t k = 5; k < dichas.size(); ++k) {
        const size_t hasta = k + 1 < dichas.size() ? desde[k + 1] : oidas;
        dentro(transcripcion.palabras, desde[k], hasta, tramos[k].first, tramos[k].second);
    }
}

TEST(VozDePalabras, SentencesKeepToTheirVoiceThoughTheRecogniserWroteNothingForSecondsOfIt) {
    // A take through noise suppression, as the recogniser heard it: each sentence where it was
    // said, at about one pace, and only «¿No?» for the five sentences said over the 16 s before
    // the last two. Counted over that voice too, the take's pace would be far slower than the
    // speaker's, and the sentences before it would be spread onto it.
    const std::vector<std::pair<double, double>> voz = {
        {0.07, 3.46},   {3.91, 7.03},   {7.63, 10.51},  {10.99, 11.15},
        {11.43, 14.14}, {14.75, 15.46}, {15.89, 16.6},  {16.85, 18.46},
        {19.06, 23.95}, {24.3, 29.74},  {30.27, 33.24}, {33.84, 35.33}};
    const auto palabras = colocadas(
        {{0.76, 0.96, "Hola"},       {0.96, 1.26, "a"},           {1.26, 1.52, "todos,"},
         {1.68, 2.32, "hoy"},        {2.32, 2.4, "plantamos"},    {2.4, 2.96, "tomates"},
         {2.96, 3.78, "en"},         {3.78, 3.78, "el"},          {3.78, 3.78, "muerto."},
         {4.1, 4.22, "El"},          {4.22, 4.6, "neo"},          {4.6, 4.94, "cada"},
         {4.94, 5.32, "uno"},        {5.32, 5.6, "solo"},         {5.6, 5.62, "os"},
         {5.62, 6.68, "cinta"},      {6.68, 6.98, "la"},          {6.98, 7.44, "vaya,"},
         {7.78, 7.78, "cinta"},      {7.78, 7.78, "la"},          {7.78, 7.78, "vaya."},
         {7.78, 8.14, "Cada"},       {8.14, 8.66, "planta"},      {8.66, 8.96, "necesita"},
         {8.96, 9.2, "un"},          {9.2, 9.5, "palo"},          {9.5, 9.74, "para"},
         {9.74, 9.92, "que"},        {9.92, 10.14, "sea"},        {10.14, 10.46, "de"},
         {10.46, 10.94, "hecho."},   {11.12, 11.4, "Eh,"},        {11.54, 11.66, "el"},
         {11.66, 11.94, "nego"},     {11.94, 12.16, "se"},        {12.16, 12.42, "hace"},
         {12.42, 13.08, "deshacer"}, {13.08, 13.08, "por"},       {13.08, 13.5, "la"},
         {13.5, 13.54, "tarde,"},    {13.54, 13.74, "por"},       {13.74, 13.98, "la"},
         {13.98, 13.98, "tarde."},   {30.36, 30.36, "¿No?"},      {30.4, 30.84, "No"},
         {30.84, 30.84, "se"},       {30.84, 31.06, "está"},      {31.06, 32.44, "comernos"},
         {32.44, 32.8, "con"},       {32.8, 33.26, "panlas"},     {33.26, 33.26, "y"},
         {33.26, 33.74, "te"},       {33.74, 33.74, "conpanlas"}, {33.74, 33.74, "y"},
         {33.74, 33.74, "te..."},    {34.06, 34.24, "hasta"},     {34.24, 34.96, "la"},
         {34.96, 34.98, "próxima"},  {34.98, 34.98, "semana."}},
        voz);
    // «Cada planta…», «Eh, el riego…», «Nos gusta comerlos…» and «Hasta la próxima semana.».
    dentro(palabras, 21, 31, voz[2].first, voz[2].second);
    dentro(palabras, 31, 43, voz[3].first, voz[4].second);
    dentro(palabras, 44, 55, voz[10].first, voz[10].second);
    dentro(palabras, 55, 59, voz[11].first, voz[11].second);
}

TEST(VozDePalabras, NoWordLastsLongerThanItsSoundsTakeDrawnOut) {
    // The speaker says a sound in about 0.1 s: «otra vez» over 0.7 s, «mañana.» over 0.6 s.
    // Between them, the recogniser heard «desmontadores» over all the voice of a retake that it
    // did not write; a filler held for 1.1 s is as long as it was said.
    const std::tuple<Palabra, double, double> casos[] = {
        // Twice what its 13 sounds take at the speaker's pace; the rest is no word's.
        {{1.75, 4.95, "desmontadores"}, 1.75, 1.75 + 2 * 13 * 0.1},
        {{1.75, 2.85, "Mmm..."}, 1.75, 2.85},
    };
    for (const auto& [palabra, t0, t1] : casos) {
        const auto voz = voz_en({{0.3, 1.0}, {1.6, 5.0}, {5.5, 6.1}}, 7);
        Transcripcion transcripcion{.palabras = {{0.3, 0.7, "otra"},
                                                 {0.7, 1.0, "vez"},
                                                 {1.6, 1.75, "el"},
                                                 palabra,
                                                 {5.5, 6.1, "mañana."}}};
        ajustar_a_la_voz(transcripcion, voz);
        EXPECT_NEAR(transcripcion.palabras[3].t0, t0, 0.02) << palabra.texto;
        EXPECT_NEAR(transcripcion.palabras[3].t1, t1, 0.02) << palabra.texto;
    }
}

TEST(VozDePalabras, TheRestOfASentenceRunOnAcrossAPauseGoesBackToTheVoiceLeftBeforeIt) {
    // «Cut the bread.» is said and said again as «Cut the bread in slices.», at 0.1 s a sound. The
    // recogniser runs «Cut» on across the pause into the phrase said again, places «the bread.»
    // well into it, and piles the words said again at its end. So it does when it closes the first
    // with a comma.
    for (const std::string cierre : {"bread.", "bread,"}) {
        const auto voz = voz_en({{0.3, 1.3}, {1.8, 2.9}, {3.4, 5.4}, {6.0, 6.8}}, 7.5);
        Transcripcion transcripcion{.palabras = {{0.3, 0.8, "Hello"},
                                                 {0.8, 1.3, "there."},
                                                 {1.8, 4.2, "Cut"},
                                                 {4.2, 4.4, "the"},
                                                 {4.4, 4.6, cierre},
                                                 {4.9, 4.9, "Cut"},
                                                 {4.9, 4.9, "the"},
                                                 {4.9, 4.9, "bread"},
                                                 {4.9, 4.9, "in"},
                                                 {4.9, 5.6, "slices."},
                                                 {6.0, 6.4, "Thank"},
                                                 {6.4, 6.8, "you."}}};
        ajustar_a_la_voz(transcripcion, voz);
        // Where each word was said: the first sentence in the voice before the pause.
        const std::pair<double, double> suyos[] = {{0.3, 1.3}, {0.3, 1.3}, {1.8, 2.9}, {1.8, 2.9},
                                                   {1.8, 2.9}, {3.4, 5.4}, {3.4, 5.4}, {3.4, 5.4},
                                                   {3.4, 5.4}, {3.4, 5.4}, {6.0, 6.8}, {6.0, 6.8}};
        for (size_t i = 0; i < std::size(suyos); ++i)
            dentro(transcripcion.palabras, i, i + 1, suyos[i].first, suyos[i].second, 0.01);
    }
}

TEST(VozDePalabras, TheRestOfAClauseRunOnWithTheWordsBeforeItGoesBackToTheVoiceTheyLeave) {
    // «Fit the spare» and a retake of what follows, «on the bolts,», are said in one phrase, and
    // said again as «on the bolts and turn each nut by hand.» after a pause. The recogniser runs
    // «the» on over the retake and «spare», not drawn out itself, on across the pause; it places
    // the retake's words on the phrase said again, and piles those said again after them.
    const auto voz = voz_en({{0.3, 1.0}, {1.83, 3.71}, {4.11, 6.63}, {7.6, 8.2}}, 9);
    Transcripcion transcripcion{.palabras = {{0.3, 0.6, "Hello"},
                                             {0.6, 1.0, "there."},
                                             {2.06, 2.26, "Fit"},
                                             {2.26, 3.6, "the"},
                                             {3.6, 4.2, "spare"},
                                             {4.2, 4.38, "on"},
                                             {4.38, 4.92, "the"},
                                             {4.92, 5.12, "bolts,"},
                                             {5.18, 5.3, "on"},
                                             {5.3, 5.3, "the"},
                                             {5.3, 5.3, "bolts"},
                                             {5.3, 5.36, "and"},
                                             {5.36, 6.26, "turn"},
                                             {6.26, 6.26, "each"},
                                             {6.26, 7.14, "nut"},
                                             {7.14, 7.14, "by"},
                                             {7.14, 7.14, "hand."},
                                             {7.6, 7.9, "Thank"},
                                             {7.9, 8.2, "you."}}};
    ajustar_a_la_voz(transcripcion, voz);
    // The retake in the phrase before the pause, with the words before it.
    dentro(transcripcion.palabras, 0, 2, 0.3, 1.0, 0.01);
    dentro(transcripcion.palabras, 2, 8, 1.83, 3.71, 0.01);
    dentro(transcripcion.palabras, 8, 17, 4.11, 6.63, 0.01);
    dentro(transcripcion.palabras, 17, 19, 7.6, 8.2, 0.01);
}

TEST(VozDePalabras, ASentenceHeardLateWithinTheVoiceOfTheOneBeforeGoesOntoItsShareOfIt) {
    // The recogniser writes the second phrase as two sentences, hears the first of them where it
    // was said and the second two seconds late, running on past the phrase's voice into the next
    // one, which it hears a little late too.
    const std::vector<std::string> dichas = {
        "Buenas tardes a todos.",
        "Seis de guardia y seis descansando cada semana.",
        "Gracias por venir.",
    };
    const auto tramos = tramos_de(dichas);
    Transcripcion transcripcion;
    oida(transcripcion, dichas[0], tramos[0].first, tramos[0].second);
    oida(transcripcion, "Seis de guardia.", tramos[1].first, tramos[1].first + 1.2);
    const size_t desde = transcripcion.palabras.size();
    oida(transcripcion, "Y seis descansando cada semana.", tramos[1].second - 0.2,
         tramos[2].first + 0.9);
    const size_t hasta = transcripcion.palabras.size();
    oida(transcripcion, dichas[2], tramos[2].first + 0.9, tramos[2].second + 0.6);
    ajustar_a_la_voz(transcripcion, voz_en(tramos, tramos.back().second + 1));
    // The second sentence on the rest of its phrase's voice.
    dentro(transcripcion.palabras, desde, hasta, tramos[1].first + 1.2, tramos[1].second);
}

TEST(VozDePalabras, ASentenceHeardSecondsLateWithItsFirstWordHeardLastGoesOntoItsVoice) {
    // The recogniser comes two seconds late on the sentences after the first and gives the first
    // word of the second no time, where that sentence ends: after the words that follow it.
    const std::vector<std::string> dichas = {
        "Buenas tardes a todos.",
        "Seis de guardia y seis descansando cada semana.",
        "Gracias por venir.",
    };
    const auto tramos = tramos_de(dichas);
    Transcripcion transcripcion;
    oida(transcripcion, dichas[0], tramos[0].first, tramos[0].second);
    const size_t desde = transcripcion.palabras.size();
    oida(transcripcion, dichas[1], tramos[1].first + 2, tramos[1].second + 2);
    const size_t hasta = transcripcion.palabras.size();
    transcripcion.palabras[desde].t0 = transcripcion.palabras[desde].t1 =
        transcripcion.palabras[hasta - 1].t1;
    oida(transcripcion, dichas[2], tramos[2].first + 2, tramos[2].second + 2);
    ajustar_a_la_voz(transcripcion, voz_en(tramos, tramos.back().second + 3));
    dentro(transcripcion.palabras, desde, hasta, tramos[1].first, tramos[1].second);
    dentro(transcripcion.palabras, hasta, transcripcion.palabras.size(), tramos[2].first,
           tramos[2].second);
}

TEST(VozDePalabras, SentencesHeardEarlyBeforeOneWrittenTwiceWhereItWasSaidOnceKeepToTheirVoice) {
    // The recogniser hears the third sentence on only the first half of its voice and the next
    // two seconds early, then writes the last one twice: over the end of the one before it, and
    // again where it was said.
    const std::vector<std::string> dichas = {
        "Buenas tardes a todos.",
        "Que tiempo hara este fin de semana?",
        "Frio y viento en las cumbres, y algo de nieve el domingo.",
        "Mejor quedarse en los senderos bajos.",
        "Buenas tardes o buenas noches, gracias por venir.",
        "Gracias a ustedes, y cuidado en la montana.",
    };
    const auto tramos = tramos_de(dichas);
    Transcripcion transcripcion;
    for (size_t k = 0; k < 2; ++k)
        oida(transcripcion, dichas[k], tramos[k].first, tramos[k].second);
    oida(transcripcion, dichas[2], tramos[2].first, (tramos[2].first + tramos[2].second) / 2);
    // The words of each sentence after the squeezed one, of the last one its second writing.
    std::vector<std::pair<size_t, size_t>> suyas(dichas.size());
    for (size_t k = 3; k < dichas.size(); ++k) {
        if (k + 1 == dichas.size())
            oida(transcripcion, dichas[k], tramos[k - 1].second - 2.4, tramos[k - 1].second + 0.2);
        suyas[k].first = transcripcion.palabras.size();
        const double antes = k + 1 < dichas.size() ? 2.5 : 0;
        oida(transcripcion, dichas[k], tramos[k].first - antes, tramos[k].second - antes);
        suyas[k].second = transcripcion.palabras.size();
    }
    const size_t oidas = transcripcion.palabras.size();
    ajustar_a_la_voz(transcripcion, voz_en(tramos, tramos.back().second + 1));
    ASSERT_EQ(transcripcion.palabras.size(), oidas);
    for (size_t k = 3; k < dichas.size(); ++k)
        dentro(transcripcion.palabras, suyas[k].first, suyas[k].second, tramos[k].first,
               tramos[k].second);
}

TEST(VozDePalabras, AnAnswerThatSaysTheQuestionAgainKeepsToItsOwnVoice) {
    // The recogniser runs the first sentence on over the question, hears the question where the
    // answer that says it again begins, and squeezes that into the end of its voice.
    const std::vector<std::string> dichas = {
        "Welcome back, my guest keeps goats on a small farm.",
        "How many goats do you have?",
        "How many goats do I have?",
        "About thirty, and two dogs.",
        "Thank you for coming in.",
    };
    const auto tramos = tramos_de(dichas);
    Transcripcion transcripcion;
    std::vector<std::pair<size_t, size_t>> suyas(dichas.size());
    const auto oir = [&](size_t k, double t0, double t1) {
        suyas[k].first = transcripcion.palabras.size();
        oida(transcripcion, dichas[k], t0, t1);
        suyas[k].second = transcripcion.palabras.size();
    };
    oir(0, tramos[0].first, tramos[1].second);
    oir(1, tramos[2].first + 0.15, tramos[2].second - 0.2);
    oir(2, tramos[2].second - 0.2, tramos[2].second);
    for (size_t k = 3; k < dichas.size(); ++k) oir(k, tramos[k].first, tramos[k].second);
    ajustar_a_la_voz(transcripcion, voz_en(tramos, tramos.back().second + 1));
    for (size_t k = 1; k < dichas.size(); ++k)
        dentro(transcripcion.palabras, suyas[k].first, suyas[k].second, tramos[k].first,
               tramos[k].second);
}

TEST(VozDePalabras, ASentenceHeardWhereTheVoiceBeginsAfterThePauseThatEndsTheOneBeforeStartsThere) {
    // A question said fast, and its answer said in two phrases, «How long?» and the rest, before a
    // false start that the recogniser does not write: it hears the answer from where its voice
    // begins and runs its last word on over the false start, then comes late on what follows. The
    // question, slower, would fill its own voice and the answer's first phrase.
    const auto voz =
        voz_en({{0.6, 3.2}, {3.8, 5.6}, {6.1, 7.0}, {7.4, 9.3}, {9.9, 10.7}, {11.0, 14.3}}, 15);
    Transcripcion transcripcion{.palabras = {
                                    {0.72, 1.08, "Good"},      {1.08, 1.34, "evening"},
                                    {1.34, 1.78, "from"},      {1.78, 1.92, "the"},
                                    {1.92, 2.2, "lighthouse"}, {2.2, 2.58, "at"},
                                    {2.58, 2.58, "the"},       {2.58, 2.7, "end"},
                                    {2.7, 3.2, "of"},          {3.2, 3.74, "the"},
                                    {3.74, 3.74, "bay."},      {4.02, 4.32, "How"},
                                    {4.32, 4.5, "long"},       {4.5, 5.02, "have"},
                                    {5.02, 5.02, "you"},       {5.02, 5.24, "kept"},
                                    {5.24, 5.52, "the"},       {5.52, 6.02, "light?"},
                                    {6.32, 6.9, "I"},          {6.9, 7.9, "longed"},
                                    {7.9, 8.6, "22"},          {8.6, 8.98, "years"},
                                    {8.98, 9.26, "in"},        {9.26, 9.32, "this"},
                                    {9.32, 11.1, "winter."},   {11.18, 11.4, "The"},
                                    {11.4, 11.82, "lamp,"},    {12.1, 12.1, "the"},
                                    {12.1, 12.7, "lamp"},      {12.7, 12.78, "turned"},
                                    {12.78, 12.96, "once"},    {12.96, 13.16, "in"},
                                    {13.16, 13.56, "a"},       {13.56, 14.72, "ten-second."},
                                }};
    ajustar_a_la_voz(transcripcion, voz);
    // The question on its voice; the answer from the start of its first phrase to its second's end.
    dentro(transcripcion.palabras, 11, 18, 3.8, 5.6);
    dentro(transcripcion.palabras, 18, 19, 6.1, 7.0);
    dentro(transcripcion.palabras, 18, 25, 6.1, 9.3);
}

TEST(VozDePalabras, ASentenceHeardFromWhereAStretchBeginsKeepsItsFirstWordsOffTheVoiceBefore) {
    // A sentence heard to start where a stretch's voice begins, after the full stop of the one
    // before, at a quick speaker's pace: at an ordinary pace its words crowd that stretch, and they
    // were taken back over the pause onto the voice before, though nothing there was late.
    const TomaOida casos[] = {
        // «…hay menos coches y más propinas. La gente va al aeropuerto. La gente va al aeropuerto
        // muy temprano.», the first telling heard misheard from where its voice begins: «La
        // gente» went onto the sentence before, and the second telling onto the first's voice.
        {"la-gente-va-al-aeropuerto.wav",
         {{0.22, 0.50, "hay"},
          {0.50, 0.62, "menos"},
          {0.62, 0.98, "coches"},
          {0.98, 1.04, "y"},
          {1.04, 1.04, "más"},
          {1.04, 1.04, "propinas."},
          {1.09, 1.10, "La"},
          {1.22, 1.56, "gente"},
          {1.60, 1.63, "vale"},
          {1.92, 2.52, "aoprecio."},
          {2.75, 2.90, "La"},
          {2.90, 3.24, "gente"},
          {3.31, 3.36, "vale"},
          {3.60, 4.16, "aoprecio"},
          {4.21, 4.43, "muy"},
          {5.26, 6.30, "temprano."}},
         por_frases({{6, {0.11, 1.66}}, {4, {2.26, 3.37}}, {6, {3.87, 5.60}}})},
        // «…empiezo a las seis. ¿Riega a mano? No.», the question heard on its short voice and
        // its first word taken back onto the answer before.
        {"riega-a-mano.wav",
         {{0.31, 0.35, "en"},
          {0.35, 0.67, "verano"},
          {0.67, 0.93, "empiezas"},
          {0.93, 0.99, "a"},
          {0.99, 1.29, "las"},
          {1.29, 2.65, "seis."},
          {2.91, 3.53, "¿Llegando"},
          {3.53, 3.53, "a"},
          {3.53, 3.53, "dos?"},
          {3.83, 4.35, "No,"}},
         por_frases({{6, {0.14, 1.34}}, {3, {2.84, 3.23}}, {1, {3.73, 3.88}}})},
    };
    for (const auto& caso : casos) en_sus_frases(caso);
}

TEST(VozDePalabras, ASentenceHeardStraightOnFromTheOneBeforeStaysThereUnlessAtItsVoicesEnd) {
    const TomaOida casos[] = {
        // «Primero lavamos bien las lentejas. / Primero lavamos bien las lentejas. / Después
        // cortamos la cebolla.», heard as «Primero la vamos bien. En las lentejas, primero la vamos
        // bien, las lentejas, después…»: the recogniser ended the first sentence before «las
        // lentejas» of the first telling and heard the next straight on, a second into the same
        // voice, where each of its words was said. Moved onto the voice after the pause, every
        // word of it went one phrase on, and the last «lentejas,» onto «Después…».
        {"primero-lavamos-bien-dos-veces.wav",
         {{0.58, 0.88, "Primero"},
          {0.88, 1.20, "la"},
          {1.20, 1.48, "vamos"},
          {1.48, 1.48, "bien."},
          {1.52, 1.70, "En"},
          {1.70, 1.86, "las"},
          {1.86, 2.90, "lentejas,"},
          {3.24, 3.78, "primero"},
          {3.78, 3.78, "la"},
          {3.78, 3.92, "vamos"},
          {3.92, 4.26, "bien,"},
          {4.26, 4.38, "las"},
          {4.38, 5.18, "lentejas,"},
          {5.98, 6.46, "después"},
          {6.46, 6.86, "cortamos"},
          {6.86, 7.04, "la"},
          {7.04, 7.94, "cebolla."}},
         por_frases({{7, {0.40, 2.40}}, {6, {2.90, 4.91}}, {4, {5.61, 7.33}}}),
         0.05,
         true},
        // «Buy your ticket at the front desk. / The platform is on the left.», the next sentence
        // heard straight on from «desk.» a sixth of a second before that voice ends, and a second
        // and a half early: it goes onto its own voice after the pause. «Buy», heard in the quiet
        // before any voice of this piece, keeps its times.
        {"the-front-desk-the-platform.wav",
         {{0.01, 0.19, "Buy"},
          {0.19, 0.42, "your"},
          {0.84, 0.84, "ticket"},
          {0.84, 0.97, "up"},
          {0.97, 1.17, "the"},
          {1.17, 1.50, "front"},
          {1.63, 1.80, "desk."},
          {1.80, 2.20, "The"},
          {2.40, 3.28, "platform"},
          {4.04, 4.14, "is"},
          {4.14, 4.28, "on"},
          {4.28, 4.52, "the"},
          {4.52, 5.46, "left."}},
         por_frases({{7, {0.0, 1.96}}, {6, {3.26, 4.59}}}),
         0.05,
         true},
    };
    for (const TomaOida& caso : casos) en_sus_frases(caso);
}

TEST(VozDePalabras, AClauseSaidAgainAfterAPauseKeepsItsFirstTellingOnItsOwnVoice) {
    // A clause that ends on a mark is given up before a pause and said again after it: a start
    // said alone between pauses, or a sentence's last words said again after a breath. The
    // recogniser hears it late: it runs its first words on over its voice and the pause, or the
    // sentence before over all of it, and places the rest of the clause on the voice of the clause
    // said again.
    struct Caso {
        Tramos voz;
        std::vector<Palabra> oidas;
        size_t desde, hasta;  // the words of the first telling
        size_t suyo;          // the stretch they were said on
        // Words beside it that the recogniser heard late with it, and the stretch they were said
        // on: where those are checked.
        size_t otras_desde = 0, otras_hasta = 0, otro_suyo = 0;
    };
    const Caso casos[] = {
        {{{0.2, 2.1}, {2.57, 3.25}, {3.84, 4.64}, {4.99, 7.15}, {7.75, 8.59}},
         {{0.2, 0.6, "Good"},
          {0.6, 1.3, "evening"},
          {1.3, 1.7, "from"},
          {1.7, 1.85, "the"},
          {1.85, 2.1, "bay."},
          {3, 3.42, "Never."},
          {3.98, 4.06, "In"},
          {4.06, 5.66, "a"},
          {5.66, 6.46, "storm,"},
          {6.46, 6.46, "In"},
          {6.46, 7.06, "a"},
          {7.06, 7.44, "storm,"},
          {7.86, 8.24, "the"},
          {8.24, 8.56, "whole"},
          {8.56, 8.94, "tower."}},
         6,
         9,
         2},
        {{{0.4, 2.3}, {2.89, 3.7}, {4.05, 7.27}},
         {{0.4, 0.9, "Twenty"},
          {0.9, 1.6, "two"},
          {1.6, 1.98, "years"},
          {1.98, 2.26, "this"},
          {2.26, 4.1, "winter."},
          {4.18, 4.4, "The"},
          {4.4, 4.82, "lamp,"},
          {5.1, 5.1, "the"},
          {5.1, 5.7, "lamp"},
          {5.7, 5.78, "turned"},
          {5.78, 5.96, "once"},
          {5.96, 6.16, "in"},
          {6.16, 6.56, "a"},
          {6.56, 7.72, "ten-second."}},
         5,
         7,
         1},
        // A false start said after a sound that was not written, in voice of its own.
        {{{0.0, 1.2}, {1.52, 4.56}, {5.16, 7.0}},
         {{0.7, 1.88, "El"},
          {1.88, 2.22, "coro,"},
          {2.28, 2.28, "el"},
          {2.28, 2.7, "coro"},
          {2.7, 2.7, "ensaya"},
          {2.7, 3.04, "los"},
          {3.04, 3.42, "jueves"},
          {3.42, 3.5, "en"},
          {3.5, 3.7, "la"},
          {3.7, 4.94, "iglesia"},
          {4.94, 4.94, "vieja."},
          {5.3, 5.9, "Cuantas"},
          {5.9, 6.4, "voces"},
          {6.4, 7.0, "tiene?"}},
         0,
         2,
         0},
        // The last words of a sentence said again after a breath, then after a pause with the
        // rest, the word before them run on over the first telling.
        {{{0.39, 2.11}, {2.71, 4.59}, {4.98, 7.19}},
         {{0.56, 0.72, "hay"},
          {0.72, 1.12, "que"},
          {1.12, 1.4, "escuchar"},
          {1.4, 1.62, "a"},
          {1.62, 1.84, "los"},
          {1.84, 2.64, "demás."},
          {2.96, 3.12, "Son"},
          {3.12, 3.44, "de"},
          {3.44, 4.86, "todo,"},
          {5.1, 5.34, "en"},
          {5.34, 5.86, "los"},
          {5.86, 6.26, "diales."},
          {6.26, 6.26, "En"},
          {6.26, 6.26, "los"},
          {6.26, 6.26, "diales,"},
          {6.3, 6.56, "que"},
          {6.56, 7.46, "sonlarlos."}},
         9,
         12,
         1},
        // A question, and after a pause an answer by another voice that says its last words again
        // alone, then the rest after another pause: the recogniser runs the question's last words
        // on over the pause, onto all of the voice that says them again, and piles that telling
        // where the rest of the answer starts.
        {{{0.6, 3.11}, {3.71, 5.12}, {5.62, 6.15}, {6.52, 8.07}, {8.67, 10.85}},
         {{0.84, 1.42, "Today"}, {1.42, 1.74, "Coach"}, {1.74, 2.36, "tells"},
          {2.36, 2.38, "us"},    {2.38, 3.04, "how"},   {3.04, 3.04, "to"},
          {3.04, 3.04, "run"},   {3.04, 3.04, "a"},     {3.04, 3.56, "marathon."},
          {3.88, 4.1, "Where"},  {4.1, 4.44, "do"},     {4.44, 4.86, "people"},
          {4.86, 6.1, "go"},     {6.1, 6.48, "run?"},   {6.6, 6.6, "Go"},
          {6.6, 6.6, "run?"},    {6.7, 7.22, "It's"},   {7.22, 7.22, "hard,"},
          {7.64, 7.64, "hard,"}, {7.64, 8.04, "too"},   {8.04, 8.56, "fast."},
          {8.8, 9.16, "The"},    {9.16, 9.48, "first"}, {9.48, 9.92, "ten"},
          {9.92, 10.2, "miles"}, {10.2, 10.5, "feel"},  {10.5, 10.85, "easy."}},
         9,
         14,
         1,
         14,
         16,
         2},
        // A sentence misheard with more words than were said, before a pause and a start given up
        // on a comma, said alone and then again with the rest after another pause: the recogniser
        // runs the sentence's last word on over all of the start, then the start's first words on
        // over the pause.
        {{{0.83, 1.93}, {2.93, 3.47}, {4.07, 4.86}, {5.21, 7.33}, {7.92, 9.19}},
         {{1, 1.16, "And"},          {1.16, 1.42, "the"},  {1.42, 1.84, "last"},
          {1.84, 2.74, "mile."},     {3, 3.46, "I'm"},     {3.46, 3.46, "so"},
          {3.46, 5.06, "thankful,"}, {5.36, 5.62, "but"},  {5.62, 5.94, "the"},
          {5.94, 6.06, "finish,"},   {6.22, 6.22, "but"},  {6.22, 6.22, "the"},
          {6.22, 6.22, "finish"},    {6.22, 6.52, "line"}, {6.52, 7.1, "makes"},
          {7.1, 7.1, "it"},          {7.1, 8.06, "worth"}, {8.06, 8.06, "it."},
          {8.34, 8.6, "Thank"},      {8.6, 8.94, "you,"},  {8.98, 8.98, "Coach."}},
         7,
         10,
         2,
         4,
         7,
         1},
        // A clause said on its own voice before a pause, then words said again at once, with no
        // pause between them: those keep their voice.
        {{{3.73, 6.39}, {6.79, 7.52}, {8.07, 10.52}},
         {{3.84, 4.1, "You"},
          {4.1, 4.6, "need"},
          {4.6, 5.42, "flour,"},
          {5.7, 5.7, "water,"},
          {5.7, 6.3, "salt"},
          {6.85, 7.1, "and"},
          {7.1, 7.6, "yeast,"},
          {8.2, 8.5, "then"},
          {8.5, 8.8, "mix,"},
          {9.0, 9.2, "then"},
          {9.2, 9.4, "mix"},
          {9.4, 9.6, "the"},
          {9.6, 9.9, "flour"},
          {9.9, 10.0, "with"},
          {10.0, 10.1, "the"},
          {10.1, 10.46, "water."}},
         7,
         9,
         2,
         5,
         7,
         1},
        // A question, and after a pause an answer by another voice that says its last words
        // again, then the rest after a breath: the recogniser runs the question's last words on
        // over the pause, onto the voice that says them again, and writes that telling with no
        // mark, run on into the rest of the answer.
        {{{0.6, 3.42}, {4.01, 5.29}, {5.79, 6.7}, {7.12, 8.59}},
         {{0.78, 1.62, "My"},      {1.62, 1.62, "grandmother"}, {1.62, 2.04, "taught"},
          {2.04, 2.42, "me"},      {2.42, 2.58, "to"},          {2.58, 2.58, "knit"},
          {2.58, 2.68, "when"},    {2.68, 2.98, "I"},           {2.98, 3.32, "was"},
          {3.32, 3.96, "six."},    {4.2, 4.34, "What"},         {4.34, 4.48, "are"},
          {4.48, 5.88, "you"},     {5.88, 6.62, "making"},      {6.62, 7.02, "now?"},
          {7.22, 7.22, "Making"},  {7.22, 7.22, "now"},         {7.22, 7.66, "a"},
          {7.66, 7.98, "blanket"}, {7.98, 8.16, "for"},         {8.16, 8.58, "my"},
          {8.58, 9.14, "niece."}},
         10,
         15,
         1,
         15,
         17,
         2},
        // A phrase parted by a breath, a pause, a sentence given up on a comma and said again at
        // once on one stretch, then once more, misheard, after another pause. The phrase's own
        // words take all of its voice after the breath: that voice holds no first telling,
        // though words after the pause say the sentence again.
        {{{0.4, 1.3}, {1.38, 3.0}, {3.4, 6.2}, {6.6, 8.2}},
         {{0.45, 0.6, "en"},       {0.6, 0.95, "verdad"},   {0.95, 1.1, "son"},
          {1.1, 1.32, "copias,"},  {1.4, 1.55, "el"},       {1.55, 2.0, "original"},
          {2.0, 2.25, "está"},     {2.25, 2.35, "en"},      {2.35, 2.45, "el"},
          {2.45, 3.0, "almacén."}, {3.55, 3.7, "Se"},       {3.7, 4.1, "encontró"},
          {4.1, 4.2, "en"},        {4.2, 4.35, "una"},      {4.35, 4.7, "cantera,"},
          {4.8, 4.95, "se"},       {4.95, 5.4, "encontró"}, {5.4, 5.5, "en"},
          {5.5, 5.7, "una"},       {5.7, 6.3, "cantera,"},  {6.7, 6.9, "se"},
          {6.9, 7.3, "sentía"},    {7.3, 7.4, "en"},        {7.4, 8.1, "cantera."}},
         10,
         15,
         2,
         4,
         10,
         1},
        // Last words said again straight on before a pause and a start given up on a comma: the
        // recogniser starts the clause's last word, closed by a comma, just after the voice before
        // the pause ends, and runs it on over all of the start.
        {{{0.75, 4.02}, {4.61, 5.64}, {6.04, 8.47}, {9.07, 10.41}},
         {{0.86, 1.2, "los"},       {1.2, 1.64, "cuadros"},  {1.64, 2.4, "cuelgan"},
          {2.4, 2.62, "juntos"},    {2.62, 2.74, "en"},      {2.74, 3.24, "la"},
          {3.24, 3.28, "sala,"},    {3.28, 3.54, "juntos"},  {3.54, 3.68, "en"},
          {3.68, 4.06, "la"},       {4.06, 5.8, "sala,"},    {6.12, 6.38, "la"},
          {6.38, 6.76, "entrada"},  {6.76, 7.18, "cuesta,"}, {7.18, 7.18, "la"},
          {7.18, 7.18, "entrada"},  {7.18, 7.18, "cuesta"},  {7.18, 7.36, "sin"},
          {7.36, 7.8, "cobros"},    {7.8, 8.0, "los"},       {8.0, 8.92, "domingos,"},
          {9.26, 9.38, "hasta"},    {9.38, 9.86, "la"},      {9.86, 10.18, "próxima"},
          {10.18, 10.38, "visita."}},
         11,
         14,
         1,
         10,
         11,
         0},
        // A retake of the last word, said after a breath, then again after a pause with the rest.
        {{{0.35, 2.05}, {2.4, 3.9}},
         {{0.48, 0.78, "I"},
          {0.78, 1.54, "measure"},
          {1.54, 1.6, "the"},
          {1.6, 2.7, "shoulders"},
          {2.7, 3.2, "twice,"},
          {3.2, 3.2, "twice,"},
          {3.2, 3.38, "then"},
          {3.38, 3.82, "the"},
          {3.82, 4.3, "sleeves."}},
         0,
         5,
         0},
    };
    for (const Caso& caso : casos) {
        Transcripcion transcripcion{.palabras = caso.oidas};
        ajustar_a_la_voz(transcripcion,
                         voz_en(caso.voz, std::max(9.0, std::prev(caso.voz.end())->second + 1)));
        const auto& suya = *std::next(caso.voz.begin(), static_cast<std::ptrdiff_t>(caso.suyo));
        dentro(transcripcion.palabras, caso.desde, caso.hasta, suya.first, suya.second);
        if (caso.otras_hasta == 0) continue;
        const auto& otra =
            *std::next(caso.voz.begin(), static_cast<std::ptrdiff_t>(caso.otro_suyo));
        dentro(transcripcion.palabras, caso.otras_desde, caso.otras_hasta, otra.first, otra.second);
    }
}

TEST(VozDePalabras, ATellingSaidAgainKeepsItsLastWordOffTheHesitationAfterIt) {
    // «Primero quitamos la rueda. / Primero quitamos la rueda. Este... / Después buscamos el
    // agujero.», processed from a noisy take. The recogniser runs the first telling on over the
    // voice of both and piles the second, with no time, where the hesitation is said alone
    // between pauses. The second telling keeps its last word on its own voice, not on the
    // hesitation's, and the hesitation keeps its own voice, not the next sentence's.
    const TomaOida casos[] = {
        {"primero-quitamos-la-rueda-processed.wav",
         {{0.68, 0.96, "alineo"},
          {0.96, 3.10, "quitamos"},
          {3.10, 3.32, "la"},
          {3.32, 3.82, "weba,"},
          {4.20, 4.20, "alineo"},
          {4.20, 4.20, "quitamos"},
          {4.20, 4.20, "la"},
          {4.20, 4.20, "weba,"},
          {4.20, 4.62, "este,"},
          {5.12, 5.20, "después"},
          {5.52, 5.86, "buscamos"},
          {5.86, 6.04, "el"},
          {6.04, 6.38, "agujero."}},
         por_frases({{4, {0.49, 1.67}}, {4, {2.17, 3.35}}, {1, {3.95, 4.24}}, {4, {4.74, 6.39}}}),
         0.05,
         true},
        // «La cena está casi lista. / La cena está casi lista. Ahora vamos con las cuentas.»,
        // misheard, processed from a noisy take: the recogniser lets the second telling's last
        // word run on to where the next sentence starts, on the stretch after the pause. Its
        // last word stays off that sentence's voice.
        {"la-cena-esta-casi-lista-processed.wav",
         {{0.54, 1.10, "gracias"},
          {1.10, 1.10, "por"},
          {1.10, 1.10, "estar"},
          {1.10, 1.36, "casi"},
          {1.36, 1.42, "ni"},
          {1.72, 1.74, "esta,"},
          {1.90, 2.25, "gracias"},
          {2.33, 2.43, "por"},
          {2.45, 2.68, "estar"},
          {2.76, 2.82, "casi"},
          {3.10, 3.10, "ni"},
          {3.10, 3.31, "esta,"},
          {3.53, 3.68, "ahora"},
          {3.94, 4.16, "vamos"},
          {4.16, 4.36, "con"},
          {4.36, 4.66, "las"},
          {4.66, 5.08, "sentas."}},
         por_frases({{6, {0.32, 1.42}}, {6, {1.72, 2.82}}, {5, {3.52, 4.87}}}),
         0.05,
         true},
    };
    for (const TomaOida& caso : casos) en_sus_frases(caso);
}

TEST(VozDePalabras, AStartGivenUpThatTheRecogniserPutWithWhatSaysItAgainGoesBackOntoItsVoice) {
    // «You need flour, water, salt and yeast.», a start given up on a comma, «Mix the flour,»,
    // said alone between pauses, and again with the rest. The recogniser comes a stretch late
    // over the pause: it runs the sentence on over it, gives the start's voice the sentence's last
    // words, and places the start whole where it is said again, which it gives no time.
    const auto voz = voz_en({{3.73, 6.39}, {6.79, 7.52}, {8.07, 10.52}}, 11);
    // «and» heard starting before the start's voice, or the word before it run on across the
    // pause; and where «mix» starts.
    struct Oido {
        double y, fin_y, mezcla;
    };
    for (const Oido& oido : {Oido{6.1, 7.1, 8.2}, Oido{6.1, 7.1, 8.4}, Oido{6.0, 6.9, 8.2}}) {
        const double m = oido.mezcla + 0.4;
        Transcripcion transcripcion{.palabras = {{3.84, 4.1, "You"},
                                                 {4.1, 4.6, "need"},
                                                 {4.6, 5.42, "flour,"},
                                                 {5.7, 5.7, "water,"},
                                                 {5.7, oido.y, "salt"},
                                                 {oido.y, oido.fin_y, "and"},
                                                 {oido.fin_y, 7.9, "yeast,"},
                                                 {oido.mezcla, m, "mix"},
                                                 {m, m, "the"},
                                                 {m, m, "flour,"},
                                                 {9.2, 9.2, "mix"},
                                                 {9.2, 9.2, "the"},
                                                 {9.2, 9.2, "flour"},
                                                 {9.2, 9.3, "with"},
                                                 {9.3, 9.6, "the"},
                                                 {9.6, 10.1, "water."}}};
        ajustar_a_la_voz(transcripcion, voz);
        SCOPED_TRACE(fmt::format("«and» heard {:.2f}–{:.2f} s, «mix» from {:.2f} s", oido.y,
                                 oido.fin_y, oido.mezcla));
        dentro(transcripcion.palabras, 0, 7, 3.73, 6.39);
        dentro(transcripcion.palabras, 7, 10, 6.79, 7.52);
    }
}

TEST(VozDePalabras, AFirstTellingSaidAfterABreathKeepsToTheVoiceAfterIt) {
    // A phrase, a breath of less than a tenth of a second, words given up on a mark, a pause, and
    // those words said again with the rest of the sentence. The recogniser, heard late over the
    // breath, runs the phrase's last word on over the words given up, and squeezes those before
    // what says them again, or places both tellings on the voice after the pause.
    struct Caso {
        const char* causa;
        Tramos voz;  // the phrase, the words given up after the breath, the sentence
        std::vector<Palabra> oidas;
        size_t desde, hasta;  // the first telling
    };
    const Caso casos[] = {
        {"the phrase's last word run on past the breath",
         {{0.4, 1.87}, {1.95, 2.83}, {3.23, 4.1}, {4.29, 6.19}},
         {{0.4, 0.9, "Doblamos"},
          {0.9, 1.06, "la"},
          {1.06, 2.04, "mantequilla,"},
          {2.4, 3.94, "seis"},
          {3.94, 4.26, "veces,"},
          {4.42, 4.42, "seis"},
          {4.42, 4.42, "veces,"},
          {4.42, 4.64, "y"},
          {4.64, 5.04, "cada"},
          {5.04, 5.18, "vez"},
          {5.18, 5.74, "descansa"},
          {5.74, 5.9, "una"},
          {5.9, 6.19, "hora."}},
         3,
         5},
        {"the phrase's last word run on over the first telling, squeezed before the pause",
         {{0.4, 1.29}, {1.37, 2.42}, {2.82, 5.13}},
         {{0.4, 0.74, "El"},
          {0.74, 0.92, "viaje"},
          {0.92, 1.8, "dura"},
          {1.8, 2.32, "cuarenta"},
          {2.32, 2.58, "minutos,"},
          {2.92, 3.68, "cuarenta"},
          {3.68, 3.92, "minutos"},
          {3.92, 4.08, "si"},
          {4.08, 4.22, "el"},
          {4.22, 4.4, "mar"},
          {4.4, 4.62, "está"},
          {4.62, 5.13, "tranquilo."}},
         3,
         5},
        {"only the last word said again, after a word of its clause",
         {{0.4, 1.45}, {1.53, 2.35}, {2.75, 4.4}},
         {{0.4, 1.04, "Llevamos"},
          {1.04, 1.68, "coches"},
          {1.68, 2.04, "y"},
          {2.04, 2.8, "bicicletas,"},
          {2.9, 3.6, "bicicletas,"},
          {3.6, 3.7, "y"},
          {3.7, 3.76, "a"},
          {3.76, 4.0, "veces"},
          {4.0, 4.4, "remos."}},
         2,
         4},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.causa);
        Transcripcion transcripcion{.palabras = caso.oidas};
        ajustar_a_la_voz(transcripcion, voz_en(caso.voz, std::prev(caso.voz.end())->second + 1));
        const auto& palabras = transcripcion.palabras;
        const auto frase = *caso.voz.begin();
        const auto dejada = *std::next(caso.voz.begin());
        dentro(palabras, 0, caso.desde, frase.first, frase.second, 0.02);
        dentro(palabras, caso.desde, caso.hasta, dejada.first, dejada.second, 0.02);
        dentro(palabras, caso.hasta, palabras.size(), std::next(caso.voz.begin(), 2)->first,
               std::prev(caso.voz.end())->second, 0.02);
    }
    // As heard on a take after noise suppression, with its voice as the fine envelope shows it:
    // the recogniser places the words given up on the voice after the pause, and squeezes what
    // says them again after them.
    Transcripcion oida{
        .palabras = {
            {0.72, 1.9, "La"},       {1.9, 2.16, "masa,"},     {2.42, 2.42, "la"},
            {2.42, 2.5, "masa"},     {2.5, 2.5, "de"},         {2.5, 2.72, "hojal,"},
            {2.72, 3.26, "me"},      {3.26, 3.68, "necesita"}, {3.68, 3.92, "mucho"},
            {3.92, 4.54, "frío."},   {4.76, 4.94, "No"},       {4.94, 5.14, "la"},
            {5.14, 5.3, "hemos"},    {5.3, 5.36, "la"},        {5.36, 6.28, "mantequilla,"},
            {6.54, 8.18, "seis"},    {8.18, 8.5, "veces,"},    {8.66, 8.66, "seis"},
            {8.66, 8.66, "veces,"},  {8.66, 8.88, "y"},        {8.88, 9.28, "cada"},
            {9.28, 9.42, "vez"},     {9.42, 9.8, "me"},        {9.8, 10.44, "scansan"},
            {10.44, 10.96, "ahora."}}};
    ajustar_a_la_voz(oida, voz_en(Tramos{{0.61, 1.14},
                                         {1.5, 2.5},
                                         {2.57, 4.04},
                                         {4.64, 5.43},
                                         {5.48, 6.1},
                                         {6.2, 7.08},
                                         {7.47, 8.34},
                                         {8.53, 8.64},
                                         {8.69, 8.87},
                                         {8.92, 10.43}},
                                  12));
    dentro(oida.palabras, 10, 15, 4.64, 6.1, 0.02);
    dentro(oida.palabras, 15, 17, 6.2, 7.08, 0.02);
    dentro(oida.palabras, 17, 19, 7.47, 8.34, 0.02);
}

TEST(VozDePalabras, AFirstTellingHeardAfterAPauseKeepsToTheVoiceAfterIt) {
    // A sentence, a pause, words given up on a mark, a fifth of a second, and those words said
    // again with the rest of the sentence: both tellings on one stretch of voice, and the
    // recogniser heard the first start there. The stretch before the pause ends on a phrase after
    // a breath, as a first telling given up after a breath would be said; it was not, and the
    // tellings are not moved a stretch early onto it.
    const TomaOida casos[] = {
        // «In the morning, with the curtains closed. The hardest part, the hardest part is the
        // first week.», heard late on the first sentence, in time on the tellings.
        {"the-hardest-part.wav",
         {{1.00, 1.00, "in"},
          {1.00, 1.00, "the"},
          {1.00, 1.00, "morning,"},
          {1.08, 1.24, "with"},
          {1.24, 1.46, "the"},
          {1.46, 2.00, "cut-ins"},
          {2.00, 2.54, "closed."},
          {2.70, 2.96, "The"},
          {2.96, 3.38, "hardest"},
          {3.38, 3.48, "part,"},
          {3.70, 4.02, "the"},
          {4.02, 4.28, "hardest"},
          {4.28, 4.46, "part"},
          {4.46, 4.58, "is"},
          {4.58, 4.78, "the"},
          {4.78, 5.06, "first"},
          {5.06, 5.58, "week."}},
         por_frases({{7, {0.2, 2.08}}, {3, {2.58, 3.38}}, {7, {3.58, 5.13}}})},
        // «Primero pongo música tranquila, sin voces. Luego viene el, luego viene el boletín de
        // noticias.», heard a little late on the first telling.
        {"luego-viene-el.wav",
         {{0.32, 0.64, "Primero"},
          {0.64, 1.06, "pongo"},
          {1.06, 1.56, "música"},
          {1.56, 2.00, "tranquila,"},
          {2.12, 2.30, "sin"},
          {2.30, 2.90, "voces."},
          {3.16, 3.46, "Luego"},
          {3.46, 3.92, "viene"},
          {3.92, 3.92, "el,"},
          {4.10, 4.34, "luego"},
          {4.34, 4.56, "viene"},
          {4.56, 4.68, "el"},
          {4.68, 5.04, "boletín"},
          {5.04, 5.20, "de"},
          {5.20, 5.54, "noticias."}},
         por_frases({{6, {0.17, 2.56}}, {3, {2.96, 3.70}}, {6, {3.90, 5.58}}})},
        // «Then the boats go out, one by one. The best spot, the best spot is near the lamp
        // post.», the first telling run on over the second, which is piled after it: they share
        // the voice by their sounds, roughly.
        {"the-best-spot.wav",
         {{0.34, 0.52, "Then"},
          {0.52, 0.80, "the"},
          {0.80, 1.02, "boats"},
          {1.02, 1.18, "go"},
          {1.18, 1.86, "out"},
          {1.86, 2.44, "one"},
          {2.44, 2.44, "by"},
          {2.44, 2.44, "one."},
          {2.60, 2.94, "The"},
          {2.94, 4.08, "best"},
          {4.08, 4.18, "spot,"},
          {4.26, 4.26, "the"},
          {4.26, 4.26, "best"},
          {4.26, 4.26, "spot"},
          {4.26, 4.40, "is"},
          {4.40, 4.56, "near"},
          {4.56, 4.66, "the"},
          {4.66, 5.24, "limbo"}},
         por_frases({{8, {0.17, 2.00}}, {3, {2.50, 3.24}}, {7, {3.44, 5.25}}}),
         0.15},
        // «It reads the file / line by line, / line by line, very fast. Again and again, again
        // and again we tested it.», processed from a noisy take: the stretch before the tellings
        // is «very fast.» alone. The recogniser heard the second «line by line,» late, piled on
        // that stretch's voice with no time, and the tellings on their own stretch. Words heard
        // wholly on the voice after a pause were not drawn across it: the tellings keep their
        // stretch, and «very fast.» its own.
        {"again-and-again-processed.wav",
         {{0.43, 0.75, "It"},     {0.75, 0.87, "reads"}, {0.87, 0.93, "in"},
          {0.93, 1.25, "the"},    {1.25, 2.11, "file,"}, {2.11, 2.79, "line"},
          {2.79, 3.09, "by"},     {3.09, 3.37, "line,"}, {3.53, 3.53, "line"},
          {3.53, 3.61, "by"},     {3.61, 3.61, "line,"}, {3.61, 4.01, "very"},
          {4.01, 4.45, "fast."},  {4.79, 5.91, "Again"}, {5.91, 6.13, "and"},
          {6.13, 6.13, "again,"}, {6.37, 6.37, "again"}, {6.37, 6.37, "and"},
          {6.37, 6.37, "again,"}, {6.45, 6.75, "we"},    {6.75, 7.01, "test"},
          {7.01, 7.11, "it."}},
         por_frases({{5, {0.32, 1.29}}, {3, {1.39, 2.18}}, {5, {2.38, 4.06}}, {9, {4.56, 7.11}}})},
        // «¿Cómo vienen? / Vienen en coche / Vienen en coche o en autobús. ¿Hay autobús? Hay
        // autobús, / hay autobús dos veces al día.», two voices: the recogniser runs «autobús.» on
        // over all of the question's voice, hears the question a stretch late on the start given
        // up, and places the start whole with what says it again. The question's first word, heard
        // wholly on the start's voice, came late all the same: the word before it was drawn across
        // a pause, and the question and the start go back to their own voice.
        {"hay-autobus.wav",
         {{0.46, 0.86, "¿cómo"},    {0.86, 1.18, "vienen?"}, {2.90, 3.10, "vienen"},
          {3.10, 3.24, "en"},       {3.24, 3.50, "coche,"},  {3.50, 3.52, "vienen"},
          {3.52, 3.52, "en"},       {3.52, 3.52, "coche"},   {3.52, 3.66, "en"},
          {3.66, 5.54, "autobús."}, {5.92, 6.06, "¿a"},      {6.06, 6.10, "la"},
          {6.10, 6.54, "autobús?"}, {6.76, 6.90, "hay"},     {6.90, 7.22, "autobús,"},
          {7.32, 7.32, "hay"},      {7.32, 7.32, "autobús"}, {7.32, 7.64, "dos"},
          {7.64, 7.90, "veces"},    {7.90, 8.12, "al"},      {8.12, 8.46, "día."},
          {8.76, 8.88, "¿se"},      {8.88, 9.24, "hará"},    {9.24, 9.52, "algún"},
          {9.52, 10.00, "día?"}},
         por_frases({{2, {0.34, 0.97}},
                     {3, {1.43, 2.29}},
                     {5, {2.59, 3.98}},
                     {3, {4.70, 5.25}},
                     {2, {5.87, 6.39}},
                     {6, {6.69, 8.11}},
                     {4, {8.65, 9.56}}})},
    };
    for (const TomaOida& caso : casos) en_sus_frases(caso);
}

TEST(VozDePalabras, WordsSaidAgainStraightOnKeepToTheVoiceBeforeThePause) {
    // A sentence's last words said twice with no pause between, then a pause and the next
    // sentence. The recogniser runs the first telling on over the voice of both and piles the
    // second, in almost no time, where the next sentence starts after the pause.
    struct Caso {
        const char* dicho;
        Tramos voz;
        std::vector<Palabra> oidas;
        size_t otra_vez;    // the first word of the second telling, which ends the second stretch
        size_t dichas = 2;  // the words said twice
    };
    const Caso casos[] = {
        {"«very quickly, very quickly.»",
         {{0.6, 3.01}, {3.61, 6.08}, {6.58, 10.17}},
         {{0.66, 0.9, "Hi,"},       {0.9, 1.2, "today"},   {1.2, 1.34, "we"},
          {1.34, 1.56, "look"},     {1.56, 1.66, "at"},    {1.66, 1.84, "how"},
          {1.84, 1.92, "to"},       {1.92, 2.1, "keep"},   {2.1, 2.16, "a"},
          {2.16, 2.62, "bike"},     {2.62, 3.32, "chain"}, {3.32, 3.48, "clean."},
          {3.66, 3.8, "A"},         {3.8, 4.04, "dirty"},  {4.04, 4.24, "chain"},
          {4.24, 4.4, "wears"},     {4.4, 4.5, "up"},      {4.5, 4.54, "to"},
          {4.54, 4.72, "the"},      {4.72, 4.96, "gears"}, {4.96, 5.98, "very"},
          {5.98, 6.46, "quickly,"}, {6.66, 6.66, "very"},  {6.66, 6.66, "quickly."},
          {6.82, 6.98, "First,"},   {7.18, 7.36, "wipe"},  {7.36, 7.48, "it"},
          {7.48, 7.6, "with"},      {7.6, 7.72, "an"},     {7.72, 8.06, "old"},
          {8.06, 8.5, "cloth,"},    {8.6, 9.0, "then"},    {9.0, 9.9, "again."}},
         22},
        {"«según dicen, según dicen.»",
         {{1.07, 3.09}, {3.58, 5.64}, {6.24, 11.0}, {11.5, 15.34}},
         {{0.76, 1.42, "El"},       {1.42, 1.92, "cráter"},    {1.92, 2.08, "se"},
          {2.08, 2.44, "ve"},       {2.44, 2.62, "desde"},     {2.62, 3.4, "lejos."},
          {3.66, 3.94, "O"},        {3.94, 4.2, "sea,"},       {4.3, 4.46, "no"},
          {4.46, 4.8, "hay"},       {4.8, 5.56, "perdida"},    {5.56, 6.16, "posible."},
          {6.5, 6.76, "Este"},      {6.76, 7.2, "volcán"},     {7.2, 7.44, "no"},
          {7.44, 8.08, "echalava"}, {8.08, 8.4, "desde"},      {8.4, 8.76, "hace"},
          {8.76, 9.12, "siglos,"},  {9.52, 10.8, "según"},     {10.8, 11.36, "dicen,"},
          {11.38, 11.38, "según"},  {11.38, 11.48, "dicen."},  {11.88, 12.14, "Bueno,"},
          {12.28, 12.44, "la"},     {12.44, 12.96, "tía"},     {12.96, 13.36, "todavía"},
          {13.36, 13.66, "sale"},   {13.66, 14.1, "caliente"}, {14.1, 14.52, "en"},
          {14.52, 14.8, "algunos"}, {14.8, 15.94, "sincones."}},
         21},
        // One word of the first telling heard a letter apart from the second: «junto a la valla».
        {"«juntos a la valla, junto a la valla.»",
         {{0.6, 3.36}, {3.96, 7.03}, {7.63, 10.5}},
         {{0.6, 0.96, "Hola"},      {0.96, 1.12, "a"},         {1.12, 1.29, "todos,"},
          {1.52, 1.84, "hoy"},      {1.84, 2.26, "plantamos"}, {2.26, 2.72, "tomates"},
          {2.72, 2.83, "en"},       {2.83, 2.94, "el"},        {2.94, 3.36, "huerto."},
          {3.96, 4.44, "Primero,"}, {4.5, 5.02, "cabamos"},    {5.02, 5.24, "unos"},
          {5.24, 5.78, "sollo"},    {5.78, 5.92, "juntos"},    {5.92, 6.72, "a"},
          {6.72, 6.92, "la"},       {6.92, 7.03, "valla,"},    {7.52, 7.52, "junto"},
          {7.52, 7.52, "a"},        {7.52, 7.52, "la"},        {7.52, 7.52, "valla."},
          {7.63, 8.01, "Cada"},     {8.01, 8.55, "planta"},    {8.55, 8.81, "necesita"},
          {8.81, 9.07, "un"},       {9.07, 9.39, "palo"},      {9.39, 9.67, "para"},
          {9.67, 10.15, "crecer"},  {10.15, 10.5, "derecha."}},
         17,
         4},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dicho);
        Transcripcion transcripcion{.palabras = caso.oidas};
        const auto& tramos = caso.voz;
        const auto voz = voz_en(tramos, std::prev(tramos.end())->second + 1);
        ajustar_a_la_voz(transcripcion, voz);
        const auto& segunda = *std::prev(tramos.end(), 2);
        const auto& tercera = *std::prev(tramos.end());
        const size_t fin = caso.otra_vez + caso.dichas;
        dentro(transcripcion.palabras, caso.otra_vez, fin, segunda.first, segunda.second);
        dentro(transcripcion.palabras, fin, caso.oidas.size(), tercera.first, tercera.second);
    }
}

TEST(VozDePalabras, OnlyALongerWordHeardALetterApartIsTakenForOneSaidTwice) {
    // A letter more, less or changed in a longer word is the same word misheard; in a short one
    // it is another word, and two letters apart another again.
    const std::tuple<const char*, const char*, bool> casos[] = {
        {"juntos", "junto", true},   {"valle", "valla", true},  {"manana", "manan", true},
        {"casas", "casa", true},     {"las", "la", false},      {"sal", "sol", false},
        {"camino", "camion", false}, {"valla", "valla", false}, {"rojos", "roja", false},
    };
    for (const auto& [una, otra, misma] : casos) {
        EXPECT_EQ(clausulas::una_letra_de_mas_o_de_menos(una, otra), misma) << una << " " << otra;
        EXPECT_EQ(clausulas::una_letra_de_mas_o_de_menos(otra, una), misma) << otra << " " << una;
    }
}

TEST(VozDePalabras, WordsSaidAgainStraightOnWithinAStretchShareItsVoice) {
    // «Lo primero es mirar las ruedas con mucha calma, con mucha calma.», the last words said
    // twice with no pause between, and the next sentence after a pause. The recogniser runs the
    // first telling on over the voice of both and squeezes the second at the stretch's end.
    Transcripcion transcripcion{
        .palabras = {{0.74, 0.96, "Hola,"},     {1.02, 1.26, "poros"},     {1.26, 1.68, "cuento"},
                     {1.68, 1.88, "como"},      {1.88, 2.18, "predeparo"}, {2.18, 2.36, "la"},
                     {2.36, 2.86, "bicicleta"}, {2.86, 3, "para"},         {3, 3.22, "un"},
                     {3.22, 3.64, "viaje"},     {3.64, 4.02, "largo."},    {4.34, 4.66, "Lo"},
                     {4.66, 4.82, "primero"},   {4.82, 4.98, "es"},        {4.98, 5.28, "mirar"},
                     {5.28, 5.42, "las"},       {5.42, 5.74, "verdas"},    {5.74, 6.72, "con"},
                     {6.72, 7, "mucha"},        {7, 7.64, "palma,"},       {7.98, 7.98, "con"},
                     {7.98, 7.98, "mucha"},     {7.98, 7.98, "palma."},    {7.98, 8.24, "Después"},
                     {8.24, 8.42, "en"},        {8.42, 8.6, "graso"},      {8.6, 8.72, "la"},
                     {8.72, 8.96, "padema"},    {8.96, 9.12, "y"},         {9.12, 9.36, "los"},
                     {9.36, 10.08, "frenos."}}};
    ajustar_a_la_voz(transcripcion, voz_en({{0.6, 3.64}, {4.24, 7.14}, {7.74, 9.57}}, 10.5));
    dentro(transcripcion.palabras, 11, 20, 4.24, 6.37);
    dentro(transcripcion.palabras, 20, 23, 6.37, 7.14);
    dentro(transcripcion.palabras, 23, 30, 7.74, 9.57);
}

/// «Good morning, this is the workshop hour, and today we fix a door. The hinge was loose for many
/// years, for many years. First I take out the old screws and clean the holes.», as the recogniser
/// heard it, late from «for»: `entre` from the end of the first telling to the second's.
std::vector<Palabra> bisagra_oida(const std::vector<Palabra>& entre) {
    std::vector<Palabra> oidas = {
        {0.6, 1.06, "Good"},   {1.06, 1.18, "morning,"}, {1.44, 1.58, "this"},  {1.58, 1.77, "is"},
        {1.77, 2.1, "the"},    {2.1, 2.42, "workshop"},  {2.42, 2.56, "hour,"}, {2.75, 2.94, "and"},
        {2.95, 3.09, "today"}, {3.09, 3.41, "we"},       {3.41, 3.55, "fix"},   {3.55, 3.81, "a"},
        {3.84, 4.07, "door."}, {4.67, 5.04, "The"},      {5.04, 5.22, "hinge"}, {5.22, 5.5, "was"},
        {5.5, 5.7, "loose"},   {5.7, 6.56, "for"},       {6.56, 6.71, "many"}};
    oidas.insert(oidas.end(), entre.begin(), entre.end());
    const std::vector<Palabra> despues = {
        {7.47, 7.75, "First"}, {7.75, 7.78, "I"},    {7.96, 8.19, "take"},    {8.19, 8.33, "out"},
        {8.37, 8.55, "the"},   {8.55, 8.93, "old"},  {8.93, 9.12, "screws"},  {9.27, 9.51, "and"},
        {9.63, 9.8, "clean"},  {9.87, 10.15, "the"}, {10.15, 10.29, "holes."}};
    oidas.insert(oidas.end(), despues.begin(), despues.end());
    return oidas;
}

TEST(VozDePalabras, AClauseHeardLateBeforeItsLastWordsSaidAgainStraightOnSharesItsVoice) {
    // A clause whose last words are said twice with no pause between, and the next sentence
    // after a pause. The recogniser comes late sooner: it draws out a word of the clause before
    // the first telling, hears that telling, at about the pace, on the voice of the second, and
    // squeezes the second at the stretch's end.
    struct Caso {
        const char* dicho;
        std::vector<std::pair<double, double>> voz;
        std::vector<Palabra> oidas;
        size_t primera_vez;           // the first word of the first telling
        double hasta_la_primera_vez;  // where its voice starts
        double hasta_la_segunda;      // where the second telling's voice starts
        size_t siguiente;             // the first word of the next sentence
    };
    const Caso casos[] = {
        {"«Primero quitamos la rueda de la bicicleta, de la bicicleta.»",
         {{0.6, 3.0}, {3.6, 6.88}, {7.48, 9.22}},
         {{0.6, 1.08, "Hola"},      {1.08, 1.2, "a"},          {1.2, 1.24, "todos,"},
          {1.48, 1.68, "hoy"},      {1.68, 2.04, "hayclamos"}, {2.04, 2.12, "una"},
          {2.12, 2.45, "huela"},    {2.52, 3.0, "pinchada."},  {3.6, 3.98, "Primero"},
          {4.17, 4.45, "quitamos"}, {4.62, 5.28, "la"},        {5.28, 5.45, "huela"},
          {5.81, 6.12, "de"},       {6.12, 6.36, "la"},        {6.36, 6.42, "bicicleta,"},
          {6.57, 6.62, "de"},       {6.62, 6.66, "la"},        {6.66, 6.88, "bicicleta."},
          {7.48, 8.18, "Buscamos"}, {8.18, 8.34, "el"},        {8.34, 8.86, "agujero"},
          {8.86, 9.16, "con"},      {9.16, 9.22, "agua."}},
         12,
         4.92,
         5.9,
         18},
        {"«a bucket of compost and some seeds, and some seeds.»",
         {{0.6, 3.83}, {4.43, 8.22}, {8.82, 12.02}},
         {{0.61, 1, "Hello,"},     {1.37, 1.51, "today"},  {1.51, 1.74, "we"},
          {1.74, 1.91, "plant"},   {1.91, 1.95, "a"},      {2.35, 2.81, "smaller"},
          {2.81, 2.91, "garden"},  {2.91, 3.05, "by"},     {3.05, 3.37, "the"},
          {3.37, 3.71, "kitchen"}, {3.71, 3.83, "door."},  {4.43, 4.76, "You"},
          {4.76, 4.86, "need"},    {4.86, 5, "a"},         {5, 5.17, "spade,"},
          {5.48, 5.72, "a"},       {5.72, 5.93, "bucket"}, {5.93, 6, "of"},
          {6.54, 7.44, "compost"}, {7.44, 7.78, "and"},    {7.78, 8.03, "some"},
          {8.03, 8.12, "seeds"},   {8.12, 8.17, "and"},    {8.17, 8.19, "some"},
          {8.19, 8.22, "seeds."},  {8.87, 9.17, "Dig"},    {9.17, 9.31, "with"},
          {9.34, 9.45, "the"},     {9.45, 9.57, "flat"},   {9.96, 10, "side,"},
          {10.07, 10.21, "with"},  {10.21, 10.32, "the"},  {10.49, 10.71, "sharp"},
          {10.97, 11.18, "side,"}, {11.39, 11.57, "with"}, {11.57, 11.87, "the"},
          {11.87, 12.02, "tube."}},
         19,
         6.56,
         7.39,
         25},
        // It draws out the first telling's own first word instead, as late on it as on the words
        // before it: only the whole stretch shows where the tellings lie.
        {"«The hinge was loose for many years, for many years.»",
         {{0.6, 4.07}, {4.67, 6.88}, {7.47, 10.29}},
         bisagra_oida({{6.71, 6.79, "years,"},
                       {6.79, 6.83, "for"},
                       {6.83, 6.85, "many"},
                       {6.85, 6.88, "years."}}),
         17,
         5.58,
         6.23,
         23},
        // It draws out the word before the first telling and ends the second's last word past
        // the stretch, further into the pause than a pause between phrases: that word was said
        // on the stretch all the same.
        {"«We always finish the walk with a cup of tea, with a cup of tea.»",
         {{0.6, 2.02}, {2.52, 5.72}, {6.32, 7.34}},
         {{0.7, 0.92, "They're"}, {0.92, 1.26, "cooked"}, {1.26, 1.6, "with"},
          {1.6, 1.98, "white"},   {1.98, 2.58, "wine."},  {2.6, 2.94, "We"},
          {2.94, 3.38, "always"}, {3.38, 3.58, "finish"}, {3.58, 3.8, "the"},
          {3.8, 4.6, "log"},      {4.6, 5.06, "with"},    {5.06, 5.3, "a"},
          {5.3, 5.54, "cup"},     {5.54, 5.7, "of"},      {5.7, 5.7, "tea"},
          {5.7, 5.7, "with"},     {5.7, 5.7, "a"},        {5.7, 5.7, "cup"},
          {5.78, 5.86, "of"},     {5.99, 6.1, "tea."},    {6.52, 6.64, "See"},
          {6.64, 6.98, "you"},    {6.98, 7.3, "next"},    {7.3, 7.3, "week."}},
         10,
         3.83,
         4.78,
         20},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dicho);
        const auto palabras = colocadas(caso.oidas, caso.voz);
        const auto& suyo = caso.voz[1];
        const size_t segunda = caso.primera_vez + (caso.siguiente - caso.primera_vez) / 2;
        // The word just before the first telling, shared by its sounds, may reach a little into
        // that telling's voice; the ones before it do not.
        dentro(palabras, 0, caso.primera_vez - 1, 0, caso.hasta_la_primera_vez);
        dentro(palabras, caso.primera_vez, segunda, caso.hasta_la_primera_vez,
               caso.hasta_la_segunda);
        dentro(palabras, segunda, caso.siguiente, caso.hasta_la_segunda, suyo.second);
        dentro(palabras, caso.siguiente, caso.oidas.size(), caso.voz[2].first, caso.voz[2].second);
    }
}

TEST(VozDePalabras, AClauseHeardLateBeforeItsFirstTellingDrawnOutSharesItsVoiceWithBothTellings) {
    // A clause whose last words are said twice with no pause between, and the next sentence after
    // a pause. The recogniser draws out the first telling's first word over the voice of both and
    // squeezes the second at the stretch's end. Where it came late on the words of the clause
    // before it as well, drawing them out, they share the voice with both tellings; where it heard
    // them at about the pace, they keep their times. Each word keeps to the voice of its own
    // telling or of the clause before them.
    struct Caso {
        const char* dicho;
        std::vector<std::pair<double, double>> voz;
        size_t tramo;  // the stretch the clause was said on
        std::vector<Palabra> oidas;
        size_t clausula;              // the clause's first word
        size_t primera_vez;           // the first word of the first telling
        double hasta_la_primera_vez;  // where its voice starts
        double hasta_la_segunda;      // where the second telling's voice starts
        size_t siguiente;             // the first word of the next sentence
    };
    const Caso casos[] = {
        {"«Las frutas llegan desde los campos, desde los campos.»",
         {{0.6, 3.38}, {4.0, 7.33}, {7.93, 9.08}},
         1,
         {{0.6, 0.82, "Hola,"},    {1.04, 1.74, "esta"},     {1.74, 1.94, "mañana"},
          {1.94, 2.18, "estamos"}, {2.18, 2.36, "en"},       {2.36, 2.54, "el"},
          {2.54, 3.14, "mercado"}, {3.14, 3.38, "central."}, {4.0, 4.44, "Las"},
          {4.44, 4.9, "frutas"},   {4.9, 5.46, "llegan"},    {5.46, 6.7, "desde"},
          {6.7, 7.04, "los"},      {7.04, 7.13, "campos,"},  {7.13, 7.2, "desde"},
          {7.2, 7.24, "los"},      {7.24, 7.33, "campos."},  {7.93, 8.17, "Los"},
          {8.17, 8.72, "puestos"}, {8.72, 9.08, "abren."}},
         8,
         11,
         5.11,
         6.22,
         17},
        // So with the recogniser leaving a quiet shorter than a pause between two of its words.
        {"«Cortamos la hierba por la mañana temprano, por la mañana temprano.»",
         {{0.6, 3.69}, {4.5, 8.32}, {8.92, 11.38}},
         1,
         {{0.61, 1.1, "Buenos"},    {1.1, 1.43, "días,"},       {1.71, 2.32, "hoy"},
          {2.32, 2.42, "hablamos"}, {2.42, 2.78, "el"},         {2.78, 3.15, "jardín"},
          {3.15, 3.21, "de"},       {3.21, 3.27, "la"},         {3.5, 3.69, "casa."},
          {4.52, 4.8, "Cortamos"},  {5.0, 5.28, "la"},          {5.28, 5.66, "erva"},
          {5.66, 5.82, "por"},      {5.82, 6.2, "la"},          {6.2, 7.8, "mañana"},
          {7.8, 7.95, "temprano,"}, {7.95, 8.0, "por"},         {8.0, 8.04, "la"},
          {8.04, 8.15, "mañana"},   {8.15, 8.3, "temprano."},   {8.93, 9.32, "La"},
          {9.32, 9.5, "cosas"},     {9.74, 10.42, "necesitan"}, {10.42, 10.72, "mucha"},
          {10.72, 10.9, "agua"},    {10.9, 11.1, "en"},         {11.1, 11.38, "verano."}},
         9,
         12,
         5.48,
         6.9,
         20},
        // Shared by their sounds, the clause's last words would reach into the first telling.
        {"«We raise the main sail with both hands, with both hands.»",
         {{0.6, 3.09}, {3.69, 6.48}, {7.08, 9.22}, {9.72, 12.82}, {13.51, 14.14}},
         3,
         {{0.6, 1.1, "Good"},      {1.1, 1.21, "morning"},   {1.58, 2.08, "and"},
          {2.08, 2.39, "welcome"}, {2.39, 2.65, "aboard"},   {2.65, 2.78, "the"},
          {2.78, 2.93, "little"},  {2.93, 3.02, "boat."},    {3.76, 4.18, "First"},
          {4.18, 4.42, "we"},      {4.42, 4.6, "check"},     {4.68, 4.91, "the"},
          {5.02, 5.27, "ropes"},   {5.27, 5.51, "along"},    {5.51, 5.67, "the"},
          {5.67, 6.12, "deck,"},   {6.12, 6.28, "along"},    {6.28, 6.34, "the"},
          {6.34, 6.49, "deck."},   {7.08, 7.32, "The"},      {7.32, 7.56, "wind"},
          {7.56, 7.86, "is"},      {7.86, 8.02, "steady"},   {8.16, 8.32, "from"},
          {8.32, 8.54, "the"},     {8.54, 8.69, "west"},     {9.0, 9.22, "today."},
          {9.72, 9.96, "We"},      {9.96, 10.08, "raise"},   {10.08, 10.18, "the"},
          {10.28, 10.62, "main"},  {10.62, 10.88, "sail"},   {10.88, 11.22, "with"},
          {11.22, 12.54, "both"},  {12.54, 12.58, "hands,"}, {12.58, 12.62, "with"},
          {12.62, 12.65, "both"},  {12.65, 12.82, "hands."}, {13.51, 13.87, "When"},
          {13.87, 13.98, "the"},   {13.98, 14.08, "boat,"}},
         27,
         32,
         10.81,
         11.81,
         38},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dicho);
        const auto palabras = colocadas(caso.oidas, caso.voz);
        const auto& suyo = caso.voz[caso.tramo];
        const size_t segunda = caso.primera_vez + (caso.siguiente - caso.primera_vez) / 2;
        dentro(palabras, caso.clausula, caso.primera_vez, suyo.first, caso.hasta_la_primera_vez);
        dentro(palabras, caso.primera_vez, segunda, caso.hasta_la_primera_vez,
               caso.hasta_la_segunda);
        dentro(palabras, segunda, caso.siguiente, caso.hasta_la_segunda, suyo.second);
        const auto& despues = caso.voz[caso.tramo + 1];
        dentro(palabras, caso.siguiente, caso.oidas.size(), despues.first, despues.second);
    }
}

TEST(VozDePalabras,
     LastWordsSaidAgainStraightOnBeforeMoreOfTheSentenceShareItsVoiceFromTheLateWord) {
    // «We paint the hulls in the spring, in the spring, before the tourists come.», no pause
    // between the tellings. The recogniser draws out «hulls» over the first telling's voice, hears
    // the first telling on the second's and squeezes the second before the words after it: from
    // the word drawn out to the sentence's end the words share the voice, each telling on its own.
    const std::vector<std::pair<double, double>> voz{{0.6, 2.81}, {3.41, 7.42}, {8.02, 11.76}};
    const std::vector<Palabra> oidas{
        {0.61, 0.92, "The"},    {0.92, 1.43, "boatyards"}, {1.43, 1.51, "had"},
        {1.51, 1.59, "set"},    {1.80, 2.00, "the"},       {2.00, 2.16, "end"},
        {2.16, 2.30, "of"},     {2.30, 2.58, "the"},       {2.58, 2.69, "harbor"},
        {2.69, 2.81, "road."},  {3.41, 3.66, "We"},        {3.66, 4.10, "pained"},
        {4.10, 4.14, "the"},    {4.14, 5.02, "hulls"},     {5.02, 5.30, "in"},
        {5.30, 5.68, "the"},    {5.68, 5.82, "spring,"},   {6.01, 6.04, "in"},
        {6.04, 6.13, "the"},    {6.13, 6.16, "spring,"},   {6.16, 6.30, "before"},
        {6.30, 6.68, "the"},    {6.68, 7.18, "tourists"},  {7.18, 7.42, "come."},
        {8.02, 8.56, "Each"},   {8.56, 8.84, "plank"},     {8.84, 9.16, "is"},
        {9.16, 9.30, "cut"},    {9.30, 9.51, "by"},        {9.51, 9.94, "hand"},
        {9.94, 10.15, "by"},    {10.15, 10.58, "hand,"},   {10.58, 10.74, "and"},
        {10.74, 10.78, "then"}, {10.78, 10.83, "it"},      {11.18, 11.42, "dries"},
        {11.42, 11.52, "for"},  {11.52, 11.63, "a"},       {11.63, 11.76, "week."}};
    // Shared by their sounds, the words end within a fifth of a second of where they were said;
    // as heard, «hulls» and the first telling ran 0.7 s past it.
    constexpr double margen = 0.2;
    const auto palabras = colocadas(oidas, voz);
    dentro(palabras, 10, 14, 3.41, 4.33, margen);  // «We pained the hulls»
    dentro(palabras, 14, 17, 4.33, 5.08, margen);  // the first telling
    dentro(palabras, 17, 24, 5.08, 7.42, margen);  // the second, and the sentence's end
}

TEST(VozDePalabras, AClauseHeardLateBeforeItsLastWordsSaidAgainStraightOnKeepsThemBeforeThePause) {
    // A clause whose last words are said twice with no pause between, and the next sentence
    // after a pause. The recogniser comes late on the clause before the first telling: it draws
    // out a word of it over that telling's voice, hears the first telling on the voice of the
    // second, and piles the second, in no time, after the pause: where the next sentence starts
    // or, its first words, in the pause itself.
    struct Caso {
        const char* dicho;
        std::vector<std::pair<double, double>> voz;
        size_t tramo;  // the stretch the clause was said on
        std::vector<Palabra> oidas;
        size_t primera_vez;           // the first word of the first telling
        double hasta_la_primera_vez;  // where its voice starts
        double hasta_la_segunda;      // where the second telling's voice starts
        size_t siguiente;             // the first word of the next sentence
    };
    const Caso casos[] = {
        {"«Aquí la fruta llega cada mañana desde la huerta, desde la huerta.»",
         {{0.6, 3.36}, {3.96, 7.43}, {8.03, 10.82}},
         1,
         {{0.94, 1.3, "Buenos"},     {1.3, 1.98, "días,"},    {1.98, 2.24, "estamos"},
          {2.24, 2.68, "en"},        {2.68, 2.84, "el"},      {2.84, 3.08, "mercado"},
          {3.08, 3.22, "del"},       {3.22, 3.86, "baio."},   {4.16, 4.32, "Aquí"},
          {4.32, 4.52, "la"},        {4.52, 4.92, "fruta"},   {4.92, 5.26, "llega"},
          {5.26, 5.64, "cada"},      {5.64, 6.72, "mañana"},  {6.72, 7.04, "desde"},
          {7.04, 7.14, "la"},        {7.14, 7.9, "huerta,"},  {8.22, 8.22, "desde"},
          {8.22, 8.22, "la"},        {8.22, 8.22, "huerta."}, {8.22, 8.42, "Las"},
          {8.42, 9.02, "naranjas"},  {9.02, 9.28, "de"},      {9.28, 9.62, "este"},
          {9.62, 9.98, "puesto"},    {9.98, 10.16, "son"},    {10.16, 10.66, "las"},
          {10.66, 11.16, "mejores."}},
         14,
         5.7,
         6.56,
         20},
        {"«Los bloques se cortan con sierras de agua desde muy temprano, desde muy temprano.»",
         {{0.6, 1.44}, {1.69, 4.25}, {4.85, 9.75}, {10.36, 12.65}},
         2,
         {{1.02, 1.1, "Buenos"},       {1.1, 1.7, "días,"},         {1.78, 2.18, "hoy"},
          {2.18, 2.64, "visitamos"},   {2.64, 2.94, "una"},         {2.94, 3.3, "cantea"},
          {3.3, 3.54, "de"},           {3.54, 3.98, "piedra"},      {3.98, 4.68, "caliza."},
          {5.12, 5.38, "Los"},         {5.38, 5.78, "bloques"},     {5.78, 6.08, "se"},
          {6.08, 6.46, "cortan"},      {6.46, 7.04, "concias"},     {7.04, 7.04, "de"},
          {7.3, 8.22, "agua"},         {8.22, 9.08, "desde"},       {9.08, 9.3, "muy"},
          {9.3, 10.14, "temprano,"},   {10.48, 10.48, "desde"},     {10.48, 10.48, "muy"},
          {10.48, 10.48, "temprano."}, {10.48, 10.78, "Cada"},      {10.78, 11.22, "bloque"},
          {11.22, 11.52, "pesa"},      {11.52, 11.68, "más"},       {11.68, 11.96, "de"},
          {11.96, 12.16, "dos"},       {12.16, 13.12, "toneladas."}},
         16,
         7.3,
         8.56,
         22},
        {"«ahora todo funciona solo con un reloj, con un reloj.», after noise taken out",
         {{7.02, 9.08}, {9.58, 9.7}, {10.01, 12.4}, {13.1, 14.27}, {14.97, 16.16}},
         2,
         {{7.34, 7.48, "Antes"},   {7.48, 7.66, "la"},     {7.66, 8.04, "ensembla"},
          {8.04, 8.22, "un"},      {8.22, 8.6, "pao"},     {8.6, 8.98, "ferida"},
          {8.98, 8.98, "iba."},    {9.12, 9.12, "Esta"},   {9.12, 10.22, "va"},
          {10.22, 10.5, "a"},      {10.5, 10.9, "todo"},   {10.9, 11.16, "funcionas,"},
          {11.24, 11.98, "solo"},  {11.98, 12.12, "con"},  {12.12, 12.22, "un"},
          {12.22, 13.1, "hilo,"},  {13.36, 13.36, "con"},  {13.36, 13.36, "un"},
          {13.36, 13.36, "hilo."}, {13.38, 13.5, "Esta"},  {13.5, 13.64, "iba"},
          {13.64, 13.76, "a"},     {13.76, 13.92, "ser"},  {13.92, 14.26, "en"},
          {14.26, 15.24, "la"},    {15.24, 15.4, "isla."}, {15.4, 15.4, "Esta"},
          {15.4, 15.54, "iba"},    {15.54, 15.64, "a"},    {15.64, 15.86, "ser"},
          {15.86, 15.86, "en"},    {15.86, 15.98, "la"},   {15.98, 16.56, "isla."}},
         13,
         11.31,
         11.89,
         19},
        // The recogniser draws out the first telling's own first word, as late on it as on the
        // words before it: only the whole stretch shows the room for both tellings.
        {"«The hinge was loose for many years, for many years.»",
         {{0.6, 4.07}, {4.67, 6.88}, {7.47, 10.29}},
         1,
         bisagra_oida({{6.71, 6.88, "years,"},
                       {7.47, 7.47, "for"},
                       {7.47, 7.47, "many"},
                       {7.47, 7.47, "years."}}),
         17,
         5.58,
         6.23,
         23},
        // None of the clause's words is drawn out, but the recogniser closed the first telling
        // with a mark, hearing where the speaker broke off: as late on it as on the stretch.
        {"«Siempre llevo dos camisas y un jersey de lana gruesa, de lana gruesa.»",
         {{0.6, 3.39}, {3.99, 7.79}, {8.39, 10.37}, {10.97, 11.14}, {11.44, 14.92}, {15.52, 17.12}},
         1,
         {{0.78, 1.06, "Hola,"},     {1.4, 1.4, "¿qué"},         {1.4, 1.4, "os"},
          {1.4, 1.92, "cuento"},     {1.92, 2.28, "cómo"},       {2.28, 2.6, "preparo"},
          {2.6, 2.8, "una"},         {2.8, 3.42, "maleta"},      {3.42, 3.86, "pequeña?"},
          {4.14, 4.64, "Siempre"},   {4.64, 4.98, "llevo"},      {4.98, 5.16, "dos"},
          {5.16, 6.12, "camisas"},   {6.12, 6.38, "y"},          {6.38, 6.7, "una"},
          {6.7, 7.08, "jersella"},   {7.08, 7.2, "de"},          {7.2, 7.42, "la"},
          {7.42, 8.3, "nagroesa,"},  {8.62, 8.62, "de"},         {8.62, 8.62, "la"},
          {8.62, 8.62, "nagroesa."}, {8.62, 8.86, "Los"},        {8.86, 9.24, "zapatos"},
          {9.24, 9.4, "van"},        {9.4, 9.6, "en"},           {9.6, 9.76, "una"},
          {9.76, 10.04, "bolsa"},    {10.04, 10.32, "de"},       {10.32, 10.82, "tela."},
          {11.1, 11.38, "Eh,"},      {11.66, 11.84, "los"},      {11.84, 12.3, "papeles"},
          {12.3, 12.58, "los"},      {12.58, 12.82, "guardó"},   {12.82, 12.94, "en"},
          {12.94, 13.1, "la"},       {13.1, 13.6, "mochila"},    {13.6, 13.74, "con"},
          {13.74, 13.94, "el"},      {13.94, 14.32, "billete,"}, {14.32, 14.46, "con"},
          {14.46, 14.6, "el"},       {14.6, 15.36, "billete."},  {15.58, 15.72, "Y"},
          {15.72, 16.12, "nada"},    {16.12, 16.38, "más,"},     {16.52, 16.76, "no"},
          {16.76, 17.46, "enviaje."}},
         16,
         6.14,
         6.97,
         22},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dicho);
        const auto palabras = colocadas(caso.oidas, caso.voz);
        const auto& suyo = caso.voz[caso.tramo];
        const auto& despues = caso.voz[caso.tramo + 1];
        const size_t segunda = caso.primera_vez + (caso.siguiente - caso.primera_vez) / 2;
        dentro(palabras, caso.primera_vez, segunda, caso.hasta_la_primera_vez,
               caso.hasta_la_segunda);
        dentro(palabras, segunda, caso.siguiente, caso.hasta_la_segunda, suyo.second);
        dentro(palabras, caso.siguiente, caso.siguiente + 3, despues.first, despues.second);
    }
}

TEST(VozDePalabras, AStartGivenUpHeardAStretchLateAfterLastWordsSaidAgainTakesThemBackAStretch) {
    // A clause whose last words are said again, straight on or after a pause, then a start given
    // up and said again after a pause. The recogniser comes late on the clause: it hears each
    // telling on the voice after its own, and the start given up at the start of the stretch
    // after that, saying it again at once in no time.
    struct Caso {
        const char* dicho;
        std::vector<std::pair<double, double>> voz;
        std::vector<Palabra> oidas;
        // The words from the first up to the second, and the voice they were said on.
        std::vector<std::tuple<size_t, size_t, double, double>> dichas;
    };
    const Caso casos[] = {
        {"«Primero se lava el arroz con agua fría, con agua fría. Luego se, luego se sofríe…»",
         {{0.6, 2.63}, {3.23, 5.19}, {5.49, 6.3}, {6.8, 7.42}, {7.72, 10.1}},
         {{0.68, 0.92, "O"},        {0.92, 1.14, "los"},       {1.14, 1.46, "ensenó"},
          {1.46, 1.52, "a"},        {1.52, 1.74, "hacer"},     {1.74, 2.12, "un"},
          {2.12, 2.42, "aus"},      {2.42, 3.06, "sencillo."}, {3.44, 3.82, "Primero"},
          {3.82, 3.94, "se"},       {3.94, 4.18, "la"},        {4.18, 4.56, "bailó,"},
          {5.66, 5.78, "don"},      {5.78, 6.18, "agua"},      {6.18, 6.68, "fría,"},
          {7.1, 7.1, "con"},        {7.1, 7.1, "agua"},        {7.1, 7.1, "fría."},
          {7.1, 8.22, "Luego"},     {8.22, 8.38, "se,"},       {8.42, 8.42, "luego"},
          {8.42, 8.42, "se"},       {8.42, 8.8, "sofría"},     {8.8, 8.98, "la"},
          {8.98, 9.34, "cebolla"},  {9.34, 9.48, "en"},        {9.48, 9.62, "la"},
          {9.62, 10.64, "cazuela."}},
         {{12, 15, 4.38, 5.19}, {15, 18, 5.49, 6.3}, {18, 20, 6.8, 7.42}, {20, 28, 7.72, 10.1}}},
        {"«el aceite se pone en cada eje, en cada eje. Cuando el reloj, cuando el reloj vuelve…»",
         {{8.91, 11.4}, {11.91, 12.06}, {12.36, 14.57}, {15.18, 15.91}, {16.31, 19.6}},
         {
             {9.06, 9.68, "Desvueses"},    {9.68, 10.08, "visamos"},  {10.08, 10.42, "los"},
             {10.42, 11.34, "engranajes"}, {11.34, 11.84, "uno"},     {11.84, 11.84, "para"},
             {11.84, 11.84, "uno."},       {12.02, 12.22, "Eh,"},     {12.46, 12.76, "el"},
             {12.76, 12.92, "aceite"},     {12.92, 13.22, "se"},      {13.22, 13.4, "pone"},
             {13.4, 14.22, "en"},          {14.22, 14.58, "cada"},    {14.58, 15.06, "eje,"},
             {15.36, 15.48, "en"},         {15.48, 15.9, "cada"},     {15.9, 15.92, "eje."},
             {16.4, 16.68, "Cuando"},      {16.68, 16.84, "el"},      {16.84, 16.98, "elog,"},
             {17.18, 17.24, "cuando"},     {17.24, 17.24, "el"},      {17.24, 17.24, "elog"},
             {17.24, 17.44, "vuelve"},     {17.44, 17.74, "a"},       {17.74, 17.94, "andar,"},
             {18.06, 18.28, "lo"},         {18.28, 18.68, "dejamos"}, {18.68, 18.98, "una"},
             {18.98, 19.18, "semana"},     {19.18, 19.28, "en"},      {19.28, 19.56, "la"},
             {19.56, 20.08, "mesa."},
         },
         {{12, 15, 13.26, 13.91},
          {15, 18, 13.91, 14.57},
          {18, 21, 15.18, 15.91},
          {21, 34, 16.31, 19.6}}},
        // The start given up, or the second telling, begun past the end of its stretch, on the
        // voice of the next.
        {"«La leche llega temprano desde el monte, desde el monte. Luego la calentamos…»",
         {{0.6, 2.46}, {3.06, 5.29}, {5.89, 6.76}, {7.16, 9.13}},
         {{0.68, 0.84, "En"},          {0.84, 1.16, "esta"},  {1.16, 1.48, "quesaria"},
          {1.48, 1.84, "trabajamos"},  {1.84, 2.18, "con"},   {2.18, 2.18, "leche"},
          {2.18, 2.18, "de"},          {2.18, 2.88, "beja,"}, {3.18, 3.38, "la"},
          {3.38, 3.6, "leche"},        {3.6, 3.7, "llega"},   {3.7, 4.76, "temprano"},
          {4.76, 5, "desde"},          {5, 5.24, "el"},       {5.24, 5.84, "monte,"},
          {6.12, 6.12, "desde"},       {6.12, 6.46, "el"},    {6.46, 6.78, "monte."},
          {7.28, 7.48, "Luego"},       {7.48, 7.64, "la"},    {7.64, 8.04, "calentamos,"},
          {8.16, 8.16, "luego"},       {8.16, 8.16, "la"},    {8.16, 8.18, "calentamos"},
          {8.18, 8.62, "despaciendo"}, {8.62, 8.88, "una"},   {8.88, 9.1, "gran"},
          {9.1, 9.54, "de,"}},
         {{12, 15, 4.02, 4.66}, {15, 18, 4.66, 5.29}, {18, 21, 5.89, 6.76}, {21, 28, 7.16, 9.13}}},
        {"«Abre la acequia de la parte alta, de la parte alta. Para que llegue, para que…»",
         {{0.61, 2.43}, {3.04, 4.71}, {5.02, 5.86}, {6.38, 7.0}, {7.33, 9.43}},
         {{0.74, 1.3, "Mi"},      {1.3, 1.3, "vecina"},     {1.3, 2, "llega"},
          {2, 2.22, "la"},        {2.22, 2.42, "huerta"},   {2.42, 2.42, "cada"},
          {2.42, 2.9, "mañana,"}, {3.24, 3.42, "abre"},     {3.42, 3.68, "la"},
          {3.68, 4, "setia"},     {4, 4.22, "de"},          {4.22, 5.54, "la"},
          {5.54, 6.14, "parte"},  {6.14, 6.32, "alta,"},    {6.58, 6.58, "de"},
          {6.58, 6.82, "la"},     {6.82, 6.98, "parte"},    {6.98, 7.28, "alta,"},
          {7.42, 7.62, "para"},   {7.62, 7.76, "que"},      {7.76, 8.02, "llegue,"},
          {8.02, 8.02, "para"},   {8.02, 8.02, "que"},      {8.02, 8.02, "llegue"},
          {8.02, 8.2, "el"},      {8.2, 8.44, "agua"},      {8.44, 8.76, "limpial"},
          {8.76, 8.88, "a"},      {8.88, 9.24, "hisperra"}, {9.24, 9.44, "una"},
          {9.44, 9.88, "voz."}},
         {{10, 14, 3.87, 4.71}, {14, 18, 5.02, 5.86}, {18, 21, 6.36, 7.01}, {21, 31, 7.31, 9.43}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dicho);
        const auto palabras = colocadas(caso.oidas, caso.voz);
        for (const auto& [desde, hasta, t0, t1] : caso.dichas)
            dentro(palabras, desde, hasta, t0, t1);
    }
}

TEST(VozDePalabras, AnAnswerThatSaysTheQuestionsLastWordsAgainKeepsToItsOwnVoice) {
    // «Do you milk by hand?» and, after a pause, another voice: «By hand, no, we use a
    // machine.». The recogniser piles the answer's first words where its voice starts, as it
    // does the second telling of words said twice; but a question's words said again answer it.
    Transcripcion transcripcion{.palabras = {{0.6, 0.7, "Do"},
                                             {0.7, 0.8, "you"},
                                             {0.8, 1.0, "milk"},
                                             {1.0, 1.2, "by"},
                                             {1.2, 2.2, "hand?"},
                                             {2.52, 2.52, "By"},
                                             {2.52, 2.55, "hand,"},
                                             {2.6, 2.85, "no,"},
                                             {2.85, 3.0, "we"},
                                             {3.0, 3.25, "use"},
                                             {3.25, 3.3, "a"},
                                             {3.3, 4.2, "machine."}}};
    ajustar_a_la_voz(transcripcion, voz_en({{0.6, 1.9}, {2.5, 4.0}}, 5));
    dentro(transcripcion.palabras, 0, 5, 0.6, 1.9);
    dentro(transcripcion.palabras, 5, 12, 2.5, 4.0);
}

TEST(VozDePalabras, ASentenceSaidTwiceKeepsTheNextSentencesStartOffItsSecondTelling) {
    // A sentence said twice whole, each telling on a stretch of its own as long as the other, and
    // the next sentence after a pause, processed from a take over noise. The stretch of the
    // second telling was given the next sentence's first words, closed by no mark, as many as
    // the voice of the two tellings together seemed to leave room for there; they lay on the
    // voice of «temprano» and of «casa», outside their sentence.
    const TomaOida casos[] = {
        // «Mañana salimos muy temprano. / Mañana salimos muy temprano. / Eso es todo por hoy.»,
        // «eso es» put on the second telling. The processing draws the first telling's last
        // vowel out past where it was said.
        {"manana-salimos-muy-temprano-processed.wav",
         {{0.58, 0.78, "mañana"},
          {0.78, 1.24, "salimos"},
          {1.24, 1.42, "muy"},
          {1.42, 2.16, "temprane,"},
          {2.38, 2.70, "mañana"},
          {2.70, 3.16, "salimos"},
          {3.16, 3.38, "muy"},
          {3.38, 4.08, "temprane,"},
          {4.72, 5.14, "eso"},
          {5.14, 5.14, "es"},
          {5.14, 5.30, "todo"},
          {5.30, 5.38, "por"},
          {5.38, 5.38, "lo"},
          {5.38, 5.38, "que"},
          {5.38, 5.38, "ha"},
          {5.38, 5.38, "roto."}},
         por_frases({{4, {0.30, 1.82}}, {4, {2.22, 3.74}}, {8, {4.54, 5.46}}}),
         0.15},
        // «El pan se hace en casa. / El pan se hace en casa. / Eso es todo por hoy.», heard with
        // «trance» drawn over both tellings and «y soy» put on the second.
        {"el-pan-se-hace-en-casa-processed.wav",
         {{0.36, 0.50, "el"},
          {0.50, 2.12, "trance"},
          {2.12, 2.22, "hace"},
          {2.22, 2.42, "en"},
          {2.42, 2.84, "casa,"},
          {2.84, 2.88, "el"},
          {2.88, 2.94, "trance"},
          {3.02, 3.08, "hace"},
          {3.08, 3.12, "en"},
          {3.12, 3.20, "casa,"},
          {3.24, 3.28, "y"},
          {3.36, 3.40, "soy"},
          {3.48, 3.90, "sinalotero"},
          {3.90, 3.90, "ahí."}},
         por_frases({{5, {0.29, 1.11}}, {5, {1.61, 2.43}}, {4, {3.23, 3.89}}})},
        // The same in the clear, «eso» heard in the pause before its sentence's voice: the
        // recogniser did not hear it on the voice of the second telling, and it keeps to its own.
        {"el-pan-se-hace-en-casa.wav",
         {{0.40, 0.40, "él"},
          {0.40, 0.73, "pancé"},
          {0.80, 0.88, "a"},
          {0.88, 1.11, "ser"},
          {1.16, 1.22, "casa,"},
          {1.63, 1.74, "él"},
          {1.81, 2.07, "pancé"},
          {2.07, 2.10, "a"},
          {2.17, 2.28, "ser"},
          {2.38, 2.58, "casa,"},
          {3.01, 3.01, "eso"},
          {3.68, 3.86, "es"},
          {3.86, 4.06, "todo"},
          {4.06, 4.24, "para"},
          {4.24, 4.58, "hoy."}},
         por_frases({{5, {0.27, 1.23}}, {5, {1.63, 2.59}}, {5, {3.39, 4.17}}})},
    };
    for (const TomaOida& caso : casos) en_sus_frases(caso);
}

TEST(VozDePalabras, TheStartOfASentenceAfterASecondTellingGoesToItsOwnStretchThoughItTellsAThird) {
    // «Mañana salimos muy temprano.» said twice, each telling on a stretch of its own as long as
    // the other, the second given the first words of the stretch after it too, heard on that
    // stretch's voice. Those words start the next sentence, even where it tells the clause a
    // third time: left on the second telling's stretch, they would be the second telling's.
    const std::vector<en_tramos::Tramo> tramos = {{0.3, 1.8}, {2.2, 3.7}, {4.5, 6.5}};
    const std::vector<Palabra> dichas = {
        {0.3, 0.6, "mañana"}, {0.6, 1.0, "salimos"}, {1.0, 1.2, "muy"}, {1.2, 1.8, "temprano."},
        {2.2, 2.5, "mañana"}, {2.5, 2.9, "salimos"}, {2.9, 3.1, "muy"}, {3.1, 3.7, "temprano,"}};
    const struct {
        std::vector<Palabra> despues;
        size_t dadas;  ///< how many of those the second telling's stretch was given
    } casos[] = {
        // The clause a third time, its first word given to the second telling.
        {{{4.5, 4.8, "mañana"},
          {4.8, 5.2, "salimos"},
          {5.2, 5.4, "muy"},
          {5.4, 6.0, "temprano."},
          {6.0, 6.2, "eso"},
          {6.2, 6.5, "es."}},
         1},
        // Another sentence, its first two words given to the second telling.
        {{{4.5, 4.8, "eso"},
          {4.8, 5.0, "es"},
          {5.0, 5.4, "todo"},
          {5.4, 5.8, "por"},
          {5.8, 6.5, "hoy."}},
         2},
    };
    for (const auto& caso : casos) {
        std::vector<Palabra> palabras = dichas;
        palabras.insert(palabras.end(), caso.despues.begin(), caso.despues.end());
        std::vector<size_t> suyo = {0, 0, 0, 0, 1, 1, 1, 1};
        for (size_t i = 0; i < caso.despues.size(); ++i) suyo.push_back(i < caso.dadas ? 1 : 2);
        clausulas::dejar_la_segunda_vez_a_solas(palabras, suyo, tramos, 0.12);
        std::vector<size_t> esperado = {0, 0, 0, 0, 1, 1, 1, 1};
        esperado.resize(palabras.size(), 2);
        EXPECT_EQ(suyo, esperado) << caso.despues.front().texto;
    }
}

TEST(VozDePalabras, BothTellingsCarriedAStretchLateGoBackToTheirOwnVoice) {
    // A sentence's last words said again after a short pause, and after a longer one a start
    // given up or the next sentence. The recogniser runs a word of the first telling on over the
    // voice of the second and hears the words after it at its end, or piles the second telling
    // where the voice after the next pause starts; and it carries the second telling over that
    // pause, where its last words have a length of their own, or are piled with no time.
    struct Caso {
        const char* dicho;
        std::vector<std::pair<double, double>> voz;
        std::vector<Palabra> oidas;
        size_t en_la_segunda;  // the first word said on the second stretch
        size_t en_la_tercera;  // the first word said on the third stretch
        size_t despues;        // past its words that lie on that stretch's voice
    };
    const Caso casos[] = {
        {"«before the sun came up, before the sun came up.»",
         {{0.6, 2.38}, {2.89, 4.7}, {5.06, 5.93}, {6.56, 7.08}, {7.39, 9.1}},
         {{0.7, 0.94, "We"},      {0.94, 1.24, "spent"},  {1.24, 1.42, "the"},
          {1.42, 1.7, "summer"},  {1.7, 2.0, "walking"},  {2.0, 2.14, "along"},
          {2.14, 2.38, "the"},    {2.38, 2.74, "river."}, {3.08, 3.24, "Each"},
          {3.24, 3.36, "day"},    {3.36, 3.66, "we"},     {3.66, 4.04, "started"},
          {4.04, 5.38, "before"}, {5.38, 5.58, "the"},    {5.58, 5.58, "sun"},
          {5.58, 5.58, "came"},   {5.58, 5.58, "up,"},    {5.58, 5.58, "before"},
          {5.8, 5.8, "the"},      {5.86, 5.99, "sun"},    {6.03, 6.24, "came"},
          {6.24, 6.33, "up."},    {6.62, 6.9, "The"},     {6.9, 7.84, "water"},
          {7.84, 8.1, "was"},     {8.1, 8.4, "cold"},     {8.4, 8.68, "and"},
          {8.68, 9.08, "very"},   {9.08, 9.6, "clear."}},
         // «up.» the recogniser put in the pause, further from the second telling's voice
         // than a pause between phrases: a word that no voice reaches keeps its times.
         12,
         17,
         21},
        // The second telling piled where the start given up is said, which the recogniser
        // placed with what says it again: that start keeps its voice.
        {"«para todo el valle, para todo el valle. Ahora solo,»",
         {{0.6, 2.87}, {3.17, 4.09}, {4.61, 5.2}, {5.5, 7.37}, {7.99, 9.57}},
         {{0.72, 0.84, "Y"},      {0.84, 1.28, "a"},           {1.28, 1.28, "un"},
          {1.28, 1.28, "huelo"},  {1.28, 1.94, "mognatrigo,"}, {2.16, 2.28, "para"},
          {2.28, 3.78, "todo"},   {3.78, 3.92, "el"},          {3.92, 4.46, "baile,"},
          {4.82, 4.86, "para"},   {4.86, 4.86, "todo"},        {4.86, 4.86, "el"},
          {4.86, 4.86, "baile,"}, {4.86, 5.9, "ahora"},        {5.9, 5.9, "solo,"},
          {6.2, 6.2, "ahora"},    {6.2, 6.2, "solo"},          {6.2, 6.34, "sin"},
          {6.34, 6.56, "huelo"},  {6.56, 6.72, "y"},           {6.72, 6.9, "para"},
          {6.9, 7.06, "la"},      {7.06, 7.86, "fiesta."},     {8.32, 8.8, "Muchas"},
          {8.8, 9.16, "gracias"}, {9.16, 9.46, "por"},         {9.46, 9.62, "venir."}},
         9,
         13,
         15},
        // The last words said again straight on, within the clause's voice, and again after a
        // short pause. The recogniser runs «flour» on across the pause, hears the first telling
        // on the second's voice and piles the second on the start given up after it. The clause,
        // its first telling brought back, takes the whole of its stretch at about the speaker's
        // pace, though not the voice left after «flour» as heard.
        {"«Mix the flour with warm water, with warm water. Each time you,»",
         {{0.67, 2.37}, {2.93, 4.7}, {4.98, 5.8}, {6.33, 7.15}, {7.46, 8.56}, {8.94, 9.61}},
         {{0.78, 1.12, "This"},   {1.12, 1.12, "morning"}, {1.12, 1.12, "we"},
          {1.12, 1.24, "are"},    {1.24, 1.71, "baking"},  {1.71, 1.78, "a"},
          {1.78, 2.25, "simple"}, {2.78, 2.78, "loaf."},   {3.26, 3.52, "Mix"},
          {3.52, 3.76, "the"},    {3.76, 5.02, "flour"},   {5.02, 5.42, "with"},
          {5.42, 5.82, "warm"},   {5.82, 6.16, "water,"},  {6.56, 6.56, "with"},
          {6.56, 6.56, "warm"},   {6.56, 6.56, "water."},  {6.56, 7.68, "Each"},
          {7.68, 7.68, "time"},   {7.68, 7.68, "you,"},    {7.68, 7.98, "each"},
          {7.98, 8.16, "time"},   {8.16, 8.44, "you"},     {8.44, 8.8, "knead"},
          {8.8, 8.8, "it,"},      {9.16, 9.3, "fold"},     {9.3, 9.62, "it"},
          {9.62, 9.94, "over."}},
         8,
         14,
         17},
        // So with the second telling a short sound alone between pauses, piled with the next
        // sentence, given no time, where that one's voice starts: «Gracias.» is no hesitation
        // written after the sound, nor «al aire.» words slid onto it from the phrase before.
        {"«La madera se seca al aire, al aire. Gracias.»",
         {{0.6, 1.5}, {2.1, 3.47}, {3.72, 4.09}, {4.88, 5.5}},
         {{0.7, 1.0, "Hola"},
          {1.0, 1.1, "a"},
          {1.1, 1.5, "todos."},
          {2.22, 2.42, "La"},
          {2.42, 2.74, "madera"},
          {2.74, 3.04, "se"},
          {3.04, 3.78, "seca"},
          {3.78, 4.08, "al"},
          {4.08, 4.62, "aire,"},
          {5.06, 5.06, "al"},
          {5.06, 5.48, "aire."},
          {5.48, 5.48, "Gracias."}},
         3,
         9,
         11},
        // So with a start given up after the second telling, which the recogniser carried onto
        // the stretch after its own with what says it again, leaving its stretch only the second
        // telling's last words.
        {"«about a foot deep, about a foot deep. Put some,»",
         {{0.6, 2.21}, {2.76, 4.09}, {4.35, 5.21}, {5.71, 6.19}, {6.49, 8.43}, {8.93, 10.23}},
         {{0.68, 0.82, "That"},     {0.82, 0.92, "they"},     {0.92, 1.4, "were"},
          {1.4, 1.76, "planting"},  {1.76, 1.94, "tomatoes"}, {1.94, 2.3, "in"},
          {2.3, 2.3, "the"},        {2.3, 2.58, "yard."},     {2.84, 3.0, "They"},
          {3.0, 3.5, "go"},         {3.5, 3.6, "about"},      {3.6, 4.82, "a"},
          {4.82, 5.14, "foot"},     {5.14, 5.56, "deep,"},    {5.88, 5.88, "about"},
          {5.88, 5.88, "a"},        {5.88, 6.3, "foot"},      {6.3, 6.3, "deep."},
          {6.3, 6.82, "Put"},       {6.82, 6.82, "some,"},    {7.24, 7.42, "put"},
          {7.42, 7.42, "some"},     {7.42, 7.58, "compost"},  {7.58, 7.68, "at"},
          {7.68, 7.94, "the"},      {7.94, 8.06, "bottom"},   {8.06, 8.18, "of"},
          {8.18, 8.38, "the"},      {8.38, 8.94, "hole."},    {9.12, 9.3, "Set"},
          {9.3, 9.52, "the"},       {9.52, 9.8, "plant"},     {9.8, 10.16, "in"},
          {10.16, 10.66, "gently."}},
         8,
         14,
         18},
        // And so with all of the second telling carried onto the start given up, its own stretch
        // left none of the words brought back.
        {"«de pino del monte, de pino del monte. Para doblarlas,»",
         {{0.6, 2.89},
          {3.39, 5.45},
          {5.7, 6.73},
          {7.23, 8.2},
          {8.49, 10.8},
          {11.3, 12.81},
          {13.11, 15.08}},
         {{0.8, 1.2, "La"},           {1.2, 1.2, "mujer"},     {1.2, 1.6, "no"},
          {1.6, 2.04, "construyaba"}, {2.04, 2.46, "arcos"},   {2.46, 2.52, "de"},
          {2.52, 3.2, "madera."},     {3.56, 4.08, "Usaba"},   {4.08, 4.54, "tablas"},
          {4.54, 4.68, "de"},         {4.68, 6.3, "pino"},     {6.3, 6.7, "del"},
          {6.7, 7.02, "monte,"},      {7.46, 7.84, "de"},      {7.84, 7.84, "pino"},
          {7.84, 7.84, "del"},        {7.84, 8.32, "monte."},  {8.56, 8.84, "Para"},
          {8.84, 9.8, "doblarlas,"},  {9.8, 9.8, "para"},      {9.8, 9.8, "doblarlas"},
          {9.8, 10.36, "mojaba"},     {10.36, 10.76, "con"},   {10.76, 11.16, "vapor."},
          {11.46, 11.68, "Cada"},     {11.68, 12.2, "barco"},  {12.2, 12.56, "tardaba"},
          {12.56, 12.76, "un"},       {12.76, 13.1, "año,"},   {13.26, 13.54, "cada"},
          {13.54, 14.14, "barco"},    {14.14, 14.5, "grande"}, {14.5, 14.82, "tardaba"},
          {14.82, 15.06, "un"},       {15.06, 15.66, "año."}},
         7,
         13,
         17},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dicho);
        const auto palabras = colocadas(caso.oidas, caso.voz);
        dentro(palabras, caso.en_la_segunda, caso.en_la_tercera, caso.voz[1].first,
               caso.voz[1].second);
        dentro(palabras, caso.en_la_tercera, caso.despues, caso.voz[2].first, caso.voz[2].second);
    }
}

TEST(VozDePalabras, WordsSaidThreeTimesStraightOnHeardATellingLateGoBackToTheirOwnVoice) {
    // The last words of a phrase said three times straight on, a breath of a fifth of a second
    // before the third telling, all within one stretch of voice. The recogniser came a telling
    // late: it ran the first telling's last word on over the second's voice, or the first telling
    // itself, heard the second on the third's voice, and piled the third, given no time, where the
    // words after it start. The second telling went back before the breath, and the third onto its
    // voice.
    const std::pair<double, double> from{0.25, 2.85}, window{2.91, 3.77}, left{3.97, 5.68};
    const std::pair<double, double> noche{0.23, 1.32}, cumbres{1.82, 3.79}, altas{3.87, 4.57},
        sierra{4.77, 6.08};
    const TomaOida tomas[] = {
        // «…see the lakes from the window, from the window, from the window on the left side.»
        {"from-the-window-three-times.wav",
         {{0.34, 0.48, "In"},  {0.48, 0.72, "the"},     {0.72, 0.96, "morning"},
          {0.96, 1.16, "you"}, {1.16, 1.38, "can"},     {1.38, 1.54, "see"},
          {1.54, 1.82, "the"}, {1.82, 2.20, "lakes"},   {2.20, 2.36, "from"},
          {2.36, 2.74, "the"}, {2.74, 3.52, "window,"}, {4.12, 4.36, "from"},
          {4.36, 4.66, "the"}, {4.66, 4.78, "window,"}, {4.78, 4.78, "from"},
          {4.78, 4.78, "the"}, {4.78, 4.78, "window"},  {4.82, 4.96, "on"},
          {4.96, 5.20, "the"}, {5.20, 5.66, "left"},    {5.66, 6.14, "side."}},
         {from,   from,   from,   from, from, from, from, from, from, from, from,
          window, window, window, left, left, left, left, left, left, left},
         0.1},
        // The first telling said as part of the phrase, «…las cumbres más altas, las más
        // altas, las más altas de toda la sierra.».
        {"las-mas-altas-tres-veces.wav",
         {{0.47, 0.67, "mucho"},  {0.67, 0.91, "feo"},     {0.91, 1.01, "por"},
          {1.01, 1.13, "la"},     {1.13, 1.13, "noche."},  {1.89, 2.09, "Por"},
          {2.09, 2.33, "la"},     {2.33, 2.93, "mañana"},  {2.93, 3.05, "vimos"},
          {3.05, 3.05, "las"},    {3.05, 3.45, "cumbres"}, {3.45, 4.41, "más"},
          {4.41, 4.71, "altas,"}, {4.95, 5.05, "las"},     {5.05, 5.25, "más"},
          {5.25, 5.49, "altas,"}, {5.51, 5.51, "las"},     {5.51, 5.51, "más"},
          {5.51, 5.51, "altas"},  {5.51, 5.69, "de"},      {5.69, 5.87, "toda"},
          {5.87, 5.95, "la"},     {5.95, 6.49, "sierra."}},
         {noche,   noche,   noche,   noche,   noche,   cumbres, cumbres, cumbres,
          cumbres, cumbres, cumbres, cumbres, cumbres, altas,   altas,   altas,
          sierra,  sierra,  sierra,  sierra,  sierra,  sierra,  sierra},
         0.1},
    };
    for (const TomaOida& toma : tomas) en_sus_frases(toma);
}

TEST(VozDePalabras, ASentencesFirstWordsPutOnAnUnwrittenHesitationBeforeItGoOntoItsVoice) {
    // «…for many years. Uh... this one is forty years old.», the hesitation a sixth of a second
    // of voice and a seventh of a second of quiet before the sentence, and not written. «This
    // one», heard on the sentence's voice, were drawn back onto the hesitation's, a piece of voice
    // that no word held, in far less time than their sounds take, and left the rest of the
    // sentence on its own voice. They start where that voice does.
    en_sus_frases({"this-one-after-uh.wav",
                   {{0.50, 0.62, "many"},
                    {0.62, 1.10, "years."},
                    {1.54, 1.76, "This"},
                    {1.76, 1.88, "one"},
                    {1.88, 2.18, "is"},
                    {2.18, 2.40, "40"},
                    {2.40, 2.92, "years"},
                    {2.92, 2.92, "old."}},
                   por_frases({{2, {0.0, 0.69}}, {6, {1.40, 2.63}}})});
}

TEST(VozDePalabras, AQuestionOpenedAfterAClauseHeardLateStartsOnItsOwnVoice) {
    // «Perdone, una pregunta. / ¿A qué hora abre el mercado? / ¿A qué hora abre? A las ocho en
    // punto.», processed after noise: the recogniser runs «una» on over the pause and puts
    // «pregunta,» in it, closed by a comma only, and comes late on what follows. The question
    // that it opens with «¿» begins a sentence where it was heard, rather than end the clause
    // before on that clause's voice, and the words after it keep to theirs.
    en_sus_frases({"perdone-una-pregunta-processed.wav",
                   {{0.72, 1.14, "Perdón,"},
                    {1.30, 2.06, "una"},
                    {2.06, 2.28, "pregunta,"},
                    {2.52, 2.66, "¿a"},
                    {2.66, 2.84, "qué"},
                    {2.84, 3.18, "hora"},
                    {3.18, 3.18, "habrá"},
                    {3.18, 3.52, "en"},
                    {3.52, 4.00, "mercado?"},
                    {4.40, 4.52, "Para"},
                    {4.52, 4.70, "qué"},
                    {4.70, 4.92, "hora"},
                    {4.92, 5.28, "habrá"},
                    {5.28, 5.44, "y"},
                    {5.44, 5.64, "tan"},
                    {5.64, 5.94, "asocio"},
                    {5.94, 6.04, "en"},
                    {6.04, 6.60, "el"},
                    {6.60, 6.60, "mundo."}},
                   por_frases({{3, {0.60, 1.86}}, {6, {2.46, 3.63}}, {10, {4.33, 6.25}}})});
}

TEST(VozDePalabras, ATagQuestionHeardAfterThePauseStaysWithTheClauseItEnds) {
    // «Allí la fruta es más barata, ¿no? / Compro naranjas y peras.», the tag said straight on:
    // the recogniser comes late on the clause and hears «¿no?» where the next phrase starts.
    // Opened and closed with its marks, the tag ends the sentence before rather than begin one,
    // and goes back with the clause onto its voice.
    en_sus_frases({"es-mas-barata-no.wav",
                   {{0.50, 0.64, "hay"},
                    {0.64, 0.84, "la"},
                    {0.84, 1.20, "fruta"},
                    {1.20, 1.32, "es"},
                    {1.32, 1.64, "más"},
                    {1.64, 2.22, "barata,"},
                    {2.82, 2.86, "¿no?"},
                    {2.86, 3.14, "Conte"},
                    {3.14, 3.42, "una"},
                    {3.42, 3.70, "arranja"},
                    {3.70, 3.88, "si"},
                    {3.88, 4.68, "peas."}},
                   por_frases({{7, {0.33, 2.05}}, {5, {2.65, 4.13}}})});
}

TEST(VozDePalabras, ASentenceHeardOnVoiceThatHoldsItsSoundsKeepsToItWithinARunOfSentences) {
    // Two phrases said on one stretch of voice, as after noise suppression where the pause between
    // them does not show, and a third after a pause. The recogniser mishears the first as two
    // words, far fewer sounds than were said, and hears the second where it was said, on as much
    // voice as its sounds take. Its share of the stretch by the sounds written would start it
    // more than two seconds early, on the first phrase's voice.
    Transcripcion transcripcion;
    oida(transcripcion, "No, bueno.", 0.6, 4.0);
    const size_t desde = transcripcion.palabras.size();
    oida(transcripcion, "Hay que subir hasta el puente de piedra.", 4.1, 7.0);
    const size_t hasta = transcripcion.palabras.size();
    oida(transcripcion, "Gracias por venir.", 7.7, 9.2);
    ajustar_a_la_voz(transcripcion, voz_en({{0.5, 7.0}, {7.7, 9.2}}, 10));
    dentro(transcripcion.palabras, desde, hasta, 4.1, 7.0);
}

}  // namespace
}  // namespace tovel::voz
