#include "voz/silencios.hpp"

#include <numbers>

#include "limpieza_apoyo.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Silencios, PausesLoseAMarginWhereAWordTouchesThem) {
    // A 20 ms window hears the voice 10 ms before it starts and after it ends.
    EXPECT_THAT(detectar({0, 1, 1, 1, 1, 0.5, 1, 1}).tramos,
                ElementsAre(va_de(0, 0.87), va_de(2.19, 2.87), va_de(5.69, 6.5)));
    EXPECT_THAT(detectar({1, 0.62, 1}).tramos, ElementsAre(va_de(1.19, 1.49)));
    EXPECT_THAT(detectar({1, 0.32, 1}, {.minimo = 0.3}).tramos, IsEmpty());
    EXPECT_THAT(detectar({1, 0.5, 0.02, 0.5, 1}).tramos, ElementsAre(va_de(1.19, 1.89)));
}

TEST(Silencios, ATakeWithoutContrastIsAllVoiceOrAllSilence) {
    EXPECT_THAT(detectar({3}).tramos, IsEmpty());
    EXPECT_THAT(detectar({0, 3}).tramos, ElementsAre(va_de(0, 3)));
    EXPECT_EQ(detectar({}).umbral_db, -70);
    EXPECT_EQ(error_de(ParametrosSilencios{.minimo = 0.01}.validar()),
              "minimo = 0.01: tiene que estar entre 0.05 y 60");
}

TEST(Silencios, AQuietAsShortAsAClosureWithinTheWordBeyondTheStretchIsNoPause) {
    // A second of voice, then quiet, then voice: the pause looked for from 0.5 s up to 1.03 s, the
    // middle of the word put after it, near 0.9 s. A quiet that runs on past the stretch is taken
    // at its end, unless it is a closure of a stop with that word's voice on both sides of it:
    // the closure of a stop that starts the word is where it starts.
    constexpr double cierre = 0.15;  // s: the longest closure of a stop
    const struct {
        const char* nombre;
        double quieto;  // s
        proyecto::Tramo palabra;
        std::optional<double> pausa;
    } casos[] = {{"a closure within the word", 0.1, {0.96, 1.2}, std::nullopt},
                 {"a closure that the word starts with", 0.1, {0.99, 1.2}, 1.03},
                 {"a closure that the word was put in", 0.1, {1.01, 1.05}, 1.03},
                 {"a pause", 0.5, {0.96, 1.2}, 1.03}};
    for (const auto& [nombre, quieto, palabra, pausa] : casos) {
        const std::array palabras{palabra};
        const auto hallada =
            silencios::pausa_cercana(detectar({1, quieto, 1}), 0.9, 0.5, 1.03, palabras, cierre);
        EXPECT_EQ(hallada.has_value(), pausa.has_value()) << nombre;
        if (hallada && pausa) {
            EXPECT_NEAR(*hallada, *pausa, 1e-6) << nombre;
        }
    }
}

TEST(Silencios, AQuietAsShortAsAClosureYieldsToALongerOneWithinTheStretch) {
    // A word put early ends near 1.05 s, within the closure of a stop of its own (quiet from 1 s
    // to 1.1 s); its voice runs on to 1.4 s, and the pause after it is the longer quiet. Where
    // the stretch holds no longer one, or no closure is told apart, the nearest quiet is taken.
    const struct {
        const char* nombre;
        double hasta;   // s: the stretch's end
        double cierre;  // s: the longest closure of a stop
        double pausa;
    } casos[] = {{"the pause beyond the closure", 1.9, 0.15, 1.6},
                 {"a closure with no pause in the stretch", 1.35, 0.15, 1.05},
                 {"no closure told apart", 1.9, 0, 1.05}};
    const auto toma = detectar({1, 0.1, 0.3, 0.4, 1});
    for (const auto& [nombre, hasta, cierre, pausa] : casos) {
        const auto hallada = silencios::pausa_cercana(toma, 1.05, 0.6, hasta, {}, cierre);
        ASSERT_TRUE(hallada.has_value()) << nombre;
        EXPECT_NEAR(*hallada, pausa, 0.02) << nombre;
    }
}

