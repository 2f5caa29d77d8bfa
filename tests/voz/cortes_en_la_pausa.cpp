#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, ARepetitionsCutStartsInTheQuietBeforeTheTellingGivenUpNotInTheWordsKeptBeforeIt) {
    struct Caso {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        double antes;            // where the words kept before the cut end
        proyecto::Tramo dejada;  // the telling given up
    };
    const Caso casos[] = {
        // «Las maletas estaban en la puerta. / Mi hermano trajo el mapa. / Mi hermano trajo el mapa
        // de la sierra.», processed from a take over noise and heard with each «mi» put early, on
        // the «ta» of the word before it: the cut was brought to the pause before the telling given
        // up, then taken back over that pause into «puerta», as if the voice before it were the
        // first sound of «mi» (0.31 s of kept speech cut). A pause longer than any within a word
        // parts two words, and the cut starts in it.
        {"la-puerta-mi-hermano-processed.wav",
         {{0.03, 0.31, "las"},
          {0.31, 0.89, "maletas"},
          {0.89, 0.99, "estaban"},
          {0.99, 1.13, "en"},
          {1.13, 1.21, "la"},
          {1.21, 1.43, "puerta,"},
          {1.43, 1.51, "ni"},
          {2.14, 2.54, "hermano"},
          {2.54, 3.00, "trajo"},
          {3.00, 3.06, "en"},
          {3.06, 3.16, "mapa,"},
          {3.20, 3.25, "ni"},
          {3.66, 3.95, "hermano"},
          {3.95, 4.23, "trajo"},
          {4.23, 4.40, "en"},
          {4.40, 4.80, "mapa"},
          {4.84, 4.87, "de"},
          {4.87, 4.90, "la"},
          {4.90, 4.98, "sierra,"}},
         1.64,
         {2.14, 3.26}},
        // «…the water rose to the arches, / to the arches, / to the arches but the bridge held.»,
        // heard with the first two tellings written as one, «to the ashes,» from the end of the
        // phrase to the end of the middle telling, and the last as the second: the cut by those
        // words started within the voice that runs on from «rose» into the telling kept, 0.50 s of
        // kept speech. A first telling written longer than the second by a word's worth holds the
        // telling kept too, and the cut starts after the quiet that parts the two.
        {"rose-to-the-arches.wav",
         {{0.12, 0.24, "In"},
          {0.24, 0.46, "the"},
          {0.46, 0.68, "flood"},
          {0.68, 0.71, "of"},
          {0.74, 1.06, "that"},
          {1.06, 1.24, "spring"},
          {1.24, 1.48, "the"},
          {1.48, 1.58, "water"},
          {1.58, 1.68, "was"},
          {1.68, 1.75, "to"},
          {1.85, 2.65, "the"},
          {2.65, 2.75, "ashes,"},
          {2.95, 3.03, "to"},
          {3.03, 3.25, "the"},
          {3.25, 3.40, "ashes,"},
          {3.56, 3.70, "but"},
          {3.70, 3.85, "the"},
          {3.85, 4.14, "bridge"},
          {4.14, 4.34, "held."}},
         2.19,
         {2.27, 2.74}},
        // «The first loaves go into the oven, / into the oven, / into the oven before the sun is
        // up.», processed, the first telling parted from the one kept by a pause but only by a
        // closure from the phrase before it, and heard with «open,» put over the «in» of the
        // telling given up and the tellings' words put late, on into the pause after each: the
        // telling given up, as its words said, lasted as long as the one kept from the closure
        // within «into», and the cut started there, 77 % of it. Its voice ends before that pause,
        // and it starts as long before that end as the telling kept lasts, after the closure that
        // parts it from «oven». The whole take: the closures within its words are read from all
        // of them.
        {"into-the-oven.wav",
         {{0.60, 0.92, "I"},
          {0.92, 1.03, "opened"},
          {1.03, 1.09, "the"},
          {1.09, 1.14, "fridge"},
          {1.66, 2.08, "five"},
          {2.08, 2.29, "every"},
          {2.29, 2.49, "morning."},
          {3.11, 3.22, "The"},
          {3.40, 3.60, "first"},
          {3.60, 3.79, "place"},
          {3.79, 3.99, "going"},
          {4.10, 4.25, "to"},
          {4.25, 4.40, "be"},
          {4.40, 4.71, "open,"},
          {4.81, 5.09, "thing"},
          {5.09, 5.21, "to"},
          {5.21, 5.32, "be"},
          {5.32, 5.55, "open,"},
          {5.55, 5.83, "thing"},
          {5.83, 5.94, "to"},
          {5.94, 6.05, "be"},
          {6.05, 6.28, "open"},
          {6.28, 6.44, "before"},
          {6.44, 6.56, "the"},
          {6.56, 6.68, "sun"},
          {6.68, 6.76, "is"},
          {6.76, 6.84, "up."},
          {7.55, 7.78, "Then"},
          {7.78, 7.88, "I"},
          {8.05, 8.32, "met"},
          {8.32, 8.50, "girls"},
          {8.54, 8.66, "for"},
          {8.66, 8.73, "the"},
          {8.82, 9.03, "school."},
          {9.44, 9.71, "And"},
          {10.22, 10.32, "the"},
          {10.70, 10.87, "children"},
          {11.04, 11.10, "liked"},
          {11.10, 11.21, "the"},
          {11.36, 11.48, "lens"},
          {11.55, 11.72, "with"},
          {11.72, 11.90, "seats."},
          {12.42, 12.56, "Do"},
          {12.56, 12.74, "you"},
          {12.74, 13.00, "ever"},
          {13.00, 13.10, "sleep?"},
          {13.63, 13.75, "In"},
          {13.75, 13.89, "the"},
          {14.21, 14.44, "afternoon,"},
          {14.73, 14.93, "they're"},
          {14.93, 15.11, "now"},
          {15.41, 15.60, "12."},
          {16.11, 16.51, "On"},
          {16.51, 16.87, "Sundays"},
          {16.87, 16.91, "my"},
          {16.91, 17.23, "son"},
          {17.23, 17.35, "runs"},
          {17.35, 17.59, "the"},
          {17.59, 17.70, "shop."},
          {18.36, 18.76, "He's"},
          {18.76, 18.94, "better"},
          {18.94, 19.08, "with"},
          {19.14, 19.38, "the"},
          {19.38, 19.64, "kicks"},
          {19.64, 19.88, "than"},
          {19.88, 19.93, "I"},
          {19.93, 19.98, "am."}},
         4.54,
         {4.62, 5.26}},
    };
    for (const auto& [archivo, palabras, antes, dejada] : casos)
        repeticion_en(archivo, palabras, false, antes, dejada);
}

