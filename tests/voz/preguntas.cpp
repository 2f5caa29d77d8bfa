#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, WordsSaidAgainByAnotherVoiceAreNoRetake) {
    // An answer that says the question again, or a question that the other speaker asks again,
    // told apart by the pitch of their voices, or where two speakers talk in one pitch range by
    // their throats: one speaker says the same words at about the same pitch, with the same
    // resonances. The recogniser may write either without its «?», so the words show no turn.
    // A throat that lies as near as 0.92 or 1.08 times, which changes every sound alike, is
    // another voice too: once a noisy take has had its noise taken out, one speaker's two
    // tellings of a question differ as much overall, but from sound to sound («¿Cuándo se
    // siembran los tomates?», asked and then said again by the one who answers, lost 1.46 s).
    // A speaker who starts again starts afresh, as much as half an octave over a first telling
    // that trailed off lower as it was given up («Roll the,», «Bend them into,»: 4.2 to 4.6
    // semitones), but no lower than a speaker says the same words at.
    const struct {
        double tono;      // Hz of the second telling; the first is said at 120
        double garganta;  // its resonances, by those of the first voice
        bool propuesta;
    } casos[] = {{120, 1, true},    {130, 1, true},    {160, 1, true},     {175, 1, false},
                 {200, 1, false},   {95, 1, false},    {120, 1.03, true},  {125, 1.2, false},
                 {120, 1.3, false}, {120, 0.8, false}, {120, 1.08, false}, {120, 0.92, false}};
    for (const auto& [tono, garganta, propuesta] : casos) {
        EXPECT_EQ(repeticiones_en_la_casa(std::array{vocales::a, vocales::e, vocales::o}, 0.33,
                                          tono, garganta)
                      .first,
                  propuesta ? 1 : 0)
            << tono << " Hz, resonances by " << garganta;
    }
    // The same voice that says the vowels again a little more open, the first resonance of each
    // a tenth higher and the second a tenth lower, differs from its first telling as much overall
    // as that near throat, but each vowel otherwise: it is a retake.
    constexpr double otro_tanto = 1.1;
    using namespace vocales;
    const std::vector<Vocal> vacilantes{{a.first * otro_tanto, a.second / otro_tanto},
                                        {e.first * otro_tanto, e.second / otro_tanto},
                                        {o.first * otro_tanto, o.second / otro_tanto}};
    EXPECT_EQ(repeticiones_en_la_casa(vacilantes, 0.33).first, 1);
}

TEST(Limpieza, ASentenceAskedAndSaidAgainInTheAnswerIsNoRetake) {
    // «Ten years? Ten years, at least.», asked and answered by two voices of one pitch range that
    // the noise of the take left sounding as one throat, and heard «Ten years. Ten years, at
    // least.»: the question was cut as a retake of the answer, 0.44 s of kept speech past a
    // syllable. Its voice rises over its last vowel, where a statement's falls or, in a voice
    // that says little with its pitch, stays level: «Wait two minutes. Wait two minutes, then
    // pump.» is taken again («Hay que hablar despacio y claro.», said level and then again before
    // «grabad siempre una prueba», was kept in a long take where the rise was not asked for). A
    // speaker who says a sentence again and runs on from its words into what the new take adds
    // takes it again, however its voice ends: «Open the valve? Open the valve slowly.». So too
    // where the recogniser wrote the first as a question: «La red, la red se revisa…», one voice
    // that broke off on a rising pitch, heard «La red? La red se…», was kept in a clean take and a
    // noisy one. An answer sets the question's words apart from what it adds, however level the
    // question was said, or is said by another voice; without the sound, nothing tells. Over a
    // noise near the voice, «¿Se puede regalar? Se puede regalar envuelto en papel…», two voices
    // of one pitch range, heard «Se puede galar. Se puede galar en vuelto…» with the question's
    // words put late over the pause, sounded alike only where the audio parted the tellings by
    // the turn's pause, and the question was cut, 0.55 s of kept speech: there a sentence asked is
    // taken as answered, however the answer runs on; one said falling is still taken again, and
    // so is one asked whose tellings sound alike where their words were put, and one asked again
    // with more, whose longer telling ends rising too: «¿Usa clavos? ¿Usa clavos o cola?», one
    // voice over a noise, was taken as answered, its retake missed, once the rise of «clavos» was
    // heard. The question's mark is read through the quote marks that the recogniser may close a
    // sentence with: «come from?"» was read as no question, and «Where does the clay come from?»
    // was cut, 0.63 s.
    using namespace vocales;
    const struct {
        const char* nombre;
        double final;         // Hz where the first telling's last vowel ends; it starts at 120
        bool apartada;        // the words said again are set apart from what the second goes on to
        const char* escrita;  // the first telling's last word, as the recogniser wrote it
        double tono = 120;    // Hz of the second telling and what it goes on to
        bool timbres = true;
        bool propuesta = false;
        bool ruido = false;  // over a noise near the voice
        double tarde = 0;    // s after its voice that the first telling's words were put
        double sube = 0;     // Hz where what the second goes on to ends, rising; level where 0
    } casos[] = {
        {"asked, then answered", 150, true, "years."},
        {"said, then said again", 95, true, "years.", 120, true, true},
        {"said level, then said again", 120, true, "years.", 120, true, true},
        {"asked, then said again at one go", 150, false, "years.", 120, true, true},
        {"written as asked, then said again at one go", 150, false, "years?", 120, true, true},
        {"written as asked, then answered", 150, true, "years?"},
        {"written as asked, said level, then answered", 120, true, "years?"},
        {"written as asked, then answered at one go by another voice", 150, false, "years?", 200},
        {"written as asked, then said again at one go, without the sound", 150, false, "years?",
         120, false},
        // The recogniser may write each sentence within quote marks, after its last mark.
        {"written as asked within quotes, then answered, without the sound", 150, true, "years?\"",
         120, false},
        {"asked, then answered at one go over a noise, put late", 150, false, "years.", 120, true,
         false, true, 0.2},
        {"asked, then asked again with more at one go over a noise, put late", 150, false, "years.",
         120, true, true, true, 0.2, 150},
        {"said, then said again at one go over a noise, put late", 95, false, "years.", 120, true,
         true, true, 0.2},
        {"asked, then said again at one go over a noise", 150, false, "years.", 120, true, true,
         true},
    };
    for (const auto& [nombre, final, apartada, escrita, tono, timbres, propuesta, ruido, tarde,
                      sube] : casos) {
        std::vector<float> toma;
        const auto decir = [&](std::span<const Vocal> dichas, double a_tono = 120,
                               double tono_final = 120) {
            for (size_t k = 0; k < dichas.size(); ++k) {
                const auto sonido =
                    silaba(dichas[k], 0.15, a_tono, k + 1 == dichas.size() ? tono_final : a_tono);
                toma.insert(toma.end(), sonido.begin(), sonido.end());
            }
        };
        const auto callar = [&](double segundos) {
            const auto hum = apoyo::seno(200, segundos, 0.001f, 16000, 1);
            toma.insert(toma.end(), hum.begin(), hum.end());
        };
        callar(0.3);
        decir(std::array{e, i, a}, 120, final);
        callar(0.5);
        decir(std::array{e, i, a}, tono, tono);
        if (apartada) callar(0.2);
        decir(std::array{a, i, e, o}, tono, sube > 0 ? sube : tono);
        callar(0.5);
        if (ruido) con_ruido_grave(toma);
        // What the second telling goes on to starts 0.2 s later where it is set apart.
        const double sigue = apartada ? 1.9 : 1.7;
        const Transcripcion transcripcion{.palabras = {{0.3 + tarde, 0.45 + tarde, "Ten"},
                                                       {0.45 + tarde, 0.75 + tarde, escrita},
                                                       {1.25, 1.4, "Ten"},
                                                       {1.4, 1.7, apartada ? "years," : "years"},
                                                       {sigue, sigue + 0.3, "at"},
                                                       {sigue + 0.3, sigue + 0.6, "least."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion, timbres),
                  propuesta ? 1 : 0)
            << nombre;
    }
}

TEST(Limpieza, SomeWordsOfAQuestionSaidAgainApartInTheAnswerAreNoRetake) {
    // Over a noise, or said by one voice, the recogniser wrote questions without their mark, and
    // answers that say some of their words again were read as retakes of them: «¿Y los colores?
    // ¿De dónde salen? De dónde salen, de la corteza…», heard «…de donde salen. De donde salen,
    // de la corteza», lost 1.12 s of the question; «¿Cuántas colmenas tiene? ¿Cuántas colmenas?
    // Unas sesenta…», heard as a start given up, 1.34 s; «When do you start? When do I start? At
    // four…», heard with the question twice, 1.04 s. Only a whole sentence said again whole was
    // looked at as answered. The answer sets the words it says again apart from what it adds, and
    // the question's voice rises at its end. A statement said again apart is taken again, so is
    // a start broken off on a rising voice and started again after a break, «La luz tiene, la
    // luz… debe venir», or run on to a sentence's end, «The pawns are the, the pawns come first.»,
    // and so is a question said again at one go, as one speaker takes it again,
    // however the recogniser parted the words: «Can anyone buy it? Can anyone buy it here?», heard
    // with a pause before «here» that the voice does not hold, is still cut. A whole question asked
    // again whole is answered after the pause that ends it, longer than the one before it: «How
    // long does a bowl take? How long does a big bowl take?», heard twice alike, is still cut; an
    // answer that says it again goes on sooner. A last vowel too short to show its pitch alone,
    // after a consonant said without voice, «¿Usa abono de la granja? De la granja, sí…», showed
    // no rise, and the question's last words were cut, 0.71 s: its voice is told with the
    // syllable before. An answer may say the question again in its own person, «¿Qué pesca en
    // invierno? Qué pesco en invierno, pues sardinas.», heard over a noise as a retake with a word
    // changed, whose words set apart were not looked at: the question was cut, 1.12 s.
    using namespace vocales;
    // The first telling is said in three syllables from 0.3 s to 0.75 s, the second in those
    // of `segunda` from 1.25 s, and what it goes on to for 0.6 s after a pause of `apartada`.
    // The recogniser spread the words of each evenly over them, and those of what it goes on to
    // over 0.55 s from `sigue`.
    struct Dichas {
        std::vector<const char*> primera, segunda;
        std::vector<Vocal> vocales;
        std::vector<const char*> despues;
        double sigue = 1.9;
    };
    const auto oidas = [](const Dichas& dichas) {
        Transcripcion transcripcion;
        const auto poner = [&](const std::vector<const char*>& palabras, double desde,
                               double hasta) {
            const double cada = (hasta - desde) / static_cast<double>(palabras.size());
            for (size_t k = 0; k < palabras.size(); ++k)
                transcripcion.palabras.push_back({desde + cada * static_cast<double>(k),
                                                  desde + cada * static_cast<double>(k + 1),
                                                  palabras[k]});
        };
        poner(dichas.primera, 0.3, 0.75);
        poner(dichas.segunda, 1.25, 1.25 + 0.15 * static_cast<double>(dichas.vocales.size()));
        poner(dichas.despues, dichas.sigue, dichas.sigue + 0.55);
        return transcripcion;
    };
    const Dichas ultimas{{"Y", "dónde", "salen."}, {"Dónde", "salen,"}, {i, a}, {"de", "corteza."}},
        empezada{{"The", "pawns", "are", "the,"},
                 {"the", "pawns", "come", "first."},
                 {e, i, a},
                 {"Because", "they."},
                 2.05},
        de_nuevo{{"La", "luz", "tiene,"}, {"la", "luz"}, {e, i}, {"debe", "venir."}, 1.85},
        entera{{"Can", "buy."}, {"Can", "buy"}, {e, a}, {"here."}},
        respondida{{"How", "long?"}, {"How", "long?"}, {e, a}, {"About", "a week."}},
        preguntada_otra_vez{{"How", "long?"}, {"How", "long?"}, {e, a}, {"About", "a week."}, 2.35},
        en_su_persona{{"Qué", "pesca", "fuera,"},
                      {"Qué", "pesco", "fuera,"},
                      {e, i, a},
                      {"pues", "sardinas."},
                      2.0};
    const struct {
        const char* nombre;
        const Dichas& dichas;
        double final;     // Hz where the first telling's last vowel ends; it starts at 120
        double apartada;  // s of quiet between the second telling and what it goes on to
        bool propuesta;
        bool ruido = false;  // over a noise near the voice
        bool corta = false;  // its last vowel short, after a consonant said without voice
    } casos[] = {
        {"last words asked, then answered", ultimas, 150, 0.3, false},
        {"last words asked on a short last vowel, then answered", ultimas, 150, 0.3, false, false,
         true},
        {"last words said on a short last vowel, then said again apart", ultimas, 80, 0.3, true,
         false, true},
        {"last words asked, then answered over a noise", ultimas, 150, 0.3, false, true},
        {"last words said, then said again apart", ultimas, 95, 0.3, true},
        {"broken off rising, then started again to a sentence's end", empezada, 150, 0.3, true},
        {"said, then started again to a sentence's end", empezada, 95, 0.3, true},
        {"broken off rising, then started again after a break", de_nuevo, 150, 0.3, true},
        {"asked, then said again at one go, heard parted", entera, 150, 0, true},
        {"asked, then said again whole and answered", respondida, 150, 0.3, false},
        {"asked, then asked again whole and answered", preguntada_otra_vez, 150, 0.8, true},
        {"asked, then said again apart in the answer's person", en_su_persona, 150, 0.3, false},
        {"said, then said again apart with a word changed", en_su_persona, 95, 0.3, true},
    };
    for (const auto& [nombre, dichas, final, apartada, propuesta, ruido, corta] : casos) {
        Dicha dicha;
        dicha.callar(0.3);
        if (corta) {
            // Its second syllable falls into the consonant; the last vowel glides from a little
            // over there.
            dicha.decir(std::array{e, i}, 0.15, 120, 100);
            std::mt19937 azar(3);
            std::normal_distribution<float> siseo(0, 0.004f);
            for (size_t k = 0; k < 1120; ++k) dicha.toma.push_back(siseo(azar));
            dicha.decir(std::array{a}, 0.08, 105, final);
        } else {
            dicha.decir(std::array{e, i, a}, 0.15, 120, final);
        }
        dicha.callar(0.5);
        dicha.decir(dichas.vocales, 0.15, 120);
        if (apartada > 0) dicha.callar(apartada);
        dicha.decir(std::array{a, i, e, o}, 0.15, 120);
        dicha.callar(0.5);
        if (ruido) con_ruido_grave(dicha.toma);
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, dicha.toma, oidas(dichas), true),
                  propuesta ? 1 : 0)
            << nombre;
    }
}