TEST(Silencios, WhatNoiseSuppressionLeavesInAPauseIsNotVoice) {
    // Two words around a second of pause: every 100 ms digital silence, then a scrap of noise that
    // dies away, as noise suppression leaves them.
    const auto con_pausa = [](double voz_hz, double restos_hz, float primero, float segundo,
                              size_t palabra = 16000) {
        const size_t pausa = 16000;
        auto toma = apoyo::seno(voz_hz, (2.0 * palabra + pausa) / 16000, 0.3f, 16000, 1);
        apoyo::suprimir_pausa(toma, static_cast<double>(palabra) / 16000, restos_hz, primero,
                              segundo);
        return silencios::detectar(toma, 16000, {}).tramos;
    };
    EXPECT_THAT(con_pausa(200, 200, 0, 0.01f), ElementsAre(va_de(1.2, 1.87, 0.011)));
    EXPECT_THAT(con_pausa(200, 200, 0, 0), ElementsAre(va_de(1.19, 1.87)));
    // In a take of longer words digital silence is too rare to set the floor; the scraps are dull
    // and as loud as soft speech, while the words have highs.
    EXPECT_THAT(con_pausa(2000, 150, 0, 0.1f, 48000), ElementsAre(va_de(3.2, 3.87, 0.011)));
    // A whisper in a very quiet room is still voice.
    EXPECT_THAT(con_pausa(200, 200, 0.0003f, 0.01f), IsEmpty());
    // A gate after the suppression closes the pause to digital silence but for one dull scrap of
    // 100 ms, too few windows against the silence to tell the take by their count: the scrap lies
    // alone in the silence, as no ringing beside a word does, and is no voice.
    auto cerrada = apoyo::seno(200, 3, 0.3f, 16000, 1);
    const auto resto = apoyo::seno(150, 0.1, 0.005f, 16000, 1);
    std::fill(cerrada.begin() + 16000, cerrada.begin() + 32000, 0.0f);
    std::ranges::copy(resto, cerrada.begin() + 20000);
    EXPECT_THAT(silencios::detectar(cerrada, 16000, {}).tramos,
                ElementsAre(va_de(1.2, 1.87, 0.011)));
}

TEST(Silencios, NoiseNearTheVoiceInAllOrAStretchOfTheTakeIsToldApart) {
    // Voice of a second and pauses of a second over a hiss, the hiss as loud in all of it, or
    // louder in its last ten seconds only.
    const auto toma = [](float siseo, float siseo_al_final) {
        std::vector<float> muestras;
        for (int i = 0; i < 20; ++i) {
            auto tramo = apoyo::seno(200, 1, i % 2 == 0 ? 0.3f : 0, 16000, 1);
            for (size_t k = 0; k < tramo.size(); ++k)
                tramo[k] += (i < 10 ? siseo : siseo_al_final) * (k % 2 == 0 ? 1.0f : -1.0f);
            muestras.insert(muestras.end(), tramo.begin(), tramo.end());
        }
        return silencios::detectar(muestras, 16000, {});
    };
    const std::tuple<float, float, bool> casos[] = {
        {0.001f, 0.001f, false}, {0.02f, 0.02f, true}, {0.001f, 0.02f, true}};
    for (const auto& [siseo, al_final, cercano] : casos)
        EXPECT_EQ(toma(siseo, al_final).ruido_cercano, cercano) << siseo << " " << al_final;
}

