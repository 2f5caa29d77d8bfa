#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, CutsMoveIntoPausesAndNoneLiesInsideAnother) {
    const Transcripcion transcripcion{
        .segmentos = {{.primera = 99}},
        .palabras = {{0, 1, "hola"}, {1.25, 1.55, "eh"}, {2.05, 2.8, "mundo"}, {3.6, 3.7, "mm"}}};
    const auto sin_audio = limpieza::analizar(nullptr, &transcripcion, {});
    ASSERT_EQ(sin_audio.size(), 2);
    EXPECT_DOUBLE_EQ(sin_audio[0].t1, 2.05 - 0.12);

    const auto toma = detectar({1, 0.2, 0.4, 0.2, 1, 2});
    const auto propuestas = limpieza::analizar(&toma, &transcripcion, {});
    ASSERT_EQ(propuestas.size(), 2);
    EXPECT_THAT(std::pair(propuestas[0].t0, propuestas[0].t1), va_de(1.1, 1.7, 0.005));
    EXPECT_EQ(propuestas[1].motivo, "Silencio de 1,8 s (el ruido de fondo está en −63 dB)");
}

TEST(Limpieza, ARetakeCutTakesTheRestOfItsLastWordThatAPausePartsFromTheWordKept) {
    // «…in the morning, not at night, not at night.», where the recogniser ended the first
    // «night,» after a stop within it, 0.3 s before its voice stops: the cut ended where the rest
    // of that word starts, kept it, and the retake was not proposed whole. That voice runs on
    // from the word after a stop, and a pause parts it from the voice where the telling kept was
    // put: it is the word's, as after a break of 0.2 s, shorter than a pause between phrases but
    // longer than any stop within a word. Where that voice runs on into the telling kept, it is
    // not.
    for (const double pausa : {0.35, 0.2, 0.0}) {
        const auto toma = tonos({{0.5, callada, callada},
                                 {0.8, 0, 0},
                                 {0.1, callada, callada},
                                 {0.6, 0, 0},
                                 {0.1, callada, callada},
                                 {0.25, 0, 0},
                                 {pausa, callada, callada},
                                 {0.6, 0, 0},
                                 {0.6, callada, callada}});
        const double queda = 2.35 + pausa;
        const Transcripcion transcripcion{.palabras = {{0.5, 0.8, "Water"},
                                                       {0.8, 1.3, "morning,"},
                                                       {1.4, 1.6, "not"},
                                                       {1.6, 1.75, "at"},
                                                       {1.75, 2.0, "night,"},
                                                       {queda, queda + 0.2, "not"},
                                                       {queda + 0.2, queda + 0.35, "at"},
                                                       {queda + 0.35, queda + 0.6, "night."}}};
        const auto silencios = silencios::detectar(toma, 16000, {});
        const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
        const auto corte =
            std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        ASSERT_NE(corte, propuestas.end()) << pausa;
        EXPECT_LE(corte->t1, queda) << pausa;
        if (pausa > 0)
            EXPECT_GE(corte->t1, 2.35);
        else
            EXPECT_LE(corte->t1, 2.1);
    }
}

TEST(Limpieza, ASilenceOverNoiseNearTheVoicePartsAroundAWordHeardInIt) {
    // «Hola. Ya. Adiós.», a second of voice, a pause of 1.6 s with «Ya» said softly in its middle,
    // then voice again: over a hiss as loud as «Ya», the pause holds the word, which the take's
    // threshold does not hear; over a faint hiss, a «Ya» put where the pause is quiet was put there
    // wrongly.
    const struct {
        float siseo, ya;
        bool parte;
    } casos[] = {{0.02f, 0.012f, true}, {0.0002f, 0, false}};
    for (const auto& [siseo, ya, parte] : casos) {
        std::vector<float> toma;
        for (const auto& [segundos, nivel] :
             {std::pair{1.0, 0.3f}, {0.6, 0.0f}, {0.4, ya}, {0.6, 0.0f}, {1.0, 0.3f}}) {
            const auto tramo = apoyo::seno(200, segundos, nivel, 16000, 1);
            toma.insert(toma.end(), tramo.begin(), tramo.end());
        }
        for (size_t k = 0; k < toma.size(); ++k) toma[k] += siseo * (k % 2 == 0 ? 1.0f : -1.0f);
        const auto silencios = silencios::detectar(toma, 16000, {});
        ASSERT_EQ(silencios.ruido_cercano, parte) << siseo;
        ASSERT_EQ(silencios.tramos.size(), 1) << siseo;
        const Transcripcion transcripcion{
            .palabras = {{0.2, 0.9, "Hola."}, {1.65, 1.95, "Ya."}, {2.65, 3.4, "Adiós."}}};
        std::vector<std::pair<double, double>> sobre_ya;
        for (const Propuesta& una : limpieza::analizar(&silencios, &transcripcion, {}))
            if (una.tipo == TipoPropuesta::Silencio && una.t1 > 1.65 && una.t0 < 1.95)
                sobre_ya.emplace_back(una.t0, una.t1);
        EXPECT_EQ(sobre_ya.empty(), parte) << siseo;
    }
}

TEST(Limpieza, TheCutOfAShortWordBeforeALongPauseTakesTheWord) {
    // "fácil," 0.1 s before a tag "¿no?", and 0.8 s after it the next phrase.
    const Transcripcion transcripcion{
        .palabras = {{0, 1, "fácil,"}, {1.1, 1.35, "¿no?"}, {2.15, 3.15, "Nos"}}};
    const auto toma = detectar({1, 0.1, 0.25, 0.8, 1});
    const auto propuestas = limpieza::analizar(&toma, &transcripcion, {});
    ASSERT_EQ(propuestas.size(), 2);
    EXPECT_EQ(propuestas[0].tipo, TipoPropuesta::Muletilla);
    EXPECT_THAT(std::pair(propuestas[0].t0, propuestas[0].t1), va_de(1.05, 1.77, 0.02));
    EXPECT_EQ(propuestas[1].tipo, TipoPropuesta::Silencio);
}

TEST(Limpieza, ACutLooksForAPauseNoFurtherThanTheMiddleOfAWordItKeeps) {
    // «nunca» comes 0.2 s after a pause, and «de» twice right after it, each parted from the words
    // beside it by a break of 50 ms; or said in one run of voice with them, where no quiet shows
    // where to cut.
    const Transcripcion transcripcion{.palabras = {{0, 1, "adelante,"},
                                                   {1.2, 1.45, "nunca"},
                                                   {1.45, 1.6, "de"},
                                                   {1.6, 1.75, "de"},
                                                   {1.75, 2, "paz"}}};
    for (const bool con_pausas : {true, false}) {
        const auto toma = con_pausas ? detectar({1, 0.2, 0.225, 0.05, 0.1, 0.05, 0.375, 1})
                                     : detectar({1, 0.2, 0.8, 1});
        const auto propuestas = limpieza::analizar(&toma, &transcripcion, {});
        ASSERT_EQ(propuestas.size(), con_pausas ? 2 : 1) << con_pausas;
        if (!con_pausas) continue;
        EXPECT_EQ(propuestas[0].tipo, TipoPropuesta::Repeticion);
        EXPECT_THAT(std::pair(propuestas[0].t0, propuestas[0].t1), va_de(1.45, 1.6, 0.03));
    }
}

TEST(Limpieza, AfterNoiseSuppressionACutMovesIntoThePauseRatherThanAClosure) {
    // A second of voice, a second of pause in which noise suppression leaves digital silence and
    // dull scraps as loud as soft speech, and voice again with a closure of 60 ms at 2.1 s and a
    // break of 0.1 s before the word after the filler.
    auto toma = apoyo::seno(2000, 3, 0.3f, 16000, 1);
    apoyo::suprimir_pausa(toma, 1);
    std::fill_n(toma.begin() + 33600, 960, 0.0f);
    std::fill_n(toma.begin() + 41600, 1600, 0.0f);
    const auto silencios = silencios::detectar(toma, 16000, {});
    const Transcripcion transcripcion{
        .palabras = {{0, 1, "todo."}, {2.2, 2.6, "eh"}, {2.7, 3, "vamos"}}};
    const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
    ASSERT_EQ(propuestas.size(), 2);
    EXPECT_EQ(propuestas[1].tipo, TipoPropuesta::Muletilla);
    EXPECT_NEAR(propuestas[1].t0, 1.75, 0.01);
}

TEST(Limpieza, ACutTakesTheQuietAfterItsWordsButNoVoiceThatNoWordHolds) {
    // «…un vídeo, eh, lo primero.», with «lo» put on the voice after its own, which no word holds.
    const auto toma = tonos({{0.9, 0, 0},
                             {0.35, callada, callada},
                             {0.18, 0, 0},
                             {0.45, callada, callada},
                             {0.22, 0, 0},
                             {0.15, callada, callada},
                             {1, 0, 0},
                             {0.5, callada, callada}});
    const Transcripcion transcripcion{.palabras = {{0.1, 0.9, "vídeo,"},
                                                   {1.25, 1.43, "eh,"},
                                                   {2.25, 2.41, "lo"},
                                                   {2.41, 3.25, "primero."}}};
    const auto silencios = silencios::detectar(toma, 16000, {});
    const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Muletilla), 1);
    const auto& eh = *std::ranges::find(propuestas, TipoPropuesta::Muletilla, &Propuesta::tipo);
    EXPECT_GE(eh.t1, 1.43);
    EXPECT_LT(eh.t1, 1.87);
}

TEST(Limpieza, AFalseStartIsCutFromWhereItsOwnVoiceStartsOverAHiss) {
    // «Warm. Dig a hole, dig a hole twice.» over a hiss that no pause is told from, so that the
    // quietest moment near the start of «Dig» lies within its voice. That voice starts with the
    // words or a little before them, or runs on from «Warm.» with no break: the cut then starts
    // at that voice, or is not proposed at all rather than take «Warm.».
    const struct {
        const char* nombre;
        double antes;  // s of the pause before «Dig» that its voice takes; all of it runs on
        double desde;  // where the cut starts, or none where it is not proposed
    } casos[] = {
        {"its voice starts with its words", 0, 1.7},
        {"its voice starts a little before its words", 0.1, 1.6},
        {"its voice runs on from the word kept before it", 0.4, -1},
    };
    for (const auto& [nombre, antes, desde] : casos) {
        auto toma = tonos({{0.5, callada, callada},
                           {0.8, 0, 0},
                           {0.4 - antes, callada, callada},
                           {0.7 + antes, 0, 0},
                           {0.5, callada, callada},
                           {1.5, 0, 0},
                           {0.6, callada, callada}});
        for (size_t k = 0; k < toma.size(); ++k) toma[k] += k % 2 == 0 ? 0.02f : -0.02f;
        const Transcripcion transcripcion{.palabras = {{0.5, 1.3, "Warm."},
                                                       {1.7, 1.9, "Dig"},
                                                       {1.9, 2, "a"},
                                                       {2, 2.4, "hole,"},
                                                       {2.9, 3.1, "dig"},
                                                       {3.1, 3.2, "a"},
                                                       {3.2, 3.6, "hole"},
                                                       {3.6, 4.4, "twice."}}};
        const auto silencios = silencios::detectar(toma, 16000, {});
        ASSERT_TRUE(silencios.ruido_cercano) << nombre;
        const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
        ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), desde < 0 ? 0 : 1) << nombre;
        if (desde < 0) continue;
        const auto& corte =
            *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        EXPECT_NEAR(corte.t0, desde, 0.02) << nombre;
        EXPECT_GE(corte.t1, 2.4) << nombre;
        EXPECT_LE(corte.t1, 2.9) << nombre;
    }
}

