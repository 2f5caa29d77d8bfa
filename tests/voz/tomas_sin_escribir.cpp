#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, NoRepetitionIsCutByWordsWrittenBesideATellingLeftUnwritten) {
    // Takes processed from a take over noise, in which the recogniser heard a telling of the words
    // said again but did not write it, and wrote the two it did on the voice of others. «Volvimos
    // al atardecer con las redes llenas. / con las redes llenas, / con las redes llenas de
    // sardinas.», the middle telling unwritten and the first written over the end of the sentence
    // before it: 1.13 s of it cut. «The water was calm / and cold, / and cold, like glass.», the
    // first «and cold,» unwritten and both written over the telling kept: 0.66 s of it cut.
    // «…carried them home in a box. / in a box, / in a cardboard box.», the middle telling
    // unwritten, read by the words as «in a box,» said again with a word put in: the cut placed by
    // the voice took 0.28 s of the kept «a box». The voice that no word holds sounds like the
    // words said again: no cut by those words takes what is kept.
    struct Caso {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        std::vector<proyecto::Tramo> quedan;  // the kept speech
    };
    const Caso casos[] = {
        {"con-las-redes-llenas-processed.wav",
         {{0.09, 0.64, "Volvimos"},
          {0.64, 0.74, "a"},
          {0.74, 0.81, "la"},
          {1.04, 1.23, "tarde"},
          {1.23, 1.34, "ser"},
          {1.56, 1.72, "con"},
          {1.72, 1.86, "las"},
          {1.86, 2.26, "s'des"},
          {2.26, 2.52, "llenas,"},
          {4.11, 4.36, "con"},
          {4.36, 4.54, "las"},
          {4.54, 4.88, "s'des"},
          {4.88, 5.01, "llenas,"},
          {5.01, 5.08, "con"},
          {5.08, 5.15, "las"},
          {5.15, 5.20, "s'des"},
          {5.20, 5.34, "llenas"},
          {5.34, 5.42, "de"},
          {5.42, 5.92, "sardinas."}},
         {{0.02, 2.52}, {4.10, 5.91}}},
        {"and-cold-like-glass-processed.wav",
         {{0.70, 0.96, "The"},
          {0.96, 1.14, "water"},
          {1.14, 1.56, "was"},
          {1.56, 1.69, "come"},
          {2.66, 2.87, "and"},
          {3.07, 3.15, "hope"},
          {3.15, 3.25, "and"},
          {3.54, 3.71, "hope"},
          {3.89, 4.06, "like"},
          {4.06, 4.23, "this."},
          {4.75, 4.93, "Then"},
          {4.93, 5.27, "we"},
          {5.27, 5.46, "saw,"}},
         {{0, 0.15}, {0.65, 1.70}, {2.66, 4.24}}},
        {"in-a-box-in-a-cardboard-box.wav",
         {{0.20, 0.60, "We"},
          {0.60, 0.84, "called"},
          {0.84, 1.00, "her,"},
          {1.21, 1.47, "and"},
          {1.47, 1.79, "she"},
          {1.79, 2.05, "carried"},
          {2.05, 2.29, "them"},
          {2.29, 2.47, "home"},
          {2.47, 2.53, "in"},
          {2.53, 2.85, "a"},
          {2.85, 3.10, "box,"},
          {3.99, 4.16, "in"},
          {4.16, 4.46, "a"},
          {4.46, 5.06, "cardboard"},
          {5.06, 5.13, "box."}},
         {{0.20, 3.09}, {3.99, 5.30}}},
    };
    for (const auto& [archivo, palabras, quedan] : casos) {
        for (const Propuesta& propuesta : propuestas_en(archivo, palabras, false)) {
            if (propuesta.tipo != TipoPropuesta::Repeticion) continue;
            for (const proyecto::Tramo& queda : quedan)
                EXPECT_LE(std::min(propuesta.t1, queda.hasta) - std::max(propuesta.t0, queda.desde),
                          0.1)
                    << archivo << ": " << propuesta.t0 << "–" << propuesta.t1;
        }
    }
}