TEST(Limpieza, VoiceThatNoWordHoldsBetweenTwoTellingsIsNoRetake) {
    // «…de Valencia cada martes. ¿Cada martes? Cada martes, en un camión.», where the recogniser
    // wrote nothing of the other speaker's question and a comma where the sentence ended: the
    // words read as a retake, and the end of the sentence before the question was cut (0.46 s of
    // kept speech past a syllable, over a noise near the voice). What lies between the two
    // tellings is voice that no word holds, a pause on either side, so what was said there is not
    // known. A hesitation written between them, or a sound shorter than a syllable, leaves the
    // retake.
    using namespace vocales;
    const struct {
        const char* nombre;
        double entre;  // s of voice between the two tellings
        bool escrita;  // written as «eh»
        float siseo;   // of a hiss over the whole take
        bool propuesta;
    } casos[] = {{"a pause between", 0, false, 0, true},
                 {"the other speaker's question, not written", 0.6, false, 0, false},
                 {"the same, over a hiss near the voice", 0.6, false, 0.003f, false},
                 {"a pause between, over that hiss", 0, false, 0.003f, true},
                 {"a hesitation, written", 0.4, true, 0, true},
                 {"a breath", 0.12, false, 0, true}};
    for (const auto& [nombre, entre, escrita, siseo, propuesta] : casos) {
        std::vector<float> toma;
        const auto poner = [&](const std::vector<float>& sonido) {
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        const auto callar = [&](double segundos) {
            poner(apoyo::seno(200, segundos, 0.001f, 16000, 1));
        };
        const auto decir = [&](std::initializer_list<Vocal> vocales, double tono = 120) {
            for (const Vocal& vocal : vocales) poner(silaba(vocal, 0.15, tono));
        };
        callar(0.3);
        decir({e, e});  // «Vienen»
        callar(0.1);
        decir({a, a, a, e});  // «cada martes»
        const double medio = 1.3 + 0.45;
        callar(0.45);
        if (entre > 0) poner(silaba(escrita ? e : a, entre, 125, escrita ? 125 : 150));
        callar(1.05 - entre);
        decir({a, a, a, e, e, u, a, o});  // «cada martes, en un camión.»
        callar(0.5);
        for (size_t k = 0; k < toma.size(); ++k) toma[k] += siseo * (k % 2 == 0 ? 1.0f : -1.0f);
        Transcripcion transcripcion{.palabras = {{0.3, 0.6, "Vienen"},
                                                 {0.7, 1.0, "cada"},
                                                 {1.0, 1.3, "martes,"},
                                                 {2.8, 3.1, "cada"},
                                                 {3.1, 3.4, "martes,"},
                                                 {3.4, 3.55, "en"},
                                                 {3.55, 3.7, "un"},
                                                 {3.7, 4.0, "camión."}}};
        if (escrita)
            transcripcion.palabras.insert(transcripcion.palabras.begin() + 3,
                                          {medio, medio + entre, "eh,"});
        if (siseo > 0) {
            ASSERT_TRUE(silencios::detectar(toma, 16000, {}).ruido_cercano) << nombre;
        }
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion, true),
                  propuesta ? 1 : 0)
            << nombre;
    }
}

