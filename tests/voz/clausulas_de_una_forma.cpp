#include <tuple>

#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, TwoSentencesOfOneFormGiveNothingUp) {
    // «Good bread takes time. Good bread is worth it.» and the like were read as a start given up
    // and taken again, and 1.1 to 1.4 s of kept speech were cut: the first is a whole sentence,
    // and the second, as long, says other words in place of its own. A telling taken again with
    // a word added says the first's words again, and a start given up breaks off before its end.
    const std::pair<const char*, const char*> casos[] = {
        {"Good bread takes time. _ Good bread is worth it.", ""},
        {"Right. Compost feeds the soil. _ Compost feeds the worms too.", ""},
        {"Right. Some come from far away, some come from the next village.", ""},
        {"Right. Wait until the update is done. _ Wait until the whole update is done.",
         "[Wait until the update is done.] Arranque fallido: «Wait until the update is done.» y "
         "vuelve a empezar con «Wait until the whole»"},
        {"Right. The chain needs oil. _ The chain needs a drop of oil every week.",
         "[The chain needs oil.] Arranque fallido: «The chain needs oil.» y vuelve a empezar con "
         "«The chain needs a»"},
        // Heard so over a clean take, its second sentence three words past the first's count:
        // 1.01 s of kept speech cut.
        {"Welcome to the park. _ The ticket's suchybe. _ The ticket's us all down the door.", ""},
        {"Welcome to the park. _ The tickets are cheap. _ The tickets are sold at the door.", ""},
        // A first that trails off was broken off: still a start given up.
        {"Bien. El parche se pone que... _ el parche se pone sobre el agujero en la cámara.",
         "[El parche se pone que...] Arranque fallido: «El parche se pone que...» y vuelve a "
         "empezar con «el parche se pone sobre»"},
        {"Right. We go to the, we go to the market every day.",
         "[We go to the,] «We go to the,» dicho dos veces seguidas: se queda la última toma"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, ASentenceSaidAgainWithWhatItAddsGivesNothingUp) {
    // A whole sentence, and then the same again with a word that adds it to what was said: the
    // second takes the first as said, so the first was no take given up. Read as words said twice
    // or as a start given up, the first was cut, 1.2 to 2.0 s, clean and over noise. Left open by
    // a comma, too short to say anything of what it names, or only going on from what came
    // before, the first is taken again still.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. The chair by the window is mine. _ The chair by the window is mine and the desk "
         "too.",
         ""},
        {"Bien. La mesa es de roble. _ La mesa es de roble y la silla también.", ""},
        {"Bien. Vendemos pan los lunes. _ Vendemos pan otra vez los martes.", ""},
        {"Bien. Ella vende, _ ella vende también flores.",
         "[Ella vende,] «Ella vende,» dicho dos veces seguidas: se queda la última toma"},
        {"Right. My sister. _ My sister sells candles too.",
         "[My sister.] «My sister.» dicho dos veces seguidas: se queda la última toma"},
        {"Bien. Tengo tomates. _ Y pimientos. _ Y también pimientos.",
         "[Y pimientos.] Dicho otra vez con un cambio: «Y pimientos.» y luego «Y también "
         "pimientos.»"},
        // «Poco a poco, la, / poco a poco, la corteza se pone dorada.» over noise, heard with
        // the first left off on «la...» and no stop after the second until a «también» further
        // on: a telling broken off ends no sentence.
        {"Bien. Poco a poco, la... _ poco a poco, la corteza se dora, abrimos la tienda también.",
         "[Poco a poco, la...] «Poco a poco, la...» dicho dos veces seguidas: se queda la última "
         "toma"},
    };
    esperar_cortes(casos);
    const RepeticionesEnUnaToma tomas[] = {
        // «No. / The chair by the window is mine. / The chair by the window is mine and the desk
        // too.», clean: 1.24 s of kept speech cut as words said twice.
        {"the-chair-is-mine-and-the-desk-too.wav",
         {{0.37, 0.62, "No."},
          {1.22, 1.42, "The"},
          {1.42, 1.52, "share"},
          {1.52, 1.64, "by"},
          {1.64, 2.00, "the"},
          {2.00, 2.24, "windows"},
          {2.24, 2.46, "mine."},
          {2.95, 3.13, "The"},
          {3.13, 3.27, "share"},
          {3.27, 3.37, "by"},
          {3.37, 3.63, "the"},
          {3.63, 3.97, "windows"},
          {3.97, 4.15, "mine"},
          {4.31, 4.43, "and"},
          {4.43, 4.65, "the"},
          {4.65, 4.93, "desk"},
          {4.93, 5.11, "too."}},
         false,
         0},
        // «We milk them at five in the morning. / We milk them again at five in the evening.» as
        // recorded over noise: 1.18 s cut as a start given up.
        {"we-milk-them-again-noisy.wav",
         {{0.23, 0.33, "we"},       {0.33, 0.45, "may"},  {0.45, 0.52, "go"},
          {0.58, 0.65, "to"},       {0.65, 0.79, "them"}, {0.79, 0.84, "at"},
          {1.04, 1.17, "5"},        {1.17, 1.24, "in"},   {1.27, 1.37, "the"},
          {1.49, 1.74, "morning."}, {2.16, 2.24, "We"},   {2.24, 2.38, "may"},
          {2.38, 2.41, "go"},       {2.41, 2.45, "to"},   {2.57, 2.71, "them"},
          {2.76, 2.93, "again"},    {2.94, 2.99, "at"},   {3.18, 3.36, "5"},
          {3.36, 3.42, "in"},       {3.42, 3.72, "the"},  {3.72, 3.88, "evening."}},
         true,
         0},
        // «Step by step, the table takes shape. / Step by step, the chair takes shape too.» as
        // recorded over noise, a long pause after each step phrase: 2.02 s cut as words said
        // twice.
        {"step-by-step-the-chair-too-noisy.wav",
         {{0.37, 0.54, "Speft"},
          {0.76, 0.87, "bus"},
          {0.88, 1.08, "theft,"},
          {1.86, 1.88, "the"},
          {1.88, 2.10, "tegotex"},
          {2.22, 2.39, "shape."},
          {3.06, 3.13, "Speft"},
          {3.44, 3.49, "bus"},
          {3.49, 3.66, "theft,"},
          {4.19, 4.23, "the"},
          {4.23, 4.27, "tegotex"},
          {4.70, 4.87, "shape"},
          {5.26, 5.30, "too."}},
         true,
         0},
    };
    contadas_las_repeticiones(tomas);
}

TEST(Limpieza, ClausesOfOneFrameOpenedByAWordSaidTwiceGiveNothingUp) {
    // «Poco a poco llega la gente, poco a poco se llena la plaza.» lost its first clause, 1.27 s,
    // as a start given up, since half its words come again; over noise «step by step it gets
    // easier / step by step it gets faster» lost 1.28 s so. A frame that opens on a word said twice
    // about another is said again to say something new; said again alone, or broken off, it goes.
    const std::pair<const char*, const char*> casos[] = {
        {"Bien. Poco a poco llega la gente, _ poco a poco se llena la plaza.", ""},
        {"Right. Little by little we learn, _ little by little we grow.", ""},
        // Two whole sentences that say again only the saying and the word after it: read as words
        // said again, more than half the first's, it was cut, 2.42 s, as a start given up.
        {"Right. Mile by mile, the legs get stronger. _ Mile by mile, the lungs get stronger too.",
         ""},
        {"Bien. Punto a punto, la tela se une, _ punto a punto, la manga se une también.", ""},
        // Over noise its two ends heard apart, «Waved by wave», «Waved by way»: read as words
        // said again, the first sentence was cut, 2.10 s, as a start given up.
        {"Right. Waved by wave, the tag comes in. _ Waved by wave, the sand goes under too.", ""},
        {"Right. Waved by way, the tag comes in. _ Waved by way, the sand goes under too.", ""},
        // One word changed after the saying and its verb said again, read as a telling mended:
        // 1.93 s of it were cut, clean and over noise.
        {"Right. Mile by mile, the coast changes. _ Mile by mile, the water changes colour too.",
         ""},
        {"Bien. Poco a poco, _ poco a poco se llena la plaza.",
         "[Poco a poco,] «Poco a poco,» dicho dos veces seguidas: se queda la última toma"},
        {"Right. Step by step the, _ step by step it gets faster.",
         "[Step by step the,] Arranque fallido: «Step by step the,» y vuelve a empezar con «step "
         "by step it»"},
    };
    esperar_cortes(casos);
    const std::vector<proyecto::Palabra> gente{
        {0.43, 0.95, "poco"},  {0.95, 1.08, "a"},      {1.08, 1.16, "poco"},  {1.16, 1.32, "llega"},
        {1.32, 1.64, "la"},    {1.64, 1.70, "gente,"}, {2.15, 2.21, "poco"},  {2.21, 2.42, "a"},
        {2.47, 2.61, "poco"},  {2.61, 2.71, "se"},     {2.71, 2.99, "llena"}, {2.99, 3.21, "la"},
        {3.21, 3.42, "plaza."}};
    EXPECT_EQ(cuantas(propuestas_en("poco-a-poco-se-llena.wav", gente), TipoPropuesta::Repeticion),
              0);
    // The two sentences of «mile by mile», recorded over a noise near the voice, where no breath
    // at a comma tells how long the speaker stops between sentences.
    const std::vector<proyecto::Palabra> piernas{
        {0.43, 0.90, "Mile"},      {0.90, 1.12, "by"},       {1.12, 1.26, "mile,"},
        {1.65, 1.90, "the"},       {1.91, 2.10, "legs"},     {2.10, 2.21, "get"},
        {2.95, 3.08, "stronger."}, {3.52, 3.72, "Mile"},     {3.72, 4.06, "by"},
        {4.06, 4.35, "mile,"},     {4.74, 5.04, "the"},      {5.04, 5.28, "lungs"},
        {5.28, 5.33, "get"},       {6.00, 6.11, "stronger"}, {6.36, 6.51, "too."}};
    EXPECT_EQ(cuantas(propuestas_en("mile-by-mile-the-legs-noisy.wav", piernas, true),
                      TipoPropuesta::Repeticion),
              0);
    // «Wave by wave, the tide comes in. / Wave by wave, the sand goes under too.», its last word
    // too short for a voice of its own: with the saying counted as a word, half its words came
    // again, and it was cut, 2.10 s, as a start given up. Past the saying, only «the» did.
    const std::vector<proyecto::Palabra> olas{
        {0.08, 0.42, "near"}, {0.42, 0.68, "the"},   {0.68, 0.96, "old"},   {0.96, 1.08, "harbor."},
        {1.59, 1.79, "Wave"}, {1.79, 1.88, "by"},    {1.88, 2.39, "wave,"}, {2.83, 2.93, "the"},
        {3.11, 3.25, "tide"}, {3.54, 3.88, "comes"}, {3.88, 3.94, "in."},   {4.40, 4.50, "Wave"},
        {4.50, 4.98, "by"},   {4.98, 5.20, "wave,"}, {5.57, 5.68, "the"},   {5.87, 6.15, "sand"},
        {6.15, 6.53, "goes"}, {6.53, 6.95, "under"}, {6.95, 7.07, "two."}};
    EXPECT_EQ(cuantas(propuestas_en("wave-by-wave-the-tide.wav", olas), TipoPropuesta::Repeticion),
              0);
    // «Uno por uno, los tomates se ponen rojos. / Uno por uno, los pimientos se ponen rojos
    // también.» over noise, the first closed by a comma and the recogniser's stretch ending before
    // «también.»: read as a telling mended, one word changed after the saying, the first was cut,
    // 2.83 s.
    const std::vector<proyecto::Palabra> rojos{
        {0.71, 0.82, "uno"},       {0.99, 1.12, "por"},     {1.12, 1.25, "uno,"},
        {1.25, 1.38, "los"},       {1.71, 1.90, "tomates"}, {1.90, 1.96, "se"},
        {2.92, 3.13, "ponen"},     {3.13, 3.70, "ojos,"},   {4.17, 4.37, "uno"},
        {4.50, 4.56, "por"},       {4.56, 4.96, "uno,"},    {5.28, 5.41, "los"},
        {5.41, 5.53, "pimientos"}, {6.41, 6.55, "se"},      {6.67, 6.93, "ponen"},
        {6.93, 7.07, "ojos"},      {7.50, 8.14, "también."}};
    Transcripcion tomates{.palabras = rojos};
    tomates.segmentos = {{.primera = 0}, {.primera = 16}};
    const auto huerta = apoyo::muestras_de(
        apoyo::en_fuentes("tests/voz/datos/uno-por-uno-los-tomates-noisy.wav"), 16000, 1);
    EXPECT_EQ(cuantas(propuestas_con_timbre(huerta, tomates, true), TipoPropuesta::Repeticion), 0);
    // Two words that share only their first sound are no step phrase, «the hardest thing»: the
    // start given up, heard so over noise after `voz procesar`, was kept as a saying's frame.
    const Transcripcion dura{.palabras = {{13.44, 13.82, "Yes,"},
                                          {14.29, 14.63, "the"},
                                          {14.63, 14.82, "hardest"},
                                          {15.13, 15.35, "thing"},
                                          {15.35, 15.44, "is"},
                                          {15.85, 16.17, "the"},
                                          {16.17, 16.71, "hardest"},
                                          {16.71, 16.91, "thing"},
                                          {16.91, 17.01, "in"},
                                          {17.01, 17.15, "the"},
                                          {17.15, 17.45, "he"},
                                          {17.45, 17.77, "time"},
                                          {17.77, 17.98, "summer."}}};
    EXPECT_EQ(cortes(dura),
              "[the hardest thing is] Arranque fallido: «the hardest thing is» y "
              "vuelve a empezar con «the hardest thing in»");
    const std::vector<proyecto::Palabra> pasos{
        {0.43, 0.56, "step"}, {0.56, 0.89, "by"},     {0.89, 1.03, "step"}, {1.03, 1.10, "it"},
        {1.36, 1.62, "gets"}, {1.62, 1.78, "easier"}, {2.18, 2.46, "step"}, {2.46, 2.53, "by"},
        {2.68, 2.72, "step"}, {2.72, 2.76, "it"},     {3.16, 3.19, "gets"}, {3.48, 3.69, "faster"}};
    Transcripcion oida{.palabras = pasos};
    oida.segmentos = {{0.43, 1.78, "step by step it gets easier", 0, 6},
                      {2.18, 3.69, "step by step it gets faster", 6, 6}};
    const auto toma =
        apoyo::muestras_de(apoyo::en_fuentes("tests/voz/datos/step-by-step-noisy.wav"), 16000, 1);
    EXPECT_EQ(cuantas(propuestas_con_timbre(toma, oida), TipoPropuesta::Repeticion), 0);
}

