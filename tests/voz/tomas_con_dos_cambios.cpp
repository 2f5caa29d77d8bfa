#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, ATakeSaidAgainWithWordsPutInAtTwoPlacesIsARetake) {
    // «Las naranjas cuestan poco. Las naranjas de allá cuestan muy poco.», heard with a comma
    // after each: words were looked for at one place only, and the retake was missed. Clauses
    // that share their first and last words but change two of them, or put in more than a few,
    // say another thing, as do two that end otherwise; a question asked again is no retake.
    const std::pair<const char*, const char*> casos[] = {
        {"The workers found cracks in the stone. _ The workers found deep cracks in the old stone.",
         "[The workers found cracks in the stone.] Dicho otra vez con un cambio: «The workers "
         "found cracks in the stone.» y luego «The workers found deep cracks in the old stone.»"},
        {"Las naranjas cuestan un poco, _ las naranjas de allá cuestan muy poco, todo el año.",
         "[Las naranjas cuestan un poco,] Dicho otra vez con un cambio: «Las naranjas cuestan un "
         "poco,» y luego «las naranjas de allá cuestan muy poco,»"},
        {"Las naranjas cuestan poco. _ Las manzanas cuestan mucho.", ""},
        {"We pick them in the autumn. _ We pick the apples in late autumn.", ""},
        {"The workers found cracks in the stone. _ The workers found very deep cracks in the old "
         "grey stone.",
         ""},
        {"¿Cuestan poco las naranjas? _ ¿Cuestan muy poco las naranjas de allá?", ""},
        {"Las naranjas cuestan poco las naranjas de allá cuestan muy poco", ""},
    };
    esperar_cortes(casos);
    const std::vector<proyecto::Palabra> palabras{
        {0.57, 0.77, "las"},      {0.77, 1.41, "naranjas"}, {1.41, 1.92, "cuesta"},
        {1.92, 2.09, "un"},       {2.09, 2.31, "poco,"},    {2.74, 3.04, "las"},
        {3.04, 3.42, "naranjas"}, {3.70, 3.88, "de"},       {3.88, 3.91, "haya"},
        {4.12, 4.56, "cuesta"},   {4.56, 4.86, "muy"},      {4.86, 5.00, "poco,"}};
    repeticion_en("las-naranjas-de-alla.wav", palabras, false, 0, {0.56, 2.32});
}

TEST(Limpieza, ALongTakeSaidAgainWithAWordPutInMayGoOnPastItsWords) {
    // «El revisor dijo que había nieve. El revisor nos dijo que había nieve en la vía.», heard
    // with a comma after the first: a take longer than the longest phrase was taken only where
    // the new telling ended with the words of the first, and the retake was missed. One word
    // changed for another is no more taken so than before, nor a first telling that runs on.
    const std::pair<const char*, const char*> casos[] = {
        {"El tren iba lleno, _ el revisor dijo que había nieve en las vías, _ el revisor nos dijo "
         "que había nieve en las vías de la sierra. Al final llegamos.",
         "[el revisor dijo que había nieve en las vías,] Dicho otra vez con un cambio: «el revisor "
         "dijo que había nieve en las vías,» y luego «el revisor nos dijo que había nieve en las "
         "vías»"},
        {"El tren iba lleno, _ el revisor dijo que había nieve en las vías, _ el revisor nos dijo "
         "que había nieve en las vías.",
         "[el revisor dijo que había nieve en las vías,] Dicho otra vez con un cambio: «el revisor "
         "dijo que había nieve en las vías,» y luego «el revisor nos dijo que había nieve en las "
         "vías.»"},
        {"El tren iba lleno, _ el revisor dijo que había nieve en las vías, _ el revisor dijo que "
         "había hielo en las vías de la sierra. Al final llegamos.",
         ""},
        {"El tren iba lleno y el revisor dijo que había nieve en las vías, _ el revisor nos dijo "
         "que había nieve en las vías de la sierra. Al final llegamos.",
         ""},
    };
    esperar_cortes(casos);
    const std::vector<proyecto::Palabra> palabras{
        {0.43, 0.69, "el"},   {0.69, 1.17, "episodio"}, {1.17, 1.31, "dijo"},
        {1.31, 1.39, "que"},  {1.39, 1.47, "había"},    {1.47, 1.80, "mied,"},
        {2.19, 2.45, "el"},   {2.45, 2.69, "episodio"}, {2.69, 3.03, "nos"},
        {3.03, 3.23, "dijo"}, {3.23, 3.33, "que"},      {3.33, 3.51, "había"},
        {3.51, 3.73, "mied"}, {3.73, 3.85, "en"},       {3.85, 4.05, "la"},
        {4.05, 4.21, "viaz."}};
    repeticion_en("el-revisor-nos-dijo-processed.wav", palabras, false, 0, {0.44, 1.80});
}