TEST(Silencios, ARumbleUnderTheVoiceHoldsUpTheLevelOfThePausesButNotTheirHighs) {
    // Voice of a second and pauses of a second over a rumble of a few hertz that holds the level
    // of the pauses 20 dB under the voice's, as noise suppression leaves it of a noise it took the
    // rest of away: the highs of the pauses still lie far under the voice's, and tell them. A hiss
    // as well brings the highs of the pauses up to the voice's: that noise lies near the voice.
    const auto toma = [](float siseo) {
        std::vector<float> muestras;
        for (int i = 0; i < 20; ++i) {
            const auto tramo = apoyo::seno(200, 1, i % 2 == 0 ? 0.3f : 0, 16000, 1);
            muestras.insert(muestras.end(), tramo.begin(), tramo.end());
        }
        for (size_t k = 0; k < muestras.size(); ++k) {
            const double t = static_cast<double>(k) / 16000;
            const double retumbo = std::sin(2 * std::numbers::pi * 4 * t) +
                                   std::sin(2 * std::numbers::pi * 9 * t + 1) +
                                   std::sin(2 * std::numbers::pi * 13 * t + 2);
            muestras[k] += static_cast<float>(0.03 * retumbo) + siseo * (k % 2 == 0 ? 1.0f : -1.0f);
        }
        return silencios::detectar(muestras, 16000, {});
    };
    const auto sin_siseo = toma(0);
    EXPECT_TRUE(sin_siseo.de_agudos);
    EXPECT_FALSE(sin_siseo.ruido_cercano);
    ASSERT_EQ(sin_siseo.tramos.size(), 10);
    for (size_t i = 0; i < sin_siseo.tramos.size(); ++i) {
        EXPECT_NEAR(sin_siseo.tramos[i].desde, 2.0 * static_cast<double>(i) + 1.18, 0.03) << i;
        EXPECT_NEAR(sin_siseo.tramos[i].hasta,
                    i + 1 < sin_siseo.tramos.size() ? 2.0 * static_cast<double>(i) + 1.88 : 20,
                    0.03)
            << i;
    }
    const auto con_siseo = toma(0.01f);
    EXPECT_FALSE(con_siseo.de_agudos);
    EXPECT_TRUE(con_siseo.ruido_cercano);
}

TEST(Silencios, OverNoiseNearTheVoiceASilenceLeavesTheSoftEndsOfTheWordsBesideIt) {
    // A word, a soft end of 0.3 s, 1.2 s of pause, a soft start of 0.3 s and a word, over a noise
    // the soft sounds lie near: under the take's threshold, so that a pause found by it alone takes
    // a tenth of a second or more of each. A falling syllable lies 3 dB over a hiss; a consonant
    // with no voice lies 2 dB over a rumble in the level, and over it only in the highs, and may
    // follow the word after a vowel's fade and the closure of a stop («planks»), as quiet as the
    // pause for a while: said slowly, as long as the shortest quiet that starts a pause.
    constexpr double suave = 0.3, pausa = 1.2;
    constexpr unsigned frecuencia = 16000;
    std::mt19937 azar(7);
    std::normal_distribution<float> normal(0, 1);
    const auto ruido = [&](size_t n, float retumbo, float escala, bool agudo) {
        std::vector<float> muestras(n);
        for (float anterior = 0, lento = 0; float& muestra : muestras) {
            const float blanco = normal(azar);
            lento = retumbo * lento + blanco;
            muestra = escala * (agudo ? blanco - std::exchange(anterior, blanco) : lento);
        }
        return muestras;
    };
    const struct {
        const char* nombre;
        float retumbo, escala;
        bool siseo;
        double cierre;  // s of quiet between the word and its soft sound
    } casos[] = {{"a falling syllable over a hiss", 0, 0.02f, false, 0},
                 {"a consonant with no voice over a rumble", 0.95f, 0.00624f, true, 0},
                 {"the same after the closure of a stop", 0.95f, 0.00624f, true, 0.13},
                 {"the same after a closure said slowly", 0.95f, 0.00624f, true, 0.17}};
    for (const auto& [nombre, retumbo, escala, siseo, cierre] : casos) {
        std::vector<float> toma;
        for (const auto& [segundos, nivel] : {std::pair{1.0, 0.3f},
                                              {cierre, 0.0f},
                                              {suave - cierre, -1.0f},
                                              {pausa, 0.0f},
                                              {suave - cierre, -1.0f},
                                              {cierre, 0.0f},
                                              {1.0, 0.3f}}) {
            const size_t n = apoyo::seno(200, segundos, 0, frecuencia, 1).size();
            const auto tramo = nivel >= 0 ? apoyo::seno(200, segundos, nivel, frecuencia, 1)
                               : siseo    ? ruido(n, 0, 0.01f, true)
                                          : apoyo::seno(200, segundos, 0.03f, frecuencia, 1);
            toma.insert(toma.end(), tramo.begin(), tramo.end());
        }
        const auto fondo = ruido(toma.size(), retumbo, escala, false);
        for (size_t i = 0; i < toma.size(); ++i) toma[i] += fondo[i];
        const auto silencios = silencios::detectar(toma, frecuencia, {});
        ASSERT_TRUE(silencios.ruido_cercano) << nombre;
        const auto propuestas = limpieza::analizar(&silencios, nullptr, {});
        ASSERT_EQ(propuestas.size(), 1) << nombre;
        EXPECT_GE(propuestas[0].t0, 1 + suave) << nombre;
        EXPECT_LE(propuestas[0].t1, 1 + suave + pausa) << nombre;
        EXPECT_GE(propuestas[0].t1 - propuestas[0].t0, 0.6) << nombre;
    }
}