TEST(Limpieza, ARepetitionsCutStartsAfterTheVoiceOfTheWordKeptBeforeIt) {
    // «She milks the goats / twice a day, / twice a day, at six and at six.», heard with «goats»
    // run on into the first «twice a day,» after a break shorter than a stop, and the second
    // «day,» put late, on «at». The voice from «the goats» to the end of the first telling lasts
    // as long as the telling kept was heard to, and was taken for that telling's alone: the cut
    // started with «the goats», 0.54 s of kept speech; that of «at six,» started with «day,». The
    // break after the voice that holds the middle of the word kept before is where the words given
    // up start at the earliest.
    const std::vector<proyecto::Palabra> palabras{
        {0.60, 1.10, "Man,"},      {1.22, 1.29, "it"},      {1.29, 1.56, "was"},
        {1.56, 1.58, "a"},         {1.58, 1.96, "small"},   {1.96, 2.04, "farm"},
        {2.04, 2.23, "in"},        {2.23, 2.38, "the"},     {2.38, 2.53, "hills."},
        {3.03, 3.31, "She"},       {3.31, 3.63, "looks"},   {3.63, 4.03, "the"},
        {4.03, 4.33, "goats"},     {4.43, 4.83, "twice"},   {4.83, 4.91, "a"},
        {4.91, 5.14, "day,"},      {5.35, 5.94, "twice"},   {5.94, 6.06, "a"},
        {6.30, 6.74, "day,"},      {6.74, 6.77, "at"},      {6.77, 6.98, "six,"},
        {7.16, 7.29, "and"},       {7.29, 7.75, "at"},      {7.75, 8.08, "six."},
        {8.58, 8.90, "What"},      {8.90, 9.12, "does"},    {9.12, 9.40, "she"},
        {9.40, 9.57, "make?"},     {10.17, 10.47, "She's"}, {11.17, 11.31, "soft,"},
        {11.49, 11.74, "she's"},   {11.91, 12.19, "and"},   {12.19, 12.37, "hard"},
        {12.69, 12.83, "cheese."}, {13.33, 13.69, "She"},   {13.69, 13.91, "sells"},
        {13.91, 14.12, "it"},      {14.23, 14.25, "at"},    {14.25, 14.27, "the"},
        {14.27, 14.29, "market,"}, {15.20, 15.27, "at"},    {15.50, 15.80, "the"},
        {15.80, 16.08, "market"},  {16.08, 16.58, "on"},    {16.58, 16.67, "Sunday."},
    };
    struct Caso {
        std::string texto;  // the words given up
        double antes;       // s: where the voice of the word kept before them ends
    };
    const Caso casos[] = {{"twice a day,", 4.33}, {"at six,", 6.70}};
    const auto propuestas = propuestas_en("the-goats-twice-a-day.wav", palabras, false);
    EXPECT_TRUE(std::ranges::any_of(propuestas, [](const Propuesta& propuesta) {
        return propuesta.tipo == TipoPropuesta::Repeticion && propuesta.texto == "twice a day,";
    }));
    for (const Propuesta& propuesta : propuestas)
        for (const auto& [texto, antes] : casos)
            if (propuesta.tipo == TipoPropuesta::Repeticion && propuesta.texto == texto) {
                EXPECT_GE(propuesta.t0, antes) << texto;
            }
}