TEST(Limpieza, AnAnswerSetApartOverANoiseIsToldByWhereItsVoiceFallsTowardsTheNoise) {
    // «¿Qué planta en invierno? Qué planto en invierno, pues habas y ajos.», two turns of one voice
    // over a noise near it, heard without the question's mark. The answer's comma is a pause of a
    // quarter of a second, but the noise's bursts over it lie over the take's threshold, no break
    // showed where the words said again end, and the question was cut as a retake of them, 1.17 s
    // of kept speech. There the voice falls towards the noise, further under the words beside it
    // than its sounds within a word do.
    const std::vector<proyecto::Palabra> palabras{
        {0.26, 0.50, "que"},       {0.50, 0.84, "plantan"},   {0.84, 1.04, "en"},
        {1.04, 1.58, "invierno,"}, {2.30, 2.58, "que"},       {2.58, 2.88, "plantan"},
        {2.88, 3.04, "en"},        {3.04, 3.59, "invierno,"}, {3.72, 3.94, "vués"},
        {3.94, 4.16, "a"},         {4.16, 5.16, "baseajos."}};
    EXPECT_EQ(cuantas(propuestas_en("que-planto.wav", palabras, true), TipoPropuesta::Repeticion),
              0);
}

TEST(Limpieza, AQuestionAndTheAnswerThatSaysItAgainOverANoiseAreNoRetake) {
    // Two voices of one pitch range over a noise near both, a question and the answer that asks
    // it back or says its words again, heard as the same words twice.
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
    } casos[] = {
        // «¿Quién le enseñó el oficio? ¿Quién me enseñó el oficio? Mi abuelo…»: the first was
        // cut as a retake, 1.40 s of kept speech. Laid on their words, the two tellings sound
        // like two throats; the audio parts them by the pause between them on almost the same
        // stretches, a little shorter at one end and longer at the other, and there they
        // sounded alike.
        {"quien-le-enseno.wav",
         {{0.73, 1.10, "¿Quién"},
          {1.10, 1.34, "le"},
          {1.34, 1.62, "enseñó"},
          {1.62, 1.74, "el"},
          {1.74, 2.17, "oficio?"},
          {2.66, 2.87, "¿Quién"},
          {3.34, 3.41, "le"},
          {3.41, 3.67, "enseñó"},
          {3.75, 3.80, "el"},
          {3.80, 4.01, "oficio?"},
          {4.58, 4.94, "Mi"},
          {4.94, 5.53, "abuelo"}}},
        // «¿Vende en el mercado del pueblo? ¿Vendo en el mercado del pueblo? Cada sábado…», heard
        // with the question's start packed into garble and the answer's «Vendo en el» written
        // between the two «mercado del pueblo,»: read as a start given up and said again, the
        // cut took the question's end and the answer's start, 1.74 s of kept speech. The words
        // said again end on a comma, and the start goes on past them by a phrase.
        {"mercado-del-pueblo.wav",
         {{0.57, 0.64, "no"},
          {0.64, 0.75, "hay"},
          {0.75, 0.98, "en"},
          {0.98, 1.00, "el"},
          {1.00, 1.09, "horiario,"},
          {1.09, 1.11, "el"},
          {1.11, 1.16, "venio"},
          {1.26, 2.12, "mercado"},
          {2.12, 2.38, "del"},
          {2.38, 2.59, "pueblo,"},
          {2.70, 3.06, "vento"},
          {3.06, 3.16, "en"},
          {3.16, 3.30, "el"},
          {3.56, 3.80, "mercado"},
          {3.87, 4.34, "del"},
          {4.37, 4.68, "pueblo,"},
          {5.03, 5.37, "catas"},
          {5.37, 5.58, "abator,"}}},
        // «¿De dónde saca el barro? ¿De dónde saco el barro? De una cantera…», heard without the
        // question's marks and with the sentence before it closed on a comma: the question was
        // cut as a retake, 1.07 s of kept speech. The answer turns the question's verb to the
        // speaker's own person, which one speaker taking the words again does not.
        {"de-donde-saca.wav",
         {{0.12, 0.22, "día,"},
          {0.84, 1.08, "de"},
          {1.08, 1.48, "donde"},
          {1.48, 1.56, "saca"},
          {1.56, 1.63, "el"},
          {1.68, 1.79, "bau,"},
          {2.30, 2.48, "de"},
          {2.48, 2.70, "donde"},
          {2.91, 3.05, "saco"},
          {3.18, 3.30, "el"},
          {3.30, 3.39, "bau,"},
          {3.92, 4.02, "de"},
          {4.02, 4.13, "una"},
          {4.32, 4.57, "cantera"}}},
        // «…del pueblo. ¿Y suena cada hora? Suena cada hora y cada media. Bueno,…», heard with
        // the question's mark lost: «suena cada hora.» was cut as a retake of the answer's
        // start, 0.82 s of kept speech. The question opens with no word that asks, only one that
        // links it to what the other speaker said, and its voice rises at its end.
        {"y-suena-cada-hora.wav",
         {{0.05, 0.26, "no"},
          {0.26, 0.53, "pasado,"},
          {0.80, 0.94, "para"},
          {0.94, 1.24, "la"},
          {1.24, 1.48, "iglesia"},
          {1.48, 1.70, "del"},
          {1.70, 2.14, "pueblo."},
          {2.92, 3.07, "Y"},
          {3.07, 3.15, "suena"},
          {3.15, 3.23, "cada"},
          {3.72, 3.80, "hora."},
          {4.30, 4.47, "Suena"},
          {4.70, 4.82, "cada"},
          {4.82, 4.94, "hora"},
          {4.94, 5.06, "y"},
          {5.06, 5.46, "cada"},
          {5.46, 5.78, "media."},
          {5.78, 6.00, "Bueno,"}}},
        // «¿Y los pájaros? Los pájaros se comen las cerezas…», «¿Un vecino? Un vecino que tiene
        // vacas…» and «¿Y los fines de semana? Los fines de semana trabajo menos…», each asked by
        // one voice of a long interview and answered by the other over a noise some 11 dB under
        // both, heard with commas for the questions' marks: each question was cut as a retake of
        // the answer's start, 0.6 to 1.05 s of kept speech. The two throats lay as near as one
        // speaker's tellings in the clear, for the noise fills alike in both the bands where the
        // voice is weak; one speaker's tellings over it still lie nearer.
        {"y-los-pajaros.wav",
         {{0.10, 0.61, "aprende"},
          {0.64, 0.74, "mucho,"},
          {1.46, 1.86, "los"},
          {1.86, 2.10, "pájaros,"},
          {2.60, 2.73, "los"},
          {2.94, 3.28, "pájaros"},
          {3.48, 3.55, "se"},
          {3.70, 3.80, "comen"},
          {3.80, 3.82, "a"},
          {3.82, 3.94, "las"}}},
        {"un-vecino.wav",
         {{0.08, 0.26, "o"},
          {0.26, 0.64, "sea,"},
          {0.74, 0.76, "un"},
          {0.98, 1.15, "vecino,"},
          {1.74, 1.81, "un"},
          {2.00, 2.26, "vecino"},
          {2.26, 2.42, "que"},
          {2.42, 2.74, "tiene"},
          {2.74, 3.20, "vacas,"}}},
        {"y-los-fines-de-semana.wav",
         {{0.02, 0.09, "de"},
          {0.27, 0.59, "aventuras,"},
          {1.25, 1.30, "y"},
          {1.30, 1.48, "los"},
          {1.68, 1.94, "fines"},
          {1.94, 2.11, "de"},
          {2.11, 2.30, "semana,"},
          {2.80, 2.92, "los"},
          {3.18, 3.56, "fines"},
          {3.56, 3.74, "de"},
          {3.74, 4.08, "semana"},
          {4.08, 4.35, "trabaja"},
          {4.35, 4.52, "menos,"}}}};
    for (const auto& [archivo, palabras] : casos) {
        EXPECT_EQ(cuantas(propuestas_en(archivo, palabras, true), TipoPropuesta::Repeticion), 0)
            << archivo;
    }
}