TEST(Limpieza, AStartGivenUpIsCutToWhereItsVoiceStopsPastTheWordsEnd) {
    // «Warm. Dig a hole, dig a hole twice.», where the recogniser ended «hole,» within its last
    // sound, 0.55 s before that sound stops: the cut ended at the break before that sound, too
    // far from the pause after it to be moved there, and kept it («Primero se quita,» over noise
    // kept its «-ta,», 0.7 s).
    const auto toma = tonos({{0.5, callada, callada},
                             {0.8, 0, 0},
                             {0.4, callada, callada},
                             {0.25, 0, 0},
                             {0.08, callada, callada},
                             {0.27, 0, 0},
                             {0.08, callada, callada},
                             {0.57, 0, 0},
                             {0.5, callada, callada},
                             {1.5, 0, 0},
                             {0.6, callada, callada}});
    const Transcripcion transcripcion{.palabras = {{0.5, 1.3, "Warm."},
                                                   {1.7, 1.9, "Dig"},
                                                   {1.9, 2, "a"},
                                                   {2, 2.4, "hole,"},
                                                   {3.45, 3.65, "dig"},
                                                   {3.65, 3.75, "a"},
                                                   {3.75, 4.15, "hole"},
                                                   {4.15, 4.95, "twice."}}};
    const auto silencios = silencios::detectar(toma, 16000, {});
    const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1);
    const auto& corte = *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    EXPECT_NEAR(corte.t1, 2.95, 0.02);
}

TEST(Limpieza, ACutStartedInABreakWithinItsFirstWordGoesBackToTheQuietBeforeIt) {
    // «…thinly across the top. Across the top, then», the recogniser's «across» put 0.3 s after
    // its voice starts, so that the break within it, before «-cross», lies nearest its start.
    // That voice is the word's own where a break parts it from «thinly»; where it runs on from
    // «thinly», it is left out of the cut.
    const struct {
        const char* nombre;
        double rotura;        // s of quiet between «thinly» and «across»
        double dentro;        // s of quiet after the first sound of «across»
        double desde, hasta;  // where the cut may start
    } casos[] = {
        {"parted from the word before", 0.1, 0.06, 1.28, 1.46},
        {"running on from the word before", 0, 0, 1.74, 1.84},
    };
    for (const auto& [nombre, rotura, dentro, desde, hasta] : casos) {
        const auto toma = tonos({{0.5, callada, callada},
                                 {0.8 - rotura, 0, 0},
                                 {rotura, callada, callada},
                                 {0.14 - dentro, 0, 0},
                                 {dentro, callada, callada},
                                 {0.31, 0, 0},
                                 {0.07, callada, callada},
                                 {0.38, 0, 0},
                                 {0.45, callada, callada},
                                 {0.95, 0, 0},
                                 {0.5, callada, callada}});
        const Transcripcion transcripcion{.palabras = {{0.5, 1.2, "thinly"},
                                                       {1.62, 1.9, "across"},
                                                       {1.9, 2.05, "the"},
                                                       {2.05, 2.2, "top."},
                                                       {2.65, 2.95, "Across"},
                                                       {2.95, 3.1, "the"},
                                                       {3.1, 3.3, "top,"},
                                                       {3.3, 3.6, "then"}}};
        const auto silencios = silencios::detectar(toma, 16000, {});
        const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
        ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1) << nombre;
        const auto& corte =
            *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        EXPECT_GE(corte.t0, desde) << nombre;
        EXPECT_LE(corte.t0, hasta) << nombre;
        EXPECT_LE(corte.t1, 2.65) << nombre;
    }
}

TEST(Limpieza, AShortSoundAloneBetweenTwoTakesGoesWithTheFirst) {
    // «Una vez por semana basta. Eh, una vez por semana basta.», heard «…para el semana…», with
    // the «Eh» written as a word that is no filler: with it, the take and the word are more words
    // than the longest repetition. A word written as a sentence of its own is something said: in
    // a take of two speakers, «¿Hasta qué hora abre la biblioteca? ¿Perdón? ¿Hasta qué hora abre
    // la biblioteca?», heard «¿Astateo alabre la Winduño Teta? Perdón. ¿Astateo…», asks the
    // question again for the one who did not hear it; cut as a retake, the question and
    // «Perdón» lost 1.78 s.
    const struct {
        const char* dicho;
        const char* suelto;
        double largo, pausa;
        bool propuesta;
    } casos[] = {
        {"una vez para el semana basta,", "de,", 0.15, 0.4, true},
        {"una vez para el semana basta,", "de,", 0.4, 0.4, false},
        {"una vez para el semana basta,", "de,", 0.15, 0.1, false},
        {"¿Astateo alabre la Winduño Teta?", "Perdón.", 0.19, 0.6, false},
        {"¿hasta qué hora abre la biblioteca?", "¿Perdón?", 0.19, 0.6, false},
    };
    for (const auto& [dicho, suelto, largo, pausa, propuesta] : casos) {
        const auto toma = base::palabras(dicho);
        Transcripcion transcripcion;
        const auto decir = [&](double desde) {
            for (size_t i = 0; i < toma.size(); ++i) {
                const double t = desde + 0.2 * static_cast<double>(i);
                transcripcion.palabras.push_back({t, t + 0.2, std::string(toma[i])});
            }
        };
        decir(0);
        const double de = 0.2 * static_cast<double>(toma.size()) + pausa;
        transcripcion.palabras.push_back({de, de + largo, suelto});
        decir(de + largo + pausa);
        const auto propuestas = limpieza::analizar(nullptr, &transcripcion, {});
        ASSERT_EQ(propuestas.size(), propuesta ? 1 : 0) << suelto << " " << largo << " " << pausa;
        if (propuesta) {
            EXPECT_EQ(propuestas[0].texto, "una vez para el semana basta, de,");
        }
    }
}

TEST(Limpieza, WordsSaidAgainPackedWithinTheVoiceOfTheTellingKeptAreCutUpToWhereThatVoiceStarts) {
    // The first «casa,» runs on over the voice of the second telling, and the words said again are
    // packed into 0.1 s after it, where that voice has run for 0.3 s: a cut up to them would take
    // the start of the telling kept. That telling starts with its voice, after the pause that
    // follows the first, and the cut ends in that pause. Where that voice sounds unlike the first
    // telling, the words heard again were said once, and nothing is proposed.
    using namespace vocales;
    double fin = 0;
    const auto [con_timbre, sin_timbre] =
        repeticiones_en_la_casa(std::array{a, e, o}, 0.1, 120, 1, 0.3, &fin);
    EXPECT_EQ(con_timbre, 1);
    EXPECT_EQ(sin_timbre, 1);
    EXPECT_GE(fin, 1.44);
    EXPECT_LE(fin, 1.745);
    EXPECT_EQ(repeticiones_en_la_casa(std::array{i, u, i}, 0.1, 120, 1, 0.3).first, 0);
}

TEST(Limpieza, ARetakePutOnTheVoiceOfTheWordsKeptBeforeItIsCutFromWhereItsOwnVoiceStarts) {
    // «Then you pull, the line tight. The line tight and cut the end.», the words of a noisy take
    // put early, so that «the» of the telling given up lies on the voice of «pull»: a cut from
    // the break before that voice takes the kept word. The voice from the break after it sounds
    // like the telling kept and lasts as long, and the cut starts there. A first telling said
    // more slowly, with a break after its first word, is cut whole: dropping that word would
    // leave its length nearer the telling kept, but not its sound.
    using namespace vocales;
    const struct {
        const char* nombre;
        std::vector<Vocal> antes;  // the voice that «the» is put on, after a break of 0.08 s
        std::vector<Vocal> luego;  // said after a break of 0.2 s, until the pause
        double cada;               // s a syllable of it
        bool ruido;
        double desde, hasta;  // where the cut may start
    } casos[] = {
        {"put on the kept word before", {o}, {i, a, e, a, i}, 0.12, false, 0.88, 1.08},
        {"put on the kept word before, over a hiss", {o}, {i, a, e, a, i}, 0.12, true, 0.88, 1.08},
        {"said more slowly, the first word apart", {i}, {a, e, a, i}, 0.15, false, 0.6, 0.68},
    };
    for (const auto& [nombre, antes, luego, cada, ruido, desde, hasta] : casos) {
        std::vector<float> toma;
        const auto decir = [&](std::span<const Vocal> vocales, double cada) {
            for (const Vocal& vocal : vocales) {
                const auto sonido = silaba(vocal, cada);
                toma.insert(toma.end(), sonido.begin(), sonido.end());
            }
        };
        const auto callar = [&](double segundos) {
            const auto hum = apoyo::seno(200, segundos, 0.001f, 16000, 1);
            toma.insert(toma.end(), hum.begin(), hum.end());
        };
        callar(0.3);
        decir(std::array{e, u}, 0.15);
        callar(0.08);
        decir(antes, 0.2);
        callar(0.2);
        decir(luego, cada);
        callar(0.45);
        decir(std::array{i, a, e, a, i}, 0.12);
        decir(std::array{o, u, e}, 0.12);
        callar(0.5);
        if (ruido) {
            std::mt19937 azar(7);
            std::normal_distribution<float> siseo(0, 0.01f);
            for (float& muestra : toma) muestra += siseo(azar);
        }
        const Transcripcion transcripcion{.palabras = {{0.1, 0.3, "Then"},
                                                       {0.3, 0.45, "you"},
                                                       {0.45, 0.64, "pull,"},
                                                       {0.68, 0.88, "the"},
                                                       {1.08, 1.4, "line"},
                                                       {1.4, 1.68, "tight,"},
                                                       {2.13, 2.25, "the"},
                                                       {2.25, 2.49, "line"},
                                                       {2.49, 2.73, "tight"},
                                                       {2.73, 2.85, "and"},
                                                       {2.85, 2.97, "cut"},
                                                       {2.97, 3.03, "the"},
                                                       {3.03, 3.09, "end."}}};
        const auto propuestas = propuestas_con_timbre(toma, transcripcion);
        ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1) << nombre;
        const auto& corte =
            *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        EXPECT_GE(corte.t0, desde) << nombre;
        EXPECT_LE(corte.t0, hasta) << nombre;
        EXPECT_GE(corte.t1, 1.68) << nombre;
        EXPECT_LE(corte.t1, 2.13) << nombre;
    }
}