TEST(Limpieza, AStepPhraseSaidAgainAfterACommaIsNoPairSaidTwice) {
    // «Mile by mile the hills go by, mile by mile the air gets cold.» lost «go by,», 0.47 s: «by,
    // mile» and «by mile» were read as two words said twice, across the comma and into the
    // saying's second step. A pair said twice that ends before its comma is still taken again.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. Mile by mile the hills go by, _ mile by mile the air gets cold.", ""},
        {"Right. Hour by hour it rains, _ hour by hour the river rises.", ""},
        {"Bien. Vimos la casa, _ la casa y el huerto.",
         "[la casa,] «la casa,» dicho dos veces seguidas: se queda la última toma"},
        {"Right. The hills go by, mile _ by mile the air gets cold.",
         "[by, mile] «by, mile» dicho dos veces seguidas: se queda la última toma"},
        {"Right. We walk by the river, _ by the river we rest.",
         "[by the river,] «by the river,» dicho dos veces seguidas: se queda la última toma"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, AClauseOfOneFrameGoesOnByItsStepsOverNoise) {
    // «Poco a poco sube la parra, poco a poco crece la sombra.», heard over noise «Poco a poco
    // suelata, poco a poco crece la sombra,», lost its first clause, 1.40 s, as a start given up,
    // and «Paso a paso subimos, paso a paso se ve el valle.» lost 1.09 s so: the second said more
    // words of its own than the first, to a comma, and the noise read the quiet at the comma as a
    // pause. A clause that says again only the frame goes on by its steps; a start broken off on a
    // word that waits still goes.
    const std::pair<const char*, const char*> casos[] = {
        {"Bien. Poco a poco suelata, _ poco a poco crece la sombra, las regamos cada tarde.", ""},
        {"Bien. Paso a paso subimos, _ paso a paso se ve el valle.", ""},
        {"Right. Hour by hour it rises, _ hour by hour the water spreads over the field.", ""},
        {"Bien. Poco a poco la, _ poco a poco crece la sombra.",
         "[Poco a poco la,] Arranque fallido: «Poco a poco la,» y vuelve a empezar con «poco a "
         "poco crece»"},
    };
    esperar_cortes(casos);
    const std::vector<proyecto::Palabra> parra{{0.47, 0.89, "Poco"}, {0.89, 0.99, "a"},
                                               {0.99, 1.40, "poco"}, {1.40, 1.85, "suelata,"},
                                               {2.43, 2.83, "poco"}, {2.83, 2.94, "a"},
                                               {2.94, 3.08, "poco"}, {3.09, 3.39, "crece"},
                                               {3.39, 3.71, "la"},   {3.71, 4.20, "sombra,"}};
    const std::vector<proyecto::Palabra> valle{
        {0.40, 0.46, "paso"}, {0.46, 0.56, "a"},  {0.56, 0.96, "paso"}, {0.96, 1.18, "subimos,"},
        {1.58, 1.60, "paso"}, {1.60, 1.88, "a"},  {1.88, 2.01, "paso"}, {2.04, 2.12, "se"},
        {2.12, 2.30, "ve"},   {2.30, 2.46, "el"}, {2.46, 2.78, "bagu,"}};
    for (const auto& [archivo, palabras] : {std::pair{"poco-a-poco-sube-la-parra-noisy.wav", parra},
                                            std::pair{"paso-a-paso-subimos-noisy.wav", valle}})
        EXPECT_EQ(cuantas(propuestas_en(archivo, palabras), TipoPropuesta::Repeticion), 0)
            << archivo;
}

TEST(Limpieza, AMisheardClauseOfOneFrameIsGivenUpOnlyWhereTheVoiceBreaksBeforeTheNext) {
    // «Día a día sube el agua, día a día se ablanda la orilla.» heard «…de aia suvel agua, de aia
    // se hablan de la orilla,»: half the first clause's words come again, misheard as none of
    // the frame's, and it was cut, 1.01 s, as a start given up. The speaker ran on through the
    // comma; one who gives a start up stops before taking it again, and the same words with a
    // pause put at the comma are still a start given up.
    const auto dicha = apoyo::muestras_de(
        apoyo::en_fuentes("tests/voz/datos/dia-a-dia-sube-el-agua.wav"), 16000, 1);
    const auto palabras = [](double pausa) {
        std::vector<proyecto::Palabra> oidas{
            {0.00, 0.07, "alio,"}, {0.58, 0.76, "de"},    {0.76, 1.04, "aia"},
            {1.04, 1.40, "suvel"}, {1.40, 1.59, "agua,"}, {1.78, 2.00, "de"},
            {2.00, 2.26, "aia"},   {2.26, 2.40, "se"},    {2.40, 2.68, "hablan"},
            {2.68, 2.80, "de"},    {2.80, 2.92, "la"},    {2.92, 3.10, "orilla,"}};
        for (size_t k = 5; k < oidas.size(); ++k) {
            oidas[k].t0 += pausa;
            oidas[k].t1 += pausa;
        }
        return oidas;
    };
    EXPECT_EQ(cuantas(propuestas_con_timbre(dicha, Transcripcion{.palabras = palabras(0)}, false),
                      TipoPropuesta::Repeticion),
              0);
    // The same take with half a second of quiet where the first clause ends.
    constexpr double pausa = 0.5, coma = 1.68;  // s
    std::vector<float> con_pausa(dicha.begin(), dicha.begin() + static_cast<long>(coma * 16000));
    const auto quieta = apoyo::seno(200, pausa, 0.0001f, 16000, 1);
    con_pausa.insert(con_pausa.end(), quieta.begin(), quieta.end());
    con_pausa.insert(con_pausa.end(), dicha.begin() + static_cast<long>(coma * 16000), dicha.end());
    EXPECT_EQ(
        cuantas(propuestas_con_timbre(con_pausa, Transcripcion{.palabras = palabras(pausa)}, false),
                TipoPropuesta::Repeticion),
        1);
}

TEST(Limpieza, AClauseSaidOnInOneBreathIsNoStartGivenUp) {
    // «Salt feeds the taste, salt feeds the colour too.» lost its first clause, 1.28 s, as a start
    // given up with one word changed, and «Día tras día mejora, día tras día sale mejor.», heard
    // «diatras de a mejora, diatras de a salen mejor,», lost 0.98 s so. Each speaker ran on
    // through the comma as at their other commas; the start given up and the retake beside them
    // were followed by a longer pause, and go still.
    const std::vector<proyecto::Palabra> sal{
        {0.23, 0.35, "So"},     {0.35, 0.53, "the"},   {0.53, 0.83, "sauce"},
        {0.83, 1.10, "should"}, {1.14, 1.39, "be,"},   {1.90, 1.95, "the"},
        {1.95, 2.13, "sauce"},  {2.17, 2.63, "must"},  {2.63, 2.85, "simmer"},
        {2.85, 3.13, "for"},    {3.13, 3.57, "10"},    {3.57, 3.90, "minutes."},
        {4.49, 4.77, "Salt"},   {4.86, 5.03, "feeds"}, {5.03, 5.10, "the"},
        {5.16, 5.61, "taste,"}, {5.97, 6.26, "salt"},  {6.26, 6.43, "feeds"},
        {6.47, 6.71, "the"},    {6.71, 7.01, "color"}, {7.01, 7.47, "too."}};
    const std::vector<proyecto::Palabra> dia{
        {0.16, 0.26, "se"},      {0.26, 0.68, "robimos"}, {0.68, 0.77, "la"},
        {0.83, 1.10, "partila"}, {1.10, 1.16, "en"},      {1.16, 1.46, "el"},
        {1.46, 1.94, "plato"},   {1.94, 2.10, "grande,"}, {2.70, 2.80, "se"},
        {2.80, 3.20, "robimos"}, {3.20, 3.38, "la"},      {3.38, 3.68, "partila"},
        {3.68, 3.76, "en"},      {3.76, 3.94, "la"},      {3.94, 4.28, "fuente"},
        {4.28, 4.69, "blanca,"}, {5.19, 5.26, "diatras"}, {5.26, 5.33, "de"},
        {5.33, 5.36, "a"},       {6.04, 6.17, "mejora,"}, {6.46, 6.84, "diatras"},
        {6.84, 6.92, "de"},      {6.92, 7.14, "a"},       {7.14, 7.30, "salen"},
        {7.30, 7.48, "mejor,"}};
    repeticion_en("salt-feeds-the-taste.wav", sal, false, 0, {0.23, 1.39});
    repeticion_en("dia-tras-dia-mejora.wav", dia, false, 0, {0.17, 2.11});
    // «We sell the cakes on Monday, we sell the cakes on Friday.», cleaned of its noise and heard
    // «…cake some Monday, we sell the cake some Friday,», runs on through its comma as the speaker
    // does at others, and its retake was kept as two clauses said in one breath. Said again word
    // for word but the thing it ends on, the first telling was mended, and is cut.
    const std::vector<proyecto::Palabra> tartas{
        {0.33, 0.40, "the"},   {0.40, 0.71, "bread"}, {0.71, 0.78, "is"},
        {0.82, 1.01, "warm,"}, {1.55, 1.60, "the"},   {1.61, 1.77, "bread"},
        {1.93, 1.97, "comes"}, {2.36, 2.54, "from"},  {2.54, 2.68, "the"},
        {2.68, 2.70, "other"}, {2.70, 2.73, "nept"},  {3.20, 3.23, "6."},
        {3.84, 4.12, "We"},    {4.12, 4.26, "sell"},  {4.31, 4.41, "the"},
        {4.41, 4.55, "cake"},  {4.70, 5.02, "some"},  {5.02, 5.09, "Monday,"},
        {5.61, 5.79, "we"},    {5.79, 5.99, "sell"},  {5.99, 6.13, "the"},
        {6.13, 6.39, "cake"},  {6.39, 6.51, "some"},  {6.51, 6.72, "Friday,"},
        {7.52, 7.70, "and"},   {7.70, 7.87, "the"},   {7.87, 7.97, "milk,"}};
    repeticion_en("we-sell-the-cakes-processed.wav", tartas, false, 3.23, {3.84, 5.10});
}

TEST(Limpieza, AClauseSaidOnInOneBreathOverNoiseIsNoStartGivenUp) {
    // «Salt feeds the taste, salt feeds the colour too.» as recorded over a noise near the voice
    // lost «Salt», 0.60 s, as a start given up: the quiet the speaker runs on with was measured
    // in the noise that fills it. By the voice's level against the noise near it, the comma is
    // one of this speaker's breaths. «Volvemos a casa antes de comer,», taken again after a
    // longer pause, stays cut.
    const std::vector<proyecto::Palabra> sal{
        {0.32, 0.44, "So"},     {0.44, 0.63, "the"},   {0.63, 0.94, "sauce"},
        {0.94, 1.24, "should"}, {1.24, 1.29, "be,"},   {2.01, 2.04, "the"},
        {2.04, 2.10, "sauce"},  {2.32, 2.63, "must"},  {2.63, 2.84, "simmer"},
        {3.01, 3.12, "for"},    {3.26, 3.48, "10"},    {3.48, 3.71, "minutes."},
        {4.53, 4.67, "Salt"},   {5.11, 5.28, "feeds"}, {5.28, 5.38, "the"},
        {5.40, 5.63, "taste,"}, {5.99, 6.16, "salt"},  {6.39, 6.44, "feeds"},
        {6.44, 6.49, "the"},    {6.57, 6.75, "color"}, {7.03, 7.37, "too."}};
    const std::vector<proyecto::Palabra> casa{
        {0.30, 0.50, "más"},      {0.50, 0.66, "o"},        {0.66, 0.87, "hasta"},
        {0.87, 0.96, "su"},       {0.96, 1.30, "aprendo"},  {1.30, 1.42, "el"},
        {1.42, 1.71, "oficio,"},  {2.06, 2.19, "más"},      {2.19, 2.22, "o"},
        {2.32, 2.48, "hasta"},    {2.48, 2.58, "su"},       {2.58, 2.72, "mijo"},
        {2.80, 2.89, "la"},       {2.89, 2.96, "la"},       {3.14, 3.35, "cosecha,"},
        {4.06, 4.52, "volvimos"}, {4.52, 4.55, "a"},        {4.79, 5.19, "casantes"},
        {5.19, 5.26, "de"},       {5.44, 5.56, "comer,"},   {6.27, 6.73, "volvimos"},
        {6.73, 6.76, "a"},        {7.00, 7.42, "casantes"}, {7.42, 7.52, "de"},
        {7.52, 7.59, "la"},       {7.67, 7.81, "cima"}};
    EXPECT_EQ(cuantas(propuestas_en("salt-feeds-the-taste-noisy.wav", sal, true),
                      TipoPropuesta::Repeticion),
              0);
    repeticion_en("volvemos-a-casa-noisy.wav", casa, true, 3.35, {4.05, 5.56});
}

TEST(Limpieza, ASentenceEndedAndTakenAgainAfterAShortPauseIsNoBreath) {
    // «The knight jumps over the others. / The knight jumps over the other pieces.», over a noise
    // that shortened the half second between the tellings to less than half the speaker's pause
    // after its other sentences: read as a clause said on in one breath, the retake was lost.
    // Where the recogniser heard the first telling end its sentence, the pause is no breath.
    const auto propuestas = [](const char* fin_de_la_primera) {
        Transcripcion transcripcion;
        transcripcion.palabras = {
            {0.00, 0.40, "We"},        {0.40, 0.80, "meet"},   {0.80, 1.20, "weekly."},
            {2.20, 2.80, "Beginners"}, {2.80, 3.00, "are"},    {3.00, 3.40, "welcome."},
            {4.40, 4.60, "The"},       {4.60, 4.90, "knight"}, {4.90, 5.20, "jumps"},
            {5.20, 5.50, "over"},      {5.50, 5.65, "the"},    {5.65, 6.00, fin_de_la_primera},
            {6.40, 6.60, "The"},       {6.60, 6.90, "knight"}, {6.90, 7.20, "jumps"},
            {7.20, 7.50, "over"},      {7.50, 7.65, "the"},    {7.65, 7.95, "other"},
            {7.95, 8.40, "pieces."},   {9.40, 9.70, "That"},   {9.70, 9.90, "is"},
            {9.90, 10.40, "all."}};
        const Silencios silencios = detectar({1.2, 1.0, 1.2, 1.0, 1.6, 0.4, 2.0, 1.0, 1.0});
        return limpieza::analizar(&silencios, &transcripcion, {});
    };
    const auto primera_cortada = [&](const char* fin) {
        return std::ranges::any_of(propuestas(fin), [](const Propuesta& una) {
            return una.tipo == TipoPropuesta::Repeticion && una.t0 < 4.5 && una.t1 > 5.9 &&
                   una.t1 < 6.5;
        });
    };
    EXPECT_TRUE(primera_cortada("others."));
    // Heard with a comma, it is the breath of a saying that opens its clauses alike.
    EXPECT_FALSE(primera_cortada("others,"));
}

TEST(Limpieza, AClauseSaidOnInOneBreathIsToldByTheSpeakersPausesBetweenItsTellings) {
    // Each of these sayings lost its first clause as a start given up, 0.9 to 1.4 s, though the
    // speaker ran on through its comma for half the pause it makes after its other marks: the
    // breath was measured only against the take's other commas, and there were none, or only
    // those where the speaker stopped to start again, or, over a noise that hides where the voice
    // fades, one heard where it made no break at all. «We brush the coats, we brush them well.»
    // and «We wash the baskets, we wash them twice.», recorded over such a noise and heard with a
    // full stop after the first clause, lost it, 1.2 s, as a start that runs on two words past
    // those said again, which only a break before the new telling names: the noise was taken to
    // hide every pause, and the break as made. «We mend the sails, we mend them well.», the noise
    // taken away, lost 1.05 s so, its breath longer than the shortest pause but no longer than
    // this speaker's at a comma.
    struct Caso {
        const char* archivo;
        bool ruido_cercano;
        proyecto::Tramo primera;  // the first clause, kept
        std::vector<proyecto::Palabra> oidas;
    };
    const Caso casos[] = {
        {"salt-feeds-the-taste-no-other-comma.wav",
         false,
         {2.03, 3.09},
         {{0.32, 0.62, "We"},
          {0.62, 0.98, "walked"},
          {0.98, 1.32, "along"},
          {1.32, 1.42, "the"},
          {1.42, 1.54, "river."},
          {2.03, 2.41, "Salt"},
          {2.41, 2.63, "feeds"},
          {2.63, 2.83, "the"},
          {2.83, 3.09, "taste,"},
          {3.64, 3.98, "salt"},
          {3.98, 4.26, "feeds"},
          {4.26, 4.42, "the"},
          {4.42, 4.70, "color"},
          {4.70, 5.26, "too."},
          {5.85, 5.96, "Fill"},
          {5.96, 6.05, "the"}}},
        {"la-sal-da-sabor.wav",
         false,
         {3.94, 4.83},
         {{0.06, 0.12, "en"},
          {0.12, 0.22, "la"},
          {0.22, 0.54, "ladera,"},
          {1.24, 1.84, "plantamos"},
          {1.84, 2.13, "las"},
          {2.13, 2.38, "patatas"},
          {2.56, 2.72, "en"},
          {2.72, 2.88, "el"},
          {3.00, 3.23, "bancal,"},
          {3.94, 4.28, "la"},
          {4.28, 4.65, "salda"},
          {4.65, 4.83, "sabor,"},
          {5.06, 5.28, "la"},
          {5.28, 5.74, "salda"},
          {5.74, 5.94, "color"},
          {5.94, 6.36, "tan"},
          {6.36, 6.50, "bien,"},
          {7.24, 7.38, "pegamos"}}},
        {"la-sal-da-sabor-noisy.wav",
         true,
         {4.80, 5.53},
         {{0.30, 0.66, "Hoy,"},     {0.94, 1.22, "clavamos"}, {1.22, 1.29, "la"},
          {1.29, 1.38, "valla"},    {1.38, 1.54, "del"},      {1.54, 1.82, "huerto,"},
          {2.37, 2.62, "después"},  {2.92, 3.32, "pintamos"}, {3.32, 3.46, "la"},
          {3.46, 3.68, "valla"},    {3.68, 3.75, "de"},       {4.04, 4.07, "verde,"},
          {4.80, 4.87, "la"},       {5.02, 5.28, "salga"},    {5.28, 5.53, "sabor,"},
          {5.80, 5.95, "la"},       {5.95, 6.12, "salga"},    {6.46, 6.92, "color"},
          {6.92, 7.27, "también,"}, {8.06, 8.28, "limpia"}}},
        // «Some boats are red, some boats are blue.» as recorded, heard «Some votes are at some
        // votes are blue.» with no mark, lost its first clause, 1.00 s: the «at» heard for «red»
        // read as a word a start breaks off on, waiting for more, though the voice ran on.
        {"some-boats-are-red-noisy.wav",
         true,
         {2.42, 3.26},
         {{0.37, 0.44, "We"},      {0.59, 0.63, "think"},  {0.87, 1.14, "the"},
          {1.22, 1.29, "most"},    {1.29, 1.43, "in"},     {1.43, 1.77, "the"},
          {1.77, 1.80, "summer."}, {2.42, 2.87, "Some"},   {2.87, 3.11, "votes"},
          {3.11, 3.21, "are"},     {3.21, 3.26, "at"},     {3.73, 4.07, "some"},
          {4.07, 4.25, "votes"},   {4.27, 4.37, "are"},    {4.45, 4.59, "blue."},
          {5.20, 5.37, "Stayin'"}, {5.47, 5.57, "out"},    {5.67, 6.09, "on"},
          {6.09, 6.20, "Sunday."}, {6.91, 7.09, "Stayin'"}}},
        {"we-brush-the-coats-noisy.wav",
         true,
         {2.13, 3.26},
         {{0.28, 0.42, "Walk"},
          {0.46, 0.60, "them"},
          {0.80, 1.14, "every"},
          {1.14, 1.50, "evening."},
          {2.13, 2.59, "We"},
          {2.59, 2.77, "brush"},
          {2.80, 3.20, "the"},
          {3.20, 3.26, "coats."},
          {3.62, 3.96, "We"},
          {3.96, 4.20, "brush"},
          {4.20, 4.52, "them"},
          {4.52, 4.64, "well."},
          {5.26, 5.68, "Clean"}}},
        {"we-wash-the-baskets-noisy.wav",
         true,
         {2.67, 3.78},
         {{0.17, 0.48, "And"},
          {0.56, 0.64, "we"},
          {0.79, 0.90, "picked"},
          {0.90, 1.14, "them"},
          {1.14, 1.42, "by"},
          {1.42, 1.56, "hand"},
          {1.70, 2.04, "every"},
          {2.04, 2.15, "morning."},
          {2.67, 2.93, "We"},
          {2.93, 3.06, "washed"},
          {3.09, 3.44, "the"},
          {3.44, 3.78, "baskets."},
          {4.05, 4.44, "We"},
          {4.44, 4.66, "washed"},
          {4.66, 4.68, "them"},
          {4.88, 5.06, "twice."},
          {5.66, 5.98, "And"}}},
        {"we-mend-the-sails-processed.wav",
         false,
         {3.28, 4.29},
         {{0.14, 0.30, "go"},
          {0.30, 0.41, "out."},
          {0.81, 1.13, "Dabai"},
          {1.13, 1.37, "Dabai's"},
          {1.37, 1.56, "nits"},
          {1.97, 2.25, "come"},
          {2.25, 2.41, "back"},
          {2.65, 2.75, "full."},
          {3.28, 3.62, "We"},
          {3.62, 3.72, "mend"},
          {3.72, 3.94, "the"},
          {3.94, 4.29, "sails."},
          {4.55, 4.85, "We"},
          {4.85, 5.15, "mend"},
          {5.15, 5.49, "them"},
          {5.49, 5.53, "wealth."},
          {6.07, 6.27, "Type"}}},
    };
    for (const Caso& caso : casos)
        for (const Propuesta& propuesta :
             propuestas_en(caso.archivo, caso.oidas, caso.ruido_cercano))
            EXPECT_FALSE(propuesta.tipo == TipoPropuesta::Repeticion &&
                         propuesta.t1 > caso.primera.desde && propuesta.t0 < caso.primera.hasta)
                << caso.archivo << ": " << propuesta.t0 << "–" << propuesta.t1;
    // Some of them with half a second of quiet where the first clause ends, or of the take's own
    // noise where a noise lies near the voice, as a speaker who stops to start again: that clause
    // goes.
    constexpr double pausa = 0.5;  // s
    const auto con_pausa = [&](const Caso& caso, double coma, std::optional<double> ruido) {
        const auto muestra = [](double t) { return static_cast<long>(t * 16000); };
        const auto dicha = apoyo::muestras_de(
            apoyo::en_fuentes(std::string("tests/voz/datos/") + caso.archivo), 16000, 1);
        std::vector<float> toma(dicha.begin(), dicha.begin() + muestra(coma));
        const auto quieta = apoyo::seno(200, pausa, 0.0001f, 16000, 1);
        if (ruido) {
            toma.insert(toma.end(), dicha.begin() + muestra(*ruido),
                        dicha.begin() + muestra(*ruido + pausa));
        } else {
            toma.insert(toma.end(), quieta.begin(), quieta.end());
        }
        toma.insert(toma.end(), dicha.begin() + muestra(coma), dicha.end());
        auto oidas = caso.oidas;
        for (auto& palabra : oidas)
            if (palabra.t0 > coma) {
                palabra.t0 += pausa;
                palabra.t1 += pausa;
            }
        return propuestas_con_timbre(toma, Transcripcion{.palabras = oidas}, caso.ruido_cercano);
    };
    const auto propuestas = con_pausa(casos[0], 3.50, std::nullopt);
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1);
    const Propuesta& corte =
        *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    EXPECT_LE(corte.t0, casos[0].primera.desde + 0.2);
    EXPECT_GE(corte.t1, casos[0].primera.hasta);
    // Where the speaker ran on, s: within the breath between the clauses; and where the take is
    // quiet, or holds only its noise, for half a second.
    const std::tuple<size_t, double, std::optional<double>> paradas[] = {{4, 3.45, 1.55},
                                                                         {6, 4.42, std::nullopt}};
    for (const auto& [cual, coma, ruido] : paradas)
        EXPECT_TRUE(std::ranges::any_of(con_pausa(casos[cual], coma, ruido),
                                        [&](const Propuesta& una) {
                                            return una.tipo == TipoPropuesta::Repeticion &&
                                                   una.t1 > casos[cual].primera.desde &&
                                                   una.t0 < casos[cual].primera.hasta;
                                        }))
            << casos[cual].archivo;
}