TEST(Limpieza, VoiceOfATellingItsWordsWereNotPutOnIsNoTellingLeftUnwritten) {
    // Voice that no word holds, that sounds like the words said again, but is a telling's own,
    // put elsewhere: «…in the morning, / not at night, / not at night.», the first «not at
    // night,» written over the start of its voice and its end left bare, a break within the
    // telling away; «Every morning he, / Every morning he waits by the door.», processed from a
    // take over noise, the telling kept written over the end of its voice and its start left
    // bare, said on into the rest. Taken for tellings left unwritten, neither was cut.
    const RepeticionEnUnaToma casos[] = {
        {"not-at-night.wav",
         {{0.38, 0.76, "Wander"}, {0.76, 0.88, "them"},     {0.88, 1.04, "in"},
          {1.04, 1.32, "the"},    {1.32, 1.61, "morning,"}, {1.72, 1.82, "not"},
          {1.82, 1.88, "at"},     {1.88, 2.05, "night,"},   {2.71, 2.88, "not"},
          {2.88, 3.05, "at"},     {3.30, 3.51, "night."},   {4.11, 4.40, "If"},
          {4.40, 4.62, "the"},    {4.62, 4.80, "soil"},     {4.80, 5.08, "is"},
          {5.08, 5.20, "dry"},    {5.20, 5.32, "and,"},     {5.84, 6.04, "if"},
          {6.04, 6.26, "the"},    {6.26, 6.44, "soil"},     {6.44, 6.70, "is"},
          {6.70, 6.80, "dry"},    {7.16, 7.46, "and"},      {7.46, 7.50, "hard,"},
          {7.74, 8.06, "add"},    {8.06, 8.53, "some"},     {8.59, 8.89, "compost."}},
         1.61,
         {1.71, 2.51}},
        {"every-morning-he-processed.wav",
         {{0.21, 0.28, "old,"},
          {0.35, 0.50, "but"},
          {0.50, 0.84, "he"},
          {0.84, 1.02, "still"},
          {1.02, 1.18, "loves"},
          {1.18, 1.25, "to"},
          {1.25, 1.40, "walk."},
          {1.81, 1.88, "Every"},
          {1.88, 1.97, "morning"},
          {1.97, 2.32, "he,"},
          {3.67, 3.70, "every"},
          {3.70, 3.73, "morning"},
          {3.73, 3.80, "he"},
          {3.80, 3.90, "waits"},
          {3.90, 3.98, "by"},
          {4.00, 4.20, "the"},
          {4.20, 4.23, "door."}},
         1.41,
         {1.81, 2.52}},
    };
    for (const auto& [archivo, palabras, antes, dejada] : casos) {
        const auto propuestas = propuestas_en(archivo, palabras, false);
        EXPECT_TRUE(std::ranges::any_of(propuestas, [&](const Propuesta& propuesta) {
            return propuesta.tipo == TipoPropuesta::Repeticion && propuesta.t0 >= antes &&
                   std::min(propuesta.t1, dejada.hasta) - std::max(propuesta.t0, dejada.desde) >=
                       0.8 * dejada.duracion();
        })) << archivo;
    }
}

TEST(Limpieza, AClauseKeptThatTheRecogniserLeftUnwrittenIsNoStartGivenUp) {
    // «Does he like it? / He likes it, but he likes to sleep more.», processed from a take over
    // noise, heard as «Does he like it? But he likes to sleep more.»: «He likes it,» left
    // unwritten and «But» put on its voice. That voice holds more syllables than «But» and sounds
    // like «but he likes» after the pause, as a start given up sounds like its telling kept, and
    // 0.70 s of it was cut as one. The take holds the sentences before it, as heard, over which
    // the voice's level stands out from the processed noise as it did in the whole take.
    const std::vector<proyecto::Palabra> palabras = {
        {0.31, 0.57, "Why"},     {0.57, 0.71, "makes"},     {0.71, 0.91, "us"},
        {0.91, 1.13, "no"},      {1.13, 1.30, "rise"},      {1.49, 1.77, "under"},
        {1.77, 2.03, "hot"},     {2.03, 2.23, "oven?"},     {2.76, 3.06, "We"},
        {3.06, 3.37, "sell"},    {3.41, 3.52, "most"},      {3.52, 3.58, "of"},
        {3.58, 3.65, "it"},      {4.02, 4.21, "before"},    {4.21, 4.28, "it,"},
        {4.52, 4.86, "before"},  {4.86, 4.98, "it,"},       {5.28, 5.46, "so"},
        {5.46, 5.72, "people"},  {5.72, 5.91, "go"},        {5.91, 6.05, "into"},
        {6.08, 6.19, "the"},     {6.48, 6.67, "trains."},   {7.27, 7.47, "Er,"},
        {7.87, 8.09, "my"},      {8.09, 8.35, "son"},       {8.35, 8.48, "helps"},
        {8.71, 9.05, "some"},    {9.05, 9.45, "weekends."}, {9.85, 10.07, "My"},
        {10.07, 10.28, "son"},   {10.28, 10.45, "helps"},   {10.73, 10.87, "me"},
        {10.87, 10.94, "in"},    {10.95, 11.29, "the"},     {11.29, 11.62, "weekends."},
        {12.11, 12.25, "Does"},  {12.25, 12.45, "he"},      {12.45, 12.71, "like"},
        {12.71, 12.85, "it?"},   {13.27, 13.89, "But"},     {14.38, 14.62, "he"},
        {14.62, 14.84, "likes"}, {14.84, 15.14, "to"},      {15.14, 15.31, "sleep"},
        {15.50, 15.68, "more."}};
    const proyecto::Tramo queda{12.10, 15.70};
    for (const Propuesta& propuesta : propuestas_en("he-likes-it-but-processed.wav", palabras)) {
        if (propuesta.tipo != TipoPropuesta::Repeticion) continue;
        EXPECT_LE(std::min(propuesta.t1, queda.hasta) - std::max(propuesta.t0, queda.desde), 0.25)
            << propuesta.t0 << "–" << propuesta.t1;
    }
}