TEST(Limpieza, OverANoiseNearTheVoiceOneSpeakersWordsTakenAgainAreStillARetake) {
    // One voice of a long interview over a noise some 12 dB under it. «…more than my car. But I
    // will, / But I will never sell it.»: its two tellings lie further apart than they would in
    // the clear, nearly as far as two throats there, and are still one speaker's over that noise.
    // «…menos en invierno. Cuando sube el, / Cuando sube el río…», heard with the start given up
    // squeezed into a third of a second and the telling kept's words spread over twice that: laid
    // on those words, the two sounded as far apart as two throats over the noise, and the start
    // given up was kept.
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        double antes;  // s: where the words kept before it end
        proyecto::Tramo dejada;
    } casos[] = {{"but-i-will-noisy.wav",
                  {{0.08, 0.15, "my"},
                   {0.32, 0.61, "car."},
                   {1.03, 1.13, "But"},
                   {1.20, 1.38, "I"},
                   {1.38, 1.52, "will,"},
                   {1.86, 1.96, "but"},
                   {2.02, 2.14, "I"},
                   {2.14, 2.35, "will"},
                   {2.37, 2.70, "never"},
                   {2.70, 2.83, "sell"},
                   {2.85, 2.90, "it."}},
                  0.44,
                  {0.91, 1.45}},
                 {"cuando-sube-el-noisy.wav",
                  {{0.00, 0.24, "en"},
                   {0.24, 0.76, "invierno."},
                   {1.52, 1.64, "Cuando"},
                   {1.64, 1.78, "sube"},
                   {1.78, 1.85, "el,"},
                   {2.37, 2.63, "cuando"},
                   {2.74, 2.95, "sube"},
                   {2.95, 3.07, "el"},
                   {3.07, 3.11, "o"},
                   {3.11, 3.27, "no"},
                   {3.30, 3.43, "que"},
                   {3.43, 3.79, "luto."}},
                  0.77,
                  {1.27, 2.04}}};
    for (const auto& [archivo, palabras, antes, dejada] : casos) {
        EXPECT_TRUE(repeticion_en(archivo, palabras, true, antes, dejada)) << archivo;
    }
}

TEST(Limpieza, ASentenceSaidAgainWholeInOneSoundIsARetakeThoughItsVoiceRises) {
    // «…on Sundays. The trams came back. The trams came back, traffic in the centre…», one voice
    // saying the sentence twice alike, written as told and not asked: the end of the first
    // telling's voice rose as a question's does, and it was read as asked and answered, the
    // retake missed. The second rises there as well: an answer says a question back as told.
    const std::vector<proyecto::Palabra> palabras{
        {0.89, 1.42, "The"},     {1.42, 1.94, "trems"}, {1.94, 2.40, "came"}, {2.50, 2.52, "back."},
        {3.02, 3.34, "The"},     {3.34, 3.96, "trems"}, {3.96, 4.48, "came"}, {4.48, 4.65, "back,"},
        {4.95, 5.23, "traffic"}, {5.23, 5.39, "in"},    {5.39, 5.89, "the"}};
    const auto corte = repeticion_en("the-trams-came-back.wav", palabras, false, 0, {0.88, 2.51});
    ASSERT_TRUE(corte);
    // The telling kept starts at 3.01 s.
    EXPECT_LE(corte->t1, 3.01 + 0.1);
}

TEST(Limpieza, AWordMendedInAStatementLeftOpenAfterAQuestionIsARetake) {
    // «¿Cuántas personas hay en su equipo?» «Somos ocho personas, / somos nueve personas, con el
    // conductor.», two speakers: the answer's first telling, left open by its comma, rises there
    // as any phrase that goes on does, and was read as a question that the second answers, the
    // retake missed. The word changed makes the tellings sound less alike than the same words
    // do; one voice says both, and nothing in them asks.
    const std::vector<proyecto::Palabra> palabras{
        {0.59, 1.06, "¿Cuántas"}, {1.06, 1.53, "personas"}, {1.53, 1.70, "hay"},
        {1.70, 1.82, "en"},       {1.82, 2.14, "su"},       {2.14, 2.17, "equipo?"},
        {2.87, 3.32, "Somos"},    {3.32, 3.50, "ocho"},     {3.50, 3.87, "personas,"},
        {4.27, 4.57, "somos"},    {4.57, 5.21, "nueve"},    {5.21, 5.37, "personas,"},
        {5.53, 5.61, "con"},      {5.61, 6.27, "el"},       {6.27, 6.44, "conductor."},
        {7.04, 7.76, "Ninguna"}};
    const auto corte =
        repeticion_en("somos-ocho-somos-nueve.wav", palabras, false, 2.17, {2.87, 3.87});
    ASSERT_TRUE(corte);
    // The telling kept starts at 4.27 s.
    EXPECT_LE(corte->t1, 4.27);
}

TEST(Limpieza, AQuestionsWordsSaidBackBeforeTheAnswerAreNoRetake) {
    // «And in the rain? / In the rain? In the rain the paper tears.»: whoever was asked says the
    // question's last words back, as asked, and answers with them. Heard clean as «Ending the
    // rain. In the rain. In the rain the paper tears.», and over noise with commas and no mark of
    // a question at all, the words said back were cut as a retake of the answer's start, 0.6 s of
    // kept speech. The question is another voice's, and ends on the words said back.
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
    } casos[] = {{"in-the-rain.wav",
                  {{0.11, 0.56, "Ending"},
                   {0.56, 0.78, "the"},
                   {0.78, 0.92, "rain."},
                   {1.53, 1.78, "In"},
                   {1.78, 2.04, "the"},
                   {2.04, 2.12, "rain."},
                   {2.58, 2.76, "In"},
                   {2.76, 2.92, "the"},
                   {2.92, 3.14, "rain"},
                   {3.14, 3.37, "the"},
                   {3.37, 3.55, "paper"},
                   {3.82, 3.88, "tears."}}},
                 {"in-the-rain-noisy.wav",
                  {{0.10, 0.42, "And"},
                   {0.42, 0.56, "in"},
                   {0.56, 0.80, "the"},
                   {0.80, 0.92, "rain,"},
                   {1.53, 1.64, "in"},
                   {1.64, 1.75, "the"},
                   {1.84, 2.09, "rain,"},
                   {2.58, 2.71, "in"},
                   {2.71, 2.88, "the"},
                   {2.88, 3.10, "rain"},
                   {3.10, 3.27, "the"},
                   {3.27, 3.44, "peg"},
                   {3.44, 3.61, "the"},
                   {3.61, 3.88, "tears."}}},
                 // «The honey is ready in late summer. / In late summer? / In late summer, when
                 // the flowers are gone.», over noise, heard with the answer's first words packed
                 // into a fifth of a second: only «In late» was heard said twice, and the
                 // question, which ends on what it says back, was cut as a retake of the answer.
                 {"in-late-summer-noisy.wav",
                  {{0.16, 0.50, "The"},    {0.50, 0.66, "honey"},   {0.66, 0.94, "is"},
                   {0.94, 1.13, "ready."}, {1.13, 1.24, "The"},     {1.48, 1.79, "honey"},
                   {2.41, 2.52, "is"},     {2.52, 2.79, "ready"},   {2.79, 2.90, "in"},
                   {2.90, 3.24, "late"},   {3.24, 3.37, "summer."}, {3.88, 4.16, "In"},
                   {4.16, 4.20, "late"},   {4.62, 4.73, "summer?"}, {5.07, 5.11, "In"},
                   {5.11, 5.18, "late"},   {5.18, 5.26, "summer,"}, {5.26, 5.32, "when"},
                   {5.32, 5.47, "the"},    {5.76, 5.84, "flowers"}, {5.84, 6.16, "are"},
                   {6.16, 6.35, "gone."}}}};
    for (const auto& [archivo, palabras] : casos) {
        EXPECT_EQ(cuantas(propuestas_en(archivo, palabras), TipoPropuesta::Repeticion), 0)
            << archivo;
    }
}