TEST(Limpieza, AWordTheVoiceRunsOnToFromTheWordsBeforeIsNoSoundAloneBetweenTwoTellings) {
    // «Step by step it grows, step by step it climbs.», cleaned of its noise and heard «Stepped by
    // steppic grors, stepped by steppic climbs.», lost its first clause, 1.47 s: «grors,», short
    // and put a third of a second from the words on either side, was read as a sound alone
    // between two tellings of «stepped by steppic». The voice runs on to it from those words.
    const std::vector<proyecto::Palabra> oidas{
        {0.03, 0.14, "the"},     {0.26, 0.80, "beams"},    {0.80, 0.86, "in"},
        {0.86, 0.90, "the"},     {0.90, 0.95, "evening."}, {1.58, 1.83, "Stepped"},
        {2.12, 2.34, "by"},      {2.34, 2.52, "steppic"},  {2.84, 3.04, "grors,"},
        {3.40, 3.54, "stepped"}, {3.75, 3.93, "by"},       {3.93, 4.17, "steppic"},
        {4.74, 4.94, "climbs."}, {5.56, 5.76, "Water"}};
    for (const Propuesta& propuesta : propuestas_en("step-by-step-it-grows-processed.wav", oidas))
        EXPECT_FALSE(propuesta.tipo == TipoPropuesta::Repeticion && propuesta.t1 > 1.58 &&
                     propuesta.t0 < 3.04)
            << propuesta.t0 << "–" << propuesta.t1;
}