TEST(Limpieza, ASoundBetweenTwoTakesGoesWithTheFirstOnlyWhereTheSpeakerOfTheTakesMadeIt) {
    // «¿Hasta qué hora abre? ¿Perdón? ¿Hasta qué hora abre?», where the recogniser wrote the other
    // speaker's «¿Perdón?» as «Perdón,» within the question asked again, and packed it into
    // 0.19 s: the words alone read as a hesitation between two tellings of one speaker's. Its
    // voice tells: a word of two syllables, or a sound at another speaker's pitch. Not so the last
    // word of a start given up, packed as well, «La luz tiene, la luz debe venir.»: a speaker who
    // breaks off may let its pitch fall 5 semitones under the start's, and it may hold two
    // syllables. Read as a sound alone, it was taken for another speaker's word, and two of three
    // such starts heard on a noisy take stayed.
    using namespace vocales;
    const struct {
        const char *primera, *suelta, *segunda;
        size_t silabas;
        double tono;  // Hz; the tellings are said at 120
        bool propuesta;
    } casos[] = {
        {"¿Hasta qué hora abre?", "Perdón,", "¿hasta qué hora abre?", 1, 120, true},
        {"¿Hasta qué hora abre?", "Perdón,", "¿hasta qué hora abre?", 2, 120, false},
        {"¿Hasta qué hora abre?", "Perdón,", "¿hasta qué hora abre?", 1, 190, false},
        {"La luz", "tiene,", "la luz debe venir.", 1, 90, true},
        {"La luz", "tiene,", "la luz debe venir.", 2, 120, true},
    };
    for (const auto& [primera, suelta, segunda, silabas, tono, propuesta] : casos) {
        std::vector<float> toma;
        const auto poner = [&](const std::vector<float>& sonido) {
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        const auto callar = [&](double segundos) {
            poner(apoyo::seno(200, segundos, 0.001f, 16000, 1));
        };
        // A syllable for each word, the tellings alike.
        const auto decir = [&](const char* palabras) {
            constexpr std::array sonidos{a, e, o, a, e, i};
            for (size_t k = 0; k < base::palabras(palabras).size(); ++k)
                poner(silaba(sonidos.at(k), 0.15));
        };
        callar(0.3);
        decir(primera);
        callar(0.35);
        for (size_t k = 0; k < silabas; ++k) {
            if (k > 0) callar(0.05);
            poner(silaba(k == 0 ? e : o, 0.4 / static_cast<double>(silabas), tono));
        }
        callar(0.35 - 0.05 * static_cast<double>(silabas - 1));
        decir(segunda);
        callar(0.5);
        Transcripcion transcripcion;
        const auto poner_palabras = [&](double desde, const char* palabras) {
            double t = desde;
            for (const std::string_view palabra : base::palabras(palabras)) {
                transcripcion.palabras.push_back({t, t + 0.15, std::string(palabra)});
                t += 0.15;
            }
            return t;
        };
        const double fin = poner_palabras(0.3, primera);
        transcripcion.palabras.push_back({fin + 0.45, fin + 0.64, suelta});
        poner_palabras(fin + 1.1, segunda);
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion, true),
                  propuesta ? 1 : 0)
            << primera << " " << silabas << " syllables at " << tono << " Hz";
    }
}

TEST(Limpieza, ARetakeWhoseStartTheWordBeforeWasRunOnOverIsCutFromWhereItsVoiceStarts) {
    // «Ships still wait under the light. Under the light before the rocks.», where the recogniser
    // ran «wait» on over the break before the first telling and over most of it, and put its words
    // after that: laid on its words, the first telling lacked its start and sounded like another
    // throat's, or the cut began within it, past the middle of «wait» as put, and left its start
    // («ninety steps.», «for the light.» of an unseen take). The first telling's voice, from the
    // break to the pause, lasts as long as the telling kept, and holds those words alone: the cut
    // starts where it does, after a break of 0.1 s or 0.2 s. So too where «wait» ends before a
    // closure within the first telling: the voice after it is shorter than the telling kept by
    // more than a syllable, and no start of it («en los finales.» of an unseen take, with its «f»
    // put where the words before end). Where
    // «wait» was said after the break, two syllables that make that voice longer than the telling
    // kept by more than a syllable, the word is kept, and so is whatever holds it.
    using namespace vocales;
    const struct {
        const char* nombre;
        double respiro;     // s of the break before the first telling
        size_t antes;       // syllables said after the break, before the first telling
        double cierre;      // s of a closure after the first syllable of both tellings
        double espera;      // s where «wait» is put from
        double adentro;     // s into its voice that the first telling's words are put
        bool desde_su_voz;  // the cut starts where the first telling's voice does
    } casos[] = {
        {"a break of 0.1 s", 0.1, 0, 0, 0.6, 0.3, true},
        {"a break of 0.2 s", 0.2, 0, 0, 0.6, 0.3, true},
        {"the words before ending at a closure within it", 0.08, 0, 0.05, 0.72, 0.12, true},
        {"the word before said after the break", 0.1, 2, 0, 0.6, 0.3, false}};
    for (const auto& [nombre, respiro, antes, cierre, espera, adentro, desde_su_voz] : casos) {
        std::vector<float> toma;
        const auto poner = [&](const std::vector<float>& sonido) {
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        const auto callar = [&](double segundos) {
            poner(apoyo::seno(200, segundos, 0.001f, 16000, 1));
        };
        const auto decir = [&](std::initializer_list<Vocal> vocales) {
            for (const Vocal& vocal : vocales) poner(silaba(vocal, 0.15, 120));
        };
        callar(0.3);
        decir({o, i});               // «Ships still», 0.3 to 0.6
        if (antes == 0) decir({u});  // «wait», to 0.75
        callar(respiro);
        const double voz = 0.75 + respiro + 0.15 * static_cast<double>(antes);
        for (size_t k = 0; k < antes; ++k) decir({u});
        const auto con_cierre = [&](std::initializer_list<Vocal> resto) {
            decir({a});
            if (cierre > 0) callar(cierre);
            decir(resto);
        };
        con_cierre({e, i});  // «under the light.»
        const double fin = voz + 0.45 + cierre;
        callar(0.4);
        const double queda = fin + 0.4;
        con_cierre({e, i, o, e, o});  // «under the light before the rocks.»
        callar(0.5);
        // «wait» run on over the break and into the first telling, and its own words packed into
        // the rest.
        const double puesto = voz + adentro, paso = (fin - puesto) / 3;
        Transcripcion transcripcion{.palabras = {{0.3, 0.45, "Ships"},
                                                 {0.45, espera, "still"},
                                                 {espera, puesto, "wait"},
                                                 {puesto, puesto + paso, "under"},
                                                 {puesto + paso, puesto + 2 * paso, "the"},
                                                 {puesto + 2 * paso, fin, "light."}}};
        // «Under», two syllables, is said over the closure.
        transcripcion.palabras.push_back({queda, queda + 0.3 + cierre, "Under"});
        double t = queda + 0.3 + cierre;
        for (const char* palabra : {"the", "light", "before", "the", "rocks."}) {
            transcripcion.palabras.push_back({t, t + 0.15, palabra});
            t += 0.15;
        }
        const auto propuestas = propuestas_con_timbre(toma, transcripcion);
        const auto corte =
            std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        if (desde_su_voz) {
            EXPECT_NE(corte, propuestas.end()) << nombre;
            if (corte == propuestas.end()) continue;
            EXPECT_LE(corte->t0, voz + 0.01) << nombre;
            EXPECT_GE(corte->t0, voz - respiro) << nombre;
            EXPECT_GE(corte->t1, fin) << nombre;
            EXPECT_LE(corte->t1, queda) << nombre;
        } else if (corte != propuestas.end()) {
            EXPECT_GE(corte->t0, voz - 0.05) << nombre;
        }
    }
}

TEST(Limpieza, ATellingKeptWhoseWordsWerePutOnWhatItGoesOnToStartsWhereItsVoiceDoes) {
    // «…sorting letters at five. At five, before the van arrives.», where the recogniser put the
    // telling kept's words late, on the voice of «before…» after a break shorter than a pause,
    // and none on that telling's own voice: compared where their words were put, the tellings
    // sounded unlike, and the retake was kept («at five.» of an unseen take). The telling kept is
    // the voice after the pause that parts it from the first, and the cut ends in that pause.
    // Said by another voice, it stays.
    using namespace vocales;
    const std::pair<double, bool> casos[] = {{120, true}, {190, false}};
    for (const auto& [tono, propuesta] : casos) {
        const auto toma = silabas_y_pausas({{{}, 0, 0.3},
                                            {{u, i, e, o}, 120, 0.1},  // «sorting letters»
                                            {{a, e}, 120, 0.4},        // «at five.», 0.88 to 1.12
                                            {{a, e}, tono, 0.18},      // «At five,», 1.52 to 1.76
                                            {{o, i, u, a, o}, tono, 0.5}});  // «before…», from 1.94
        const Transcripcion transcripcion{.palabras = {{0.3, 0.54, "sorting"},
                                                       {0.54, 0.78, "letters"},
                                                       {0.88, 1.0, "at"},
                                                       {1.0, 1.12, "five."},
                                                       {1.94, 2.04, "At"},
                                                       {2.04, 2.14, "five,"},
                                                       {2.14, 2.3, "before"},
                                                       {2.3, 2.38, "the"},
                                                       {2.38, 2.46, "van"},
                                                       {2.46, 2.54, "arrives."}}};
        const auto propuestas = propuestas_con_timbre(toma, transcripcion);
        ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), propuesta ? 1 : 0) << tono;
        if (!propuesta) continue;
        const auto& corte =
            *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        EXPECT_GE(corte.t0, 0.78);
        EXPECT_LE(corte.t0, 0.89);
        EXPECT_GE(corte.t1, 1.12);
        EXPECT_LE(corte.t1, 1.52);
    }
}

TEST(Limpieza, OverANoiseNearTheVoiceARetakeIsCutFromWhereTheAudioStartsTheTellingGivenUp) {
    // «The clock is the enemy. Is the enemy of a careful player.» over a noise as loud as the
    // hiss of «is»'s «s», each «is» put on that hiss, as the recogniser puts the words of a noisy
    // take late: the tellings sound alike where their words were put, and the cut started in the
    // quiet that the hiss seemed, leaving the vowel of the first «is» before the telling kept
    // («is the enemy,» of an unseen take). The pause that the audio parts the tellings by shows
    // where the first starts, and the noise, where the words before it end.
    using namespace vocales;
    std::vector<float> toma;
    const auto decir = [&](std::initializer_list<Vocal> dichas, double cada) {
        for (const Vocal& vocal : dichas) {
            const auto sonido = silaba(vocal, cada);
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        }
    };
    const auto callar = [&](double segundos) {
        toma.insert(toma.end(), static_cast<size_t>(segundos * 16000), 0.0f);
    };
    callar(0.3);
    decir({a, o, e}, 0.12);  // «The clock», 0.3 to 0.66
    callar(0.2);
    decir({i}, 0.08);  // «is», its «s» under the noise: 0.86 to 1.08
    callar(0.14);
    decir({a, e, i}, 0.12);  // «the enemy.», to 1.44
    callar(0.4);
    decir({i}, 0.08);  // 1.84 to 2.06
    callar(0.14);
    decir({a, e, i, o, a, e}, 0.12);  // «the enemy of a careful player.», to 2.78
    callar(0.5);
    con_ruido_grave(toma);
    const Transcripcion transcripcion{.palabras = {{0.3, 0.48, "The"},
                                                   {0.48, 0.66, "clock"},
                                                   {1.0, 1.08, "is"},
                                                   {1.08, 1.2, "the"},
                                                   {1.2, 1.44, "enemy."},
                                                   {1.98, 2.06, "Is"},
                                                   {2.06, 2.18, "the"},
                                                   {2.18, 2.42, "enemy"},
                                                   {2.42, 2.54, "of"},
                                                   {2.54, 2.66, "a"},
                                                   {2.66, 2.78, "player."}}};
    const auto propuestas = propuestas_con_timbre(toma, transcripcion, true);
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1);
    const auto& corte = *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    EXPECT_LE(corte.t0, 0.87);
    EXPECT_GE(corte.t0, 0.66);
    EXPECT_GE(corte.t1, 1.44);
    EXPECT_LE(corte.t1, 1.84);
}

