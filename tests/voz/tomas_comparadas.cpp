#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, ARepetitionIsNotProposedWhereItsWordsRunOnIntoThoseKeptOverVoiceNoWordHolds) {
    // «en el vivero», with «el» heard twice: the second over the voice of «vivero», or said again.
    const struct {
        const char* nombre;
        std::initializer_list<std::tuple<double, double, double>> toma;
        double otra_vez;  // where the second «el» is put
        bool propuesta;
    } casos[] = {
        {"a word that no voice tells from the next",
         {{0.3, callada, callada}, {1.5, 0, 0}},
         1,
         false},
        {"said again after a pause",
         {{0.3, callada, callada},
          {0.08, 0, 0},
          {0.05, callada, callada},
          {0.04, 0, 0},
          {0.53, callada, callada},
          {0.8, 0, 0}},
         1,
         true},
        {"said again at once",
         {{0.3, callada, callada},
          {0.08, 0, 0},
          {0.05, callada, callada},
          {0.04, 0, 0},
          {0.05, callada, callada},
          {1.28, 0, 0}},
         0.52,
         true},
        // No quiet parts the first «el» from «en»: a cut there would take some of either.
        {"said again at once, in one run of voice with the word before",
         {{0.3, callada, callada}, {1.5, 0, 0}},
         0.47,
         false},
    };
    for (const auto& [nombre, piezas, otra_vez, propuesta] : casos) {
        std::vector<float> toma = tonos(piezas);
        const auto pausa = tonos({{0.5, callada, callada}});
        toma.insert(toma.end(), pausa.begin(), pausa.end());
        const Transcripcion transcripcion{.palabras = {{0.3, 0.4, "en"},
                                                       {0.4, 0.47, "el"},
                                                       {otra_vez, otra_vez + 0.07, "el"},
                                                       {otra_vez + 0.07, 1.8, "vivero."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion), propuesta ? 1 : 0)
            << nombre;
    }
}

TEST(Limpieza, AWordHeardTwiceIsNoRepetitionWhereNoBreakPartsItsTellings) {
    // «a mano, pieza a pieza.» heard as «a mano, pieza pieza.»: the «a» runs into the last sound
    // of the first «pieza», and only the closure of the second «p» parts the two, between the
    // soft end of the «a» and the burst of the «p», each 30 dB under the vowels. A word said
    // again after a break between words is cut, unless this speaker's closures within words, in
    // «mano» here, are as long as that break. Words said again, two or more, were taken again:
    // «a mano, en la mesa en la mesa.», the last words said again at once to end the phrase,
    // parted from the first telling by any break, but not by none.
    const std::vector<const char*> pieza{"pieza"}, en_la_mesa{"en", "la", "mesa"};
    const struct {
        const char* nombre;
        const std::vector<const char*>& dichas;  // the words of each telling
        double entre;                            // s of quiet between the two tellings
        double suave;                            // s of soft sound on either side of it
        double en_la_palabra;                    // s of closure within «mano»
        bool propuesta;
    } casos[] = {
        {"parted only by a closure", pieza, 0.03, 0.015, 0, false},
        {"parted by a break", pieza, 0.06, 0, 0, true},
        {"parted by no more than a closure of this speaker's", pieza, 0.06, 0, 0.08, false},
        {"words parted by no more than a closure of this speaker's", en_la_mesa, 0.06, 0, 0.08,
         true},
        {"words run on with no break", en_la_mesa, 0, 0, 0.08, false},
    };
    for (const auto& [nombre, dichas, entre, suave, en_la_palabra, propuesta] : casos) {
        const auto toma = tonos({{0.3, callada, callada},
                                 {0.25, 0, 0},
                                 {en_la_palabra, callada, callada},
                                 {0.25 - en_la_palabra, 0, 0},
                                 {0.2, callada, callada},
                                 {0.3, 0, 0},
                                 {suave, 30, 30},
                                 {entre, callada, callada},
                                 {suave, 30, 30},
                                 {0.3, 0, 0},
                                 {0.5, callada, callada}});
        Transcripcion transcripcion{.palabras = {{0.3, 0.4, "a"}, {0.4, 0.8, "mano,"}}};
        const double largo = 0.3 / static_cast<double>(dichas.size());
        for (const double desde : {1.0, 1.3 + entre + 2 * suave}) {
            for (size_t k = 0; k < dichas.size(); ++k) {
                const double t = desde + largo * static_cast<double>(k);
                transcripcion.palabras.push_back({t, t + largo, dichas[k]});
            }
        }
        transcripcion.palabras.back().texto += ".";
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion), propuesta ? 1 : 0)
            << nombre;
    }
}

TEST(Limpieza, ARepetitionIsProposedOnlyWhereItsTwoTellingsSoundAlike) {
    using namespace vocales;
    const struct {
        const char* nombre;
        std::vector<Vocal> segunda;  // what is said where «la casa» is heard again
        double largo_de_la_segunda;  // that the words are given
        bool propuesta;
    } casos[] = {
        {"said twice, a little faster", {a, e, o}, 0.33, true},
        {"heard twice, said once", {i, u, i}, 0.33, false},
        // Words packed into less than they take, at the start of the voice after a pause, are
        // told by that voice: as long as the first telling, and at a pace not known.
        {"heard twice, said once, placed on less voice than it takes", {i, u, i}, 0.1, false},
        {"said twice, placed on less voice than it takes", {a, e, o}, 0.1, true},
        // Its words run on into the next, whose sounds the first telling does not hold: what
        // sets them apart there is no other voice.
        {"said twice, its words given more voice than it takes", {a, e, o}, 0.57, true},
    };
    for (const auto& [nombre, segunda, largo_de_la_segunda, propuesta] : casos) {
        const auto [con_timbre, sin_timbre] = repeticiones_en_la_casa(segunda, largo_de_la_segunda);
        EXPECT_EQ(con_timbre, propuesta ? 1 : 0) << nombre;
        // Without a timbre, the words alone tell.
        EXPECT_EQ(sin_timbre, 1) << nombre;
    }
}