TEST(Limpieza, ALongClauseSaidAgainWithAWordChangedAfterAPauseIsARetake) {
    // «…en un taller. Trabaja desde las ocho de la mañana. / Trabaja desde las siete de la
    // mañana.», heard with a comma after the first telling: a take longer than the longest phrase
    // with one word changed for another was taken only where both were whole sentences, and the
    // retake was missed. The pause after the first ends it as a full stop would; run on at once,
    // the two may be the same words heard otherwise, and one that goes on past the words of the
    // first says more.
    const std::pair<const char*, const char*> casos[] = {
        {"Mi padre tiene un taller, trabaja desde las ocho de la mañana, _ trabaja desde las siete "
         "de la mañana. Le gusta.",
         "[trabaja desde las ocho de la mañana,] Dicho otra vez con un cambio: «trabaja desde las "
         "ocho de la mañana,» y luego «trabaja desde las siete de la mañana.»"},
        {"Mi padre tiene un taller, trabaja desde las ocho de la mañana, trabaja desde las siete "
         "de la mañana. Le gusta.",
         ""},
        {"Mi padre tiene un taller, trabaja desde las ocho de la mañana, _ trabaja desde las siete "
         "de la mañana y luego come. Le gusta.",
         ""},
    };
    esperar_cortes(casos);
    const std::vector<proyecto::Palabra> palabras{
        {0.60, 1.04, "Mi"},      {1.04, 1.78, "padre"},   {1.78, 1.83, "ha"},
        {1.83, 1.89, "en"},      {1.89, 1.94, "la"},      {1.94, 2.16, "bicicleta"},
        {2.16, 2.38, "en"},      {2.38, 2.58, "un"},      {2.58, 2.66, "taller,"},
        {3.16, 3.56, "trabaja"}, {3.56, 3.74, "desde"},   {3.74, 3.90, "las"},
        {3.90, 4.10, "ocho"},    {4.10, 4.22, "de"},      {4.22, 4.60, "la"},
        {4.60, 4.94, "mañana,"}, {5.38, 5.74, "trabaja"}, {5.74, 5.88, "desde"},
        {5.88, 6.14, "las"},     {6.14, 6.40, "siete"},   {6.40, 6.52, "de"},
        {6.52, 6.88, "la"},      {6.88, 7.25, "mañana."}};
    const auto corte =
        repeticion_en("trabaja-desde-las-ocho.wav", palabras, false, 2.66, {3.16, 4.94});
    if (corte) {
        EXPECT_LE(corte->t1, 5.34);
    }
}

TEST(Limpieza, ATakeSaidAgainWithWordsPutInBeforeItIsARetake) {
    // «Comemos pescado en el bar. Siempre comemos pescado en el bar.», heard as clauses set
    // apart by commas: a take said again with a change was looked for only where both start
    // with the same word, and the retake was missed. What goes on past the last word of the
    // first says more, and so does a word that denies or adds another item; a first of two words, a
    // start changed rather than put in, many words put in, a question asked again, items of a list
    // and two sentences that end otherwise are no retake.
    const std::pair<const char*, const char*> casos[] = {
        {"Nadan todo el día, _ comemos pescado en el bar, _ siempre comemos pescado en el bar, "
         "es tranquilo.",
         "[comemos pescado en el bar,] Dicho otra vez con un cambio: «comemos pescado en el bar,» "
         "y luego «siempre comemos pescado en el bar,»"},
        {"Letters are rare now. _ Real letters are very rare now.",
         "[Letters are rare now.] Dicho otra vez con un cambio: «Letters are rare now.» y luego "
         "«Real letters are very rare now.»"},
        {"Vamos al cine. _ Siempre vamos al cine los viernes, y nunca al teatro.", ""},
        {"The shop opens on Sundays. _ Now the shop never opens on Sundays.", ""},
        {"Es verdad. _ No es verdad.", ""},
        {"Los niños juegan en el patio, _ las niñas también juegan en el patio.", ""},
        {"Comemos pescado en el bar. _ Los domingos por la tarde comemos pescado en el bar.", ""},
        {"¿Comemos pescado en el bar? _ Sí, comemos pescado en el bar.", ""},
        {"Juegan en el patio, _ los mayores también juegan en el patio.", ""},
        {"The water is cold. _ The water is clear.", ""},
    };
    esperar_cortes(casos);
    const std::vector<proyecto::Palabra> palabras{
        {0.06, 0.24, "el"},      {0.24, 0.38, "día,"},    {0.90, 1.29, "comemos"},
        {1.34, 1.72, "pescado"}, {1.72, 1.86, "en"},      {1.86, 2.06, "el"},
        {2.06, 2.13, "ward,"},   {2.52, 3.02, "siempre"}, {3.12, 3.46, "comemos"},
        {3.46, 3.88, "pescado"}, {3.88, 4.04, "en"},      {4.04, 4.26, "el"},
        {4.26, 4.36, "ward,"}};
    if (const auto corte = repeticion_en("siempre-comemos-pescado-processed.wav", palabras, false,
                                         0.38, {0.88, 2.13})) {
        EXPECT_LE(corte->t1, 2.52) << "«siempre» is kept";
    }
}

