#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, LastWordsSaidAgainHeardJoinedByAJoiningWordAreARetake) {
    // The joint between two tellings said at once heard as «and» or «y», or the preposition that
    // opens the second heard so: no two tellings lay side by side in the words. A word said on
    // either side of a joining word for weight, a list, a sentence that opens with one, and a
    // first telling closed by a comma stay.
    const std::pair<const char*, const char*> casos[] = {
        {"They are picked in the morning and in the morning. See you.",
         "[in the morning] «in the morning» dicho dos veces seguidas: se queda la última toma"},
        {"Tardaron tres años en acabarlo y en acabarlo. Puedo",
         "[en acabarlo] «en acabarlo» dicho dos veces seguidas: se queda la última toma"},
        {"We carry it home in two heavy bags and two heavy bags. Right.",
         "[in two heavy bags] «in two heavy bags» dicho dos veces seguidas: se queda la última "
         "toma"},
        {"La madera está rota por muchos sitios o muchos sitios. Primero",
         "[por muchos sitios] «por muchos sitios» dicho dos veces seguidas: se queda la última "
         "toma"},
        {"It gets longer and longer in winter.", ""},
        {"We waited for hours and hours at the gate.", ""},
        {"In the morning and in the evening the boat is full.", ""},
        {"Hay más y más gente cada día.", ""},
        {"We waited and we waited, but nobody came.", ""},
        {"We stayed for three days. And three days later we left.", ""},
        // Closed by a comma, the first telling was said whole and the second added to it with
        // the joining word, for weight: «…twice a day, at six, and at six.».
        {"She milks them twice a day, at six, and at six. Right.", ""},
        {"Lo riega por la tarde, con cuidado, y con cuidado. Luego", ""},
        // So is one that a comma opens («at sticks» lost 0.69 s of «…twice a day, at six and at
        // six.», heard «…twice away, at sticks and at sticks.»).
        {"She looks at the village twice away, at sticks and at sticks. What", ""},
        {"Lo riega por la tarde, con cuidado y con cuidado. Luego", ""},
        // Nor one that opens a sentence, after a full stop that the recogniser may write for
        // that comma: «On Monday» lost 0.55 s of «…twice a week, on Monday and on Monday
        // night.», heard «Was weak. On Monday and on Monday night.».
        {"We check them. Was weak. On Monday and on Monday night. In", ""},
        // Nor one whose second telling runs on into more words of its phrase: that adds to the
        // first, where a telling said again to end the phrase closes it. «on Sunday» lost 0.49 s
        // of «He rides them on Sunday, and on Sunday night.», heard without its comma, and «por la
        // noche» 0.76 s of «Se sirve caliente por la noche, y por la noche fría.».
        {"Right. He rides them on Sunday and on Sunday night. Then", ""},
        {"Se sirve caliente por la noche y por la noche fría, añadimos", ""},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(cortes(texto), esperado) << texto;
}