TEST(Limpieza, AShortAnswerSaidAgainToBuildOnItIsNoRetake) {
    // «How old are they? / Ten years. Ten years at least.», heard «How are they? Ten years. Ten
    // years at least.»: the answer, a sentence of its own said again to open the one that dwells
    // on it, was cut as a sentence taken again, 0.48 s of kept speech. It answers another voice's
    // question. After a sentence that asks nothing it was taken again, and words said again that
    // are set apart before the sentence goes on may be an answer left unsaid: both are cut.
    const auto oidas = [](const char* pregunta, const char* dichas) {
        return std::vector<proyecto::Palabra>{
            {0.23, 0.37, "How"},  {0.37, 0.59, "are"},    {0.59, 0.75, pregunta},
            {1.25, 1.53, "Ten"},  {1.53, 1.73, "years."}, {2.07, 2.33, "Ten"},
            {2.33, 2.45, dichas}, {2.45, 2.73, "at"},     {2.73, 3.00, "least."}};
    };
    // «What do you bake? / We bake rye, / We bake rye bread and small cakes.», the start given
    // up heard closed by a full stop: its voice stays up as a comma leaves it, short of where
    // the speaker's falls to end the sentence after it, and it is still cut.
    const std::vector<proyecto::Palabra> centeno{
        {0.19, 0.33, "What"},  {0.58, 0.72, "do"},    {0.72, 0.89, "you"},   {0.89, 1.03, "bake?"},
        {1.53, 1.67, "We"},    {1.67, 1.95, "bake"},  {1.95, 2.28, "rye."},  {2.59, 2.69, "We"},
        {2.69, 2.85, "bake"},  {2.85, 2.97, "rye"},   {2.97, 3.17, "bread"}, {3.17, 3.30, "and"},
        {3.30, 3.49, "small"}, {3.93, 4.80, "cakes."}};
    // «…a leaking tap. Um, usually an old washer. / Can people fix it themselves? / Most people
    // can, / Most people can fix it with one wrench.», the start heard closed by a full stop: its
    // voice stays level, and the sentence after it ends no lower, 0.9 semitones over its own
    // pitch, where the speaker's other sentences fall. It was kept as an answer, 1.4 s.
    const std::vector<proyecto::Palabra> llave{
        {0.25, 0.67, "The"},      {0.67, 0.81, "most"},        {1.14, 1.90, "common"},
        {1.90, 2.08, "problem"},  {2.08, 2.30, "I"},           {2.30, 2.44, "see"},
        {2.44, 2.52, "is"},       {2.52, 2.84, "a"},           {2.84, 3.28, "leaking"},
        {3.28, 3.47, "tap."},     {4.07, 4.44, "Um,"},         {4.75, 4.93, "usually"},
        {4.93, 5.07, "a"},        {5.07, 5.73, "no-ld"},       {5.73, 6.24, "washer."},
        {7.14, 7.76, "Can"},      {7.76, 8.11, "people"},      {8.11, 8.29, "fix"},
        {8.29, 8.41, "it"},       {8.53, 9.32, "themselves?"}, {9.93, 10.72, "Most"},
        {10.72, 10.79, "people"}, {11.22, 11.31, "can."},      {11.72, 12.10, "Most"},
        {12.10, 12.40, "people"}, {12.40, 12.50, "can"},       {12.96, 13.10, "fix"},
        {13.18, 13.38, "it"},     {13.38, 13.70, "with"},      {13.70, 14.22, "one"},
        {14.22, 14.63, "wrench."}};
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        long repeticiones;
    } casos[] = {{"ten-years-at-least.wav", oidas("they?", "years"), 0},
                 {"ten-years-at-least.wav", oidas("they.", "years"), 1},
                 {"ten-years-at-least.wav", oidas("they?", "years,"), 1},
                 {"we-bake-rye.wav", centeno, 1},
                 {"most-people-can.wav", llave, 1}};
    for (const auto& [archivo, palabras, repeticiones] : casos)
        EXPECT_EQ(cuantas(propuestas_en(archivo, palabras), TipoPropuesta::Repeticion),
                  repeticiones)
            << archivo << " " << palabras[2].texto << " " << palabras[6].texto;
}

