#include "voz/limpieza_apoyo.hpp"

// Words said again that a list's items would start with.
namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, WordsSaidAgainBeforeTheVerbOfTheirPhraseAreNoListItem) {
    // «Los puestos venden dulces y flores. / Las más bonitas, / Las más bonitas son las de los
    // jardines.», heard with the first telling run on from the sentence before by a comma: the
    // «las» after «son» seemed a third item that starts as the two tellings do, and the start
    // given up was left as an item of a list. What follows the verb that links the words said
    // again to what it says of them goes on with their phrase. Items that follow each other
    // with no such verb between are still a list. A first telling run on from the words before
    // ends their clause, and the second opens one of its own: both stay.
    const std::pair<const char*, const char*> casos[] = {
        {"Los puestos venden dulces y floes, las más bonitas, las más bonitas son las de los "
         "jardines.",
         "[las más bonitas,] «las más bonitas,» dicho dos veces seguidas: se queda la última "
         "toma"},
        {"Tenemos dos molinos, el más viejo, el más viejo es el del río.",
         "[el más viejo,] «el más viejo,» dicho dos veces seguidas: se queda la última toma"},
        {"Tenemos la casa, la casa es la de mi abuelo.", ""},
        {"Cortamos la cebolla en el platón, _ en el platón ya no en la tabla.", ""},
        {"Lo sujeta con la mano izquierda, con la mano izquierda y con la derecha.", ""}};
    esperar_cortes(casos);
}

TEST(Limpieza, AnItemOfAListSaidTwiceIsTakenAgainWhereItsTwoTellingsSoundAlike) {
    // «…the oars, the ropes, / the ropes and the old sail.», clean, and the like: an item said
    // twice reads by its words as two items heard alike before a third, «with the left hand,
    // with the left hand and with the right», and the retake was missed. Only the sound tells
    // them apart: the same words said again sound alike, two items that change a word do not.
    const std::vector<proyecto::Palabra> dichas{
        {0.27, 0.45, "First"}, {0.45, 0.67, "we"},    {0.67, 0.96, "took"}, {1.01, 1.13, "out"},
        {1.13, 1.37, "the"},   {1.37, 1.69, "ores,"}, {1.93, 2.17, "the"},  {2.17, 2.58, "ropes,"},
        {2.92, 3.17, "the"},   {3.17, 3.60, "ropes"}, {3.60, 3.86, "and"},  {3.86, 4.12, "the"},
        {4.12, 4.37, "old"},   {4.37, 4.71, "sail."}};
    const auto corte = repeticion_en("the-ropes-the-ropes.wav", dichas, false, 1.69, {1.93, 2.58});
    ASSERT_TRUE(corte);
    EXPECT_LE(corte->t1, 2.92);
    // «…the oars, the ropes and the old sail.», heard as the same item twice: two items heard
    // alike, whose sound differs where their words do not.
    const std::vector<proyecto::Palabra> oidas{
        {0.24, 0.54, "First"}, {0.54, 0.63, "we"},     {0.63, 0.80, "took"}, {0.80, 0.94, "out"},
        {0.94, 1.07, "the"},   {1.07, 1.29, "ropes,"}, {1.47, 1.72, "the"},  {1.96, 2.00, "ropes"},
        {2.26, 2.44, "and"},   {2.44, 2.62, "the"},    {2.62, 2.72, "old"},  {2.83, 2.97, "sail."}};
    EXPECT_EQ(cuantas(propuestas_en("the-oars-the-ropes.wav", oidas), TipoPropuesta::Repeticion),
              0);
    // «You will dig with the left hand, with the right hand and with the knee.», clean, heard with
    // «left» twice: two items that change a word, whose tellings sound further apart than one
    // item said again, kept.
    const std::vector<proyecto::Palabra> manos{
        {0.60, 0.71, "You"},  {0.71, 0.85, "will"}, {0.85, 0.96, "dig"},   {0.96, 1.08, "with"},
        {1.19, 1.34, "the"},  {1.34, 1.61, "left"}, {1.80, 2.00, "hand,"}, {2.52, 2.75, "with"},
        {2.75, 2.93, "the"},  {2.93, 3.23, "left"}, {3.23, 3.47, "hand"},  {3.47, 3.65, "and"},
        {3.65, 3.89, "with"}, {3.89, 4.07, "the"},  {4.07, 4.30, "knee."}};
    EXPECT_EQ(cuantas(propuestas_en("with-the-left-hand-with-the-right.wav", manos),
                      TipoPropuesta::Repeticion),
              0);
}

TEST(Limpieza, AnItemOfAListSaidAgainWithAWordPutInIsTakenAgainWhereItsVoiceShowsItMended) {
    // A take said again with a word put in, before a word that joins and a last item as short,
    // reads by its words as two items of a list, «sugar, brown sugar and butter», and the retake
    // was missed. The speaker stops before such a take for longer than between items: its two
    // tellings sound alike as an item said twice does, or, where the word put in sets their sound
    // apart, the stop lasts twice the breath this speaker takes at a comma.
    const RepeticionAntesDeLaQueQueda casos[] = {
        // «…bread, cheese, some fruit, / some fresh fruit and coffee.», clean.
        {{"some-fruit-some-fresh-fruit.wav",
          {{0.20, 0.36, "You"},
           {0.56, 0.84, "can"},
           {0.84, 1.12, "buy"},
           {1.12, 1.30, "bread,"},
           {1.66, 2.05, "cheese,"},
           {2.35, 2.83, "some"},
           {2.83, 3.19, "fruit,"},
           {3.59, 4.13, "some"},
           {4.13, 4.63, "fresh"},
           {4.63, 4.89, "fruit,"},
           {5.10, 5.65, "and"},
           {5.65, 5.96, "coffee."}},
          2.05,
          {2.35, 3.19}},
         3.59},
        // «What do you bring with you? A net, a knife, a line, / a long line and some bait.»,
        // clean: 0.40 s of quiet before the second telling, against a breath of 0.16 s.
        {{"a-knife-a-line-a-long-line.wav",
          {{0.15, 0.54, "What"},
           {0.54, 0.68, "do"},
           {0.68, 0.98, "you"},
           {0.98, 1.22, "bring"},
           {1.22, 1.38, "with"},
           {1.38, 1.42, "you?"},
           {2.02, 2.28, "A"},
           {2.28, 2.37, "net,"},
           {2.58, 2.82, "a"},
           {2.82, 2.96, "knife,"},
           {3.36, 3.54, "a"},
           {3.54, 3.70, "line,"},
           {4.10, 4.30, "a"},
           {4.30, 4.58, "long"},
           {4.58, 4.73, "line,"},
           {5.08, 5.28, "and"},
           {5.28, 5.66, "some"},
           {5.66, 5.72, "bait."}},
          2.96,
          {3.36, 3.70}},
         4.10},
    };
    cortadas_antes_de_la_que_queda(casos);
    // «We need a line, a long line and some bait.», said at one go: items of a list, kept.
    const std::vector<proyecto::Palabra> sedales{
        {0.09, 0.50, "We"},   {0.50, 0.62, "need"}, {0.62, 0.92, "a"},     {0.92, 1.02, "line,"},
        {1.29, 1.45, "a"},    {1.45, 1.83, "long"}, {1.83, 2.01, "line,"}, {2.35, 2.67, "and"},
        {2.67, 3.01, "some"}, {3.01, 3.12, "bait."}};
    EXPECT_EQ(cuantas(propuestas_en("a-line-a-long-line.wav", sedales), TipoPropuesta::Repeticion),
              0);
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