/// Whether no proposal takes more than `de_mas` seconds of any of `frases`.
void fuera_de_las_frases(std::span<const Propuesta> propuestas,
                         std::span<const proyecto::Tramo> frases, double de_mas,
                         const char* archivo) {
    for (const Propuesta& propuesta : propuestas) {
        for (const proyecto::Tramo& frase : frases) {
            const double dentro =
                std::min(propuesta.t1, frase.hasta) - std::max(propuesta.t0, frase.desde);
            EXPECT_LE(dentro, de_mas)
                << archivo << ": " << propuesta.t0 << "-" << propuesta.t1 << " in " << frase.desde;
        }
    }
}

/// Whether one of `propuestas` takes the whole of `pausa`.
bool cubre(std::span<const Propuesta> propuestas, proyecto::Tramo pausa) {
    return std::ranges::any_of(propuestas, [&](const Propuesta& propuesta) {
        return propuesta.t0 < pausa.desde && propuesta.t1 > pausa.hasta;
    });
}

TEST(Silencios, WhereTheVoiceBesideAPauseIsNearTheNoiseTheSilenceKeepsClearOfItsFade) {
    // Takes said quickly over a noise 7 dB under the voice, whose soft syllables are as loud as the
    // noise or quieter: no level shows where they end. Within a syllable of the gaps that the
    // threshold leaves, the voice stands less over their noise than the threshold over the take's
    // floor: it was fading into the noise, and the silences keep a syllable more from it. Where
    // what is left is shorter than a silence, the level shows nothing that tells it from voice.
    constexpr double de_un_silencio = 0.1;  // s of a phrase that a silence may take: its fade
    const struct {
        const char* archivo;
        std::vector<proyecto::Tramo> frases;
        proyecto::Tramo pausa;  // still proposed
    } casos[] = {
        // «…un pan sencillo en casa. / Hace falta harina, agua, sal y levadura. / ¿Cuánto tiempo
        // hay que amasar? / Diez minutos.»: silences that kept only the usual margins from the
        // voice heard took 0.1 to 0.2 s of the last syllables of «casa», «levadura» and «amasar»
        // and of the first of «Cuánto».
        {"un-pan-sencillo-noisy.wav",
         {{0.60, 2.74}, {3.94, 5.84}, {7.34, 8.41}, {9.81, 10.50}},
         {3.2, 3.5}},
        // «…viajes en tren por el norte. / ¿Cuántas veces has perdido el tren? / Ninguno.»: the
        // middle of the question, under the noise whole, left a gap of 0.66 s within it, and a
        // silence of 0.16 s once kept clear of the voice on either side.
        {"cuantas-veces-noisy.wav", {{0.60, 2.75}, {4.15, 5.76}, {7.36, 7.76}}, {6.3, 7.0}},
        // «…follow you? / Perhaps. / It is…», under noise 9 dB below the voice: the closure of
        // the «p» lay as quiet as the pause for 0.13 s, and the «s» after it, over the noise only
        // in the highs, was taken for the pause's start; the silence took 0.11 s of it.
        {"perhaps-after-follow-you-noisy.wav", {{0, 0.68}, {1.28, 1.89}, {3.29, 3.8}}, {2.1, 3.1}},
    };
    for (const auto& [archivo, frases, pausa] : casos) {
        const auto toma = apoyo::muestras_de(
            apoyo::en_fuentes(std::string("tests/voz/datos/") + archivo), 16000, 1);
        const auto silencios = silencios::detectar(toma, 16000, {});
        ASSERT_TRUE(silencios.ruido_cercano) << archivo;
        const auto propuestas = limpieza::analizar(&silencios, nullptr, {});
        fuera_de_las_frases(propuestas, frases, de_un_silencio, archivo);
        EXPECT_TRUE(cubre(propuestas, pausa)) << archivo;
    }
}