TEST(Limpieza, AQuestionThatItsOwnVoiceAnswersWithItsWordsIsNoRetake) {
    // One voice asks and answers itself, the answer opening on the question's last words.
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
    } casos[] = {
        // «How heavy is the big one? The big one weighs more than a car.», heard without the
        // question's mark: «the big one,» was cut as a retake of the answer's start, 0.57 s of
        // kept speech. Only the voice rising at the question's end, after words that open as a
        // question does, tells them apart.
        {"the-big-one.wav",
         {{0.40, 0.70, "How"},
          {0.70, 0.80, "heavy"},
          {0.80, 0.92, "is"},
          {0.92, 1.12, "the"},
          {1.12, 1.38, "big"},
          {1.38, 1.50, "one,"},
          {1.67, 1.87, "the"},
          {1.87, 2.03, "big"},
          {2.03, 2.21, "one"},
          {2.21, 2.51, "whys"},
          {2.51, 2.71, "more"},
          {2.71, 2.81, "than"},
          {2.81, 3.13, "a"},
          {3.13, 3.26, "car?"}}},
        // «Cuando plantan los tomates en el huerto, ¿cuándo se plantan? Se plantan en
        // primavera…», over noise, heard with neither marks nor accent: «se plantan,» was cut,
        // 0.73 s of kept speech. The asking word opens the clause that holds the question's last
        // words, after a comma.
        {"cuando-se-plantan.wav",
         {{0.60, 0.68, "Cuando"},
          {0.68, 0.78, "plantan"},
          {0.78, 0.82, "los"},
          {0.82, 1.26, "tomates"},
          {1.26, 1.37, "en"},
          {1.37, 1.48, "el"},
          {1.48, 1.94, "oerco,"},
          {2.26, 2.46, "cuando"},
          {2.46, 2.53, "se"},
          {2.80, 3.04, "plantan,"},
          {3.52, 3.80, "se"},
          {3.80, 4.04, "plantan"},
          {4.06, 4.36, "en"},
          {4.36, 4.66, "primaverda,"},
          {5.04, 5.16, "sin"},
          {5.16, 5.26, "el"},
          {5.26, 5.40, "alas."}}},
        // «¿Y cómo se sala? Se sala a mano, con sal gorda.», heard as «Y como se sale, se sale a
        // mano…», the question's accent lost with its marks: «se sale,» was cut, 0.32 s of kept
        // speech. The asking word opens the sentence, the question's voice rises at its end and
        // the answer's falls.
        {"como-se-sala.wav",
         {{0.51, 0.71, "Y"},
          {0.71, 0.87, "como"},
          {0.87, 1.09, "se"},
          {1.09, 1.19, "sale,"},
          {1.39, 1.59, "se"},
          {1.59, 1.71, "sale"},
          {1.71, 1.91, "a"},
          {1.91, 2.04, "mano,"},
          {2.21, 2.37, "con"},
          {2.37, 2.71, "salvo"},
          {2.71, 2.96, "arda."}}},
        // «When do we plant them? We plant them in early spring.», heard as «When do we plunk
        // them, we plunk them in a whispering.»: «we plunk them,» was cut, 0.67 s of kept speech.
        // The question's voice falls at its end, as an English one that asks with a word may; its
        // verb before the subject that the answer opens with, and an answer not asked, tell it.
        {"plant-them.wav",
         {{0.72, 1.04, "This"},
          {1.04, 1.23, "week"},
          {1.23, 1.32, "we"},
          {1.32, 2.02, "plunk"},
          {2.02, 2.38, "potatoes"},
          {2.38, 2.47, "in"},
          {2.47, 2.54, "the"},
          {2.54, 2.61, "garden."},
          {3.11, 3.29, "When"},
          {3.29, 3.41, "do"},
          {3.41, 3.61, "we"},
          {3.61, 3.97, "plunk"},
          {3.97, 4.26, "them,"},
          {4.45, 4.57, "we"},
          {4.57, 4.97, "plunk"},
          {4.97, 5.09, "them"},
          {5.09, 5.17, "in"},
          {5.17, 5.57, "a"},
          {5.57, 5.87, "whispering."}}},
        // «¿Cuánto tarda la masa? La masa tarda unas doce horas. ¿Por qué tanto tiempo? Tanto
        // tiempo porque la levadura es lenta.», heard as «cuánto tarde la masa, la masa tarde…»
        // and «¿Por qué tanto tiempo, tanto tiempo, porque…»: in the whole take both questions'
        // last words were cut, 0.48 s and 0.68 s of kept speech. Both tellings of «la masa» rise on
        // the stressed syllable; the question's voice rises again through its last vowel, and the
        // answer's sentence ends as a statement.
        {"la-masa.wav", {{0.30, 0.88, "Hacemos"}, {0.97, 1.10, "un"},      {1.10, 1.32, "pan"},
                         {1.32, 1.47, "de"},      {1.47, 1.76, "masa"},    {1.76, 1.80, "madre,"},
                         {2.32, 2.57, "cuánto"},  {2.57, 2.78, "tarde"},   {2.78, 2.98, "la"},
                         {2.98, 3.37, "masa,"},   {3.37, 3.57, "la"},      {3.57, 3.97, "masa"},
                         {3.97, 4.04, "tarde"},   {4.06, 4.34, "unas"},    {4.34, 4.72, "12"},
                         {4.72, 4.92, "horas."},  {5.51, 5.63, "¿Por"},    {5.72, 5.95, "qué"},
                         {5.95, 6.21, "tanto"},   {6.21, 6.51, "tiempo,"}, {6.83, 7.11, "tanto"},
                         {7.11, 7.32, "tiempo,"}, {7.32, 7.41, "porque"},  {7.41, 7.59, "la"},
                         {7.59, 7.83, "leva"},    {7.83, 7.95, "dura"},    {7.95, 8.07, "es"},
                         {8.07, 8.54, "lenta?"}}},
        // «…de todo el mundo. ¿Y las cadenas? Las cadenas se limpian con aceite.», heard as «Y
        // las cadenas, las cadenas se limpian…»: «Y las cadenas,» was cut, 0.83 s of kept speech.
        // The question asks for yes or no with no word that asks, only one that links it to what
        // was said before; the words said again make the rest of its sentence, and its voice
        // rises at their end.
        {"y-las-cadenas.wav",
         {{0.04, 0.20, "de"},
          {0.20, 0.42, "todo"},
          {0.42, 0.76, "el"},
          {0.76, 0.79, "mundo."},
          {1.40, 1.70, "Y"},
          {1.77, 1.91, "las"},
          {1.91, 2.24, "cadenas,"},
          {2.54, 2.75, "las"},
          {2.75, 3.22, "cadenas"},
          {3.22, 3.37, "se"},
          {3.37, 3.84, "limpian"},
          {3.84, 4.05, "con"},
          {4.05, 4.45, "aceite."}}},
        // «Aquí crecen tomates y judías. ¿Y las lechugas? Las lechugas van junto al muro.», heard
        // as «…y judías, y las lechugas, las lechugas van…», the answer's first «las» put on the
        // question's last syllable: «y las lechugas, las» was cut, 0.76 s of kept speech. The
        // question's voice rises up to the pause before the answer, past where its words end.
        {"y-las-lechugas.wav",
         {{0.07, 0.47, "tomates"},
          {0.47, 0.53, "y"},
          {0.53, 0.82, "judías,"},
          {1.41, 1.46, "y"},
          {1.46, 1.62, "las"},
          {1.62, 2.02, "lechugas,"},
          {2.02, 2.17, "las"},
          {2.67, 2.77, "lechugas"},
          {2.77, 2.85, "van"},
          {2.85, 3.03, "a"},
          {3.03, 3.23, "junto"},
          {3.23, 3.35, "al"},
          {3.35, 4.07, "muro,"}}},
        // «¿Es difícil de cuajar? Difícil de cuajar no es, pero hay que esperar.», heard without
        // the question's mark: «Es difícil de cobajar,» was cut, 1.12 s of kept speech. The
        // question asks for yes or no with its verb alone before the words said again.
        {"es-dificil-de-cuajar.wav",
         {{0.45, 0.66, "Es"},
          {0.66, 1.06, "difícil"},
          {1.06, 1.17, "de"},
          {1.17, 1.57, "cobajar,"},
          {1.87, 2.29, "difícil"},
          {2.29, 2.43, "de"},
          {2.43, 2.85, "cobajar"},
          {2.85, 3.00, "no"},
          {3.00, 3.14, "es,"},
          {3.31, 3.59, "pero"},
          {3.59, 3.69, "hay"},
          {3.69, 4.05, "que"},
          {4.05, 4.12, "esperar."}}},
        // «El horno tiene que estar muy caliente. ¿Y la corteza? La corteza sale dura y dorada.»,
        // heard as «Y la corteza, la corteza sale…»: «Y la corteza,» was cut, 0.67 s of kept
        // speech. The question's last vowel, after a consonant said without voice, is too short
        // to tell by itself, and the first frame where the voice starts again took a wrong
        // period, well above the rest: the vowel seemed to fall, and was not told with the
        // syllable before it.
        {"y-la-corteza.wav",
         {{0.18, 0.28, "el"},
          {0.28, 0.64, "horno"},
          {0.64, 0.79, "tiene"},
          {0.86, 1.04, "que"},
          {1.08, 1.30, "estar"},
          {1.30, 1.56, "muy"},
          {1.56, 1.93, "caliente."},
          {2.54, 2.60, "Y"},
          {2.60, 2.74, "la"},
          {2.74, 3.20, "corteza,"},
          {3.40, 3.73, "la"},
          {3.73, 3.94, "corteza"},
          {3.94, 4.11, "sale"},
          {4.11, 4.28, "dura"},
          {4.28, 4.33, "y"},
          {4.33, 4.84, "dorada,"}}},
        // «…from whales no more. What about the glass? The glass is cut on a wheel.», heard as
        // «about the glass, the glass is cut…», «What» lost into the pause before it: «about the
        // glass, the glass» was cut, 0.68 s of kept speech.
        {"what-about-the-glass.wav",
         {{0.23, 0.45, "no"},
          {0.45, 0.61, "more."},
          {1.21, 1.56, "about"},
          {1.56, 1.77, "the"},
          {1.77, 2.12, "glass,"},
          {2.12, 2.33, "the"},
          {2.33, 2.68, "glass"},
          {2.68, 2.82, "is"},
          {2.82, 3.02, "cut"},
          {3.02, 3.16, "on"},
          {3.16, 3.37, "the"},
          {3.37, 3.72, "wheel."}}},
        // «…de bicicleta. ¿Qué herramienta hace falta? Hace falta una llave y un parche.», heard
        // as «…de bicicleta, que a mienta hace falta, hace falta una llave…»: the asking word was
        // put on the tail of the sentence before, ahead of the pause that opens its own, and
        // «mienta hace falta, hace» was cut, 0.70 s of kept speech.
        {"que-herramienta.wav",
         {{0.10, 0.20, "de"},
          {0.20, 0.41, "bicicleta,"},
          {0.65, 0.80, "que"},
          {1.30, 1.37, "a"},
          {1.37, 1.81, "mienta"},
          {1.81, 2.10, "hace"},
          {2.10, 2.46, "falta,"},
          {2.46, 2.75, "hace"},
          {2.75, 3.11, "falta"},
          {3.11, 3.33, "una"},
          {3.33, 3.69, "llave"},
          {3.69, 3.83, "un"},
          {3.83, 4.27, "parche."}}},
        // The same «¿Por qué tanto tiempo?» heard as one word, «porque tanto tiempo, tanto
        // tiempo…»: «tanto tiempo,» was cut, 0.51 s of kept speech.
        {"la-masa.wav", {{0.30, 0.88, "Hacemos"}, {0.97, 1.10, "un"},     {1.10, 1.32, "pan"},
                         {1.32, 1.47, "de"},      {1.47, 1.76, "masa"},   {1.76, 1.80, "madre."},
                         {2.32, 2.57, "¿Cuánto"}, {2.57, 2.78, "tarda"},  {2.78, 2.98, "la"},
                         {2.98, 3.37, "masa?"},   {3.37, 3.57, "La"},     {3.57, 3.97, "masa"},
                         {3.97, 4.04, "tarda"},   {4.06, 4.34, "unas"},   {4.34, 4.72, "12"},
                         {4.72, 4.92, "horas."},  {5.51, 5.95, "porque"}, {5.95, 6.21, "tanto"},
                         {6.21, 6.51, "tiempo,"}, {6.83, 7.11, "tanto"},  {7.11, 7.32, "tiempo,"},
                         {7.32, 7.41, "porque"},  {7.41, 7.59, "la"},     {7.59, 7.83, "leva"},
                         {7.83, 7.95, "dura"},    {7.95, 8.07, "es"},     {8.07, 8.54, "lenta?"}}}};
    for (const auto& [archivo, palabras] : casos) {
        EXPECT_EQ(cuantas(propuestas_en(archivo, palabras), TipoPropuesta::Repeticion), 0)
            << archivo;
    }
}

TEST(Limpieza, AStartBrokenOffOnAWordThatWaitsForAThingIsNoQuestionAnswered) {
    // A start given up breaks off on a rising voice, as a question ends, and the recogniser may
    // write it with a comma: «Hmm… We fill the, we fill the tank…» and «And the boats, the… And the
    // boats wait…» were kept as a question that opens on a word alone, or only on «And», answered
    // with its words. No question ends on «the», and an answer says the question's words at one go:
    // the second «the» of the boats stands on its own voice before the pause, the last word of the
    // start given up, where the recogniser put the new telling's «the».
    const std::vector<proyecto::Palabra> tanque{
        {0.42, 0.77, "Hum,"}, {1.18, 1.58, "we"},   {1.58, 1.67, "feel"},   {1.67, 1.77, "the,"},
        {2.07, 2.27, "we"},   {2.27, 2.47, "feel"}, {2.47, 2.69, "the"},    {2.69, 2.97, "tank"},
        {2.97, 3.13, "at"},   {3.13, 3.33, "the"},  {3.33, 3.69, "marina."}};
    repeticion_en("we-fill-the.wav", tanque, false, 0.77, {1.17, 1.77});
    const std::vector<proyecto::Palabra> barcas{
        {0.46, 0.60, "And"},   {0.60, 0.99, "the"},     {0.99, 1.16, "boats,"}, {1.42, 1.64, "the"},
        {2.32, 2.58, "boats"}, {2.58, 2.81, "wait"},    {2.88, 3.00, "for"},    {3.00, 3.20, "me"},
        {3.20, 3.58, "every"}, {3.58, 3.88, "morning."}};
    const auto propuestas = propuestas_en("and-the-boats-the.wav", barcas);
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1);
    const Propuesta& corte =
        *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    // It takes the start given up at least up to «boats,», and no more of the telling kept, which
    // starts at 1.94 s, than a repetition may.
    EXPECT_LE(corte.t0, 0.46);
    EXPECT_GE(corte.t1, 1.16);
    EXPECT_LE(corte.t1, 1.94 + 0.25);
}