TEST(Limpieza, OverANoiseLouderInSomeStretchesAStartGivenUpIsCutFromWhereItsVoiceStarts) {
    // «Hoy visitamos, hoy visitamos un taller.» from 0.6 s, and more, over a noise near the voice
    // that is louder before the first word, at the start of the take: its bursts ran on into
    // «Hoy», so that a cut from where they seemed to leave off kept the word, and the start given
    // up was not proposed.
    using namespace vocales;
    Dicha dicha;
    dicha.callar(0.6);
    dicha.decir(std::array{o, i, i, a, o}, 0.12, 120);  // «Hoy visitamos,», 0.6 to 1.2
    dicha.callar(0.3);
    dicha.decir(std::array{o, i, i, a, o, u, a, e}, 0.12, 120);  // to 2.46
    dicha.callar(0.6);
    dicha.decir(std::array{e, a, o, i, u, a}, 0.12, 120);
    dicha.callar(0.8);
    dicha.decir(std::array{a, o, e, i}, 0.12, 120);
    dicha.callar(0.8);
    con_ruido_grave(dicha.toma);
    std::mt19937 azar(3);
    std::normal_distribution<float> rafagas(0, 0.02f);
    for (size_t k = 0; k < 9600; ++k) dicha.toma[k] += rafagas(azar);
    const Transcripcion transcripcion{.palabras = {{0.6, 0.72, "Hoy"},
                                                   {0.72, 1.2, "visitamos,"},
                                                   {1.5, 1.62, "hoy"},
                                                   {1.62, 1.98, "visitamos"},
                                                   {1.98, 2.1, "un"},
                                                   {2.1, 2.46, "taller."}}};
    const auto silencios = silencios::detectar(dicha.toma, 16000, {});
    ASSERT_TRUE(silencios.ruido_cercano);
    const auto timbre = timbre::de(dicha.toma, 16000);
    const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {}, &timbre);
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1);
    const auto& corte = *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    EXPECT_LE(corte.t0, 0.62);
    EXPECT_GE(corte.t1, 1.2);
    EXPECT_LE(corte.t1, 1.5);
}

TEST(Limpieza, OverANoiseNearTheVoiceAStartGivenUpIsCutWithinTheQuietAroundItsVoice) {
    // Four seconds of three synthetic takes 8 to 14 dB over a pink noise, with the words the
    // recogniser heard in them. «…queso de oveja. La leche viene, la leche llega cada mañana…»,
    // heard as «voy a dejar la leche bien, la leche llega…» with the first «la» put on the pause
    // before: laid on the words, the first telling held that pause and sounded unlike the second,
    // and the voice that the audio parts it by ran on past the words said again, through
    // «viene,», which a start given up goes on to: it was taken for more than the telling.
    // «…a small boat. First you sand, first you sand the whole hull…», heard as «First choose
    // and,» with «First» put 0.33 s late: the «rs» of «First» sank under the noise and parted its
    // vowel from the rest, and the telling was taken to start after it, so that the cut kept its
    // first word; the cut's end, put by the words, takes the soft «F» of the telling kept, which
    // lies under the noise. «…a las abejas. Después la, después la miel se filtra…», 8 dB over the
    // noise, the telling kept's «D» under it: the cut ended where the voice over the noise seemed
    // to start, after that sound.
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        double antes;  // s: where the words kept before it end
        proyecto::Tramo dejada;
        double queda;   // s: where the telling kept starts
        double tomado;  // s of it under the noise that a cut ended by the words may take
    } casos[] = {{"la-leche-viene.wav",
                  {{0.11, 0.21, "voy"},
                   {0.32, 0.35, "a"},
                   {0.46, 0.52, "dejar"},
                   {0.67, 0.73, "la"},
                   {1.05, 1.42, "leche"},
                   {1.42, 1.85, "bien,"},
                   {2.26, 2.54, "la"},
                   {2.54, 2.68, "leche"},
                   {2.68, 2.82, "llega"},
                   {3.18, 3.44, "a"},
                   {3.44, 3.51, "la"},
                   {3.51, 3.62, "mañana"},
                   {3.62, 3.84, "de"},
                   {3.84, 3.88, "la"},
                   {3.88, 4.12, "estáblo,"}},
                  0.54,
                  {1.04, 1.85},
                  2.15,
                  0},
                 {"first-you-sand.wav",
                  {{0.04, 0.38, "smud"},
                   {0.72, 0.78, "vote."},
                   {1.32, 1.56, "First"},
                   {1.56, 2.04, "choose"},
                   {2.10, 2.17, "and,"},
                   {2.53, 2.83, "first"},
                   {2.83, 3.21, "choose"},
                   {3.24, 3.42, "and"},
                   {3.42, 3.53, "the"},
                   {3.53, 3.63, "whole"},
                   {3.63, 3.79, "hell"},
                   {3.79, 4.15, "by"},
                   {4.15, 4.27, "hand."}},
                  0.5,
                  {0.99, 1.92},
                  2.22,
                  0.1},
                 {"despues-la.wav",
                  {{0.14, 0.26, "a"},
                   {0.38, 0.54, "las"},
                   {0.54, 0.93, "abejas."},
                   {1.61, 1.76, "Después"},
                   {2.07, 2.14, "la,"},
                   {2.86, 3.16, "después"},
                   {3.16, 3.34, "la"},
                   {3.34, 3.46, "miel"},
                   {3.63, 3.70, "se"}},
                  0.91,
                  {1.31, 2.16},
                  2.46,
                  0}};
    for (const auto& [archivo, palabras, antes, dejada, queda, tomado] : casos) {
        if (const auto corte = repeticion_en(archivo, palabras, true, antes, dejada)) {
            EXPECT_LE(corte->t1, queda + tomado) << archivo;
        }
    }
}

TEST(Limpieza, AStartGivenUpThatTheRecogniserWroteAsTheOpeningOfTheTellingKeptIsCut) {
    // «The bridge was, / The bridge was built by hand…», «If the cable is, / If the cable is
    // loose…», «Los huevos se, / Los huevos se baten…»: the recogniser wrote one telling, its
    // first words put on the start given up and the rest after the pause, so that no words were
    // said twice and nothing was proposed. The voice before the pause holds more than the words
    // put on it, and sounds like the start of what follows the pause.
    const ArranqueDejado casos[] = {
        {"the-bridge-was.wav",
         {{0.49, 0.83, "The"},
          {1.66, 2.33, "bridge"},
          {2.33, 2.67, "was"},
          {2.67, 2.97, "built"},
          {2.97, 3.49, "by"},
          {3.49, 4.13, "hand"},
          {4.13, 4.49, "200"},
          {4.49, 4.89, "years"},
          {4.89, 5.03, "ago."}},
         {0.49, 1.27},
         1.67},
        {"if-the-cable.wav",
         {{0.44, 0.68, "If"},
          {0.68, 1.22, "the"},
          {2.04, 2.24, "cable"},
          {2.24, 2.46, "is"},
          {2.46, 2.72, "loose,"},
          {3.04, 3.28, "tighten"},
          {3.28, 3.64, "the"},
          {3.64, 3.95, "screw."}},
         {0.44, 1.22},
         1.62},
        {"los-huevos.wav",
         {{0.42, 0.74, "Los"},
          {0.74, 1.16, "huevos"},
          {2.22, 2.32, "se"},
          {2.32, 2.40, "va"},
          {2.40, 2.54, "a"},
          {2.54, 2.75, "tener"},
          {2.80, 2.94, "un"},
          {2.94, 3.58, "cuello"}},
         {0.42, 1.18},
         1.58},
        // «¿Vendes en el mercado? / Vendo en el, / Vendo en el mercado los sábados»: the voice
        // of «Vendo en el,» runs its syllables into two, as many as «Vendo» has, and so seemed
        // to hold no more than that word. The telling kept, heard as «en el mercado», starts
        // 0.39 s before its first word: the recogniser put its «Vendo» on the start given up.
        {"vendo-en-el-mercado.wav",
         {{0.26, 0.72, "¿vendes"},
          {0.72, 0.84, "en"},
          {0.84, 1.14, "el"},
          {1.14, 1.33, "mercado?"},
          {1.97, 2.55, "Vendo"},
          {3.26, 3.90, "en"},
          {3.90, 3.97, "el"},
          {3.97, 4.23, "mercado"},
          {4.23, 4.34, "los"},
          {4.34, 4.59, "sábados,"}},
         {1.96, 2.57},
         2.87},
        // The same, heard with «Vendo» on the first 0.21 s of the start's voice alone and the
        // telling kept's «en» where its voice starts: that voice runs on 0.37 s past its one
        // word, more than the recogniser's times stray by, and so holds more than it.
        {"vendo-al-principio-de-su-voz.wav",
         {{0.29, 0.55, "¿Ven"},
          {0.55, 0.71, "de"},
          {0.71, 1.31, "semiel"},
          {1.31, 1.36, "mercado?"},
          {1.81, 2.02, "Vendo"},
          {2.71, 3.25, "en"},
          {3.25, 3.63, "el"},
          {3.63, 3.88, "mercado"},
          {3.88, 3.99, "los"},
          {3.99, 4.43, "sábados,"}},
         {1.80, 2.41},
         2.71},
        // «The line was, / The line was out of the door.», heard as «The line / was out of the
        // door.»: the letters of «line» count two syllables, as many as the voice shows.
        {"the-line-was.wav",
         {{0.28, 0.60, "but"},
          {0.60, 0.70, "they"},
          {0.70, 0.92, "sell"},
          {0.92, 1.08, "it"},
          {1.08, 1.16, "early."},
          {1.76, 1.98, "The"},
          {1.98, 2.31, "line"},
          {3.00, 3.20, "was"},
          {3.20, 3.32, "out"},
          {3.32, 3.38, "of"},
          {3.38, 3.58, "the"},
          {3.58, 3.74, "door."}},
         {1.76, 2.30},
         2.60},
        // «Mi hijo me, / Mi hijo me ayuda con las ruedas.», heard as «¡Ijome, / me ayuda…»: a
        // start closed by a comma where the voice pauses.
        {"mi-hijo-me.wav",
         {{0.25, 0.55, "los"},
          {0.55, 1.15, "sábados"},
          {1.15, 1.43, "viene"},
          {1.43, 1.64, "mucha"},
          {1.64, 1.98, "gente."},
          {2.48, 3.03, "¡Ijome,"},
          {3.84, 4.00, "me"},
          {4.00, 4.26, "ayuda"},
          {4.26, 4.46, "con"},
          {4.46, 4.58, "las"},
          {4.58, 4.87, "uedas!"}},
         {2.48, 3.03},
         3.33},
        // «…more than you can eat / in a whole summer. / in a whole summer.», the retake
        // written once with its first word on the telling given up: the telling kept lasts
        // as long as it, as far as its words' times tell.
        {"in-a-whole-summer.wav",
         {{0.47, 1.21, "In"}, {1.82, 2.14, "a"}, {2.14, 2.35, "whole"}, {2.35, 2.56, "summer."}},
         {0.47, 1.21},
         1.81},
        // «Um, we sell the, / We sell the juice at the market.», processed from a take over
        // noise, heard as «Um, we sell / the juice…»: the start follows a filler that opens
        // the sentence, and was weighed as within it.
        {"um-we-sell-the-processed.wav",
         {{0.06, 0.17, "a"},
          {0.17, 0.29, "varnish."},
          {0.80, 1.08, "Um,"},
          {1.49, 1.73, "we"},
          {1.73, 2.05, "sell"},
          {2.35, 2.94, "the"},
          {2.94, 3.13, "juice"},
          {3.25, 3.34, "at"},
          {3.34, 3.62, "the"},
          {3.62, 3.76, "market."}},
         {1.48, 2.05},
         2.35},
        // «What do they need most? / They need a lot of, / They need a lot of sun and very
        // little water.», heard as «They need a lot / of sun…»: all but the last word of the
        // start put on its voice, four words, and nothing on the telling kept's until «of».
        {"they-need-a-lot-of.wav",
         {{0.20, 0.52, "What"},
          {0.52, 0.66, "do"},
          {0.66, 0.80, "they"},
          {0.80, 1.14, "need"},
          {1.14, 1.19, "most?"},
          {1.78, 2.08, "They"},
          {2.08, 2.16, "need"},
          {2.16, 2.32, "a"},
          {2.32, 2.42, "lot"},
          {3.44, 3.64, "of"},
          {3.64, 4.00, "sun"},
          {4.00, 4.20, "and"},
          {4.20, 4.46, "very"},
          {4.46, 4.61, "little"},
          {4.61, 4.75, "water."}},
         {1.79, 2.41},
         2.81},
        // Over a noise near the voice, where the voice over it parts the two.
        {"if-the-cable-noisy.wav",
         {{0.46, 0.53, "If"},
          {1.62, 2.14, "the"},
          {2.14, 2.38, "cable"},
          {2.38, 2.48, "is"},
          {2.48, 2.59, "loose,"},
          {3.08, 3.28, "tighten"},
          {3.28, 3.44, "the"},
          {3.65, 4.06, "screw."}},
         {0.44, 1.22},
         1.62,
         true}};
    cortados_hasta_lo_que_queda(casos);
}