TEST(Limpieza, ThePhrasesEndSaidAgainWithAWordPutInBeforeItIsARetake) {
    // «…muy despacio. Trabajamos / en silencio, / siempre en silencio.», heard with commas for
    // every stop: a take said again with words put in before it was looked for only where the
    // first is a clause set apart whole, of three words or more, and the retake was missed. The
    // end of a phrase run on into and left open by a comma, said again with one word put in
    // before it, is given up for the new telling; not one that opens its phrase, nor one whose
    // word put in denies or adds another item, nor two put in.
    const std::pair<const char*, const char*> casos[] = {
        {"Lijamos la madera. _ Trabajamos en silencio, _ siempre en silencio. _ Hasta mañana.",
         "[en silencio,] Dicho otra vez con un cambio: «en silencio,» y luego «siempre en "
         "silencio.»"},
        {"We eat our lunch at noon, _ only at noon. _ Then we rest.",
         "[at noon,] Dicho otra vez con un cambio: «at noon,» y luego «only at noon.»"},
        {"Lijamos la madera. _ En silencio, _ siempre en silencio. _ Hasta mañana.", ""},
        {"Lijamos la madera. _ Trabajamos en casa, _ nunca en casa. _ Hasta mañana.", ""},
        {"We eat our lunch at noon, _ also at noon. _ Then we rest.", ""},
        {"We eat our lunch at noon, _ only just at noon. _ Then we rest.", ""},
        // Heard with a full stop after the first, a phrase of three words, or one set apart by a
        // comma within its sentence: all three retakes were missed. Not the whole telling said
        // again from a word before, «…todos los días. Todos los días.».
        {"We eat our lunch at noon. _ Only at noon. _ Then we rest.",
         "[at noon.] Dicho otra vez con un cambio: «at noon.» y luego «Only at noon.»"},
        {"She watered the roses in the evening, _ only in the evening. _ Then",
         "[in the evening,] Dicho otra vez con un cambio: «in the evening,» y luego «only in the "
         "evening.»"},
        {"Removemos la olla, con cuidado, _ siempre con cuidado. _ Luego",
         "[con cuidado,] Dicho otra vez con un cambio: «con cuidado,» y luego «siempre con "
         "cuidado.»"},
        {"La tienda abre todos los días. _ Todos los días. _ Hasta",
         "[todos los días.] «todos los días.» dicho dos veces seguidas: se queda la última toma"},
    };
    esperar_cortes(casos);
    const std::vector<proyecto::Palabra> palabras{
        {0.12, 0.36, "muy"}, {0.36, 0.99, "despacio,"}, {1.58, 2.43, "trabajamos"},
        {2.43, 2.60, "en"},  {2.60, 3.28, "silencio,"}, {3.72, 3.94, "siempre"},
        {3.94, 4.10, "en"},  {4.10, 5.02, "silencio,"}, {5.61, 6.21, "despacio,"}};
    if (const auto corte =
            repeticion_en("siempre-en-silencio.wav", palabras, false, 2.29, {2.49, 3.27})) {
        EXPECT_LE(corte->t1, 3.72) << "«siempre» is kept";
    }
}