TEST(Limpieza, ALastWordsRetakeInAStatementOpenedByAnAskingWordIsStillCut) {
    // «Cuando las piedras están blancas, metemos el pan con una pala larga, con una pala larga.»:
    // the statement opens with a word that also asks, written without an accent, and its clause
    // rises at the comma as a clause that goes on does. Taken for a question that its own voice
    // answers, the retake was left.
    const std::vector<proyecto::Palabra> palabras{
        {0.57, 0.83, "Cuando"}, {0.83, 1.09, "las"},      {1.09, 1.59, "piedras"},
        {1.59, 1.83, "están"},  {1.83, 2.15, "blancas,"}, {2.19, 2.43, "metemos"},
        {2.55, 2.79, "el"},     {2.79, 3.07, "pan"},      {3.07, 3.27, "con"},
        {3.27, 3.47, "una"},    {3.47, 3.77, "pala"},     {3.77, 4.01, "larga,"},
        {4.38, 4.58, "con"},    {4.58, 4.76, "una"},      {4.76, 5.08, "pala"},
        {5.08, 5.21, "larga."}};
    EXPECT_TRUE(repeticion_en("con-una-pala-larga.wav", palabras, false, 3.2, {3.27, 4.24}));
}

TEST(Limpieza, LastWordsSaidAgainWithinTheirPhraseOnARisingVoiceAreStillCut) {
    // «Ships see the light from far away, from far away, even in the fog.»: the first telling
    // runs on from its sentence and rises as a clause that goes on does, and the second follows
    // with no pause between phrases. Read as a question that another speaker answers by saying
    // its words again, such retakes were not proposed. One voice says both here, the first
    // rising a fourth at its end, after two words of their sentence (a verb alone opening the
    // take may ask for yes or no); after «Ships.», which ends a sentence, the same words are a
    // sentence of their own that may be asked, and after «And», a word that only links, so are
    // they. A comma leaves the phrase open however long the pause after it: «…in the morning,
    // not at night, not at night.», with 0.66 s between the tellings, was missed.
    using namespace vocales;
    const struct {
        std::vector<proyecto::Palabra> antes;
        double pausa;  // s between the tellings
        size_t propuestas;
    } casos[] = {{{{0.3, 0.45, "Ships"}, {0.45, 0.6, "see"}}, 0.3, 1},
                 {{{0.3, 0.45, "Ships"}, {0.45, 0.6, "see"}}, 0.7, 1},
                 {{{0.3, 0.6, "Ships."}}, 0.3, 0},
                 {{{0.3, 0.6, "Ships."}}, 0.7, 0},
                 {{{0.3, 0.6, "And"}}, 0.3, 0}};
    for (const auto& [antes, pausa, propuestas] : casos) {
        Dicha dicha;
        dicha.callar(0.3);
        dicha.decir(std::array{i, e}, 0.15, 120);
        dicha.callar(0.15);
        dicha.decir(std::array{o, a, e}, 0.15, 120, 160);
        dicha.callar(pausa);
        dicha.decir(std::array{o, a, e}, 0.15, 120);
        dicha.callar(0.3);
        dicha.decir(std::array{e, i, o}, 0.15, 120, 100);
        dicha.callar(0.5);
        const double tras = pausa - 0.3;
        Transcripcion transcripcion{.palabras = antes};
        transcripcion.palabras.insert(transcripcion.palabras.end(),
                                      {{0.75, 0.9, "from"},
                                       {0.9, 1.05, "far"},
                                       {1.05, 1.2, "away,"},
                                       {1.5 + tras, 1.65 + tras, "from"},
                                       {1.65 + tras, 1.8 + tras, "far"},
                                       {1.8 + tras, 1.95 + tras, "away,"},
                                       {2.25 + tras, 2.4 + tras, "even"},
                                       {2.4 + tras, 2.55 + tras, "in"},
                                       {2.55 + tras, 2.7 + tras, "fog."}});
        EXPECT_EQ(cuantas(propuestas_con_timbre(dicha, transcripcion), TipoPropuesta::Repeticion),
                  propuestas)
            << antes.back().texto << ", " << pausa << " s";
    }
}

TEST(Limpieza, ALastWordsRetakeInAStatementThatAPauseAloneOpensIsStillCut) {
    // «Las barcas vuelven con la marea, con la marea.», heard with a pause before «vuelven»: the
    // sentence seemed to open on that verb alone before the words said again, as a question that
    // asks for yes or no may, and the clause rises at the comma as one that goes on does. Taken
    // for a question that its own voice answers, the retake was left.
    const std::vector<proyecto::Palabra> palabras{{0.11, 0.57, "viejo."}, {1.17, 1.66, "Las"},
                                                  {1.66, 1.71, "barcas"}, {2.26, 2.80, "vuelven"},
                                                  {2.80, 3.00, "con"},    {3.00, 3.14, "la"},
                                                  {3.14, 3.48, "marea,"}, {3.48, 3.68, "con"},
                                                  {3.68, 3.82, "la"},     {3.82, 4.16, "marea."}};
    EXPECT_TRUE(repeticion_en("con-la-marea.wav", palabras, false, 2.6, {2.68, 3.43}));
}

TEST(Limpieza, AStartGivenUpAfterAWordThatLeadsOnToItIsNoQuestionAnswered) {
    // «The bed costs more, the seat costs less. / In the morning the, / In the morning the train
    // reaches the coast.», heard as «…costs less. In the morning, the morning the train…»: the
    // sentence seemed to open on one word before the words said again, as a question that asks
    // for yes or no with its verb alone may, and «morning,» rises as a clause that goes on does.
    // Taken for a question that its own voice answers, the start given up was left. «In» leads on
    // to the words said again, and asks nothing.
    const std::vector<proyecto::Palabra> palabras{
        {0.06, 0.24, "the"},      {0.24, 0.62, "seat"},  {0.62, 0.92, "costs"},
        {0.92, 1.11, "less."},    {1.61, 1.70, "In"},    {1.70, 1.83, "the"},
        {1.83, 2.22, "morning,"}, {2.62, 2.92, "the"},   {2.92, 3.07, "morning"},
        {3.07, 3.14, "the"},      {3.14, 3.20, "train"}, {3.23, 3.38, "reaches"},
        {3.38, 3.63, "the"},      {3.67, 4.28, "coast."}};
    if (const auto corte =
            repeticion_en("in-the-morning-the.wav", palabras, false, 1.11, {1.60, 2.22})) {
        EXPECT_LE(corte->t1, 2.62);
    }
}

TEST(Limpieza, AStartGivenUpAfterASoundThatSaysNothingIsNoQuestionAnswered) {
    // «Where do you find new maps? / Mm... / I find new, / I find new maps at auctions.»: the
    // answer's sentence seemed to open on «Mm,» before the words said again, as a question that
    // asks for yes or no with its verb alone may, and «new,» rises as a clause that goes on does.
    // Taken for a question that its own voice answers, the start given up was left. A sound that
    // says nothing asks nothing.
    const std::vector<proyecto::Palabra> palabras{
        {0.27, 0.41, "Where"},    {0.41, 0.53, "do"},   {0.53, 0.79, "you"},
        {0.79, 1.05, "find"},     {1.05, 1.41, "new"},  {1.41, 1.70, "maps?"},
        {2.33, 2.74, "MM,"},      {3.16, 3.50, "I"},    {3.50, 3.69, "find"},
        {3.69, 3.80, "new,"},     {4.16, 4.46, "I"},    {4.46, 4.68, "find"},
        {4.68, 4.78, "new"},      {4.78, 4.89, "maps"}, {5.22, 5.32, "at"},
        {5.32, 5.75, "auctions."}};
    if (const auto corte = repeticion_en("i-find-new.wav", palabras, false, 2.74, {3.09, 3.80})) {
        EXPECT_LE(corte->t1, 4.10);
    }
}