TEST(Limpieza, AStartGivenUpThatStumblesOnItsLastWordsBeforeTheMarkIsCut) {
    // «And the boats, the / And the boats wait for me…», processed from a take over noise, heard
    // as «And the boats, the boats, and the boats wait…». The start says its words again after
    // the comma, as words said whole and then gone on past by a phrase do, and it was kept as
    // such; but what it goes on with says again only the words before the comma.
    const std::vector<proyecto::Palabra> palabras{
        {0.11, 0.43, "Sometimes"}, {0.43, 0.81, "my"},     {0.81, 1.13, "fingers"},
        {1.13, 1.54, "bleed."},    {2.06, 2.20, "And"},    {2.20, 2.50, "the"},
        {2.50, 2.67, "boats,"},    {2.67, 2.78, "the"},    {3.02, 3.25, "boats,"},
        {3.55, 3.69, "and"},       {3.72, 4.01, "the"},    {4.01, 4.25, "boats"},
        {4.25, 4.40, "wait"},      {4.55, 4.67, "for"},    {4.67, 4.75, "me"},
        {4.75, 4.89, "a"},         {4.89, 5.23, "good"},   {5.23, 5.48, "morning."},
        {5.98, 6.26, "I"},         {6.26, 6.60, "finish"}, {6.60, 6.81, "before"},
        {6.84, 7.02, "the"},       {7.02, 7.10, "tide"},   {7.36, 7.60, "comes"},
        {7.60, 7.75, "in."}};
    // The telling kept starts at 3.54 s.
    const auto corte =
        repeticion_en("and-the-boats-the-boats-processed.wav", palabras, false, 1.54, {2.06, 3.24});
    if (corte) {
        EXPECT_LE(corte->t1, 3.54);
    }
}

TEST(Limpieza, AWordThatOpensTheTellingKeptAfterTheMarkOfAStartGivenUpIsKept) {
    // «Comemos pescado en el bar. / Siempre comemos pescado en el bar.», heard as «…bar,
    // siempre / comemos pescado en el bar,»: the one word after the start's comma read as the
    // sound it broke off on, and the cut took it (0.27 s of «siempre»), or, where the voice
    // after the pause did not bear out a telling that long, none was proposed. It opens the
    // telling kept, at 2.83 s.
    const std::vector<proyecto::Palabra> palabras{
        {0.10, 0.30, "todo"},      {0.30, 0.50, "el"},      {0.50, 0.68, "día,"},
        {1.20, 1.58, "comemos"},   {1.65, 2.02, "pescado"}, {2.02, 2.14, "en"},
        {2.14, 2.34, "el"},        {2.34, 2.44, "bar,"},    {2.83, 3.10, "siempre"},
        {3.40, 3.75, "comemos"},   {3.75, 4.00, "pescado"}, {4.21, 4.28, "en"},
        {4.37, 4.53, "el"},        {4.53, 4.66, "bar,"},    {5.16, 5.44, "es"},
        {5.44, 5.88, "tranquilo,"}};
    const auto corte =
        repeticion_en("comemos-pescado-siempre.wav", palabras, false, 0.68, {1.18, 2.43});
    if (corte) {
        EXPECT_LE(corte->t1, 2.83);
    }
}

TEST(Limpieza, LastWordsSaidAgainAtOnceWithNoBreakWhereTheirWordsPartAreCutWhereTheirSoundDoes) {
    // Last words said again at once, where the voice runs on over where the recogniser parted the
    // tellings with no break as long as one between words. «…se tiñe con cáscaras de nuez en una
    // olla grande, en una olla grande.»: the cut by the words, brought to the quiet around them,
    // was left with no voice of its own and was not proposed; the voice's sound parts the two
    // tellings. «…thin sticks of bamboo tied with string, tied with string.», whose words part
    // the tellings as they were said: the search by sound found no break where the first ends,
    // parted the voice within it into halves less alike than the words' tellings, and the cut
    // left the first telling's start and took that of the telling kept. «…on the hill behind the
    // school, behind the school.», every word put 0.3 s late: the halves its sound parts lie
    // further from the words than a syllable, both one way, and the cut by the words ended in a
    // break within the first «behind» kept.
    const RepeticionEnUnaToma casos[] = {{"en-una-olla.wav",
                                          {{0.54, 0.80, "Se"},
                                           {0.80, 0.99, "tiene"},
                                           {1.14, 1.23, "concascaras"},
                                           {1.96, 2.14, "de"},
                                           {2.14, 2.48, "nueve"},
                                           {2.48, 2.66, "en"},
                                           {2.66, 2.84, "una"},
                                           {2.84, 3.41, "olla"},
                                           {3.42, 3.50, "grande,"},
                                           {3.50, 3.68, "en"},
                                           {3.68, 3.88, "una"},
                                           {3.88, 4.46, "olla"},
                                           {4.46, 4.63, "grande."}},
                                          2.45,
                                          {2.48, 3.56}},
                                         {"tied-with-string.wav",
                                          {{0.64, 1.28, "From"},
                                           {1.28, 1.31, "paper"},
                                           {1.71, 2.10, "and"},
                                           {2.14, 2.53, "things"},
                                           {2.53, 2.87, "ticks"},
                                           {2.87, 2.96, "a"},
                                           {2.96, 3.36, "bamboo"},
                                           {3.36, 3.63, "tide"},
                                           {3.63, 3.91, "with"},
                                           {3.91, 4.30, "string"},
                                           {4.30, 4.58, "tide"},
                                           {4.58, 4.85, "with"},
                                           {4.85, 5.25, "string."}},
                                          3.10,
                                          {3.14, 4.20}},
                                         {"behind-the-school.wav",
                                          {{0.12, 0.50, "We"},
                                           {0.50, 0.72, "fly"},
                                           {0.72, 0.84, "them"},
                                           {0.84, 1.00, "on"},
                                           {1.00, 1.20, "the"},
                                           {1.20, 1.60, "hill"},
                                           {1.60, 1.86, "behind"},
                                           {1.86, 2.16, "the"},
                                           {2.16, 2.56, "school"},
                                           {2.56, 2.90, "behind"},
                                           {2.90, 3.20, "the"},
                                           {3.20, 3.30, "school."}},
                                          1.23,
                                          {1.26, 2.28}}};
    cortadas_sin_lo_que_queda(casos);
}

TEST(Limpieza,
     LastWordsSaidAgainAtOnceToEndTheirPhraseAreFoundByTheirSoundThoughTheFirstIsShorter) {
    // The telling kept ends its phrase and is said slower towards its end than the one given up:
    // «He wrote back to all of them by hand, by hand.», with every word put late and «them» over
    // the first «by», and «…a light line for the wind, for the wind.», with «line» over the first
    // «for». The first telling, put as long as the second back from where their sound parts
    // them, started before where the word before it was put to start, and the search by sound
    // gave it up: nothing was proposed. It starts where a word does, within two tellings' pace
    // after that.
    const RepeticionEnUnaToma casos[] = {
        {"by-hand-by-hand.wav",
         {{0.17, 0.50, "He"},
          {0.50, 0.67, "wrote"},
          {0.78, 0.81, "back"},
          {1.12, 1.26, "to"},
          {1.26, 1.44, "all"},
          {1.44, 1.66, "of"},
          {1.66, 1.90, "them"},
          {1.90, 2.38, "by"},
          {2.38, 2.52, "hand"},
          {2.52, 2.68, "by"},
          {2.68, 3.00, "hand."}},
         1.73,
         {1.76, 2.38}},
        {"for-the-wind.wav",
         {{0.60, 1.14, "Good"},    {1.14, 1.24, "evening."}, {1.83, 2.03, "Tonight"},
          {2.03, 2.41, "I"},       {2.41, 2.71, "talk"},     {2.71, 3.15, "about"},
          {3.15, 3.51, "fishing"}, {3.51, 3.71, "from"},     {3.71, 4.03, "the"},
          {4.03, 4.28, "shore."},  {4.89, 5.26, "You"},      {5.26, 5.48, "want"},
          {5.48, 5.72, "a"},       {5.72, 5.85, "long"},     {5.85, 5.96, "rod"},
          {6.34, 6.50, "and"},     {6.50, 6.69, "a"},        {6.69, 6.87, "light"},
          {7.10, 7.30, "line"},    {7.30, 7.48, "for"},      {7.48, 7.65, "the"},
          {7.65, 7.89, "wind,"},   {7.89, 8.07, "for"},      {8.07, 8.24, "the"},
          {8.24, 8.48, "wind."}},
         7.11,
         {7.14, 7.81}}};
    cortadas_sin_lo_que_queda(casos);
}