TEST(Limpieza, ACutRunsToThePauseWhereTheFirstWordKeptWasPutOnTheEndOfTheWordsGivenUp) {
    // A start given up whose last word is said again after a comma, «And the birds, the / And the
    // birds eat…», heard with the telling kept's first word on that last word: the cut ended before
    // it, in the break after «birds,», and left the start given up's last word (70 % of it taken,
    // where 80 % is needed). Where the voice that the kept word lies on started before the words
    // given up end, those between the two tellings among them, or stands alone after them, no
    // longer than a syllable, and a longer pause parts it from the telling kept than any before
    // it, that voice is theirs, and the cut runs up to that pause.
    const struct {
        const char* como;
        std::initializer_list<double> voz;  // voice, pause, voice…
        std::vector<proyecto::Palabra> palabras;
        double queda;  // s: where the voice of the telling kept starts
    } casos[] = {
        // «…the, and the birds eat…», the «the,» between the tellings run on into «and».
        {"a word between the tellings runs on into it",
         {0, 0.5, 0.5, 0.2, 0.3, 0.3, 1.25, 1},
         {{0.50, 0.62, "And"},
          {0.62, 0.75, "the"},
          {0.75, 0.98, "birds,"},
          {1.25, 1.30, "the,"},
          {1.30, 1.45, "and"},
          {1.80, 1.90, "the"},
          {1.95, 2.35, "birds"},
          {2.35, 2.45, "eat"},
          {2.45, 2.55, "the"},
          {2.55, 3.00, "seeds."}},
         1.8},
        // «And the boats, the boats wait…», the second «the» alone between two pauses.
        {"a voice of its own after the words given up",
         {0, 0.5, 0.5, 0.25, 0.2, 0.3, 1.25, 1},
         {{0.50, 0.62, "And"},
          {0.62, 0.75, "the"},
          {0.75, 0.98, "boats,"},
          {1.25, 1.43, "the"},
          {1.75, 2.10, "boats"},
          {2.10, 2.35, "wait"},
          {2.35, 2.45, "for"},
          {2.45, 2.60, "me."}},
         1.75},
    };
    for (const auto& [como, voz, palabras, queda] : casos) {
        const auto silencios = detectar(voz);
        const Transcripcion transcripcion{.palabras = palabras};
        const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
        ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1) << como;
        const Propuesta& corte =
            *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        // The voice of the last word given up ends at 1.45 s.
        EXPECT_LE(corte.t0, 0.5) << como;
        EXPECT_GE(corte.t1, 1.45) << como;
        EXPECT_LE(corte.t1, queda) << como;
    }
}