TEST(Limpieza, ASentenceClosedByACommaEndsWhereTheSpeakerFallsQuiet) {
    // «El trabajo era duro, el trabajo era largo.», heard over noise «del trabajo en el duro, del
    // trabajo en la largo,» and a pause: the first clause, 1.10 s, was cut as a start given up,
    // as the second was not read as ending its sentence without a full stop. The quiet after it,
    // longer than the one between the two, ends it. A start given up still goes.
    const std::pair<const char*, const char*> casos[] = {
        {"Bien. Del trabajo en el duro, del trabajo en la largo, _ de vez en cuando voy.", ""},
        {"Bien. Hoy quiero ir a, hoy vamos a la playa, _ y luego comemos.",
         "[Hoy quiero ir a,] Arranque fallido: «Hoy quiero ir a,» y vuelve a empezar con «hoy "
         "vamos»"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, ClausesThatShareAWholeOutGiveNothingUp) {
    // «Some days nothing, some days a bucket full.» was read as a start «Some days nothing,»
    // given up for «some days a…», and 0.88 s of kept speech was cut, clean and over noise: the
    // words said again name a part of a whole, and each clause says its own of its part. A start
    // given up breaks off on a word that waits, before saying anything of its part, or says its
    // words again to change one.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. Some days nothing, some days a bucket full.", ""},
        {"Right. Some days we catch fish, some days we catch nothing at all.", ""},
        {"Bien. Algunos días vendo todo, algunos días vuelvo con la caja llena.", ""},
        {"Bien. Algunos años da mucho, algunos años no da casi nada.", ""},
        // «Algunas tardes hace pan, algunas tardes hace bizcocho» was heard «alguna star
        // desacepan, alguna star desacebizcocho…», and 1.30 s of it was cut, clean and processed:
        // the singular was not taken for a word that names a part.
        {"Bien. Alguna tarde hace pan, alguna tarde hace bizcocho de limón.", ""},
        {"Bien. Alguna star desacepan, alguna star desacebizcocho de limón y la sal.", ""},
        {"Bien. Alguna tarde la, alguna tarde hace pan.",
         "[Alguna tarde la,] Arranque fallido: «Alguna tarde la,» y vuelve a empezar con «alguna "
         "tarde hace»"},
        {"Right. Some days the, some days we catch a lot.",
         "[Some days the,] Arranque fallido: «Some days the,» y vuelve a empezar con «some days "
         "we»"},
        {"Right. Some days we catch fish, some days we catch more fish.",
         "[Some days we catch fish,] Dicho otra vez con un cambio: «Some days we catch fish,» y "
         "luego «some days we catch more fish.»"},
        // «Some of us walk to work. / Some of us drive to work.» was cut, 1.38 s of kept speech, as
        // a start given up and then as a sentence said again with a word changed: each says what
        // its part does, in place of one word. Words put in, or no part named, mend the first.
        {"Right. Some of us walk to work. _ Some of us drive to work. _ Goodbye.", ""},
        {"Right. Many people love the rain. _ Many people hate the rain. _ Bye.", ""},
        {"Bien. Muchos vecinos venden queso. _ Muchos vecinos compran queso. _ Adiós.", ""},
        // «Some of us take the bus. / Some of us take the train.» was cut, 1.30 s of kept speech,
        // as a whole sentence said again with the thing it ends on named otherwise: that telling
        // did not ask whether the two set parts of a group against each other. One that names no
        // part mends the thing it ends on.
        {"Right. Some of us take the bus. _ Some of us take the train. _ Goodbye.", ""},
        {"Bien. Algunos días vamos al río, _ algunos días vamos al mar. _ Adiós.", ""},
        // «Most of the people buy bread. / Most of the people buy milk.», heard «by», and «Most of
        // the trees are old. / Most of the paths are new.», heard «rolled», were cut, 1.33 s and
        // 1.34 s of kept speech: «most» names the larger part of a group, as «many» does.
        {"Hello. Most of the people by bread. _ Most of the people by milk. _ Bye.", ""},
        {"Hello. Most of the trees are rolled. _ Most of the paths are new. _ Bye.", ""},
        // «Muchos niños van andando al colegio. / Muchos niños van en coche al colegio.», heard
        // «…van dando al conejio, …van bien coche al conejio,» over noise, was cut as a start
        // given up, 2.12 s: the second says two words of its own in place of the first's one.
        {"Hola. Muchos niños van dando al conejio, _ muchos niños van bien coche al conejio, _ "
         "Gracias.",
         ""},
        {"Hello. We open the doors at 8. _ We open the doors at 9. _ Bye.",
         "[We open the doors at 8.] Dicho otra vez con un cambio: «We open the doors at 8.» y "
         "luego «We open the doors at 9.»"},
        // «Los peces suben en mayo. / …en junio.», heard «Los veces suen en hype, los veces suen
        // en junio.» after noise was taken away: «veces» names a part only after «a».
        {"Bien. Los veces suen en hype, _ los veces suen en junio. _ Adiós.",
         "[Los veces suen en hype,] Dicho otra vez con un cambio: «Los veces suen en hype,» y "
         "luego «los veces suen en junio.»"},
        {"Right. We take the kids to the bus. _ We take the kids to the train. _ Bye.",
         "[We take the kids to the bus.] Dicho otra vez con un cambio: «We take the kids to the "
         "bus.» y luego «We take the kids to the train.»"},
        {"Right. Keep the door closed at night. _ Keep the door locked at night. _ Bye.",
         "[Keep the door closed at night.] Arranque fallido: «Keep the door closed at night.» y "
         "vuelve a empezar con «Keep the door locked»"},
        {"Right. Some of us walk to work. _ Some of us walks to work. _ Bye.",
         "[Some of us walk to work.] Dicho otra vez con un cambio: «Some of us walk to work.» y "
         "luego «Some of us walks to work.»"},
        {"Right. The days are long, the days are longer in June.",
         "[The days are long,] Arranque fallido: «The days are long,» y vuelve a empezar con «the "
         "days are longer»"},
    };
    esperar_cortes(casos);
    // «A veces sale bien, a veces se le quema un poco.», heard «…sale bien, a veces sale que me
    // un poco.» with «bien,» on the tail of «sale»: its first clause, 1.01 s, was cut as a start
    // given up. «sale» ends a clause as well, and the clause ends whole still.
    const std::vector<proyecto::Palabra> palabras{
        {0.24, 0.40, "final,"}, {0.94, 1.16, "a"},  {1.16, 1.52, "veces"}, {1.52, 1.82, "sale"},
        {1.82, 1.86, "bien,"},  {2.12, 2.34, "a"},  {2.34, 2.68, "veces"}, {2.68, 2.84, "sale"},
        {2.84, 2.88, "que"},    {2.88, 3.04, "me"}, {3.04, 3.36, "un"},    {3.36, 3.39, "poco."}};
    EXPECT_EQ(cuantas(propuestas_en("a-veces-sale-bien.wav", palabras), TipoPropuesta::Repeticion),
              0);
    // «…toda la mañana, algunas tardes hace pan, algunas tardes hace bizcocho de limón y la
    // sal,», as heard clean: each plural's last sound on the word after it.
    const std::vector<proyecto::Palabra> tardes{{0.32, 0.65, "mañana,"},
                                                {1.15, 1.54, "alguna"},
                                                {1.54, 1.80, "star"},
                                                {1.80, 2.40, "desacepan,"},
                                                {2.61, 3.16, "alguna"},
                                                {3.16, 3.36, "star"},
                                                {3.36, 4.20, "desacebizcocho"},
                                                {4.20, 4.34, "de"},
                                                {4.34, 4.54, "limón"},
                                                {5.17, 5.32, "y"},
                                                {5.32, 5.58, "la"},
                                                {5.58, 5.61, "sal,"}};
    EXPECT_EQ(
        cuantas(propuestas_en("algunas-tardes-hace-pan.wav", tardes), TipoPropuesta::Repeticion),
        0);
    // «Some plants love the sun, some plants hide under the trees.», over noise, with «sun,» put
    // in 30 ms at the end of the voice of «the»: its voice did not bear it out, and the first
    // clause, 1.33 s, was cut as a start given up on «the». An article waits for its noun: the
    // recogniser wrote one after it because one was said.
    const std::vector<proyecto::Palabra> plantas{
        {0.08, 0.27, "evening."}, {1.02, 1.16, "Some"},   {1.52, 1.60, "plants"},
        {1.60, 1.66, "love"},     {1.84, 2.10, "the"},    {2.10, 2.13, "sun,"},
        {2.62, 2.81, "some"},     {2.99, 3.19, "plants"}, {3.24, 3.48, "hide"},
        {3.48, 3.64, "under"},    {3.64, 3.74, "the"},    {3.95, 3.99, "trees."}};
    EXPECT_EQ(cuantas(propuestas_en("some-plants-love-the-sun-noisy.wav", plantas),
                      TipoPropuesta::Repeticion),
              0);
}

TEST(Limpieza, TwoClausesOfOneFormAreNoStartGivenUp) {
    // «Where the soil is deep, where the wind is low, the plants grow tall.», over noise: «deep,»
    // heard on the tail of «is», with no voice of its own, left a start of four words, half of
    // them said again, and the first clause was cut as given up, 0.89 s of kept speech. The
    // second says «is» again where the first said it, after the word it changes.
    const std::vector<proyecto::Palabra> palabras{
        {0.13, 0.25, "Where"}, {0.25, 0.41, "the"},   {0.41, 0.56, "soil"}, {0.64, 0.75, "is"},
        {0.75, 0.83, "deep,"}, {1.19, 1.33, "where"}, {1.33, 1.44, "the"},  {1.49, 1.64, "wind"},
        {1.67, 1.85, "is"},    {1.85, 1.92, "low,"},  {2.24, 2.35, "the"},  {2.54, 2.75, "plants"},
        {2.93, 3.24, "grow"},  {3.24, 3.38, "tall."}};
    EXPECT_EQ(cuantas(propuestas_en("where-the-soil.wav", palabras), TipoPropuesta::Repeticion), 0);
    // Heard with the noun of the first in both, the clauses share four words and change the last,
    // neither of which the voice bears out: it tells nothing of which was given up («If the cows
    // are calm,» lost 1.00 s of «…if the cows are loud, we feed them early.»).
    std::vector<proyecto::Palabra> mismo_nombre = palabras;
    mismo_nombre[7].texto = "soil";
    EXPECT_EQ(cuantas(propuestas_en("where-the-soil.wav", mismo_nombre), TipoPropuesta::Repeticion),
              0);
}

TEST(Limpieza, ClausesOfOneFormWhoseFirstLastWordWasPutOnTheTailOfTheOneBeforeAreNoStartGivenUp) {
    // Over noise, the first clause's last word heard on the tail of the one before, with no voice
    // of its own by its times: read as a word not said, the first clause was cut as a start given
    // up. Its voice holds as many syllables as the second's, so the word was said. And the
    // recogniser may write no mark after the second where the quiet still ends it.
    const std::pair<const char*, std::vector<proyecto::Palabra>> casos[] = {
        // «Where the sand is soft, where the sand is hard, the crabs dig.», processed (1.05 s).
        {"where-the-sand.wav",
         {{0.37, 0.54, "Where"},
          {0.70, 0.82, "the"},
          {0.82, 0.98, "sand"},
          {0.98, 1.02, "is"},
          {1.02, 1.06, "soft,"},
          {1.44, 1.59, "where"},
          {1.59, 1.68, "the"},
          {1.68, 1.94, "sand"},
          {1.94, 2.24, "is"},
          {2.24, 2.32, "hard,"},
          {2.67, 2.77, "the"},
          {3.02, 3.14, "crabs"},
          {3.14, 3.25, "dig."}}},
        // «While the rain is light, while the rain is heavy, the mill keeps working.», as recorded,
        // the second's last word longer than the first's (0.91 s).
        {"while-the-rain.wav",
         {{0.48, 0.64, "While"},
          {0.64, 0.80, "the"},
          {0.80, 0.92, "rain"},
          {0.92, 1.06, "is"},
          {1.06, 1.12, "night,"},
          {1.56, 1.70, "while"},
          {1.70, 1.84, "the"},
          {1.84, 1.98, "rain"},
          {1.98, 2.05, "is"},
          {2.24, 2.35, "heavy,"},
          {2.56, 2.66, "the"},
          {2.70, 2.97, "more"},
          {3.03, 3.46, "keeps"},
          {3.46, 3.94, "working."}}},
        // «Cuando el cielo está claro, cuando el cielo está gris, trabajamos dentro.», as recorded,
        // no mark after «gris» (1.42 s).
        {"cuando-el-cielo.wav",
         {{0.32, 0.53, "cuando"},
          {0.66, 0.73, "el"},
          {0.80, 0.98, "cielo"},
          {1.16, 1.58, "está"},
          {1.58, 1.63, "claro,"},
          {2.17, 2.38, "cuando"},
          {2.45, 2.67, "el"},
          {2.67, 2.89, "cielo"},
          {2.89, 3.05, "está"},
          {3.05, 3.21, "bris"},
          {3.84, 4.19, "trabajamos"},
          {4.34, 4.47, "dentro."}}},
    };
    for (const auto& [archivo, palabras] : casos)
        EXPECT_EQ(cuantas(propuestas_en(archivo, palabras), TipoPropuesta::Repeticion), 0)
            << archivo;
}

TEST(Limpieza, ClausesOfPlaceTimeOrConditionHeardOtherwiseAreNoStartGivenUp) {
    // «Donde la arena es fina, donde la arena es gruesa, crecen plantas distintas.», over noise,
    // processed, heard with «gruesa» as two words: the second clause ended a word further than
    // the first, which was cut as a start given up (1.03 s of kept speech); so was «Mientras el
    // sol está alto,» heard in a word more than the second (1.23 s). Said at the first's pace,
    // by the voice, the second still weighs one case against the other; one whose voice lasts
    // far longer is a start taken again, and cut still. «Where the stream is fast, where the
    // stream is slow,», heard «Weather's tree is fast, weather's tree is slow,», lost its word of
    // place and its first clause (1.13 s): two clauses that change only what they say of a thing
    // at one pace weigh one case against the other still; items that change their last word with
    // no verb before it, «con la tarjeta nueva, con la tarjeta vieja,», may be a word taken again.
    const std::tuple<const char*, const char*, double, size_t> casos[] = {
        {"donde la arena es fina,", "donde la arena es de gruesa,", 1.05, 0},
        {"mientras el sol está al pot,", "mientras el sol está bajo,", 0.95, 0},
        {"donde la arena es fina,", "donde la arena es de gruesa,", 1.6, 1},
        {"weather's tree is fast,", "weather's tree is slow,", 1.0, 0},
        {"weather's tree is fast,", "weather's tree is slow,", 1.6, 1},
        {"con la tarjeta nueva,", "con la tarjeta vieja,", 1.0, 1},
    };
    for (const auto& [primera, segunda, largo, propuestas] : casos) {
        const auto toma = tonos({{0.3, callada, callada},
                                 {1.0, 0, 0},
                                 {0.4, callada, callada},
                                 {largo, 0, 0},
                                 {0.4, callada, callada},
                                 {1.2, 0, 0},
                                 {0.5, callada, callada}});
        Transcripcion transcripcion;
        palabras_sobre(transcripcion, 0.3, 1.3, primera);
        palabras_sobre(transcripcion, 1.7, 1.7 + largo, segunda);
        palabras_sobre(transcripcion, 2.1 + largo, 3.3 + largo, "crecen plantas distintas.");
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion), propuestas)
            << segunda << " " << largo;
    }
}