TEST(Limpieza, WordsPutInBeforeATakeSaidAgainInOneBreathGrowItsPhrase) {
    // «We eat our lunch at noon. Only at noon. In the morning, early in the morning, we mend the
    // nets.», «early» heard as «fill»: the phrase said on, only a breath at the comma before its
    // second telling, as at the comma after it, was cut as a take said again with a word put in
    // before it, 0.70 s of it. The end of the sentence before, said again after a stop with a
    // word put in before it, is the one retake: «at noon,», heard with a full stop, was missed.
    const std::vector<proyecto::Palabra> palabras{
        {0.09, 0.35, "Weat"}, {0.35, 0.79, "our"},      {0.79, 0.94, "lunch"},
        {1.14, 1.28, "at"},   {1.28, 1.71, "noon."},    {2.15, 2.33, "Only"},
        {2.33, 2.67, "at"},   {2.67, 3.01, "noon."},    {3.60, 3.72, "In"},
        {3.72, 3.89, "the"},  {3.89, 4.25, "morning,"}, {4.52, 4.73, "fill"},
        {4.73, 4.83, "in"},   {4.83, 4.99, "the"},      {4.99, 5.42, "morning,"},
        {5.64, 5.80, "we"},   {6.08, 6.24, "mend"},     {6.24, 6.62, "the"},
        {6.62, 6.69, "nets."}};
    if (const auto corte =
            repeticion_en("early-in-the-morning.wav", palabras, false, 0.94, {1.14, 1.71})) {
        EXPECT_LE(corte->t1, 2.15) << "«Only» is kept";
    }
    // So, by the voice, a phrase of three words and one set apart by a comma within its sentence;
    // a phrase said again with a word put in in one breath, «Con calma, siempre con calma,
    // servimos la mesa.», stays.
    const ArranqueDejado casos[] = {
        {"only-in-the-evening.wav",
         {{0.20, 0.50, "She"},
          {0.50, 0.91, "watered"},
          {0.91, 1.08, "the"},
          {1.08, 1.28, "roses"},
          {1.38, 1.47, "in"},
          {1.48, 1.61, "the"},
          {1.61, 2.12, "evening."},
          {2.57, 2.77, "Only"},
          {2.77, 2.90, "in"},
          {2.90, 3.12, "the"},
          {3.12, 3.49, "evening."},
          {4.09, 4.28, "The"},
          {4.28, 4.54, "soil"},
          {4.54, 4.73, "was"},
          {4.73, 4.99, "dark,"}},
         {1.48, 2.12},
         2.57},
        {"con-cuidado-siempre-con-cuidado.wav",
         {{0.26, 0.88, "emovemos"},
          {0.88, 1.12, "la"},
          {1.12, 1.14, "olla,"},
          {1.52, 2.04, "con"},
          {2.04, 2.11, "cuidado,"},
          {2.96, 3.28, "siempre"},
          {3.28, 3.68, "con"},
          {3.68, 3.87, "cuidado,"},
          {4.50, 4.94, "con"},
          {4.94, 5.12, "calma,"},
          {5.37, 5.85, "siempre"},
          {5.85, 6.10, "con"},
          {6.10, 6.27, "calma,"},
          {6.79, 7.46, "cerrimos"},
          {7.46, 7.74, "la"},
          {7.74, 7.81, "mesa,"}},
         {1.34, 2.12},
         2.57},
    };
    cortados_hasta_lo_que_queda(casos);
}

TEST(Limpieza, ATakeSaidAgainWithWordsPutInBeforeItIsToldByTheVoiceOfTheWordsItSaysAgain) {
    // «…y trabaja bien. Cobra muy poco, casi siempre cobra muy poco.»: the retake was missed, as
    // the voice of the whole second telling, «casi siempre» with it, was told against the first's:
    // twice as long and with other words in it, it sounded like another stretch of speech. Told
    // where it says the first's words again, it is the same words said again, and the cut keeps
    // «casi siempre».
    const std::vector<proyecto::Palabra> palabras{
        {0.44, 0.78, "Este,"}, {1.19, 1.44, "trabaja"}, {1.71, 2.04, "solo,"},
        {2.38, 2.41, "y"},     {2.70, 3.24, "trabaja"}, {3.24, 3.36, "bien."},
        {3.89, 4.06, "Cobra"}, {4.33, 4.68, "muy"},     {4.75, 4.84, "poco,"},
        {5.25, 5.79, "casi"},  {5.79, 5.88, "siempre"}, {6.27, 6.47, "cobra"},
        {6.47, 6.91, "muy"},   {6.91, 7.17, "poco."}};
    if (const auto corte =
            repeticion_en("cobra-muy-poco.wav", palabras, false, 3.36, {3.88, 4.85})) {
        EXPECT_LE(corte->t1, 5.25) << "«casi» is kept";
    }
}