TEST(Limpieza, LastWordsSaidAgainAtOnceWithNoBreakBetweenAreFoundWhereTheirWordsPartThem) {
    // The voice runs on from the first telling's last sound into the second's first with no
    // break at all, «The light in the morning over the water, over the water.», «…las redes en el
    // muelle, en el muelle.»: the search by sound, which parted the voice only at breaks, had
    // nowhere to part it, and nothing was proposed. Where the words part them the two halves sound
    // alike.
    const RepeticionEnUnaToma casos[] = {{"over-the-water.wav",
                                          {{0.16, 0.32, "The"},
                                           {0.32, 0.48, "light"},
                                           {0.48, 0.59, "in"},
                                           {0.59, 0.76, "the"},
                                           {0.76, 1.15, "morning"},
                                           {1.15, 1.38, "over"},
                                           {1.38, 1.55, "the"},
                                           {1.55, 1.83, "water"},
                                           {1.83, 2.05, "over"},
                                           {2.05, 2.22, "the"},
                                           {2.22, 2.50, "water."}},
                                          1.14,
                                          {1.14, 1.83}},
                                         {"en-el-muelle.wav",
                                          {{0.28, 0.78, "Reparamos"},
                                           {0.78, 0.95, "las"},
                                           {0.95, 1.23, "sedes"},
                                           {1.23, 1.34, "en"},
                                           {1.34, 1.46, "el"},
                                           {1.46, 1.79, "muelle,"},
                                           {1.79, 1.90, "en"},
                                           {1.90, 2.02, "el"},
                                           {2.02, 2.35, "muelle."}},
                                          1.23,
                                          {1.26, 1.81}}};
    cortadas_sin_lo_que_queda(casos);
}

TEST(Limpieza, LastWordsSaidAgainAtOnceHeardJoinedByAJoiningWordAreFound) {
    // The recogniser heard the joint between the tellings as «y», «…en acabarlo y en acabarlo.»,
    // or the preposition that opens the second as «and», «…home in two heavy bags and two heavy
    // bags.»: no two tellings lay side by side in the words, and nothing was proposed.
    const RepeticionEnUnaToma casos[] = {{"en-acabarlo.wav",
                                          {{0.41, 0.65, "ardsa"},
                                           {0.65, 0.97, "un"},
                                           {0.97, 1.21, "tres"},
                                           {1.21, 1.47, "años"},
                                           {1.47, 1.74, "en"},
                                           {1.80, 2.13, "acabarlo"},
                                           {2.13, 2.19, "y"},
                                           {2.19, 2.43, "en"},
                                           {2.43, 2.91, "acabarlo."}},
                                          1.47,
                                          {1.54, 2.23}},
                                         {"two-heavy-bags.wav",
                                          {{0.18, 0.54, "We"},
                                           {0.54, 1.04, "carry"},
                                           {1.04, 1.52, "everything"},
                                           {1.52, 1.78, "home"},
                                           {1.78, 1.85, "in"},
                                           {2.06, 2.38, "two"},
                                           {2.38, 2.76, "heavy"},
                                           {2.76, 2.94, "bags"},
                                           {2.94, 3.13, "and"},
                                           {3.18, 3.52, "two"},
                                           {3.52, 3.90, "heavy"},
                                           {3.90, 4.09, "bags."}},
                                          1.78,
                                          {1.80, 2.94}}};
    cortadas_sin_lo_que_queda(casos);
}

TEST(Limpieza, LastWordsSaidAgainAtOnceWhoseWordsWerePutLateAreCutWhereTheirSoundPartsThem) {
    // Last words said again at once to end their phrase, both tellings put late by as much:
    // «Las frutas llegan desde los campos, desde los campos.» and «…entre las filas y ajos
    // también, y ajos también.». The recogniser's start of the telling kept lay in a break within
    // its first words, so no voice ran on over it, and the cut by the words, brought to the quiet
    // near them, took 0.2 s of the telling kept and left the start of the one given up. Their
    // sound parts them where they were said.
    const RepeticionEnUnaToma casos[] = {{"desde-los-campos.wav",
                                          {{0.30, 0.74, "Las"},
                                           {0.74, 1.20, "frutas"},
                                           {1.20, 1.76, "llegan"},
                                           {1.76, 2.09, "desde"},
                                           {2.09, 2.29, "los"},
                                           {2.29, 2.69, "campos,"},
                                           {2.69, 3.03, "desde"},
                                           {3.03, 3.23, "los"},
                                           {3.23, 3.63, "campos."}},
                                          1.38,
                                          {1.41, 2.52}},
                                         {"y-ajos-tambien.wav",
                                          {{0.98, 1.37, "\"Lanto"},
                                           {1.37, 1.83, "flores"},
                                           {1.83, 2.21, "entre"},
                                           {2.21, 2.45, "las"},
                                           {2.45, 2.83, "filas"},
                                           {2.83, 2.91, "y"},
                                           {2.91, 3.22, "ajos"},
                                           {3.22, 3.45, "tan"},
                                           {3.45, 3.75, "bien"},
                                           {3.75, 3.83, "y"},
                                           {3.83, 4.14, "ajos"},
                                           {4.14, 4.37, "tan"},
                                           {4.37, 4.68, "bien.\""}},
                                          2.69,
                                          {2.72, 3.73}}};
    cortadas_sin_lo_que_queda(casos);
}

TEST(Limpieza, LastWordsSaidAgainAfterABreakBetweenWordsAreCutFromWhereTheirVoiceStarts) {
    // «Los viernes contamos cuentos en voz alta, en voz alta.», the first telling run on from the
    // phrase it ends after a break of 0.1 s, no longer than one between words, and its «en» put
    // 0.18 s into its voice. The voice that the audio parts as that telling sounds like the one
    // kept, but its start was taken only after quiet of 0.15 s, and the cut by the words left
    // «en» and a quarter of the telling given up. That voice holds no longer quiet than the break
    // before it, and the break is longer than this speaker's closures within a word: its start
    // is the telling's.
    const RepeticionEnUnaToma casos[] = {{"en-voz-alta.wav",
                                          {{0.25, 0.47, "los"},
                                           {0.52, 0.91, "viernes"},
                                           {0.91, 1.71, "contamos"},
                                           {1.71, 2.03, "cuentos,"},
                                           {2.31, 2.57, "en"},
                                           {2.57, 2.78, "voz"},
                                           {2.78, 2.85, "alta,"},
                                           {2.85, 2.88, "en"},
                                           {2.88, 2.92, "voz"},
                                           {2.92, 3.62, "alta,"}},
                                          2.03,
                                          {2.13, 2.99}}};
    cortadas_sin_lo_que_queda(casos);
}

TEST(Limpieza, LastWordsSaidAgainStraightOnArePartedWhereTheirLevelsRiseAndFallAlike) {
    // Last words said again straight on to end their phrase, where the audio shows no quiet at
    // the joint. «…ponemos el nombre en letras azules, en letras azules.» and «…las cañas la
    // noche anterior, la noche anterior.»: the «s» and the «r» given up run on into the words
    // kept, so the voice's sound parted the tellings at a stop within the telling kept, and the
    // cut took the start of it and left the start of the one given up. «Most fish are sold to
    // small shops, to small shops.»: the cut by the words ended on the stop before the last «s»
    // given up, the telling kept measured from there seemed longer by that «s», and the cut's
    // start went back onto «sold». Two tellings of one speaker's words part where the level of
    // the two lines up syllable by syllable.
    const RepeticionEnUnaToma casos[] = {{"en-letras-azules.wav",
                                          {{0.230, 0.475, "Después", 0.67f},
                                           {0.630, 1.112, "ponemos", 0.97f},
                                           {1.112, 1.250, "el", 0.99f},
                                           {1.250, 1.705, "momar", 0.37f},
                                           {1.712, 1.910, "en", 0.90f},
                                           {1.910, 3.110, "letras", 0.72f},
                                           {3.490, 3.593, "azules,", 0.91f},
                                           {3.593, 3.627, "en", 0.98f},
                                           {3.627, 3.730, "letras", 0.97f},
                                           {3.730, 4.163, "azules.", 0.99f}},
                                          1.90,
                                          {1.93, 3.04}},
                                         {"la-noche-anterior.wav",
                                          {{0.240, 0.840, "preparamos", 0.98f},
                                           {0.840, 1.100, "las", 1.00f},
                                           {1.100, 1.500, "cañas", 0.71f},
                                           {1.500, 1.819, "la", 0.58f},
                                           {1.819, 1.994, "noche", 0.96f},
                                           {2.071, 2.351, "anterior,", 0.98f},
                                           {2.489, 2.559, "la", 0.99f},
                                           {2.588, 2.838, "noche", 0.99f},
                                           {2.838, 3.417, "anterior,", 1.00f}},
                                          1.53,
                                          {1.56, 2.49}},
                                         {"to-small-shops.wav",
                                          {{0.186, 0.706, "Most", 0.99f},
                                           {0.706, 0.826, "fish", 0.99f},
                                           {0.826, 1.386, "are", 0.96f},
                                           {1.386, 1.506, "sold", 0.93f},
                                           {1.506, 1.846, "to", 0.93f},
                                           {1.846, 2.709, "small", 1.00f},
                                           {2.748, 2.786, "shops", 0.99f},
                                           {2.786, 2.856, "to", 0.64f},
                                           {3.186, 4.006, "small", 1.00f},
                                           {4.006, 4.411, "shops.", 1.00f}},
                                          1.65,
                                          {1.70, 3.05}}};
    cortadas_sin_lo_que_queda(casos);
}

TEST(Limpieza, LastWordsSaidAgainStraightOnWhoseWordsDriftedLateArePartedWhereTheirLevelsLineUp) {
    // «The stairs go round and round for ninety steps, for ninety steps.» and, after noise
    // suppression, «The trees are pruned in late winter, in late winter.», every word put half a
    // second late, the first «for» and «in» over the second syllable of the word before. The
    // first telling, looked for no further back than the middle of that word, left out its first
    // word, and the cut took the first word kept. It may start as far back as the phrase's voice.
    const RepeticionEnUnaToma casos[] = {{"for-ninety-steps.wav",
                                          {{0.306, 0.720, "The", 0.99f},
                                           {0.720, 0.940, "stairs", 0.96f},
                                           {0.940, 1.263, "go", 1.00f},
                                           {1.460, 1.881, "round", 0.97f},
                                           {1.881, 2.145, "and", 0.67f},
                                           {2.145, 2.566, "round", 0.98f},
                                           {2.566, 2.830, "for", 0.97f},
                                           {2.830, 3.017, "90", 0.74f},
                                           {3.017, 3.437, "steps", 0.97f},
                                           {3.437, 3.702, "for", 0.72f},
                                           {3.702, 3.888, "90", 1.00f},
                                           {3.888, 4.309, "steps.", 1.00f}},
                                          2.02,
                                          {2.05, 3.18}},
                                         {"in-late-winter.wav",
                                          {{0.476, 0.800, "The", 0.92f},
                                           {0.800, 1.020, "trees", 0.95f},
                                           {1.020, 1.620, "are", 0.51f},
                                           {1.620, 1.983, "ruined", 0.35f},
                                           {2.142, 2.269, "in", 0.96f},
                                           {2.269, 2.524, "lake", 0.62f},
                                           {2.524, 2.906, "winter,", 0.98f},
                                           {2.906, 3.033, "in", 0.98f},
                                           {3.190, 3.622, "lake", 0.94f},
                                           {3.622, 3.683, "winter.", 1.00f}},
                                          1.57,
                                          {1.62, 2.67}}};
    cortadas_sin_lo_que_queda(casos);
}