TEST(Limpieza, AClauseOfOneFormHeardInFewerWordsEndsWhereItHasTakenAsLong) {
    // «Where the gears are old, where the oil is thin, the clock runs slow.», over noise, heard
    // with «gears are old» as one word: the second clause ended two words further on than the
    // first, and the first was cut as a start given up, 1.06 s of kept speech. Where a word of
    // place, time or condition opens them, the second ends where it has taken as long.
    const std::vector<proyecto::Palabra> palabras{
        {0.46, 0.82, "Where"}, {0.82, 0.92, "the"},   {0.92, 1.50, "geodaroad,"},
        {1.86, 2.04, "where"}, {2.04, 2.20, "the"},   {2.20, 2.38, "oil"},
        {2.38, 2.44, "is"},    {2.76, 3.02, "thin,"}, {3.34, 3.68, "the"},
        {3.68, 3.86, "clock"}, {4.12, 4.54, "runs"},  {4.54, 4.71, "low."}};
    EXPECT_EQ(cuantas(propuestas_en("where-the-gears.wav", palabras), TipoPropuesta::Repeticion),
              0);
    // A sentence started again, «El azul se pone, el azul va arriba, el naranja…», is given up
    // still, its second telling heard as more words in as long, «…va a ir a,».
    const Transcripcion otra_vez{.palabras = {{16.62, 16.98, "El"},
                                              {16.98, 17.01, "azul"},
                                              {17.23, 17.30, "se"},
                                              {17.66, 17.70, "pone,"},
                                              {18.13, 18.29, "el"},
                                              {18.29, 18.59, "azul"},
                                              {18.59, 18.76, "va"},
                                              {18.76, 18.85, "a"},
                                              {18.85, 19.02, "ir"},
                                              {19.02, 19.12, "a,"},
                                              {19.43, 19.56, "que"},
                                              {19.57, 19.69, "el"},
                                              {19.69, 19.86, "marano"}}};
    EXPECT_EQ(cuantas(limpieza::analizar(nullptr, &otra_vez, {}), TipoPropuesta::Repeticion), 1);
}