TEST(Limpieza, APhraseClosedByACommaBeforeAPauseIsNoStartLeftUnwritten) {
    // Phrases said whole, each written with a comma before a pause: «Lo probamos, / y lo probamos
    // otra vez.», whose voice shows more syllables than its words, and «Pimientos. / Pimientos
    // rojos y verdes.», whose first word the recogniser wrote again after the pause, late on its
    // voice. Each sounds like what follows it, and was cut as a start given up and left unwritten
    // (0.72 s and 0.61 s of kept speech).
    struct Caso {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
    };
    // «How many people cross each day? / Two hundred people. / Two hundred people in the
    // summer.», processed from a take over noise and heard «200 people, 200 / people in the
    // summer.»: an answer said again to dwell on it, 0.80 s of it cut.
    const std::vector<proyecto::Palabra> doscientas{
        {0.56, 0.76, "How"},    {0.76, 1.06, "many"},    {1.06, 1.34, "people"},
        {1.34, 1.50, "cross"},  {1.50, 1.66, "each"},    {1.66, 1.76, "day?"},
        {2.30, 2.43, "200"},    {2.43, 2.69, "people,"}, {2.69, 2.75, "200"},
        {4.05, 4.32, "people"}, {4.32, 4.40, "in"},      {4.40, 4.46, "the"},
        {4.46, 4.58, "summer."}};
    const Caso casos[] = {{"lo-probamos.wav",
                           {{0.43, 0.69, "Lo"},
                            {0.69, 1.16, "probamos,"},
                            {1.56, 1.70, "y"},
                            {1.70, 1.96, "lo"},
                            {1.96, 2.46, "probamos"},
                            {2.46, 2.74, "otra"},
                            {2.74, 2.76, "vez."}}},
                          {"pimientos-pimientos.wav",
                           {{0.38, 0.45, "En"},
                            {0.52, 0.62, "la"},
                            {0.62, 1.18, "huerta"},
                            {1.18, 1.39, "tenemos"},
                            {1.39, 1.46, "de"},
                            {1.56, 1.70, "todo,"},
                            {2.36, 2.81, "pimientos,"},
                            {3.86, 4.17, "pimientos"},
                            {4.17, 4.24, "ojos"},
                            {4.24, 4.28, "y"},
                            {4.46, 4.70, "verdes."}}},
                          {"two-hundred-people-processed.wav", doscientas}};
    for (const auto& [archivo, palabras] : casos) {
        EXPECT_EQ(cuantas(propuestas_en(archivo, palabras), TipoPropuesta::Repeticion), 0)
            << archivo;
    }
}

TEST(Limpieza, AClauseSaidOnThroughABreathAtACommaIsNoStartLeftUnwritten) {
    // «The soil is dark, the soil is rich with leaves.», as recorded over noise and heard «The /
    // soil is rich with leaves.»: the voice of the first clause holds more than «The», and sounds
    // like what follows, and it was cut as a start given up, 0.66 s. The speaker ran on through
    // the comma for half the pause it makes after its sentences: that quiet is a breath, no pause
    // to start again after. The same clause with two thirds of a second more of quiet there goes.
    const std::vector<proyecto::Palabra> oidas{
        {0.45, 0.59, "This"}, {0.62, 0.72, "is"},      {0.72, 1.04, "my"}, {1.04, 1.08, "garden."},
        {1.59, 2.20, "The"},  {2.46, 2.74, "soil"},    {2.74, 2.84, "is"}, {2.84, 3.02, "rich"},
        {3.02, 3.64, "with"}, {4.27, 5.10, "leaves."}, {5.51, 5.74, "Now"}};
    const proyecto::Tramo dicha{1.59, 2.29};
    const auto quitan = [&](const std::vector<Propuesta>& propuestas) {
        return std::ranges::any_of(propuestas, [&](const Propuesta& propuesta) {
            return propuesta.tipo == TipoPropuesta::Repeticion && propuesta.t1 > dicha.desde &&
                   propuesta.t0 < dicha.hasta;
        });
    };
    EXPECT_FALSE(quitan(propuestas_en("the-soil-is-dark-noisy.wav", oidas, true)));
    const auto toma = apoyo::muestras_de(
        apoyo::en_fuentes("tests/voz/datos/the-soil-is-dark-noisy.wav"), 16000, 1);
    // The noise of the quiet at the comma, said four times more there.
    constexpr double coma = 2.37, trozo = 0.16;  // s
    constexpr int trozos = 4;
    const auto en = [](double t) { return static_cast<long>(t * 16000); };
    std::vector<float> con_pausa(toma.begin(), toma.begin() + en(coma));
    for (int k = 0; k < trozos; ++k)
        con_pausa.insert(con_pausa.end(), toma.begin() + en(coma - trozo / 2),
                         toma.begin() + en(coma + trozo / 2));
    con_pausa.insert(con_pausa.end(), toma.begin() + en(coma), toma.end());
    auto tarde = oidas;
    for (auto& palabra : tarde)
        if (palabra.t0 > coma) {
            palabra.t0 += trozos * trozo;
            palabra.t1 += trozos * trozo;
        }
    EXPECT_TRUE(quitan(propuestas_con_timbre(con_pausa, Transcripcion{.palabras = tarde}, true)));
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