TEST(Limpieza, WordsSaidAgainStraightOnAndGoneOnFromArePartedWhereTheirLevelsLineUp) {
    // «Arreglo bicicletas viejas para los vecinos, para los vecinos, y a veces las vendo.»: the
    // telling kept goes on, so no phrase's end tells how long the words said again last, and no
    // quiet lies at the joint. The cut by the words ended within the telling kept, was taken back
    // to where that voice starts and kept too little of the words to be proposed. The first lines
    // up with as long a stretch of the second where they part.
    const RepeticionEnUnaToma casos[] = {{"para-los-vecinos.wav",
                                          {{0.214, 0.520, "Hay", 0.29f},
                                           {0.520, 1.300, "globicicleas", 0.51f},
                                           {1.300, 1.620, "viejas,", 0.95f},
                                           {1.760, 2.014, "para", 0.89f},
                                           {2.014, 2.205, "los", 1.00f},
                                           {2.205, 2.650, "vecinos,", 0.99f},
                                           {2.650, 2.904, "para", 0.98f},
                                           {2.904, 3.095, "los", 1.00f},
                                           {3.095, 3.540, "vecinos,", 1.00f},
                                           {3.540, 3.560, "y", 0.89f},
                                           {3.560, 3.780, "a", 0.92f},
                                           {3.780, 4.060, "veces", 1.00f},
                                           {4.060, 4.200, "las", 0.94f},
                                           {4.200, 4.449, "vendo.", 0.62f}},
                                          1.59,
                                          {1.62, 2.44}}};
    cortadas_sin_lo_que_queda(casos);
}

TEST(Limpieza, LastWordsSaidAgainStraightOnOverOneRunOfVoiceEndWhereTheirLengthsMeet) {
    // The last words of a phrase said again straight on to end it, where the voice runs on from
    // the telling given up into the one kept with no break as long as one between words: «…was
    // cold in the early morning, in the early morning.» and «…salen al monte muy temprano, muy
    // temprano.». The cut's end, brought to the quietest moment near the words, lay in that
    // voice, was taken back to where the voice starts, at or before the cut's own start, and
    // nothing was proposed, or a cut that left a third of the telling given up. A short dip far
    // under the voice parts the tellings where their lengths meet.
    const RepeticionEnUnaToma casos[] = {
        {"in-the-early-morning.wav",
         {{0.60, 0.98, "Hello,"},   {1.15, 1.53, "and"},      {1.53, 1.79, "welcome"},
          {1.79, 1.88, "back"},     {1.88, 1.91, "to"},       {1.91, 1.95, "the"},
          {2.35, 2.67, "small"},    {2.67, 3.09, "beggar"},   {3.09, 3.22, "in"},
          {3.22, 3.43, "the"},      {3.43, 3.59, "corner."},  {4.22, 4.50, "The"},
          {4.50, 4.64, "oven"},     {4.64, 5.07, "was"},      {5.09, 5.26, "cold"},
          {5.26, 5.36, "in"},       {5.36, 5.49, "the"},      {5.49, 5.69, "early"},
          {5.69, 5.97, "morning,"}, {5.97, 6.07, "in"},       {6.07, 6.20, "the"},
          {6.20, 6.41, "early"},    {6.41, 6.68, "morning."}, {7.29, 7.58, "So"},
          {7.58, 7.74, "we"},       {7.81, 7.94, "light"},    {7.94, 8.09, "the"},
          {8.09, 8.23, "fire"},     {8.52, 8.72, "and"},      {8.72, 8.86, "wait"},
          {8.98, 9.07, "for"},      {9.07, 9.18, "the"},      {9.28, 9.45, "brick"}},
         5.00,
         {5.09, 5.89}},
        {"muy-temprano.wav",
         {{0.28, 0.50, "Las"},
          {0.50, 0.93, "cabras"},
          {0.93, 1.29, "salen"},
          {1.29, 1.44, "al"},
          {1.44, 1.80, "monte"},
          {1.80, 2.02, "muy"},
          {2.02, 2.60, "temprano,"},
          {2.60, 2.82, "muy"},
          {2.82, 3.40, "temprano."}},
         1.60,
         {1.82, 2.61}}};
    cortadas_sin_lo_que_queda(casos);
}

TEST(Limpieza, LastWordsSaidAgainStraightOnWithNoBreakEndWhereTheirLengthsMeetBeforeTheWordsKept) {
    // Last words said again straight on where the voice shows no break at all between the two
    // tellings: «…añadimos las zanahorias y las patatas, y las patatas.». The cut's end was taken
    // back to where that voice starts and left much of the telling given up; it ends where the
    // tellings' lengths meet, where the recogniser put the telling kept to start or a little
    // before.
    const RepeticionEnUnaToma casos[] = {
        {"y-las-patatas.wav",
         {{0.30, 0.63, "cuando"},   {0.63, 0.77, "el"},        {0.77, 1.10, "aceite"},
          {1.10, 1.34, "está"},     {1.34, 1.78, "caliente,"}, {1.97, 2.52, "echamos"},
          {2.52, 2.68, "la"},       {2.68, 2.94, "cebolla."},  {3.54, 3.98, "Luego"},
          {3.98, 4.42, "añadimos"}, {4.42, 4.70, "las"},       {4.70, 5.22, "zanórias"},
          {5.22, 5.40, "y"},        {5.40, 5.64, "las"},       {5.64, 5.98, "patatas"},
          {5.98, 6.12, "y"},        {6.12, 6.42, "las"},       {6.42, 6.72, "patatas."},
          {7.31, 7.57, "Se"},       {7.57, 7.87, "deja"},      {7.87, 8.17, "hervirme"},
          {8.17, 8.37, "de"},       {8.37, 8.54, "ahora."}},
         5.10,
         {5.14, 5.93}}};
    cortadas_sin_lo_que_queda(casos);
}

TEST(Limpieza, ACutsEdgeLiesInNoClosureWithinAWordKeptBesideIt) {
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        bool ruido_cercano;
        double desde, hasta;  // s: where the cut may start, and end
    } casos[] = {
        // «…perdimos el motor cerca de la costa, cerca de la costa, y nos remolcaron.», the words
        // said again at once in the middle of a phrase: no quiet parts the first «costa,» from
        // the «cerca» kept, and the quietest stretch near where the words given up end is the
        // closure of the «k» of that «cerca», mostly past the middle of the word as the
        // recogniser put it. The cut was brought there and took half the word. The telling given
        // up was said from 4.45 to 5.66 s.
        {"cerca-de-la-costa.wav",
         {{0.12, 0.22, "¿Ha"},      {0.44, 0.82, "pasado"},   {0.82, 1.02, "miedo"},
          {1.02, 1.18, "en"},       {1.18, 1.42, "el"},       {1.42, 1.49, "mar?"},
          {1.99, 2.33, "Una"},      {2.33, 2.53, "noche"},    {2.53, 2.69, "de"},
          {2.69, 3.43, "pormenta"}, {3.43, 3.85, "perdimos"}, {3.85, 4.15, "el"},
          {4.15, 4.67, "motor"},    {4.67, 4.85, "cerca"},    {4.85, 4.99, "de"},
          {4.99, 5.39, "la"},       {5.39, 5.81, "costa,"},   {5.81, 6.05, "cerca"},
          {6.05, 6.19, "de"},       {6.19, 6.55, "la"},       {6.55, 6.87, "costa,"},
          {7.15, 7.27, "y"},        {7.27, 7.45, "no"},       {7.45, 7.67, "se"},
          {7.67, 8.20, "molcaron."}},
         false,
         4.45,
         5.66 + 0.03},
        // «…se rompió el motor lejos de la costa. Tuvimos que remar durante horas, tuvimos que
        // remar durante seis horas.» over a noise near the voice, heard early, with «tuvimos»
        // packed on «costa,»: the cut was brought to where voice starting long before those words
        // stops, the closure of the «k» of «costa», as short as the speaker's closures within a
        // word, and took the rest of the word. «costa» was said from 7.25 to 7.69 s, the telling
        // given up from 8.14 to 9.70 s and the one kept from 10.0 s on.
        {"lejos-de-la-costa-noisy.wav",
         {{1.30, 1.41, "¿No"},      {1.42, 1.52, "te"},        {1.52, 1.90, "mimo"},
          {1.90, 2.00, "algún"},    {2.26, 2.66, "accidente"}, {2.66, 2.76, "en"},
          {2.76, 2.90, "el"},       {2.90, 3.00, "mar?"},      {3.62, 4.11, "Bueno,"},
          {5.23, 5.43, "una"},      {5.43, 5.49, "vez"},       {5.49, 5.54, "se"},
          {6.02, 6.38, "ompió"},    {6.38, 6.52, "el"},        {6.52, 6.62, "motor"},
          {6.62, 6.72, "lejos"},    {7.14, 7.16, "de"},        {7.16, 7.19, "la"},
          {7.19, 7.21, "costa,"},   {7.21, 7.24, "tuvimos"},   {7.46, 7.67, "quémar"},
          {8.18, 8.44, "durante"},  {8.74, 9.14, "horas,"},    {9.33, 9.57, "tuvimos"},
          {10.00, 10.16, "quémar"}, {10.16, 10.41, "durante"}, {10.91, 11.22, "seis"},
          {11.57, 11.74, "horas."}},
         true,
         7.69 - 0.1,
         10.0}};
    for (const auto& [archivo, palabras, ruido_cercano, desde, hasta] : casos) {
        const auto propuestas = propuestas_en(archivo, palabras, ruido_cercano);
        ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1) << archivo;
        const Propuesta corte =
            *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        EXPECT_GE(corte.t0, desde) << archivo;
        EXPECT_LE(corte.t1, hasta) << archivo;
    }
}