TEST(Limpieza, AClauseOfOneFormWhoseLastWordWasPutOnTheTailOfTheOneBeforeEndsWholeStill) {
    // «Donde hay sol, donde hay sombra, todo crece.», heard with «sol,» on the tail of the voice of
    // «hay»: read as a start «Dónde hay» given up, 0.68 s of kept speech was cut. A start that
    // breaks off on a word that waits, with a word put after it on no voice of its own, is cut
    // still.
    const auto toma = con_cola_corta();
    // The first telling's words, of which the last two lie on the short voice, the second's; and
    // how many repetitions are proposed.
    const std::tuple<const char*, const char*, const char*, const char*, size_t> casos[] = {
        {"¿Dónde", "hay", "sol,", "dónde hay sombra, todo crece?", 0},
        {"If the trail", "is", "it,", "if the trail splits, go left.", 1},
        // Nor where the second says the word before its last of the same kind, in its place,
        // «Where the gears are old, where the oil is thin,» (1.06 s of kept speech cut), or ends
        // its sentence as long after the words said, «The more coats you add, the more it
        // shines.» (0.89 s).
        {"Where the geos", "are", "rolled,", "where the oil is thin, the clock runs slow.", 0},
        {"The more coach", "you", "add,", "the more it shines. There was a time.", 0},
    };
    for (const auto& [primeras, penultima, ultima, segunda, propuestas] : casos) {
        Transcripcion transcripcion;
        palabras_sobre(transcripcion, 0.3, 0.9, primeras);
        transcripcion.palabras.push_back({0.93, 1.06, penultima});
        transcripcion.palabras.push_back({1.06, 1.13, ultima});
        palabras_sobre(transcripcion, 1.63, 2.83, segunda);
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion), propuestas)
            << primeras;
    }
}