TEST(Limpieza, WordsSaidTwiceOnToALinkingWordAfterABreakLeaveItToTheTellingKept) {
    // «Add a pinch of salt, / and add a pinch of salt and some yeast.», heard as «…salt and»
    // said twice: the cut took the first «and» with the first telling and ran 0.39 s into the
    // kept «and add», though the speaker broke off before that «and», 0.4 s, and said the words
    // after it with no break. The linking word opens the telling kept. One that the speaker
    // breaks off after goes with the first telling.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. Add a pinch of salt _ and add a pinch of salt and some yeast.",
         "[Add a pinch of salt] «Add a pinch of salt» dicho dos veces seguidas: se queda la "
         "última toma"},
        {"Bien. Echa una pizca de sal, y echa una pizca de sal y la levadura.",
         "[Echa una pizca de sal,] «Echa una pizca de sal,» dicho dos veces seguidas: se queda "
         "la última toma"},
        {"Right. Mix the flour and _ mix the flour and the water.",
         "[Mix the flour and] «Mix the flour and» dicho dos veces seguidas: se queda la última "
         "toma"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, AClauseSaidAgainLedByALinkingWordAndGoneOnPastIsARetake) {
    // «Cut the post to size, / and cut the post to size with care.» and «Wipe off the old
    // grease, / and wipe off the old grease with a rag.», heard word for word: the second telling
    // opens with «and» and goes on past the words said again, so neither words said twice in a
    // row nor a start given up was read, and the first telling was kept. The clause that opens
    // its sentence is cut, and «and» stays with the telling kept. A word said twice is no clause
    // taken again, and a clause within a sentence is another thing said of it.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. Cut the post to size, and cut the post to size with care.",
         "[Cut the post to size,] «Cut the post to size,» dicho dos veces seguidas: se queda la "
         "última toma"},
        {"Bien. Echa un poco de sal, y echa un poco de sal con la harina.",
         "[Echa un poco de sal,] «Echa un poco de sal,» dicho dos veces seguidas: se queda la "
         "última toma"},
        {"Right. We waited, and waited for the water to boil.", ""},
        {"Después ponemos el barniz, y ponemos el barniz otra vez mañana.", ""},
        // Set apart by a pause alone, as long as one that opens a phrase, the clause is taken
        // again as well, and so where the recogniser wrote a full stop in that pause: the telling
        // kept says every word of the first again.
        {"Right. Leave it for three minutes _ and leave it for three minutes before you drink it.",
         "[Leave it for three minutes] «Leave it for three minutes» dicho dos veces seguidas: se "
         "queda la última toma"},
        {"Right. We cook the rice. _ And we cook the rice with care.",
         "[We cook the rice.] «We cook the rice.» dicho dos veces seguidas: se queda la última "
         "toma"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, AClauseSaidAgainLedByALinkingWordIsCutUpToTheBreakBeforeThatWord) {
    // «Cut the post to size, / and cut the post to size with care.», as heard: the first
    // telling goes, 0.31–1.50 s, and none of the telling kept, whose «and» is said from 1.90 s.
    const std::vector<proyecto::Palabra> palabras{
        {0.50, 0.68, "Cut"},   {0.68, 0.96, "the"}, {0.96, 1.20, "post"}, {1.20, 1.38, "to"},
        {1.38, 1.84, "size,"}, {1.98, 2.28, "and"}, {2.28, 2.52, "cut"},  {2.52, 2.82, "the"},
        {2.82, 3.04, "post"},  {3.04, 3.28, "to"},  {3.28, 3.46, "size"}, {3.46, 3.78, "with"},
        {3.78, 4.10, "care."}};
    constexpr double queda_desde = 1.90;  // s: where the voice of the kept «and» starts
    if (const auto corte =
            repeticion_en("cut-the-post-to-size.wav", palabras, false, 0.0, {0.31, 1.50})) {
        EXPECT_LE(corte->t1, queda_desde);
    }
}