TEST(Limpieza, ARetakeCutRunsOverTheLastSoundGivenUpWhereTheKeptWordsWerePutOnIt) {
    // «Se deja, se deja enfriar.», where the recogniser put the kept «se» on the last sound of
    // «deja,» and no pause parts them: cut up to that word, the retake ended within «deja,» and
    // left a piece of it before the telling kept, or was refused for holding too little of its
    // voice («por la tarde,», «Se deja,» of unseen takes). The voice given up stops within a
    // syllable of where the kept word was put, and the telling kept starts after the pause that
    // follows: the cut runs into that pause. Where the voice runs on unbroken from the words given
    // up into the telling kept, the cut takes no more of it than the words say.
    using namespace vocales;
    const struct {
        const char* nombre;
        double entre;       // s of pause between the tellings
        bool en_lo_dejado;  // the kept «se» put on the last sound given up, or where it was said
    } casos[] = {{"the kept word put on the last sound given up", 0.35, true},
                 {"the kept word where it was said", 0.35, false},
                 {"no pause between the tellings", 0, true}};
    for (const auto& [nombre, entre, en_lo_dejado] : casos) {
        std::vector<float> toma;
        const auto poner = [&](const std::vector<float>& sonido) {
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        const auto callar = [&](double segundos) {
            poner(apoyo::seno(200, segundos, 0.001f, 16000, 1));
        };
        callar(0.3);
        for (const Vocal& vocal : {e, e, a}) poner(silaba(vocal, 0.2, 120));  // 0.3 to 0.9
        callar(entre);
        const double queda = 0.9 + entre;
        // «se deja enfriar.», its words parted by short breaks, as speech is.
        for (const Vocal& vocal : {e, e, a, e, i, a}) {
            poner(silaba(vocal, 0.2, 120));
            callar(0.05);
        }
        callar(0.5);
        const double se = en_lo_dejado ? 0.8 : queda;
        const Transcripcion transcripcion{
            .palabras = {{0.3, 0.5, "Se"},
                         {0.5, en_lo_dejado ? se : 0.9, "deja,"},
                         {se, en_lo_dejado ? se + 0.08 : queda + 0.2, "se"},
                         {queda + 0.25, queda + 0.7, "deja"},
                         {queda + 0.75, queda + 1.45, "enfriar."}}};
        const auto propuestas = propuestas_con_timbre(toma, transcripcion);
        const auto corte =
            std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        if (entre == 0) {
            // Nothing of the telling kept goes, however the words lie.
            if (corte != propuestas.end()) {
                EXPECT_LE(corte->t1, queda + 0.05) << nombre;
            }
            continue;
        }
        ASSERT_NE(corte, propuestas.end()) << nombre;
        EXPECT_LE(corte->t0, 0.31) << nombre;
        EXPECT_GE(corte->t1, 0.9) << nombre;
        EXPECT_LE(corte->t1, queda) << nombre;
    }
}

TEST(Limpieza, OverANoiseNearTheVoiceARetakeWhoseKeptFirstWordWasPutOnItsEndIsCutToThePause) {
    // «The train leaves at nine tonight. / The train leaves at nine tonight.», over a noise 10 dB
    // under the voice, heard with the kept «The» (as «But») on the end of the first «tonight.»
    // and a pause after it: its words read at one pace, the cut ended by them, 0.12 s before that
    // «But», and left the last 0.4 s of the telling given up before the one kept, which was so
    // missed. The audio parts the tellings by the pause, sounding as alike as their words do or
    // more, and the first telling's voice holds where the kept «But» was put: the cut ends in
    // that pause, and takes nothing of the telling kept after it.
    const std::vector<proyecto::Palabra> palabras{
        {0.26, 0.30, "today."},   {0.98, 1.00, "But"}, {1.00, 1.02, "train"},
        {1.02, 1.04, "leaves"},   {1.27, 1.42, "at"},  {1.42, 1.65, "9"},
        {1.65, 1.90, "tonight."}, {2.20, 2.37, "But"}, {2.93, 2.97, "train"},
        {3.10, 3.27, "leaves"},   {3.27, 3.42, "at"},  {3.42, 3.65, "9"},
        {3.65, 3.68, "tonight."}, {4.20, 4.33, "Now"}};
    const double queda = 2.87;  // s: where the telling kept starts
    if (const auto corte =
            repeticion_en("the-train-leaves-noisy.wav", palabras, true, 0.30, {0.91, 2.47})) {
        EXPECT_LE(corte->t1, queda);
    }
}

TEST(Limpieza, OverANoiseNearTheVoiceARetakeThatTheWordsBeforeWerePutOnStartsWhereItsVoiceDoes) {
    // «…al mercado del pueblo. / Compramos las naranjas en la plaza. / Compramos las naranjas en
    // el puesto.», over a noise 15 dB under the voice, heard with «del pueblo,» put late, over
    // the first «Compramos», and that word put after it: the tellings looked for no earlier than
    // where those words end found the first one's voice starting before them, and no cut was
    // proposed. That voice follows a pause, ends where the telling's words do and lasts as long as
    // the telling kept: it is the telling's own, and the cut starts where it does, after the kept
    // «pueblo», and ends before the telling kept.
    const std::vector<proyecto::Palabra> palabras{
        {0.00, 0.76, "al"},       {0.76, 0.86, "mercado"},   {1.65, 1.75, "del"},
        {1.75, 1.96, "pueblo,"},  {1.96, 2.64, "compramos"}, {2.64, 2.92, "las"},
        {2.92, 3.21, "naranjas"}, {3.21, 3.28, "en"},        {3.28, 3.35, "la"},
        {3.52, 3.81, "plaza,"},   {4.53, 4.69, "compramos"}, {5.30, 5.60, "las"},
        {5.60, 6.20, "naranjas"}, {6.20, 6.36, "en"},        {6.36, 6.88, "el"},
        {6.88, 6.91, "puesto,"}};
    const double queda = 4.51;  // s: where the telling kept starts
    if (const auto corte =
            repeticion_en("compramos-las-naranjas-noisy.wav", palabras, true, 0.86, {1.46, 3.81})) {
        EXPECT_LE(corte->t1, queda);
    }
}

TEST(Limpieza, ARetakeOfTheLastWordsSaidOnAtOnceStartsInTheBreakWhereItsLengthPutsIt) {
    // «Then we look like a little boiling blob, a little boiling blob.», the last words said on
    // from «like» with only the short break that parts words said at once: the cut, started in the
    // voice that runs on from the kept words, was moved to where that voice ends, and held too
    // little of the telling given up to be proposed («a little boiling blob,», «by doing exactly
    // that,» of unseen takes). The telling given up lasts about as long as the one kept, and starts
    // in the break that this length puts it nearest. So it does where the recogniser put its words
    // late and «like» over their first sound, and the cut started within it («right in the
    // middle,»). Where none lies where that length puts it, nothing is proposed: a miss rather than
    // a kept word cut. Where no break at all parts the words given up from the kept words, as a
    // Spanish word that starts with the vowel the one before ends with runs on from it («…poca
    // nieve en la sierra, en la sierra.»), the last words of a phrase left open and said again to
    // end it start where that length and the recogniser both put them, when they agree: the
    // audio shows them nowhere else. Not words that end a sentence and that the next one opens
    // with, «…entre el Sol y la Luna. La Luna no desaparece…», which a speaker says on purpose.
    using namespace vocales;
    const struct {
        const char* nombre;
        double quiebro;  // s: the break between «like» and the telling given up
        double cada;     // s: a syllable of the telling given up
        double tarde;    // s: how late its words were put, «like» run on over their first sound
        bool cerrada;    // the telling given up ends its sentence, which the kept one opens again
        bool propuesta;
    } casos[] = {
        {"a short break before the words given up", 0.015, 0.15, 0, false, true},
        {"no break before the words given up", 0, 0.15, 0, false, true},
        {"no break, the words given up ending a sentence that the kept ones open", 0, 0.15, 0, true,
         false},
        {"the words given up said far faster than the ones kept", 0.015, 0.09, 0, false, false},
        {"the words given up put late, «like» over their first sound", 0.015, 0.15, 0.15, false,
         true}};
    for (const auto& [nombre, quiebro, cada, tarde, cerrada, propuesta] : casos) {
        Dicha dicha;
        dicha.callar(0.3);
        // «Then we look like», its words parted by short breaks too.
        for (const Vocal& vocal : {e, u, o, i}) {
            dicha.decir(std::array{vocal}, 0.135, 120);
            dicha.callar(0.015);
        }
        dicha.toma.resize(dicha.toma.size() - static_cast<size_t>(0.015 * 16000));
        dicha.callar(quiebro);
        const double dejada = 0.9 + quiebro, queda = dejada + 4 * cada + 0.35;
        dicha.decir(std::array{a, i, o, a}, cada, 120);
        dicha.callar(0.35);
        dicha.decir(std::array{a, i, o, a}, 0.15, 120);
        dicha.callar(0.5);
        const Transcripcion transcripcion{
            .palabras = {{0.3, 0.45, "Then"},
                         {0.45, 0.6, "we"},
                         {0.6, 0.75, "look"},
                         {0.75, tarde > 0 ? dejada + tarde : 0.9, "like"},
                         {dejada + std::max(tarde, 0.03), dejada + 0.15, "a"},
                         {dejada + 0.15, dejada + 0.3, "little"},
                         {dejada + 0.3, dejada + 0.45, "boiling"},
                         {dejada + 0.45, queda - 0.35, cerrada ? "blob." : "blob,"},
                         {queda, queda + 0.15, cerrada ? "A" : "a"},
                         {queda + 0.15, queda + 0.3, "little"},
                         {queda + 0.3, queda + 0.45, "boiling"},
                         {queda + 0.45, queda + 0.6, "blob."}}};
        const auto silencios = silencios::detectar(dicha.toma, 16000, {});
        const auto timbre = timbre::de(dicha.toma, 16000);
        const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {}, &timbre);
        const auto corte =
            std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        if (!propuesta) {
            // Nothing kept before the words given up goes, nor do words said again on purpose.
            if (corte != propuestas.end()) {
                EXPECT_FALSE(cerrada) << nombre;
                EXPECT_GE(corte->t0, 0.88) << nombre;
            }
            continue;
        }
        ASSERT_NE(corte, propuestas.end()) << nombre;
        EXPECT_GE(corte->t0, 0.88) << nombre;
        EXPECT_LE(corte->t0, dejada + 0.02) << nombre;
        EXPECT_GE(corte->t1, queda - 0.35) << nombre;
        EXPECT_LE(corte->t1, queda) << nombre;
    }
}

TEST(Limpieza, ARetakeCutEndingOnAClosureOfItsLastWordEndsInTheBreakBeforeTheTellingKept) {
    // «…so I wait a full day before I start, before I start.», said on from «day», the tellings
    // parted by a break that a soft sound fills, the first «start» with a closure quieter than
    // that break: the cut's end was brought to the closure, left there within the voice of the
    // words given up, and the retake was not proposed. The telling kept's first word was put where
    // its voice starts after the break: the voice before it is the words given up, and the cut ends
    // in that break. So it does where no closure parts the last word.
    using namespace vocales;
    for (const double cierre : {0.03, 0.0}) {
        Dicha dicha;
        dicha.callar(0.3);
        for (const Vocal& vocal : {o, a, e, a, u, e}) {
            dicha.decir(std::array{vocal}, 0.12, 120);
            dicha.callar(0.015);
        }
        dicha.decir(std::array{e, o, a, i}, 0.12, 120);  // 1.11–1.59 s
        dicha.callar(cierre);
        dicha.decir(std::array{a}, 0.1, 120);
        const double fin = 1.69 + cierre;
        // The break, filled by a soft hiss: under the voice's threshold, but no quiet.
        const auto roce = apoyo::seno(7000, 0.06, 0.0016f, 16000, 1);
        dicha.toma.insert(dicha.toma.end(), roce.begin(), roce.end());
        const double queda = fin + 0.06;
        dicha.decir(std::array{e, o, a, i, a}, 0.12, 120);
        dicha.callar(0.6);
        dicha.decir(std::array{e, a, i, o, e, a}, 0.12, 120);
        dicha.callar(0.5);
        const Transcripcion transcripcion{.palabras = {{0.3, 0.43, "so"},
                                                       {0.43, 0.57, "I"},
                                                       {0.57, 0.7, "wait"},
                                                       {0.7, 0.84, "a"},
                                                       {0.84, 0.97, "full"},
                                                       {0.97, 1.12, "day"},
                                                       {1.12, 1.35, "before"},
                                                       {1.35, 1.47, "I"},
                                                       {1.47, 1.6, "start,"},
                                                       {queda, queda + 0.24, "before"},
                                                       {queda + 0.24, queda + 0.36, "I"},
                                                       {queda + 0.36, queda + 0.6, "start."},
                                                       {queda + 1.2, queda + 1.5, "Emmett,"},
                                                       {queda + 1.5, queda + 1.62, "my"},
                                                       {queda + 1.62, queda + 1.92, "neighbour."}}};
        const auto propuestas = propuestas_con_timbre(dicha, transcripcion);
        const auto corte =
            std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        ASSERT_NE(corte, propuestas.end()) << cierre;
        EXPECT_GE(corte->t0, 1.0) << cierre;
        EXPECT_LE(corte->t0, 1.2) << cierre;
        EXPECT_GE(corte->t1, fin) << "the words given up are cut whole " << cierre;
        EXPECT_LE(corte->t1, queda) << "the telling kept is not cut " << cierre;
    }
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