TEST(Limpieza, AClauseSaidToItsEndBeforeAnotherOfItsFormIsNoStartGivenUp) {
    // Two clauses of one form, the first ending on a comma, read by their words as a start given
    // up and said again, as «vamos a la, vamos a ver» is. Said at one go, the first's voice falls
    // to its end as a statement's does, or the words said again hold the verb that the first
    // ended what it said with; and the second ends its sentence about as soon. Closed by a full
    // stop, its voice falls so as well, where the words alone tell nothing.
    const RepeticionesEnUnaToma casos[] = {
        // «Compost feeds the soil. Compost feeds the worms too.» over a noise near the voice,
        // heard with a comma between the two: 1.44 s of kept speech cut.
        {"feeds-the-worms-too-noisy.wav",
         {{0.39, 1.23, "compost"},
          {1.23, 1.40, "feeds"},
          {1.41, 1.65, "the"},
          {1.65, 2.21, "soil,"},
          {2.38, 2.80, "compost"},
          {2.97, 3.16, "feeds"},
          {3.16, 3.40, "the"},
          {3.40, 3.58, "worms"},
          {3.75, 4.27, "too."}},
         true,
         0},
        // «The stones were smooth, the stones were green with moss.», the first said with the
        // voice left up by its comma: the words said again hold the verb that joins the stones
        // to what is said of them, and the first said it whole. 1.04 s of kept speech was cut.
        {"the-stones-were-green.wav",
         {{0.32, 0.68, "The"},
          {0.68, 0.97, "stones"},
          {0.97, 1.16, "were"},
          {1.16, 1.30, "smooth,"},
          {1.56, 1.86, "the"},
          {1.86, 2.12, "stones"},
          {2.12, 2.38, "were"},
          {2.38, 2.58, "green"},
          {2.58, 2.90, "with"},
          {2.90, 3.02, "moss."}},
         false,
         0},
        // «Las maletas estaban listas. Las maletas estaban en la puerta.» and «The pot is hot,
        // the pot is full of water.», each followed by a pause, over a noise near the voice,
        // heard with commas where both sentences end: the second's end was read as running on
        // into the next sentence, and the first was cut as a start given up, 1.45 s and 0.68 s of
        // kept speech. The voice pauses after the second, and ends it there.
        {"las-maletas-estaban-noisy.wav",
         {{0.52, 0.68, "las"},
          {0.68, 1.22, "madepas"},
          {1.22, 1.46, "estaban"},
          {1.46, 2.00, "listas,"},
          {2.13, 2.39, "las"},
          {2.39, 2.97, "madepas"},
          {2.97, 3.11, "estaban"},
          {3.11, 3.23, "en"},
          {3.23, 3.59, "la"},
          {3.59, 3.88, "puerta,"},
          {4.24, 4.32, "y"},
          {4.32, 4.48, "el"},
          {4.48, 4.52, "mango"},
          {4.52, 5.04, "trajo"}},
         true,
         0},
        {"the-pot-is-full-noisy.wav",
         {{0.56, 0.66, "The"},
          {0.80, 0.89, "pot"},
          {0.89, 0.96, "is"},
          {1.10, 1.13, "hot,"},
          {1.45, 1.56, "the"},
          {1.64, 1.74, "pot"},
          {1.80, 1.98, "is"},
          {1.98, 2.08, "full"},
          {2.14, 2.40, "of"},
          {2.40, 2.71, "water,"},
          {2.97, 3.07, "and"},
          {3.07, 3.19, "the"},
          {3.19, 3.36, "pinch"},
          {3.54, 3.91, "of"},
          {3.91, 4.60, "salt."}},
         true,
         0},
        // «Mañana les enseño a cambiar una cámara. Mañana les enseño también a centrar una rueda.»,
        // processed, heard alike as «No me analesen seno…» both times: the first, closed by a full
        // stop, falls to it as a statement does, and the speaker went on after its sentence's
        // pause. 1.90 s of kept speech was cut as a start given up.
        {"manana-les-enseno-processed.wav",
         {{0.28, 0.38, "No"},
          {0.38, 0.46, "me"},
          {0.46, 1.02, "analesen"},
          {1.02, 1.08, "seno"},
          {1.08, 1.34, "a"},
          {1.34, 1.66, "cambiar"},
          {1.66, 2.02, "una"},
          {2.02, 2.17, "cámara."},
          {2.63, 2.81, "No"},
          {2.81, 2.88, "me"},
          {2.88, 3.39, "analesen"},
          {3.39, 3.73, "seno"},
          {3.73, 3.89, "también"},
          {3.89, 4.09, "a"},
          {4.09, 4.45, "centrar"},
          {4.45, 4.66, "una"},
          {4.66, 4.77, "vuelta."}},
         false,
         0},
        // «We open at nine every day, / We open at ten every day except Monday.», heard with a
        // full stop after the first, which its voice falls to: said again but for the word it
        // mends, it is taken again still.
        {"we-open-at-nine.wav",
         {{0.31, 0.51, "We"},
          {0.51, 0.80, "open"},
          {0.80, 0.95, "at"},
          {0.95, 1.03, "9"},
          {1.03, 1.44, "every"},
          {1.44, 1.80, "day."},
          {2.10, 2.17, "We"},
          {2.17, 2.50, "open"},
          {2.50, 2.62, "at"},
          {2.62, 2.96, "10"},
          {2.96, 3.27, "every"},
          {3.27, 3.46, "day"},
          {3.46, 4.22, "except"},
          {4.22, 4.61, "Monday."}},
         false,
         1},
        // «El viento rompió una ventana. / El viento rompió dos ventanas.», the count it mends
        // said again with its thing in another form: taken again still, as one word mended.
        {"el-viento-rompio-una-ventana.wav",
         {{0.22, 0.33, "El"},
          {0.33, 0.54, "viento"},
          {0.74, 0.91, "onpió"},
          {1.00, 1.25, "una"},
          {1.25, 1.53, "ventana."},
          {2.14, 2.36, "El"},
          {2.36, 2.78, "viento"},
          {2.78, 3.06, "onpió"},
          {3.06, 3.34, "los"},
          {3.34, 3.64, "ventanas."}},
         false,
         1},
        // «Step by step, the table takes shape. Step by step, the chair takes shape too.»: the
        // second says the same of another thing and adds it by «too», and the comma both set
        // within the words they share parts them alike; the first was cut, 2.02 s.
        {"step-by-step-the-table.wav",
         {{0.38, 0.56, "Step"},
          {0.56, 0.60, "by"},
          {1.00, 1.13, "step,"},
          {1.16, 1.26, "the"},
          {1.47, 1.82, "table"},
          {1.82, 2.00, "takes"},
          {2.16, 2.56, "shape."},
          {2.96, 3.12, "Step"},
          {3.12, 3.19, "by"},
          {3.46, 3.72, "step,"},
          {4.12, 4.23, "the"},
          {4.33, 4.50, "chair"},
          {4.65, 4.79, "takes"},
          {4.79, 4.93, "shape"},
          {5.31, 5.35, "too."}},
         false,
         0},
        // «La madera es vieja. La madera tiene muchos años en esta casa.» and «La fruta es buena.
        // La fruta viene del valle cercano al pueblo.», processed, heard with a comma between:
        // the first says whole what its thing is, and the second says another thing of it by
        // another verb, none of the first's own words again. No pitch was found at the first's
        // end, or the second went on in a voice like the first's own words, and 1.16 s and
        // 0.96 s of kept speech were cut as a start given up.
        {"la-madera-es-vieja-processed.wav",
         {{0.53, 0.82, "la"},
          {0.82, 1.08, "madera"},
          {1.08, 1.42, "es"},
          {1.42, 1.69, "vieja,"},
          {2.24, 2.40, "la"},
          {2.40, 2.96, "madera"},
          {2.96, 3.38, "tiene"},
          {3.38, 3.65, "muchos"},
          {3.65, 3.84, "años"},
          {3.84, 4.16, "en"},
          {4.16, 4.30, "esta"},
          {4.64, 4.68, "casa,"}},
         false,
         0},
        {"la-fruta-es-buena-processed.wav",
         {{0.34, 0.41, "La"},
          {0.48, 0.80, "fruta"},
          {0.80, 0.90, "es"},
          {0.90, 1.17, "nüena,"},
          {1.70, 1.84, "la"},
          {1.84, 2.26, "fruta"},
          {2.26, 2.56, "viene"},
          {2.56, 2.68, "del"},
          {2.68, 2.97, "baecer"},
          {3.10, 3.27, "tome"},
          {3.27, 3.34, "al"},
          {3.50, 3.62, "tu"},
          {3.62, 3.83, "hebro,"}},
         false,
         0},
        // «The water is warm, the water is calm in the morning.», processed, heard with a full
        // stop after «warm»: the words said again hold the verb, and the first said all it had
        // to; 1.00 s of kept speech was cut, the comma alone being taken for a clause's end.
        {"the-water-is-warm-processed.wav",
         {{0.26, 0.56, "The"},
          {0.56, 0.72, "water"},
          {0.72, 0.78, "is"},
          {0.78, 1.11, "warm."},
          {1.46, 1.72, "The"},
          {1.72, 1.92, "water"},
          {1.92, 2.18, "is"},
          {2.18, 2.32, "calm"},
          {2.32, 2.39, "in"},
          {2.44, 2.76, "the"},
          {2.76, 2.88, "morning."}},
         false,
         0},
        // «The shop is next door. The shop is right next door.»: the words said again hold the
        // verb too, but the second says again what the first said of the shop, with a word more:
        // the first is a telling taken again, and is still cut.
        {"the-shop-is-next-door.wav",
         {{0.90, 1.23, "Welcome"},
          {1.23, 1.30, "in."},
          {1.79, 2.03, "The"},
          {2.03, 2.23, "shop"},
          {2.23, 2.41, "is"},
          {2.41, 2.66, "next"},
          {2.95, 3.05, "door."},
          {3.35, 3.55, "The"},
          {3.55, 3.77, "shop"},
          {3.77, 3.89, "is"},
          {3.89, 4.37, "right"},
          {4.37, 4.49, "next"},
          {4.79, 4.88, "door."},
          {5.38, 5.52, "See"},
          {5.52, 5.88, "you"},
          {5.88, 6.07, "soon."}},
         false,
         1},
        // «Hay que esperar al verano. Hay que esperar hasta el verano.», heard with a comma after
        // the first, whose voice fell to its end as a statement's: the second changes the words
        // between and ends on the same word, and the first is a telling taken again, missed.
        {"hay-que-esperar-al-verano.wav",
         {{0.18, 0.56, "Las"},
          {0.56, 1.04, "patatas"},
          {1.04, 1.40, "tardan"},
          {1.40, 1.43, "más,"},
          {2.00, 2.12, "hay"},
          {2.12, 2.40, "que"},
          {2.40, 2.64, "esperar"},
          {2.64, 2.78, "al"},
          {2.78, 3.04, "verano,"},
          {3.50, 3.64, "hay"},
          {3.64, 3.92, "que"},
          {3.92, 4.20, "esperar"},
          {4.20, 4.34, "hasta"},
          {4.34, 4.48, "el"},
          {4.48, 4.73, "verano."}},
         false,
         1},
        // «The soil is quite. The soil is quite sandy near the coast.», a start taken again that
        // was said as a statement too, heard «The soil is white, the soil is black sand…»: the
        // new start goes on well past it, and it is still cut.
        {"the-soil-is-quite.wav",
         {{0.29, 0.62, "The"},
          {0.62, 0.67, "soil"},
          {0.67, 0.72, "is"},
          {0.88, 1.08, "white,"},
          {1.51, 1.79, "the"},
          {1.79, 1.89, "soil"},
          {1.89, 1.95, "is"},
          {2.09, 2.27, "black"},
          {2.61, 2.83, "sand"},
          {2.83, 2.89, "in"},
          {2.89, 3.09, "the"},
          {3.15, 3.28, "river"},
          {3.28, 3.42, "coast."}},
         false,
         1},
        // «The rooms are bright. The rooms are full of old maps and boats.» and «The flour is
        // fine. The flour comes from a mill near the river.», clean, heard with a comma between
        // the two: 0.77 s and 0.83 s of kept speech cut, since the second goes on well past the
        // first. Its voice falls as a statement's, and what it goes on to sounds unlike the
        // first's own words, as «quite … quite sandy» above does not.
        {"the-rooms-are-bright.wav",
         {{0.43, 0.57, "The"},
          {0.57, 0.78, "rooms"},
          {0.78, 0.92, "are"},
          {0.92, 1.17, "bright,"},
          {1.55, 1.66, "the"},
          {1.73, 1.85, "rooms"},
          {1.85, 1.99, "are"},
          {1.99, 2.17, "full"},
          {2.17, 2.37, "of"},
          {2.37, 2.62, "old"},
          {2.70, 2.89, "maps"},
          {3.09, 3.49, "and"},
          {3.49, 3.63, "boots."}},
         false,
         0},
        {"the-flour-is-fine.wav",
         {{0.31, 0.66, "The"},
          {0.66, 0.80, "flour"},
          {0.80, 0.88, "is"},
          {0.88, 1.03, "fine,"},
          {1.42, 1.53, "the"},
          {1.53, 1.72, "flour"},
          {1.72, 1.91, "comes"},
          {1.91, 2.06, "from"},
          {2.06, 2.10, "a"},
          {2.10, 2.32, "meal"},
          {2.32, 2.52, "near"},
          {2.52, 2.64, "the"},
          {2.64, 2.94, "river."}},
         false,
         0},
        // «Then you knead the, then you knead it for ten minutes.», whose voice fell at the break
        // as well: it breaks off on a word that waits for more, and is still cut.
        {"then-you-knead-the.wav",
         {{0.31, 0.54, "Then"},
          {0.54, 0.70, "you"},
          {0.83, 0.86, "need"},
          {0.86, 0.88, "the,"},
          {1.27, 1.41, "then"},
          {1.41, 1.57, "you"},
          {1.57, 1.66, "need"},
          {1.66, 1.73, "it"},
          {1.94, 2.09, "for"},
          {2.09, 2.17, "10"},
          {2.17, 2.33, "minutes."}},
         false,
         1},
        // «The old bridge crosses the river near the mill. It was built in, it was built two
        // hundred years ago.», whose voice fell at the break too: «in» leads on to what it names,
        // as «en» does, and no clause ends on it. The words said again hold the verb that joins a
        // thing to what is said of it, and the start was taken for a clause said whole.
        {"it-was-built-in.wav",
         {{0.04, 0.27, "near"},
          {0.27, 0.36, "the"},
          {0.36, 0.45, "mill."},
          {1.10, 1.17, "It"},
          {1.17, 1.42, "was"},
          {1.63, 1.79, "built"},
          {1.79, 1.86, "in,"},
          {2.19, 2.26, "it"},
          {2.32, 2.54, "was"},
          {2.54, 2.72, "built"},
          {2.88, 3.50, "200"},
          {3.72, 3.97, "years"},
          {3.97, 4.07, "ago."}},
         false,
         1},
        // «Lo primero que hago es que, lo primero que hago es limpiar la tierra de piedras.»,
        // whose voice fell at the break: «que», written without its accent, opens a clause and
        // waits for it, and the start was kept as a clause said whole.
        {"lo-primero-que-hago-es-que.wav",
         {{0.08, 0.31, "primavera,"},
          {0.81, 1.17, "lo"},
          {1.17, 1.41, "primero"},
          {1.41, 1.51, "que"},
          {1.57, 1.78, "hago"},
          {1.78, 1.89, "es"},
          {1.89, 2.17, "que,"},
          {2.58, 2.92, "lo"},
          {2.92, 3.17, "primero"},
          {3.17, 3.28, "que"},
          {3.38, 3.54, "hago"},
          {3.54, 3.74, "es"},
          {3.74, 4.16, "limpiar"},
          {4.16, 4.27, "la"},
          {4.27, 4.37, "tía"},
          {4.54, 4.80, "de"},
          {4.80, 5.24, "piedras."}},
         false,
         1}};
    contadas_las_repeticiones(casos);
}