TEST(Limpieza, TwoTellingsAreComparedWhereTheirVoiceStartsAfterAPause) {
    // «Today we need to, today we fix a flat tyre.», one voice, where the recogniser put the new
    // start 0.2 s after its voice starts, on the end of its second sound and on the words after
    // it. Compared there, the two tellings sounded more unlike than the voice's other speech (1.6
    // times), or, where the words after them hold one sound, as said by another throat, and the
    // false start was kept. Said by another voice, it stays kept.
    using namespace vocales;
    const std::vector<Vocal> varias{i, u, a, e}, iguales{u, u, u, u};
    const struct {
        double tarde;  // s from where the new start's voice starts to where its words are put
        double tono;   // Hz of the new start; the first is said at 120
        std::vector<Vocal> despues;  // the sounds of the words after those said again
        bool propuesta;
    } casos[] = {{0, 120, varias, true},
                 {0.2, 120, varias, true},
                 {0.2, 120, iguales, true},
                 {0.2, 190, varias, false}};
    for (const auto& [tarde, tono, despues, propuesta] : casos) {
        Dicha dicha;
        dicha.callar(0.3);
        dicha.decir(std::array{a, e, o, u, i}, 0.12, 120);
        dicha.callar(0.5);
        dicha.decir(std::array{a, e, o}, 0.12, tono);
        dicha.decir(despues, 0.12, tono);
        dicha.callar(0.5);
        const double b = 1.4 + tarde;
        const Transcripcion transcripcion{.palabras = {{0.3, 0.54, "Today"},
                                                       {0.54, 0.66, "we"},
                                                       {0.66, 0.78, "need"},
                                                       {0.78, 0.9, "to,"},
                                                       {b, b + 0.12, "today"},
                                                       {b + 0.12, b + 0.4, "we"},
                                                       {b + 0.4, 2.12, "fix"},
                                                       {2.12, 2.18, "a"},
                                                       {2.18, 2.24, "flat"},
                                                       {2.24, 2.4, "tyre."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, dicha.toma, transcripcion, true),
                  propuesta ? 1 : 0)
            << tarde << " s late, at " << tono << " Hz";
    }
}

TEST(Limpieza, ASecondTellingSpreadOverWhatItGoesOnToIsComparedForAsLongAsTheFirst) {
    // «The lamp. The lamp turns once…», one voice, where the recogniser put the second «lamp» on
    // «turns» and packed the words after it: laid on all the voice that its words were put on,
    // the second telling was said three times as slowly as the first and held other sounds, and
    // the false start was kept. One speaker says the same words again at about the same pace:
    // the second holds as much voice after the pause as the first. Said by another voice, it
    // stays kept.
    using namespace vocales;
    for (const auto& [tono, propuesta] : {std::pair{120.0, 1}, std::pair{190.0, 0}}) {
        Dicha dicha;
        dicha.callar(0.3);
        dicha.decir(std::array{a, e, o}, 0.12, 120);
        dicha.callar(0.5);
        dicha.decir(std::array{a, e, o}, 0.12, tono);
        dicha.decir(std::array{u, i, u, i, e, o, u}, 0.12, tono);
        dicha.callar(0.5);
        const Transcripcion transcripcion{.palabras = {{0.3, 0.42, "The"},
                                                       {0.42, 0.66, "lamp."},
                                                       {1.16, 1.28, "The"},
                                                       {2.0, 2.2, "lamp"},
                                                       {2.2, 2.28, "turns"},
                                                       {2.28, 2.36, "once."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, dicha.toma, transcripcion, true),
                  propuesta)
            << tono << " Hz";
    }
}

TEST(Limpieza, ASecondTellingPutOnTheVoiceOfTheFirstStartsAfterThePauseThatEndsIt) {
    // «Loosen the, loosen the knot…» at a take's start, one voice, where the recogniser packed the
    // first telling's words into its first syllable and put the second «loosen» on the rest of
    // its voice: the two tellings, laid on their words, were compared as one stretch of voice with
    // the pause after it, and the false start was kept. The pause that ends the voice the first
    // telling's words start in parts the tellings, and the cut runs up to it. Said by another
    // voice, it stays kept, and so it does where a word kept before it was put on the start of
    // that voice: which of it is the first telling's is not known, and a cut from the break
    // between its words would leave half of them («the line tight.» cut from within «line»).
    using namespace vocales;
    const struct {
        double tono;  // Hz of the second telling; the first is said at 120
        bool antes;   // a word kept before the first telling is put on the start of its voice
        bool propuesta;
    } casos[] = {{120, false, true}, {190, false, false}, {120, true, false}};
    for (const auto& [tono, antes, propuesta] : casos) {
        Dicha dicha;
        dicha.callar(0.3);
        dicha.decir(std::array{u, e}, 0.12, 120);
        dicha.callar(0.05);
        dicha.decir(std::array{a, e}, 0.12, 120);
        dicha.callar(0.35);
        dicha.decir(std::array{u, e, a, e}, 0.12, tono);
        dicha.decir(std::array{o, i, a}, 0.12, tono);
        dicha.callar(0.5);
        Transcripcion transcripcion{.palabras = {{0.3, 0.38, "Loosen"},
                                                 {0.38, 0.44, "the,"},
                                                 {0.5, 0.83, "loosen"},
                                                 {1.18, 1.35, "the"},
                                                 {1.35, 1.66, "knot"},
                                                 {1.66, 1.85, "slips"},
                                                 {1.85, 2.02, "out."}}};
        if (antes) {
            transcripcion.palabras.insert(transcripcion.palabras.begin(), {0.26, 0.44, "Now"});
            transcripcion.palabras[1] = {0.44, 0.47, "Loosen"};
            transcripcion.palabras[2] = {0.47, 0.5, "the,"};
        }
        const auto silencios = silencios::detectar(dicha.toma, 16000, {});
        const auto timbre = timbre::de(dicha.toma, 16000);
        const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {}, &timbre);
        const auto corte =
            std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        EXPECT_EQ(corte != propuestas.end(), propuesta)
            << tono << " Hz" << (antes ? ", after a word" : "");
        if (corte != propuestas.end()) {
            EXPECT_LE(corte->t0, 0.3) << "the first telling's voice is cut whole";
            EXPECT_GE(corte->t1, 0.83) << "the first telling's voice is cut whole";
            EXPECT_LE(corte->t1, 1.18) << "the telling kept is not cut";
        }
    }
}

TEST(Limpieza,
     ASecondTellingPutOnTheVoiceOfAFirstRunOnFromTheWordsBeforeIsOneOfItsOwnAfterThePause) {
    // «…tiene que llegar hasta las raíces hasta las raíces. Las malas hierbas se quitan a
    // mano.», the retake said on at once after the words before it and the telling kept at once
    // after it, heard with «llegar» over the first telling, the first telling's words on the
    // telling kept and the kept words after the pause over the next sentence: read as a second
    // telling put on the voice of the first, the telling kept was cut whole (0.72 s). The voice
    // after the pause runs on far longer than a telling of the words: it is no telling of its own.
    // «Las piezas se pintan a mano, a mano.», heard with the second «a» on the end of the first
    // telling, is cut still: what follows the pause stops as soon as a telling would.
    using namespace vocales;
    {
        Dicha dicha;
        dicha.callar(0.3);
        dicha.decir(std::array{e, a, u, a, i, e}, 0.12, 120);
        dicha.callar(0.05);
        dicha.decir(std::array{a, a, a, a, i, e}, 0.12, 120);
        dicha.callar(0.05);
        dicha.decir(std::array{a, a, a, a, i, e}, 0.12, 120);  // the telling kept, 1.84–2.56 s
        dicha.callar(0.5);
        dicha.decir(std::array{a, a, a, a, i, e, a, o, e, i, a, o}, 0.12, 120);
        dicha.callar(0.5);
        const Transcripcion transcripcion{.palabras = {{0.3, 0.5, "El"},
                                                       {0.5, 0.7, "agua"},
                                                       {0.7, 0.85, "tiene"},
                                                       {0.85, 0.95, "que"},
                                                       {0.95, 1.8, "llegar"},
                                                       {1.84, 2.1, "hasta"},
                                                       {2.1, 2.2, "las"},
                                                       {2.2, 2.4, "raíces,"},
                                                       {2.4, 2.56, "hasta"},
                                                       {3.06, 3.2, "las"},
                                                       {3.2, 3.4, "raíces."},
                                                       {3.4, 3.55, "Las"},
                                                       {3.55, 3.75, "malas"},
                                                       {3.75, 4.02, "hierbas"},
                                                       {4.02, 4.2, "se"},
                                                       {4.2, 4.35, "quitan"},
                                                       {4.35, 4.4, "a"},
                                                       {4.4, 4.5, "mano."}}};
        for (const Propuesta& propuesta : propuestas_con_timbre(dicha, transcripcion)) {
            if (propuesta.tipo != TipoPropuesta::Repeticion) continue;
            const double de_lo_que_queda =
                std::max(0.0, std::min(propuesta.t1, 2.56) - std::max(propuesta.t0, 1.84));
            EXPECT_LE(de_lo_que_queda, 0.25)
                << propuesta.texto << " " << propuesta.t0 << "–" << propuesta.t1;
        }
    }
    Dicha dicha;
    dicha.callar(0.3);
    dicha.decir(std::array{a, e, a, e, i, a}, 0.12, 120);
    dicha.callar(0.05);
    dicha.decir(std::array{a, a, o}, 0.12, 120);  // the telling given up, 1.07–1.43 s
    dicha.callar(0.3);
    dicha.decir(std::array{a, a, o}, 0.12, 120);  // the telling kept, 1.73–2.09 s
    dicha.callar(0.8);
    dicha.decir(std::array{i, e, e, e, o, i, i, o}, 0.12, 120);
    dicha.callar(0.5);
    const Transcripcion transcripcion{.palabras = {{0.3, 0.45, "Las"},
                                                   {0.45, 0.7, "piezas"},
                                                   {0.7, 0.8, "se"},
                                                   {0.8, 1.05, "pintan"},
                                                   {1.1, 1.2, "a"},
                                                   {1.2, 1.3, "mano,"},
                                                   {1.3, 1.43, "a"},
                                                   {1.73, 2.09, "mano."},
                                                   {2.89, 3.1, "¿Quién"},
                                                   {3.1, 3.2, "le"},
                                                   {3.2, 3.5, "enseñó"},
                                                   {3.5, 3.6, "el"},
                                                   {3.6, 3.85, "oficio?"}}};
    const auto propuestas = propuestas_con_timbre(dicha, transcripcion);
    const auto corte = std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    ASSERT_NE(corte, propuestas.end());
    EXPECT_GE(corte->t0, 1.0);
    EXPECT_LE(corte->t0, 1.1) << "the telling given up is cut whole";
    EXPECT_GE(corte->t1, 1.43) << "the telling given up is cut whole";
    EXPECT_LE(corte->t1, 1.73) << "the telling kept is not cut";
}

TEST(Limpieza, AShortRetakeIsComparedOnAllTheVoiceItsWordsLieOnBetweenPauses) {
    // «…is enough, or so, or so I think.», one voice: a retake of the last words only, where the
    // recogniser put its words 0.2 s after their voice starts and ended them where it stops.
    // Moved to where that voice starts as long as it was put, the first telling held little but
    // its «or», drawn out and raised, and sounded further in pitch from the retake than one
    // speaker's tellings lie: the retake was kept. Nor was its start found after a pause as short
    // as a breath, 0.2 s: left where it was put, it held its «so,» alone, falling to the comma.
    // Laid from where its voice starts to where it stops, it holds both words, as the retake
    // does. Said by another voice, it stays kept.
    using namespace vocales;
    const struct {
        double pausa;  // s before the first telling
        double tarde;  // s from where the first telling's voice starts to where its words are put
        std::pair<double, double> o, so;  // the pitch and length of each of its syllables
        double tono;                      // Hz of the retake
        bool propuesta;
    } casos[] = {{0.4, 0, {160, 0.2}, {120, 0.25}, 120, true},
                 {0.4, 0.2, {160, 0.2}, {120, 0.25}, 120, true},
                 {0.4, 0.2, {160, 0.2}, {120, 0.25}, 190, false},
                 {0.2, 0.2, {120, 0.25}, {92, 0.2}, 120, true}};
    for (const auto& [pausa, tarde, or_, so, tono, propuesta] : casos) {
        std::vector<float> toma;
        const auto decir = [&](const Vocal& vocal, double segundos, double a_tono = 120) {
            const auto sonido = silaba(vocal, segundos, a_tono);
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        const auto callar = [&](double segundos) {
            const auto hum = apoyo::seno(200, segundos, 0.001f, 16000, 1);
            toma.insert(toma.end(), hum.begin(), hum.end());
        };
        callar(0.3);
        for (const Vocal& vocal : {a, e, i, u}) decir(vocal, 0.12);
        callar(pausa);
        decir(o, or_.second, or_.first);
        decir(i, so.second, so.first);
        callar(0.4);
        decir(o, 0.1, tono);
        decir(i, 0.1, tono);
        for (const Vocal& vocal : {a, e, u}) decir(vocal, 0.12, tono);
        callar(0.5);
        const double voz = 0.78 + pausa, b = voz + tarde, fin = voz + 0.45, otra = fin + 0.4;
        const Transcripcion transcripcion{.palabras = {{0.3, 0.54, "Oil"},
                                                       {0.54, 0.66, "is"},
                                                       {0.66, 0.78, "enough,"},
                                                       {b, b + 0.12, "or"},
                                                       {b + 0.12, fin, "so,"},
                                                       {otra, otra + 0.1, "or"},
                                                       {otra + 0.1, otra + 0.2, "so"},
                                                       {otra + 0.2, otra + 0.44, "I"},
                                                       {otra + 0.44, otra + 0.56, "think."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion, true),
                  propuesta ? 1 : 0)
            << pausa << " s of pause, " << tarde << " s late, at " << tono << " Hz";
    }
}

TEST(Limpieza, TwoTellingsAreThoseThatTheAudioPartsByAPauseWhereTheWordsDoNot) {
    // «Today we, today we plant a garden.», where the recogniser ran «we,» on over the pause and
    // onto the telling kept, and put that telling's words late, or packed them there, or put
    // «we,» on the start of the telling kept and its own words after it, or, over a hiss, put
    // all the words late: laid on those times, the stretches compared held the pause, the end of
    // one telling and the start of the other, or no pause parted the words from the voice
    // around them, and the false start was kept («Today we,», «Fill it with,», «Water the,»,
    // «When it cools,» of unseen takes). The voice parts the tellings where the speaker stopped,
    // and the cut ends in that pause. Said by another voice, it stays kept; and where a longer
    // pause lies within what the words give the first telling, as where the other speaker asked
    // the words back, unwritten («A las siete, antes que nadie. ¿Antes que nadie? Antes que
    // nadie, sí.», heard as three tellings), the audio shows no two tellings, whatever the pitch
    // says, and nothing is cut. A first telling that runs on from the words before it after a
    // breath shorter than a pause, as who says again the last words of a sentence does, «Each
    // hive holds a queen. A queen and…», with its first word put on the tail of the word before
    // it (the «a queen.», «in August.» of unseen takes), starts where that breath ends, though
    // the word before was run on over it and the first telling's words put after it («Wipe each
    // link with a rag. With a rag until it shines.» of an unseen take, heard with «link» over the
    // breath: laid on its words, the first telling lacked its first sound, and sounded like
    // another throat's). And
    // where the first telling's last word was run on far over a telling kept said in one breath,
    // so that the words give the two tellings middles within one run of voice («In a storm, in a
    // storm the whole tower hums.»), the pause between them is looked for where the voice parts
    // them. So too where it was run on over the whole telling kept, and that telling's words put
    // on what it goes on to after a break shorter than a pause («of all. of all, with a strong
    // thread.» of an unseen take, heard with the first «all» over the second). And where the
    // first telling's words were put further into its voice than a syllable, just after a closure
    // within it («ninety steps.» of an unseen take), the cut starts where that voice starts after
    // its pause, not at the closure.
    using namespace vocales;
    const struct {
        const char* nombre;
        double tarde;   // s that all the words are put after their voice
        double tono;    // Hz of the telling kept; the first is said at 120
        float siseo;    // of a hiss over the whole take
        double paso;    // s that each word of the telling kept is given
        bool encima;    // «we,» put on the start of the telling kept, said without breaks
        bool pregunta;  // the words asked back in the pause, unwritten, at the same pitch
        bool seguida;   // words said 0.09 s before the first telling, which runs on from them
        bool corrida;   // «we,» run on 0.84 s over a longer telling kept, said without breaks
        bool partida;   // «we,» run on over the telling kept, parted by 0.18 s from what follows
        bool dentro;    // «Today we plant,», its words put 0.5 s into its voice, up to its end
        bool sobre;  // the word before run on over the breath, «today» put 0.09 s into its voice
        bool propuesta;
    } casos[] = {{"the first telling's last word run on over the pause", 0, 120, 0, 0.17, false,
                  false, false, false, false, false, false, true},
                 {"the same, by another voice", 0, 190, 0, 0.17, false, false, false, false, false,
                  false, false, false},
                 {"all the words late, over a hiss", 0.3, 120, 0.01f, 0.17, false, false, false,
                  false, false, false, false, true},
                 {"the words kept packed, over a hiss", 0, 120, 0.01f, 0.03, false, false, false,
                  false, false, false, false, true},
                 {"the first telling's words put far into its voice, after a closure", 0, 120, 0,
                  0.14, false, false, false, false, false, true, false, true},
                 {"the last word put on the telling kept", 0, 120, 0, 0.09, true, false, false,
                  false, false, false, false, true},
                 {"a longer pause within the first telling", 0, 120, 0, 0.17, false, true, false,
                  false, false, false, false, false},
                 {"the first telling run on from the words before it", 0, 120, 0, 0.17, false,
                  false, true, false, false, false, false, true},
                 {"the same, the word before run on over the breath", 0, 120, 0, 0.17, false, false,
                  true, false, false, false, true, true},
                 {"the last word run on far over the telling kept", 0, 120, 0, 0.09, false, false,
                  false, true, false, false, false, true},
                 {"the last word run on over the telling kept, its words put after it", 0, 120, 0,
                  0.17, false, false, false, false, true, false, false, true},
                 {"the same, its words put after it, by another voice", 0, 190, 0, 0.17, false,
                  false, false, false, true, false, false, false}};
    for (const auto& [nombre, tarde, tono, siseo, paso, encima, pregunta, seguida, corrida, partida,
                      dentro, sobre, propuesta] : casos) {
        std::vector<float> toma;
        const auto poner = [&](const std::vector<float>& sonido) {
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        const auto callar = [&](double segundos) {
            poner(apoyo::seno(200, segundos, 0.001f, 16000, 1));
        };
        const auto decir = [&](std::initializer_list<Vocal> vocales, double a_tono) {
            for (const Vocal& vocal : vocales) poner(silaba(vocal, 0.12, a_tono));
        };
        callar(0.3);
        // «Now then», 0.3 to 0.78, and 0.09 s of breath: the rest comes that much later.
        const double luego = seguida ? 0.57 : 0;
        if (seguida) {
            decir({o, u, e, i}, 120);
            callar(0.09);
        }
        // «Today we,», 0.3 to 0.66; or «Today we plant,», to 1.22, one long sound with a closure.
        const double mas = dentro ? 0.56 : 0;
        if (dentro) {
            poner(silaba(a, 0.4, 120));
            callar(0.06);
            poner(silaba(a, 0.46, 120));
        } else {
            decir({a, e, o}, 120);
        }
        callar(0.4);
        if (pregunta) {
            decir({a, e, o}, 120);  // 1.06 to 1.42
            callar(0.3);
        }
        const double queda = (pregunta ? 1.72 : 1.06) + luego + mas;
        // «today we plant a garden.», its words parted by short breaks, as speech is.
        if (dentro) poner(silaba(a, 0.92, tono));
        for (const Vocal& vocal : {a, e, o, i, u, a, e}) {
            if (dentro && vocal != e) continue;
            decir({vocal}, tono);
            if (!encima && !corrida) callar(partida && vocal == o ? 0.18 : 0.05);
        }
        if (corrida) decir({o, i, u, a, e}, tono);  // «the whole tower hums.»
        callar(0.5);
        for (size_t k = 0; k < toma.size(); ++k) toma[k] += siseo * (k % 2 == 0 ? 1.0f : -1.0f);
        const double d = tarde + luego, b = queda + (encima      ? 0.39
                                                     : corrida   ? 0.84
                                                     : partida   ? 0.64
                                                     : tarde > 0 ? tarde
                                                                 : 0.25);
        Transcripcion transcripcion{
            .palabras = {{0.3 + d, 0.48 + d, "Today"}, {0.48 + d, b, "we,"}}};
        if (seguida)
            transcripcion.palabras = {
                {0.3, 0.5, "Now"}, {0.5, 0.76, "then"}, {0.76, 1.05, "today"}, {1.05, b, "we,"}};
        if (sobre)
            transcripcion.palabras = {
                {0.3, 0.5, "Now"}, {0.5, 0.96, "then"}, {0.96, 1.1, "today"}, {1.1, b, "we,"}};
        if (encima)
            transcripcion.palabras = {{0.3, 0.66, "Today"}, {queda + 0.04, queda + 0.19, "we,"}};
        if (dentro)
            transcripcion.palabras = {
                {0.8, 0.94, "Today"}, {0.94, 1.08, "we"}, {1.08, 1.22, "plant,"}};
        double t = b;
        for (const char* palabra : {"today", "we", "plant", "a", "garden."}) {
            transcripcion.palabras.push_back({t, t + paso, palabra});
            t += paso;
        }
        const auto propuestas = propuestas_con_timbre(toma, transcripcion, siseo > 0);
        const size_t hechas = cuantas(propuestas, TipoPropuesta::Repeticion);
        EXPECT_EQ(hechas, propuesta ? 1 : 0) << nombre;
        if (!propuesta || hechas != 1) continue;
        const auto& corte =
            *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        EXPECT_LE(corte.t0, 0.31 + luego) << nombre;
        EXPECT_GE(corte.t0, seguida ? 0.78 : 0) << nombre;
        EXPECT_GE(corte.t1, 0.66 + luego + mas) << nombre;
        EXPECT_LE(corte.t1, queda) << nombre;
    }
}

TEST(Limpieza, WordsMisheardAlikeOverNoiseAreNoRepetition) {
    // Over a noise near the voice the recogniser heard two stretches of other speech as the same
    // words, and the noise under both brought their sound near enough to pass for one telling said
    // again: the first was cut as given up. The second was heard only doubtfully, or surely where
    // the audio parts two voices' tellings by a pause and the voice so parted sounds less alike,
    // or where it does not part a start given up from what follows. The retake planted before
    // them is still cut.
    struct Caso {
        std::string archivo;
        std::vector<proyecto::Palabra> palabras;
        proyecto::Tramo dicha;                 // the sentence kept that was cut
        std::vector<proyecto::Tramo> dejadas;  // tellings given up
    };
    const Caso casos[] = {
        // «…con agua tibia, con agua tibia. Si se seca, si se seca, el barro se rompe enseguida.
        // El horno calienta las piezas…», heard «el bau se compensa en iba, el bau se alimenta
        // las fiesas»: 1.17 s of kept speech.
        {"el-barro-se-rompe.wav",
         {{0.10, 0.30, "Las", 0.59f},      {0.30, 0.60, "manos", 0.69f},
          {0.60, 0.75, "se", 0.39f},       {0.81, 1.02, "sientan", 0.57f},
          {1.02, 1.34, "revan", 0.14f},    {1.34, 1.66, "mojadas,", 0.93f},
          {2.24, 2.35, "con", 0.79f},      {2.48, 2.64, "agua", 0.37f},
          {2.64, 2.68, "a", 0.20f},        {2.68, 2.95, "tívia,", 0.35f},
          {3.36, 3.60, "con", 0.98f},      {3.60, 3.70, "agua", 0.99f},
          {3.76, 3.84, "a", 0.99f},        {3.84, 4.10, "tívia,", 0.99f},
          {4.74, 4.90, "si", 0.68f},       {4.90, 5.19, "se", 0.97f},
          {5.19, 5.33, "seta,", 0.67f},    {5.60, 5.76, "si", 0.94f},
          {5.76, 5.83, "se", 1.00f},       {6.02, 6.16, "seta,", 0.99f},
          {6.38, 6.52, "el", 0.88f},       {6.52, 6.72, "bau", 0.99f},
          {6.72, 6.96, "se", 0.61f},       {6.96, 7.30, "compensa", 0.44f},
          {7.30, 7.44, "en", 0.40f},       {7.44, 7.53, "iba,", 0.19f},
          {8.16, 8.24, "el", 0.85f},       {8.24, 8.56, "bau", 0.58f},
          {8.56, 8.70, "se", 0.34f},       {8.70, 9.08, "alimenta", 0.54f},
          {9.12, 9.26, "las", 0.66f},      {9.26, 9.84, "fiesas", 0.60f},
          {9.84, 10.20, "durante", 0.87f}, {10.20, 10.30, "toda", 0.63f},
          {10.30, 10.62, "la", 1.00f},     {10.62, 10.90, "noche,", 1.00f}},
         {5.50, 7.47},
         {{2.11, 2.96}}},
        // «…aunque nunca se sabe. ¿Qué le diría a alguien que quiere abrir una panadería? Que
        // duerma bien antes…», heard «que no era la vida, que no era la vida, que no era…»: 0.94 s
        // of kept speech.
        {"que-le-diria.wav",
         {{0.30, 0.62, "hija", 0.72f},     {0.62, 0.87, "estudia", 0.80f},
          {0.88, 0.95, "me", 0.47f},       {1.10, 1.32, "disima", 0.58f},
          {1.32, 1.44, "en", 0.77f},       {1.44, 1.50, "la", 0.92f},
          {1.78, 1.96, "capital,", 0.83f}, {2.62, 2.70, "pues,", 0.81f},
          {2.93, 3.00, "no", 0.89f},       {3.17, 3.32, "creo", 0.94f},
          {3.32, 3.43, "que", 0.99f},      {3.49, 3.63, "muél", 0.32f},
          {3.73, 3.85, "va", 0.51f},       {3.85, 3.97, "a", 0.98f},
          {3.97, 4.18, "amasar,", 0.78f},  {4.61, 4.82, "aunque", 0.97f},
          {4.82, 5.08, "nunca", 0.78f},    {5.08, 5.32, "se", 0.97f},
          {5.32, 5.57, "sabe,", 0.96f},    {6.17, 6.30, "que", 0.13f},
          {6.30, 6.40, "no", 0.39f},       {6.40, 6.50, "era", 0.18f},
          {6.64, 6.79, "la", 0.12f},       {6.80, 7.11, "vida,", 0.05f},
          {7.29, 7.50, "que", 0.20f},      {7.50, 7.66, "no", 0.38f},
          {7.66, 7.88, "era", 0.90f},      {7.90, 8.06, "la", 0.25f},
          {8.06, 8.37, "vida,", 0.32f},    {8.40, 8.50, "que", 0.35f},
          {8.76, 8.92, "no", 0.65f},       {9.06, 9.15, "era", 0.97f},
          {9.15, 9.29, "bien", 0.45f},     {9.91, 10.08, "antes,", 0.93f},
          {10.60, 10.98, "porque", 0.69f}, {10.98, 11.18, "después", 0.88f},
          {11.18, 11.32, "no", 0.92f},     {11.32, 11.44, "va", 0.94f},
          {11.44, 11.66, "a", 1.00f},      {11.66, 11.75, "dormir,", 0.92f}},
         {6.16, 8.51},
         {}},
        // «…y el cobalto da el azul. ¿Enseña a gente joven? Enseño a gente joven los sábados…»,
        // two voices, heard without the question's mark, its first word put 0.4 s early on the
        // noise: 1.21 s of kept speech.
        {"ensena-a-gente-joven.wav",
         {{0.08, 0.37, "caliente,", 0.98f}, {0.66, 0.86, "ese", 0.37f},
          {0.86, 1.01, "es", 0.63f},        {1.01, 1.08, "el", 0.93f},
          {1.18, 1.36, "cobre", 0.61f},     {1.50, 1.58, "da", 0.56f},
          {1.58, 1.79, "y", 0.20f},         {1.86, 1.94, "el", 0.46f},
          {1.94, 1.98, "verde,", 0.78f},    {2.07, 2.14, "el", 0.95f},
          {2.22, 2.62, "cobaljo", 0.62f},   {2.62, 2.70, "da", 0.89f},
          {2.70, 2.76, "y", 0.82f},         {2.76, 3.08, "la", 0.61f},
          {3.46, 3.47, "azul,", 0.87f},     {3.90, 4.11, "ensena", 0.55f},
          {5.02, 5.30, "gente", 0.97f},     {5.30, 5.48, "joven,", 0.97f},
          {5.92, 6.62, "ensena", 0.96f},    {6.62, 6.82, "gente", 1.00f},
          {6.82, 7.14, "joven", 0.99f},     {7.14, 7.40, "los", 0.57f},
          {7.40, 7.67, "sábados,", 0.80f},  {8.10, 8.32, "bien", 0.25f},
          {8.32, 8.62, "en", 0.86f},        {8.62, 8.73, "muchos,", 0.99f}},
         {4.30, 5.51},
         {}},
        // «…twice as tall as a house. When the men, when the water rose, the men went home for
        // weeks.», heard «Then the man, then the water rose, the man then the poem…»: 1.11 s of
        // kept speech.
        {"when-the-water-rose.wav",
         {{0.27, 0.39, "Each", 0.97f},   {0.57, 0.91, "pole", 0.25f},
          {0.91, 1.33, "was", 0.99f},    {1.33, 1.68, "myself", 0.10f},
          {1.68, 1.82, "tall", 0.80f},   {1.89, 2.01, "as", 0.97f},
          {2.01, 2.27, "a", 0.93f},      {2.27, 2.51, "house,", 0.99f},
          {2.68, 3.12, "myself", 0.20f}, {3.12, 3.26, "tall", 1.00f},
          {3.31, 3.42, "as", 0.99f},     {3.42, 3.76, "a", 0.98f},
          {3.76, 4.14, "house.", 1.00f}, {4.81, 5.22, "Then", 0.75f},
          {5.22, 5.48, "the", 0.97f},    {5.48, 5.60, "man,", 0.53f},
          {5.98, 6.30, "then", 0.73f},   {6.30, 6.46, "the", 0.96f},
          {6.46, 6.88, "water", 0.99f},  {6.88, 7.15, "rose,", 0.98f},
          {7.44, 7.70, "the", 0.81f},    {7.70, 7.96, "man", 0.97f},
          {7.96, 8.10, "then", 0.77f},   {8.12, 8.36, "the", 0.76f},
          {8.36, 8.41, "poem", 0.38f},   {8.60, 9.01, "for", 0.84f},
          {9.02, 9.26, "weeks.", 1.00f}},
         {5.91, 9.12},
         {}}};
    for (const auto& [archivo, palabras, dicha, dejadas] : casos) {
        const auto propuestas = propuestas_en(archivo, palabras, true);
        for (const Propuesta& corte : propuestas) {
            if (corte.tipo != TipoPropuesta::Repeticion) continue;
            EXPECT_LE(std::min(corte.t1, dicha.hasta) - std::max(corte.t0, dicha.desde), 0.25)
                << archivo << " " << corte.t0;
        }
        for (const proyecto::Tramo& dejada : dejadas) {
            EXPECT_TRUE(std::ranges::any_of(propuestas,
                                            [&](const Propuesta& corte) {
                                                return corte.tipo == TipoPropuesta::Repeticion &&
                                                       std::min(corte.t1, dejada.hasta) -
                                                               std::max(corte.t0, dejada.desde) >=
                                                           0.8 * dejada.duracion();
                                            }))
                << archivo << " " << dejada.desde;
        }
    }
}

TEST(Limpieza, ATellingSaidAgainTakesAsManySyllablesAsTheFirst) {
    // «Humberto y Bruma, Humberto es el mayor», the name said again set apart by pauses, over a
    // voice whose level rises and falls once a syllable: a start given up where that voice holds
    // the name's syllables, but not where it holds fewer than half of the first telling's, as a
    // hum does. A stop's closure within the name is no pause: the name heard over its first
    // syllable alone is still said again.
    const struct {
        int silabas;     // of the voice the second «Humberto» was heard over
        double cerrada;  // s of quiet after that voice's first syllable, heard alone as the name
        bool propuesta;
    } casos[] = {{3, 0, true}, {2, 0, true}, {1, 0, false}, {3, 0.08, true}};
    for (const auto& [silabas, cerrada, propuesta] : casos) {
        std::vector<float> toma;
        const auto callar = [&](double segundos) {
            const auto hum = apoyo::seno(200, segundos, 0.001f, 16000, 1);
            toma.insert(toma.end(), hum.begin(), hum.end());
        };
        callar(0.3);
        con_silabas(toma, 3, 0.6);  // 0.3 to 0.9
        con_silabas(toma, 3, 0.6);  // 0.9 to 1.5
        callar(0.4);
        // From 1.9
        if (cerrada > 0) {
            con_silabas(toma, 1, 0.2);
            callar(cerrada);
            con_silabas(toma, silabas - 1, 0.2 * (silabas - 1));
        } else {
            con_silabas(toma, silabas, 0.2 * silabas);
        }
        callar(0.3);
        con_silabas(toma, 5, 1);
        callar(0.3);
        const double segunda = 1.9, sigue = 1.9 + 0.2 * silabas + cerrada + 0.3;
        const double dicha = cerrada > 0 ? 0.2 : 0.2 * silabas, mitad = segunda + dicha / 2;
        // As the recogniser heard them: «un verto y baruma, un verto es el mayor.».
        const Transcripcion transcripcion{.palabras = {{0.3, 0.5, "un"},
                                                       {0.5, 0.9, "verto"},
                                                       {0.9, 1.0, "y"},
                                                       {1.0, 1.5, "baruma,"},
                                                       {segunda, mitad, "un"},
                                                       {mitad, segunda + dicha, "verto"},
                                                       {sigue, sigue + 0.3, "es"},
                                                       {sigue + 0.3, sigue + 0.5, "el"},
                                                       {sigue + 0.5, sigue + 1, "mayor."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion), propuesta ? 1 : 0)
            << silabas << " syllables, closed for " << cerrada << " s";
    }
}

TEST(Limpieza, WordsHeardAgainOverAVoiceOfFewerSyllablesAreNoRetake) {
    // «¿Qué nombres? Humberto y Bruma. Em, Humberto es el mayor…», heard «…un verto y baruma, un
    // verto es el mayor»: the recogniser wrote the hum as the name said again and left the name
    // out after it, and «un verto y baruma,» was cut as a start given up, 0.72 s of kept speech.
    // The second «un verto» lies on the hum alone, set apart by breaks, one syllable where the
    // first telling's voice holds three. Said again, the name takes as many.
    const std::vector<proyecto::Palabra> palabras{
        {0.20, 0.50, "¿qué"},    {0.50, 0.66, "nombre"}, {0.66, 0.78, "es?"},
        {1.09, 1.29, "un"},      {1.29, 1.43, "verto"},  {1.43, 1.53, "y"},
        {1.53, 1.80, "baruma,"}, {2.11, 2.25, "un"},     {2.25, 2.33, "verto"},
        {2.53, 2.63, "es"},      {2.63, 2.79, "el"},     {2.79, 2.95, "mayor"}};
    EXPECT_EQ(cuantas(propuestas_en("un-verto.wav", palabras, false), TipoPropuesta::Repeticion),
              0);
}

TEST(Limpieza, ARetakeAfterKeptWordsPutInLessTimeThanTheyTakeIsNotProposedWhereNoPausePartsThem) {
    // «Most of my work now is with small clocks, small clocks.», where the recogniser put «work now
    // is with» in 0.16 s and the first «small» where «now is with» were said, after a break
    // shorter than a pause: the cut from where it put the words cut took those kept words' voice
    // («with» of an unseen take, «bags that float» of another). Where the words before the cut
    // were given the time they take, the retake is proposed from where its voice starts.
    using namespace vocales;
    for (const bool apretadas : {true, false}) {
        Dicha dicha;
        dicha.callar(0.3);
        dicha.decir(std::array{o, o, a, e}, 0.12, 120);  // 0.3 to 0.78
        dicha.callar(0.1);
        dicha.decir(std::array{a, o, a}, 0.12, 120);  // 0.88 to 1.24
        dicha.callar(0.015);
        dicha.decir(std::array{a, o}, 0.15, 120);  // 1.255 to 1.555
        dicha.callar(0.35);
        dicha.decir(std::array{a, o}, 0.15, 120);  // 1.905 to 2.205
        dicha.callar(0.5);
        const double dejada = apretadas ? 1.0 : 1.255;
        const auto a_su_tiempo = [&](double t0, double t1, double apretada) {
            return std::pair{apretadas ? apretada : t0, apretadas ? apretada + 0.04 : t1};
        };
        const auto [work0, work1] = a_su_tiempo(0.66, 0.78, 0.66);
        const auto [now0, now1] = a_su_tiempo(0.88, 1.0, 0.7);
        const auto [is0, is1] = a_su_tiempo(1.0, 1.12, 0.74);
        const auto [with0, with1] = a_su_tiempo(1.12, 1.24, 0.78);
        const Transcripcion transcripcion{.palabras = {{0.3, 0.42, "Most"},
                                                       {0.42, 0.54, "of"},
                                                       {0.54, 0.66, "my"},
                                                       {work0, work1, "work"},
                                                       {now0, now1, "now"},
                                                       {is0, is1, "is"},
                                                       {with0, with1, "with"},
                                                       {dejada, 1.4, "small"},
                                                       {1.4, 1.555, "clocks,"},
                                                       {1.905, 2.055, "small"},
                                                       {2.055, 2.205, "clocks."}}};
        const auto silencios = silencios::detectar(dicha.toma, 16000, {});
        const auto timbre = timbre::de(dicha.toma, 16000);
        const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {}, &timbre);
        const auto corte =
            std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        if (apretadas) {
            EXPECT_EQ(corte, propuestas.end()) << corte->t0 << "–" << corte->t1;
            continue;
        }
        ASSERT_NE(corte, propuestas.end());
        EXPECT_GE(corte->t0, 1.22);
        EXPECT_LE(corte->t0, 1.27);
        EXPECT_GE(corte->t1, 1.555);
        EXPECT_LE(corte->t1, 1.905);
    }
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