TEST(Limpieza, AClauseTakenAgainAfterALinkingWordIsCutUpToThatWordHoweverItsStartWasRead) {
    // «Cut the post to size, / and cut the post to size with care.», heard over the noise it was
    // recorded with, «Cover the post to size / and / cover the post to size with care.», a pause
    // on either side of «and»: the first telling and its «and» were read as a start given up,
    // which the linking word after the words said again shows said for weight, and nothing was
    // proposed. «Today we tidy the garage. / Sweep the floor first / and sweep the floor first
    // with the big broom.», heard «…the garage, sweep the floor first, and sweep…» with a pause
    // before «sweep» too short to open a phrase: the clause did not open its sentence, and
    // nothing was proposed. Each first telling goes, and none of the telling kept, whose «and»
    // starts the voice after it.
    const ArranqueDejado tomas[] = {
        {"cover-the-post-to-size.wav",
         {{0.42, 0.78, "Cover"},
          {0.85, 0.96, "the"},
          {0.96, 1.10, "post"},
          {1.32, 1.52, "to"},
          {1.52, 1.57, "size"},
          {2.02, 2.18, "and"},
          {2.47, 2.62, "cover"},
          {2.62, 2.74, "the"},
          {2.74, 2.86, "post"},
          {3.16, 3.37, "to"},
          {3.37, 3.51, "size"},
          {3.56, 3.70, "with"},
          {3.88, 3.90, "care."}},
         {0.41, 1.60},
         2.00,
         true},
        {"sweep-the-floor-first.wav",
         {{0.15, 0.36, "the"},
          {0.36, 0.39, "garage,"},
          {0.88, 1.08, "sweep"},
          {1.08, 1.15, "the"},
          {1.28, 1.68, "floor"},
          {1.68, 2.12, "first,"},
          {2.82, 3.13, "and"},
          {3.13, 3.22, "sweep"},
          {3.22, 3.31, "the"},
          {3.86, 4.25, "floor"},
          {4.27, 4.41, "first"},
          {4.41, 4.55, "with"},
          {4.58, 4.67, "the"},
          {4.67, 4.75, "big"},
          {4.79, 5.19, "broom."}},
         {0.88, 2.12},
         2.82},
        // «corta las papas en trozos / y corta las papas en trozos pequeños», heard with «y» put
        // on the end of the first telling, in less than a syllable and before the pause: the
        // clause taken again after «y» was not read, since nothing closed the first telling.
        {"corta-las-papas-en-trozos.wav",
         {{0.29, 0.58, "cuantan"},
          {0.58, 0.71, "las"},
          {0.88, 1.30, "papas"},
          {1.40, 1.50, "en"},
          {1.50, 1.82, "trozos"},
          {1.82, 1.85, "y"},
          {2.55, 3.08, "cuantan"},
          {3.08, 3.30, "las"},
          {3.30, 3.50, "papas"},
          {3.54, 3.66, "en"},
          {3.66, 4.02, "trozos"},
          {4.14, 4.51, "pequeños"}},
         {0.28, 1.85},
         2.55},
    };
    cortados_hasta_lo_que_queda(tomas);
    // The words alone tell it as well; with no pause before «sweep», the clause is one more
    // thing that the sentence says.
    EXPECT_EQ(cortes(Transcripcion{.palabras = tomas[0].palabras}),
              "[Cover the post to size] «Cover the post to size» dicho dos veces seguidas: se "
              "queda la última toma");
    EXPECT_EQ(cortes(Transcripcion{.palabras = tomas[1].palabras}),
              "[sweep the floor first,] «sweep the floor first,» dicho dos veces seguidas: se "
              "queda la última toma");
    EXPECT_EQ(cortes(Transcripcion{.palabras = tomas[2].palabras}),
              "[cuantan las papas en trozos] «cuantan las papas en trozos» dicho dos veces "
              "seguidas: se queda la última toma");
    auto seguida = tomas[1].palabras;
    seguida[1].t1 = seguida[2].t0;
    EXPECT_EQ(cortes(Transcripcion{.palabras = seguida}), "");
}

TEST(Limpieza, AClauseSaidAgainAfterAPauseLedByALinkingWordIsCutUpToThatPause) {
    // «Leave it for three minutes, / and leave it for three minutes before you drink it.», heard
    // with no comma and two thirds of a second before «and»: a pause that long opens a phrase, so
    // the first telling read as a sentence closed, which a clause taken again is not, and nothing
    // was proposed. The first telling goes, 0.38–1.88 s, and none of the telling kept, whose «and»
    // is said from 2.28 s.
    const std::vector<proyecto::Palabra> palabras{
        {0.39, 0.83, "Leave"}, {0.83, 1.01, "it"},      {1.01, 1.28, "for"},
        {1.28, 1.43, "3"},     {1.43, 1.60, "minutes"}, {2.28, 2.70, "and"},
        {2.70, 2.92, "leave"}, {2.92, 3.16, "it"},      {3.16, 3.38, "for"},
        {3.38, 3.70, "3"},     {3.82, 4.24, "minutes"}, {4.24, 4.40, "before"},
        {4.40, 4.78, "you"},   {4.78, 4.96, "drink"},   {5.02, 5.10, "it."}};
    constexpr double queda_desde = 2.28;  // s: where the voice of the kept «and» starts
    if (const auto corte =
            repeticion_en("leave-it-for-three-minutes.wav", palabras, false, 0.0, {0.38, 1.88})) {
        EXPECT_LE(corte->t1, queda_desde);
    }
}