TEST(Limpieza, AStartGivenUpAfterAHesitationTheListHoldsNoFillerForIsNoQuestionAnswered) {
    // «Uh... / On Fridays we, / On Fridays we read to them aloud.», heard with «Ah,» for the
    // hesitation: a sound that the filler list does not hold seemed to open the sentence as a
    // question that asks for yes or no with its verb alone may, and «we,» rises as a clause that
    // goes on does. Taken for a question that its own voice answers, the start given up was left.
    // A held vowel ending on a breath or a hum asks nothing, listed or not.
    const ArranqueDejado casos[] = {{"ah-on-fridays-we.wav",
                                     {{0.12, 0.39, "picture"},
                                      {0.39, 0.57, "books."},
                                      {1.06, 1.24, "Ah,"},
                                      {1.64, 1.98, "on"},
                                      {1.98, 2.22, "Fridays"},
                                      {2.22, 2.38, "we,"},
                                      {2.68, 3.06, "on"},
                                      {3.06, 3.24, "Fridays"},
                                      {3.24, 3.42, "we"},
                                      {3.42, 3.53, "read"},
                                      {3.61, 3.72, "to"},
                                      {3.72, 4.00, "them"},
                                      {4.00, 4.14, "aloud."}},
                                     {1.64, 2.38},
                                     2.68},
                                    {"ah-on-mondays-it.wav",
                                     {{0.22, 0.38, "Only"},
                                      {0.38, 0.46, "in"},
                                      {0.46, 0.66, "the"},
                                      {0.66, 1.08, "first"},
                                      {1.08, 1.18, "Sunday"},
                                      {1.18, 1.25, "of"},
                                      {1.28, 1.52, "the"},
                                      {1.52, 1.72, "month."},
                                      {2.21, 2.37, "Ah,"},
                                      {2.77, 3.07, "on"},
                                      {3.07, 3.24, "Monday's"},
                                      {3.24, 3.42, "it,"},
                                      {3.72, 4.08, "on"},
                                      {4.08, 4.38, "Monday's"},
                                      {4.38, 4.72, "it's"},
                                      {4.72, 4.83, "it's"},
                                      {4.83, 4.93, "closed."}},
                                     {2.77, 3.42},
                                     3.72},
                                    // «…to feed them. / Uh... / On cold days they, / On cold days
                                    // they hide under the trees.», processed, heard with «Are,»
                                    // for the hesitation: a verb that opens a question, but one
                                    // that a comma sets apart from what it would ask.
                                    {"are-on-cold-days-processed.wav",
                                     {{0.02, 0.30, "to"},
                                      {0.30, 0.44, "feed"},
                                      {0.52, 0.57, "them."},
                                      {1.08, 1.28, "Are,"},
                                      {1.68, 2.00, "on"},
                                      {2.00, 2.28, "cold"},
                                      {2.28, 2.39, "days"},
                                      {2.39, 2.63, "they,"},
                                      {2.94, 3.30, "on"},
                                      {3.30, 3.58, "cold"},
                                      {3.58, 3.74, "days"},
                                      {3.74, 3.92, "they"},
                                      {3.92, 4.22, "hide"},
                                      {4.22, 4.36, "under"},
                                      {4.36, 4.47, "the"},
                                      {4.70, 4.85, "trees."}},
                                     {1.68, 2.64},
                                     2.94},
                                    // «…the cases. / Uh... / The oldest one is, / The oldest one
                                    // is three hundred years old.», processed, heard with «Er,»
                                    // and the start given up trailing off: «…one is...».
                                    {"er-the-oldest-one-processed.wav",
                                     {{0.28, 0.47, "the"},
                                      {0.47, 0.77, "cases."},
                                      {1.28, 1.45, "Er,"},
                                      {1.91, 2.01, "we"},
                                      {2.01, 2.14, "all"},
                                      {2.14, 2.27, "disk"},
                                      {2.49, 2.55, "one"},
                                      {2.55, 2.67, "is..."},
                                      {3.03, 3.13, "we"},
                                      {3.13, 3.33, "all"},
                                      {3.33, 3.41, "disk"},
                                      {3.55, 3.71, "one"},
                                      {3.71, 4.23, "is"},
                                      {4.23, 4.57, "300"},
                                      {4.57, 4.83, "years"},
                                      {4.83, 4.92, "old."}},
                                     {1.85, 2.68},
                                     2.98}};
    cortados_hasta_lo_que_queda(casos);
}

TEST(Limpieza, AHesitationTheListHoldsNoFillerForStillOpensAListWhoseClausesChangeAWord) {
    // «Um... / My sister grows beans, my brother grows beans along the fence.»: clauses of one
    // list, the second changing a word. That is no start left open and said again as it was, and
    // the sound before them stays the opening of the sentence: nothing is cut.
    const RepeticionesEnUnaToma casos[] = {{"um-my-sister-my-brother.wav",
                                            {{0.36, 0.63, "Um,"},
                                             {1.03, 1.37, "my"},
                                             {1.37, 1.67, "sister"},
                                             {1.67, 1.89, "grows"},
                                             {1.89, 2.13, "beans,"},
                                             {2.33, 2.59, "my"},
                                             {2.59, 2.93, "brother"},
                                             {2.93, 3.11, "grows"},
                                             {3.11, 3.39, "beans"},
                                             {3.39, 3.59, "along"},
                                             {3.59, 3.93, "the"},
                                             {3.93, 4.13, "fence."}},
                                            false,
                                            0}};
    contadas_las_repeticiones(casos);
}

TEST(Limpieza, WordsBorneOutByAWordOfAssentAndSaidAgainAreNoRetake) {
    // «Right, and the quiet, right?» / «The quiet, yes, the quiet most of all.»: the answer says
    // its words, agrees and says them again on purpose. The word of assent was read as the end
    // of a start given up, or, heard alone between the tellings, as a sound the speaker hesitated
    // on: «The quiet, yes,» was cut, 0.91 s of kept speech.
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
    } casos[] = {{"the-quiet-yes.wav",
                  {{0.34, 0.44, "The"},
                   {0.64, 0.77, "quiet,"},
                   {1.01, 1.35, "yes,"},
                   {1.72, 1.82, "the"},
                   {1.86, 2.04, "quiet"},
                   {2.43, 2.57, "most"},
                   {2.62, 2.74, "of"},
                   {2.74, 2.85, "all."}}},
                 // Over noise, heard as «The client, yes. The client most of all.».
                 {"the-client-yes.wav",
                  {{0.32, 0.63, "The"},
                   {0.63, 0.69, "client,"},
                   {1.03, 1.21, "yes."},
                   {1.72, 2.00, "The"},
                   {2.00, 2.40, "client"},
                   {2.40, 2.54, "most"},
                   {2.58, 2.65, "of"},
                   {2.85, 2.95, "all."}}},
                 // «And the storms? / The storms, exactly, the storms are the hardest part.», the
                 // word of assent put on the tail of the word before it: «The storms, exactly,»
                 // was cut, 0.63 s of kept speech.
                 {"the-storms-exactly.wav",
                  {{0.34, 0.38, "And"},
                   {0.45, 0.63, "the"},
                   {0.63, 1.00, "storms?"},
                   {1.54, 1.63, "The"},
                   {1.63, 1.77, "storms,"},
                   {1.78, 2.14, "exactly,"},
                   {3.28, 3.74, "the"},
                   {3.74, 3.88, "storms"},
                   {3.88, 3.98, "are"},
                   {3.98, 4.32, "the"},
                   {4.32, 4.66, "hardest"},
                   {4.66, 4.75, "part."}}},
                 // «¿Y las abejas? / Las abejas, sí, las abejas están tranquilas.» over noise,
                 // «sí» heard without its accent, as «si,»: «Las abejas, si,» was cut, 0.87 s of
                 // kept speech.
                 {"las-abejas-si.wav",
                  {{0.24, 0.38, "Las"},
                   {0.38, 0.68, "abejas,"},
                   {1.02, 1.24, "si,"},
                   {1.44, 1.54, "las"},
                   {1.60, 2.10, "abejas"},
                   {2.10, 2.36, "están"},
                   {2.48, 2.75, "tranquilas."}}},
                 // «¿Y el fuego? / El fuego, sí, el fuego tiene que estar muy vivo.», «sí» heard
                 // with the nasal of the pause after it, as «sin,»: «El fuego, sin,» was cut,
                 // 0.52 s of kept speech.
                 {"el-fuego-sin.wav",
                  {{0.24, 0.35, "El"},
                   {0.35, 0.59, "fuego,"},
                   {0.59, 0.75, "sin,"},
                   {1.41, 1.78, "el"},
                   {1.78, 2.14, "fuego"},
                   {2.14, 2.32, "tiene"},
                   {2.32, 2.58, "que"},
                   {2.58, 2.82, "estar"},
                   {2.82, 2.97, "muy"},
                   {2.97, 3.11, "vivo."}}}};
    for (const auto& [archivo, palabras] : casos) {
        EXPECT_EQ(cuantas(propuestas_en(archivo, palabras), TipoPropuesta::Repeticion), 0)
            << archivo;
    }
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