/// The silences proposed on a take of tests/voz/datos by its sound alone.
std::vector<Propuesta> silencios_de(const char* archivo) {
    const auto toma =
        apoyo::muestras_de(apoyo::en_fuentes(std::string("tests/voz/datos/") + archivo), 16000, 1);
    const auto silencios = silencios::detectar(toma, 16000, {});
    return limpieza::analizar(&silencios, nullptr, {});
}

TEST(Silencios, ATapOrABreathInAPauseLeavesItAPause) {
    // A sound with quiet on both sides that dies away at once, or that is soft hiss, is no word's:
    // the pause around it is one silence, which keeps clear of the phrases beside it. A word said
    // on its own between two pauses stays voice, however short.
    constexpr double de_un_silencio = 0.1;  // s of a phrase that a silence may take
    const struct {
        const char* archivo;
        std::vector<proyecto::Tramo> frases;
        std::optional<proyecto::Tramo> pausa;  // proposed whole
    } casos[] = {
        // «…from the frame. / Next.»: a tap on the desk 0.36 s into the pause parted it into two,
        // each too short for a silence once kept clear of the voice.
        {"the-frame-next-tap.wav", {{0, 0.84}, {2.12, 2.65}}, proyecto::Tramo{1.1, 1.9}},
        // «Bienvenidos al taller de carpintería. / Primero…»: a breath 0.8 s into the pause, which
        // the silence ended at.
        {"bienvenidos-al-taller-breath.wav", {{0, 1.05}, {2.34, 3.3}}, proyecto::Tramo{1.3, 2.1}},
        // «…at the desk? / Yes. / At the desk,…» said by another voice.
        {"yes-between-pauses.wav", {{0.76, 1.12}}, std::nullopt},
        // «Thanks, Pat. / What is the best part? / Sunrise.», the first two by a second speaker,
        // softer and brighter than the first: 15 dB under the loudest voice, with highs 11 dB
        // under their whole level, «Pat.» and the question were taken for breaths, and one
        // silence took both.
        {"thanks-pat-what-is-the-best-part.wav",
         {{0.28, 1.39}, {1.99, 3.13}, {3.73, 4.29}},
         std::nullopt},
        // «Yes. / How long does it take?»: a breath drawn before the question, ending 60 ms before
        // its first word, which the silence ended at.
        {"yes-how-long-breath.wav", {{0.18, 0.49}, {1.79, 2.89}}, proyecto::Tramo{0.8, 1.6}},
        // «…es en octubre. / O sea, una vez al año. / ¿Y sus hijos? / Ninguno quiere el taller.»,
        // the question by a second speaker, softer and brighter: over the whole of it, the hiss
        // of its «s» and «j» lifted its highs to 8 dB under its whole level, as near as a
        // breath's, and one silence of 2.1 s took the question.
        {"feria-y-sus-hijos.wav",
         {{0.06, 1.97}, {2.67, 2.96}, {3.26, 3.97}, {5.17, 5.85}, {6.35, 7.55}},
         proyecto::Tramo{4.2, 5.0}},
        // «…en el fuego. / ¿Para quién trabaja? / Trabajo…», the question by a brighter voice:
        // its «Pa», parted from the rest by a moment's quiet, was taken for a breath drawn
        // before the phrase, its burst lifting the highs near its whole, and the silence took it.
        {"caliento-para-quien.wav",
         {{0.09, 1.92}, {3.22, 4.30}, {4.90, 6.70}},
         proyecto::Tramo{2.2, 3.0}},
        // «He had a van, / He had a van full of pipes. / What is the worst job?» after noise
        // suppression, which brought the closure of the «p» down to digital silence: the «s»
        // after it, hiss alone, was taken for a breath, and the silence took it.
        {"full-of-pipes-denoised.wav",
         {{0.14, 0.82}, {1.22, 2.67}, {3.77, 4.82}},
         proyecto::Tramo{2.9, 3.5}},
        // «…lechugas y zanahorias. / Después.» after noise suppression, which left a rumble under
        // the voice's range: it held up the whole level of a breath 0.4 s into the pause, whose
        // highs then lay as far under it as a word's do, and the breath parted the pause.
        {"lechugas-despues-breath-rumble.wav",
         {{0, 1.49}, {2.89, 3.55}},
         proyecto::Tramo{1.75, 2.7}},
        // «Next. / Find the hole,…» and «Not yet. / They are due…», under pink noise as
        // recorded: a tap struck while the noise's rumble swung over the threshold. Neither sound
        // alone stopped the pause, but the swing held the whole level near the tap's, which then
        // seemed not to die away, and the tap kept the swing from being the noise's: the two
        // parted the pause 0.4 to 0.7 s before the next word.
        {"next-find-the-hole-tap-noisy.wav",
         {{0.33, 0.84}, {2.04, 2.9}},
         proyecto::Tramo{1.1, 1.9}},
        {"not-yet-they-are-due-tap-noisy.wav",
         {{0.24, 0.82}, {2.22, 3.64}},
         proyecto::Tramo{1.1, 2.05}},
    };
    for (const auto& [archivo, frases, pausa] : casos) {
        const auto propuestas = silencios_de(archivo);
        fuera_de_las_frases(propuestas, frases, de_un_silencio, archivo);
        if (pausa) {
            EXPECT_TRUE(cubre(propuestas, *pausa)) << archivo;
        }
    }
}