TEST(Limpieza, ATakeSaidAgainWithThreeWordsPutInAtOnePlaceIsARetake) {
    // «Ponía sal al final. Ponía un poco de sal al final.», heard with a comma after the first:
    // only two words put in at one place were looked for, and the retake was missed. Three put in
    // where a word of the first is changed as well, or four, say another thing.
    const std::pair<const char*, const char*> casos[] = {
        {"Los movía sin parar. _ Ponía sal al final, _ ponía un poco de sal al final.",
         "[Ponía sal al final,] Dicho otra vez con un cambio: «Ponía sal al final,» y luego «ponía "
         "un poco de sal al final.»"},
        {"Los movía sin parar. _ Ponía sal al final, _ ponía un poco de azúcar al final.", ""},
        {"Los movía sin parar. _ Ponía sal al final, _ ponía casi siempre un poco de sal al final.",
         ""},
    };
    esperar_cortes(casos);
    const std::vector<proyecto::Palabra> palabras{
        {0.13, 0.35, "los"},    {0.35, 0.58, "movia,"}, {0.75, 0.81, "y"},
        {0.81, 0.99, "los"},    {0.99, 1.33, "movias"}, {1.33, 1.74, "imparar,"},
        {2.36, 2.68, "ponia"},  {2.68, 2.88, "sal"},    {2.88, 3.16, "al"},
        {3.16, 3.21, "final,"}, {3.65, 3.77, "ponia"},  {3.77, 4.05, "un"},
        {4.05, 4.27, "poco"},   {4.27, 4.41, "de"},     {4.41, 4.61, "sal"},
        {4.61, 4.81, "al"},     {4.81, 4.99, "final."}};
    if (const auto corte =
            repeticion_en("ponia-sal-al-final.wav", palabras, false, 1.74, {2.36, 3.24})) {
        EXPECT_LE(corte->t1, 3.65) << "the second «ponia» is kept";
    }
}

TEST(Limpieza, ATakeSaidAgainWithAWordPutInIsNoStartGivenUp) {
    // «The nurse will call your name at the desk, at the front desk.»: the start given up was
    // looked for first, read «at the desk,» as one broken off for «at the front», and the voice
    // then bore out no start given up, so the retake was missed. A start that goes on otherwise
    // past the words it says again is given up still.
    const std::pair<const char*, const char*> casos[] = {
        {"The nurse will call your name at the desk, _ at the front desk. Children are seen in "
         "the afternoon.",
         "[at the desk,] Dicho otra vez con un cambio: «at the desk,» y luego «at the front "
         "desk.»"},
        // The telling kept may end a clause of a phrase that goes on, as it ends the phrase.
        {"The nurse will call your name at the desk, _ at the front desk, next to the lamp.",
         "[at the desk,] Dicho otra vez con un cambio: «at the desk,» y luego «at the front "
         "desk,»"},
        {"Never more than a half a turn, _ never more than a quarter turn.",
         "[Never more than a half a turn,] Arranque fallido: «Never more than a half a turn,» y "
         "vuelve a empezar con «never more than a quarter»"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, ATakeSaidAgainWithAWordPutInWhoseWordsWerePutLateIsCutBeforeItsVoice) {
    // «At the desk, / at the front desk, next to the lamp.», heard with «at the front» packed
    // into a tenth of a second, 0.8 s after «disk,»: their voice lay unwritten between the
    // tellings, read as a telling the recogniser left out, and the words as a start given up,
    // which the voice did not bear out. The first telling goes, 0.31–0.93 s, and none of the
    // telling kept, whose voice starts at 1.23 s.
    const std::vector<proyecto::Palabra> palabras{
        {0.36, 0.43, "At"},  {0.51, 0.69, "the"},   {0.69, 0.93, "disk,"}, {1.71, 1.74, "at"},
        {1.74, 1.77, "the"}, {1.77, 1.80, "front"}, {2.15, 2.29, "disk,"}, {2.48, 2.72, "next"},
        {2.72, 2.78, "to"},  {2.78, 2.85, "the"},   {3.12, 3.56, "lamp."}};
    if (const auto corte =
            repeticion_en("at-the-front-desk.wav", palabras, false, 0, {0.31, 0.93})) {
        EXPECT_LE(corte->t1, 1.23);
    }
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