TEST(Limpieza, TwoTellingsOfOneFrameTheVoiceRunsOnBetweenAsAtNoOtherBreakAreBothKept) {
    // «Many of the children walk to school. Many of the children ride to school.», heard «Men of
    // the children walked… right to school.», lost its first sentence, 1.60 s, as a start given
    // up, and «We heat it slowly, we cool it slowly.» lost its first clause, 0.91 s, as a start
    // given up too: said as long, to the same last word, with one word within changed, as a
    // telling mended is. Each speaker ran on from the first telling into the second more quickly
    // than between any other two sentences of the take; the retake beside the children, taken
    // after a pause as long as those, is cut still.
    const std::vector<proyecto::Palabra> ninos{
        {0.04, 0.17, "quick"},    {0.17, 0.30, "word."}, {0.90, 1.06, "Men"},
        {1.06, 1.16, "of"},       {1.16, 1.48, "the"},   {1.48, 1.80, "children"},
        {1.80, 1.98, "walked"},   {1.98, 2.46, "to"},    {2.46, 2.50, "school."},
        {2.80, 2.98, "Men"},      {2.98, 3.10, "of"},    {3.10, 3.48, "the"},
        {3.48, 3.78, "children"}, {3.78, 3.90, "right"}, {3.90, 4.24, "to"},
        {4.24, 4.36, "school."},  {5.05, 5.48, "Lunch"}, {5.48, 5.74, "is"},
        {5.74, 5.82, "served"},   {5.82, 5.94, "in"},    {5.94, 6.10, "the"},
        {6.10, 6.21, "hall."},    {6.70, 6.82, "Lunch"}, {6.82, 7.10, "is"},
        {7.10, 7.20, "served"},   {7.20, 7.30, "in"},    {7.30, 7.58, "the"},
        {7.58, 7.96, "garden."}};
    const std::vector<proyecto::Palabra> despacio{
        {0.22, 0.28, "We"},      {0.28, 0.60, "heat"},     {0.60, 0.84, "it"},
        {0.84, 1.08, "slowly,"}, {1.29, 1.49, "we"},       {1.49, 1.69, "cool"},
        {1.69, 2.09, "it"},      {2.09, 2.22, "slowly."},  {2.81, 2.97, "Bake"},
        {2.97, 3.11, "the"},     {3.11, 3.35, "rolls"},    {3.35, 3.53, "for"},
        {3.53, 3.65, "10"},      {3.65, 4.28, "minutes."}, {4.88, 5.22, "Bake"}};
    repeticion_en("many-of-the-children-walk.wav", ninos, false, 4.36, {5.05, 6.21});
    EXPECT_FALSE(std::ranges::any_of(
        propuestas_en("we-heat-it-slowly.wav", despacio, false), [](const Propuesta& una) {
            return una.tipo == TipoPropuesta::Repeticion && una.t0 < 1.0;
        }));
}

/// Whether a repetition is proposed over the first of two tellings, said for 2 s from `primera`.
bool corta_la_primera_toma(const std::vector<Propuesta>& propuestas, double primera) {
    return std::ranges::any_of(propuestas, [&](const Propuesta& una) {
        return una.tipo == TipoPropuesta::Repeticion && una.t0 < primera + 0.5 &&
               una.t1 > primera + 1.5;
    });
}

TEST(Limpieza, TwoTellingsWithTheirEndChangedAreOneTellingWhereTheVoiceRunsOnBetween) {
    // «Year after year they last, year after year they shine.», processed, heard «Near off to near
    // the last, near off to near the shine.»: the frame said twice was lost to the recogniser,
    // and the first clause was cut, 1.21 s, as one said again with the thing it ends on named
    // otherwise; «Wave by wave the shore goes by, wave by wave the town gets small.», heard «Wait
    // by way of the sharkas by, wait by way of the tongue gets small.», 1.44 s, so. Only tellings
    // with a word within changed were asked whether the voice ran on between them; one whose
    // end changes may be said so too. After a pause as long as those between sentences, the end
    // changed is mended still.
    struct Caso {
        const char *primera, *segunda;
        double entre;  // s: the quiet between the tellings
        bool cortada;
    };
    const Caso casos[] = {
        {"Near off to near the last,", "near off to near the shine.", 0.15, false},
        {"Near off to near the last,", "near off to near the shine.", 0.6, true},
        {"Wait by way of the sharkas by,", "wait by way of the tongue gets small.", 0.15, false},
        {"Wait by way of the sharkas by,", "wait by way of the tongue gets small.", 0.6, true},
    };
    for (const auto& [dicha, otra, entre, cortada] : casos) {
        Transcripcion transcripcion;
        palabras_sobre(transcripcion, 0.0, 1.0, "In the garden.");
        palabras_sobre(transcripcion, 1.6, 2.8, "We plant the beans.");
        const double primera = 3.4, segunda = primera + 2.0 + entre;
        palabras_sobre(transcripcion, primera, primera + 2.0, dicha);
        palabras_sobre(transcripcion, segunda, segunda + 2.0, otra);
        palabras_sobre(transcripcion, segunda + 2.6, segunda + 3.6, "Good night.");
        const Silencios silencios = detectar({1.0, 0.6, 1.2, 0.6, 2.0, entre, 2.0, 0.6, 1.0});
        const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
        EXPECT_EQ(corta_la_primera_toma(propuestas, primera), cortada) << dicha << " " << entre;
    }
}

TEST(Limpieza, TwoTellingsOfOneFrameAreOneTellingOnlyWhereTheyPauseLessThanAroundThem) {
    // «…y la sal, / dejamos hervir diez minutos, / dejamos hervir quince minutos.» was taken
    // again after a pause a little shorter than the speaker's after its other sentences, but as
    // long as the one before its first telling, which the recogniser closed with a comma: the
    // retake was lost as two tellings said as one. The pauses before the first telling and after
    // the second bound a telling that holds both, whatever mark closes them. «Keep the door
    // closed at night. / Keep the door locked at night.», processed, was lost so after a pause
    // shorter than those around it but longer than a breath at a comma, which a telling of two
    // sentences takes between them. Over a noise near the voice the quiet between the tellings
    // cannot be measured so, and the words decide: sentences said again whole with a word
    // changed, as recorded over noise, were kept as said in one telling.
    struct Caso {
        double antes, entre, despues;  // s: the pauses around the two tellings and between them
        const char* marca;             // after the words before the first telling
        bool ruido;                    // a noise near the voice
        bool cortada;
    };
    const Caso casos[] = {
        {0.6, 0.3, 0.6, ".", false, false}, {0.4, 0.4, 1.2, ",", false, true},
        {1.2, 0.4, 0.4, ".", false, true},  {0.6, 0.6, 0.6, ".", false, true},
        {0.7, 0.5, 0.7, ".", false, true},  {0.6, 0.3, 0.6, ".", true, true},
    };
    for (const auto& [antes, entre, despues, marca, ruido, cortada] : casos) {
        Transcripcion transcripcion;
        palabras_sobre(transcripcion, 0.0, 1.0, "Hola a todos.");
        palabras_sobre(transcripcion, 2.2, 3.4, std::string("Añadimos la sal") + marca);
        const double primera = 3.4 + antes, segunda = primera + 2.0 + entre;
        palabras_sobre(transcripcion, primera, primera + 2.0, "dejamos hervir 10 minutos,");
        palabras_sobre(transcripcion, segunda, segunda + 2.0, "dejamos hervir 15 minutos.");
        palabras_sobre(transcripcion, segunda + 2.0 + despues, segunda + 3.0 + despues, "Ya está.");
        Silencios silencios = detectar({1.0, 1.2, 1.2, antes, 2.0, entre, 2.0, despues, 1.0});
        silencios.ruido_cercano = ruido;
        const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
        EXPECT_EQ(corta_la_primera_toma(propuestas, primera), cortada)
            << antes << " " << entre << " " << despues << " " << ruido;
    }
}

TEST(Limpieza, TwoClausesThatSayAnotherThingOfTheSameOverNoiseAreOneTellingWhereTheVoiceRunsOn) {
    // «We heat it slowly, we cool it slowly.», recorded over a noise near the voice, lost its first
    // clause, 0.91 s, as one said again with a word changed: over noise the quiet between two
    // tellings was not weighed at all, for a retake's pause may measure there as short as a
    // breath. Where both end on the same word and change one within that counts nothing, the
    // speaker said another thing of the same, and its breath of 0.13 s, against 0.5 s and more
    // after its sentences, tells it said on; the retake «Bake the rolls for ten minutes. / Bake
    // the rolls for twelve minutes.», taken after such a pause, is cut still.
    const std::vector<proyecto::Palabra> panaderia{
        {0.60, 0.90, "This"},    {0.90, 1.14, "is"},      {1.14, 1.24, "our"},
        {1.40, 1.42, "bakery."}, {2.02, 2.12, "We"},      {2.12, 2.47, "heat"},
        {2.51, 2.68, "it"},      {2.68, 2.92, "slowly,"}, {3.09, 3.18, "we"},
        {3.18, 3.34, "cool"},    {3.34, 3.78, "it"},      {3.78, 4.01, "slowly."},
        {4.62, 4.96, "Bake"},    {4.96, 5.16, "the"},     {5.16, 5.38, "rolls"},
        {5.38, 5.54, "for"},     {5.54, 5.83, "10"},      {5.83, 6.08, "minutes."},
        {6.83, 6.97, "Bake"},    {7.02, 7.26, "the"},     {7.26, 7.44, "rolls"},
        {7.44, 7.74, "for"},     {7.74, 7.81, "12"},      {7.81, 8.04, "minutes."},
    };
    const auto propuestas = propuestas_en("we-heat-it-slowly-noisy.wav", panaderia, true);
    EXPECT_FALSE(repeticion_sobre(propuestas, 2.3, 2.8));
    EXPECT_TRUE(repeticion_sobre(propuestas, 4.8, 5.9));
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