TEST(Silencios, AfterNoiseSuppressionAVowelWithFewHighsIsVoice) {
    // Takes through noise suppression, told by their highs: a short word said softly, its vowels
    // dull and its consonants too soft to lift the highs over their threshold, lay in a pause by
    // the highs alone, while in the voice's range it stood far over what was left of the noise.
    constexpr double de_un_silencio = 0.1;  // s of a phrase that a silence may take
    const struct {
        const char* archivo;
        std::vector<proyecto::Tramo> frases;
        proyecto::Tramo pausa;  // still proposed
    } casos[] = {
        // «Buenos días, ¿desde cuándo tiene usted este puesto de pescado?», a pause after it: the
        // quiet at the comma ran on over «desde», and a silence took 0.4 s of it.
        {"buenos-dias-desde-cuando-processed.wav", {{0.6, 4.34}, {5.04, 7.44}}, {4.5, 4.85}},
    };
    for (const auto& [archivo, frases, pausa] : casos) {
        const auto propuestas = silencios_de(archivo);
        fuera_de_las_frases(propuestas, frases, de_un_silencio, archivo);
        EXPECT_TRUE(cubre(propuestas, pausa)) << archivo;
    }
}

TEST(Silencios, TheHissThatOpensAWordBeforeTheClosureOfAStopIsNoBreath) {
    // «Along the fence. / Stones keep it warm.», said slowly: the «s» is soft hiss parted from the
    // «t» by its closure, as a breath is from the word it comes before, but it is one sound long.
    const auto propuestas = silencios_de("fence-stones.wav");
    EXPECT_TRUE(cubre(propuestas, {1.0, 1.8}));
    for (const Propuesta& propuesta : propuestas) {
        EXPECT_FALSE(propuesta.t0 < 2.0 && propuesta.t1 > 1.99)
            << propuesta.t0 << "-" << propuesta.t1;
    }
}