TEST(Limpieza, AClauseTakenAgainAfterAFullStopAndLedByALinkingWordIsARetake) {
    // «Scrape the old paint off / and scrape the old paint off with a wire brush.», heard with a
    // full stop in the pause after «off»: read as a sentence closed, the first telling was kept
    // with the one that takes it again and goes on. The recogniser writes a full stop in that
    // pause as often as none. The first telling goes, 1.89–3.42 s, and none of the «And» kept,
    // said from 4.12 s.
    const ArranqueDejado tomas[] = {
        {"scrape-the-old-paint-off.wav",
         {{0.10, 0.45, "The"},  {0.50, 0.71, "very"},   {0.75, 0.92, "paint"},
          {0.92, 1.30, "the"},  {1.30, 1.39, "fence."}, {2.12, 2.22, "Scrape"},
          {2.22, 2.27, "the"},  {2.77, 2.88, "old"},    {3.16, 3.32, "paint"},
          {3.32, 3.42, "off."}, {4.12, 4.68, "And"},    {4.68, 4.72, "scrape"},
          {5.00, 5.18, "the"},  {5.22, 5.60, "old"},    {5.60, 5.80, "paint"},
          {5.80, 5.98, "off"},  {5.98, 6.10, "with"},   {6.10, 6.32, "a"},
          {6.32, 6.51, "wire"}, {6.51, 6.68, "brush."}},
         {1.89, 3.42},
         4.12},
        // A clause said whole before the new telling goes on from it may be as long as a start
        // given up: «We buy the food at the market», seven words, the answer to «And the food?»
        // that another voice asked, was kept.
        {"we-buy-the-food-at-the-market.wav",
         {{0.31, 0.64, "And"},     {0.64, 0.82, "the"},      {0.82, 0.97, "food?"},
          {1.48, 1.66, "We"},      {1.66, 1.84, "buy"},      {1.84, 1.98, "the"},
          {1.98, 2.20, "food"},    {2.20, 2.26, "at"},       {2.39, 2.66, "the"},
          {2.66, 2.95, "market."}, {3.65, 3.96, "And"},      {3.96, 4.14, "we"},
          {4.14, 4.32, "buy"},     {4.32, 4.50, "the"},      {4.50, 4.56, "food"},
          {4.56, 4.63, "at"},      {4.86, 5.16, "the"},      {5.16, 5.40, "market"},
          {5.40, 5.88, "on"},      {5.88, 6.03, "Saturday."}},
         {1.48, 2.94},
         3.64},
    };
    cortados_hasta_lo_que_queda(tomas);
    // A question or a list closes the first telling as the speaker's voice says it: what
    // follows answers it or adds to it.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. Is the old paint off? _ And is the old paint off the door?", ""},
        {"Right. We need the old paint: _ and the old paint off the door.", ""},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, AClauseTakenAgainAfterAndRunsOnPastABreathShorterThanTheBreak) {
    // «Pump the tyres up / and pump the tyres up before a long ride.», heard with 0.71 s before
    // «And» and 0.29 s after the second «up»: that breath read as the second telling ending where
    // the first did, and the first was kept. The speaker breaks off for longer than a breath
    // within the telling kept. The first telling goes, 1.32–2.49 s, and none of the «And» kept,
    // said from 3.19 s.
    const ArranqueDejado tomas[] = {
        {"pump-the-tyres-up.wav",
         {{0.14, 0.34, "after"},
          {0.34, 0.72, "the"},
          {0.72, 0.82, "bikes."},
          {1.32, 1.46, "Pump"},
          {1.96, 2.12, "the"},
          {2.12, 2.34, "tears"},
          {2.34, 2.48, "up."},
          {3.19, 3.41, "And"},
          {3.52, 3.77, "pump"},
          {3.90, 4.16, "the"},
          {4.16, 4.42, "tears"},
          {4.42, 4.49, "up"},
          {4.78, 4.96, "before"},
          {4.96, 5.22, "a"},
          {5.22, 5.56, "long"},
          {5.56, 5.78, "ride."}},
         {1.32, 2.49},
         3.19},
    };
    cortados_hasta_lo_que_queda(tomas);
}