TEST(Limpieza, ACutTakesTheRestOfTheLastWordGivenUpThroughTheStopsWithinIt) {
    // «Most people take, / Most people take the early boat.», heard with «take,» ended before its
    // «k»: the voice after it, broken again at that stop, was taken for the next word's, and the
    // cut ended where the recogniser ended «take,» (71 % of the start given up taken, where 80 %
    // is needed). Voice that runs on from the last word cut through stops, up to a pause before
    // the next word's own voice, is the rest of that word.
    const auto silencios = detectar({0, 0.5, 0.45, 0.06, 0.14, 0.06, 0.09, 0.3, 1.2, 1});
    const Transcripcion transcripcion{.palabras = {{0.50, 0.65, "Most"},
                                                   {0.65, 0.82, "people"},
                                                   {0.82, 0.95, "take,"},
                                                   {1.60, 1.75, "most"},
                                                   {1.75, 1.95, "people"},
                                                   {1.95, 2.10, "take"},
                                                   {2.10, 2.20, "the"},
                                                   {2.20, 2.45, "early"},
                                                   {2.45, 2.80, "boat."}}};
    const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1);
    const Propuesta& corte =
        *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    // The voice of «take,» ends at 1.3 s, and the telling kept starts at 1.6 s.
    EXPECT_GE(corte.t1, 1.3);
    EXPECT_LE(corte.t1, 1.6);
}

TEST(Limpieza, ASecondTellingTakenAsLongAsTheFirstHoldsThatMuchVoice) {
    // «Keep the door closed at night. Keep the door closed at night. That is all from me.» over a
    // noise near the voice, heard with the first telling spread over both and the words kept
    // crammed onto «That is all from me.»: the noise hid the pause between the two tellings, and
    // the audio parted them as one stretch of 3.3 s and, after the pause before «That», a second
    // taken as long, though its voice stops after 0.9 s. The cut, up to that pause, took the whole
    // telling kept, 1.43 s of kept speech. Voice that stops so much sooner than the same words
    // said again would is no telling of them.
    const std::vector<proyecto::Palabra> palabras{
        {0.46, 0.88, "Keep"},   {0.88, 1.03, "up"},     {1.11, 1.37, "the"},
        {1.37, 1.51, "door"},   {2.39, 3.44, "closed"}, {3.55, 3.62, "that"},
        {3.62, 3.73, "night."}, {4.62, 4.77, "Keep"},   {4.77, 4.84, "up"},
        {4.91, 5.09, "the"},    {5.12, 5.39, "door"},   {5.40, 5.42, "closed"},
        {5.42, 5.44, "that"},   {5.44, 5.46, "night."}, {5.46, 5.48, "That"},
        {5.48, 5.50, "is"},     {5.50, 5.52, "all"},    {5.52, 5.54, "for"},
        {5.54, 5.56, "long"},   {5.56, 5.58, "leave."}};
    const proyecto::Tramo guardadas[] = {{2.39, 3.82}, {4.62, 5.59}};
    for (const Propuesta& propuesta :
         propuestas_en("keep-the-door-closed-noisy.wav", palabras, true))
        for (const proyecto::Tramo& dicha : guardadas)
            EXPECT_LE(std::min(propuesta.t1, dicha.hasta) - std::max(propuesta.t0, dicha.desde),
                      0.25)
                << propuesta.t0 << "–" << propuesta.t1;
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