TEST(Silencios, ASwingOfTheNoisesRumbleInAPauseLeavesItAPause) {
    // Takes under pink noise 15 to 16 dB below the voice, as recorded: in 20 ms windows the rumble
    // that carries most of its power swings over the threshold for tens of milliseconds now and
    // then, and the pause parted there was shorter than a silence on either side; next to a word,
    // a swing ran on into its voice and held the silence back from the quiet. Neither the voice's
    // band nor the highs rise there. Short answers, and a last «s» over the noise, stay whole.
    constexpr double de_un_silencio = 0.1;  // s of a phrase that a silence may take
    const struct {
        const char* archivo;
        std::vector<proyecto::Tramo> frases;
        std::vector<proyecto::Tramo> pausas;  // each proposed whole
    } casos[] = {
        // «…went up along the river. / The old market…»: a swing 0.75 s into the pause.
        {"along-the-river-noisy.wav", {{0, 1.39}, {2.49, 3.6}}, {{1.6, 2.25}}},
        // «…¿Has visto el puerto esta mañana? / Sí. / ¿Y había…»: swings in both pauses.
        {"esta-manana-si-noisy.wav",
         {{0, 0.64}, {1.74, 2.03}, {3.23, 3.8}},
         {{0.85, 1.5}, {2.3, 3.0}}},
        // «…salieron al mar? / Ninguno. / Hoy…»
        {"salieron-al-mar-ninguno-noisy.wav",
         {{0, 0.55}, {1.65, 2.2}, {3.6, 4.0}},
         {{0.8, 1.45}, {2.45, 3.4}}},
        // «…from the roof in small drops. / Did you…»: a swing early in the pause held the
        // silence's start back from the quiet after «drops».
        {"in-small-drops-noisy.wav", {{0, 1.22}, {2.52, 3.0}}, {{1.45, 2.35}}},
        // «…cold? / Yes. / My hands were frozen.»: swings that hold only the rumble ran on from
        // «Yes.» and into «My», and the silence stopped 0.3 s short of the quiet before it.
        {"yes-my-hands-were-frozen-noisy.wav",
         {{0, 0.23}, {1.23, 1.54}, {2.84, 4.0}},
         {{1.8, 2.6}}},
        // «Compramos fruta y pan. / ¿Y pescado?»: the same before «¿Y…».
        {"compramos-fruta-y-pan-noisy.wav", {{0.04, 1.45}, {2.55, 3.15}}, {{1.7, 2.35}}},
        // «Los ríos crecieron mucho. / Cerraron…» and, in a dialogue, «No, me ayuda mi hermano.
        // / ¿Se levantan…», said by another voice: a swing ran on for 0.3 to 0.4 s into the soft
        // first sound of the next word, the «c» or the «s», which lies under the threshold but
        // over the noise in the highs. The quiet ended where the swing began, and the silence
        // 0.2 to 0.4 s short of the word.
        {"los-rios-crecieron-mucho-noisy.wav", {{0.45, 2.08}, {3.08, 4.2}}, {{2.3, 2.9}}},
        {"mi-hermano-se-levantan-noisy.wav", {{0.33, 1.6}, {2.9, 4.32}}, {{1.85, 2.7}}},
    };
    for (const auto& [archivo, frases, pausas] : casos) {
        const auto propuestas = silencios_de(archivo);
        fuera_de_las_frases(propuestas, frases, de_un_silencio, archivo);
        for (const proyecto::Tramo& pausa : pausas) {
            EXPECT_TRUE(cubre(propuestas, pausa)) << archivo << " " << pausa.desde;
        }
    }
}

TEST(Silencios, TheVoiceWordsArePutOnLeavesARumbleUnderTheVoiceToThePause) {
    // «Then take the tube out of the tyre.», a pause of 1.2 s, «Look…», under pink noise 18 dB
    // below the voice: its slow swings lifted the pause over the threshold for a while, and the
    // recogniser's «tyre» ran on 0.75 s into it.
    const auto toma = apoyo::muestras_de(
        apoyo::en_fuentes("tests/voz/datos/then-take-the-tube-noisy.wav"), 16000, 1);
    const auto voz = silencios::voz_de_las_palabras(toma, 16000);
    ASSERT_TRUE(voz.ruido_cercano);
    // The take's own level heard voice from 2.26 to 2.64 s there.
    const double hueco = 0.04;  // a break, as between words
    EXPECT_THAT(silencios::tramos_de_voz(voz, 2.2, 3.0, hueco), testing::IsEmpty());
    // The phrase's voice is still heard to its end.
    const auto frase = silencios::tramos_de_voz(voz, 1.6, 1.95, hueco);
    ASSERT_FALSE(frase.empty());
    EXPECT_GT(frase.back().hasta, 1.9);
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