TEST(Limpieza, WordsSaidWholeAndSaidAgainAfterALinkingWordAreNoStartGivenUp) {
    // «They sell it, but they sell it early.», heard with a pause after «but»: the first clause
    // and its «but», 0.50 s of kept speech, were cut as a start given up; so was «He cleans them
    // and», heard with no comma, 0.93 s. The words said again were said whole, and the word that
    // only links the next clause to them says that the speaker goes on from them.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. They sell it, but _ they sell it early.", ""},
        {"Bien. Lo probamos, y _ lo probamos otra vez.", ""},
        {"Right. He cleans them and _ he cleans them again.", ""},
        // A start given up on a word that waits for more is one still.
        {"Right. They sell the, _ they sell it early.",
         "[They sell the,] Arranque fallido: «They sell the,» y vuelve a empezar con «they sell "
         "it»"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, ANewStartThatLeavesOutTheWordsLinkingTheOldOneTakesThemWithIt) {
    // They open the phrase left, so the cut's edges lie where the phrase opens and where the new
    // one does; any other word before those said again stays.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. And then you should, then you should add salt",
         "[And then you should,] «then you should,» dicho dos veces seguidas: se queda la última "
         "toma"},
        {"Right. So what you want to do, what you want is this",
         "[So what you want to do,] Arranque fallido: «what you want to do,» y vuelve a empezar "
         "con «what you want is»"},
        {"Right. He went to the, to the shop",
         "[to the,] «to the,» dicho dos veces seguidas: se queda la última toma"},
        {"Right. But what you want to do, what you want is this",
         "[what you want to do,] Arranque fallido: «what you want to do,» y vuelve a empezar con "
         "«what you want is»"},
        {"Right. And then, then you add salt",
         "[then,] «then,» dos veces seguidas: se queda la última"},
        {"Right. And, then you should, then you should add salt",
         "[then you should,] «then you should,» dicho dos veces seguidas: se queda la última "
         "toma"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(cortes(texto), esperado) << texto;

    // «And then you should, then you should add salt.», each telling one run of voice: no quiet
    // parts «And» from «then», so a cut from «then» would give up all its voice.
    const auto toma = tonos({{0.3, callada, callada},
                             {1.2, 0, 0},
                             {0.6, callada, callada},
                             {1.5, 0, 0},
                             {0.5, callada, callada}});
    Transcripcion transcripcion;
    const char* palabras[] = {"And", "then",   "you", "should,", "then",
                              "you", "should", "add", "salt."};
    for (size_t k = 0; k < std::size(palabras); ++k) {
        const double t = 0.3 + 0.3 * static_cast<double>(k) + (k >= 4 ? 0.6 : 0);
        transcripcion.palabras.push_back({t, t + 0.3, palabras[k]});
    }
    const auto silencios = silencios::detectar(toma, 16000, {});
    const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1);
    const Propuesta& corte =
        *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    EXPECT_LE(corte.t0, 0.3);
    EXPECT_GE(corte.t1, 1.5);
    EXPECT_LE(corte.t1, 2.1);
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
