#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, LastWordsSaidAgainWhoseWordsTheRecogniserPutOffTheirVoiceAreCutWhereTheVoiceIs) {
    // The last words of a phrase said again at once, each telling its own stretch of voice parted
    // from the other by a pause, but the recogniser put the words of both on one of them: «…al
    // pueblo de noche, de noche con frío.» with both «de noche» over the first and the kept one's
    // voice heard as «con»; «…was calm and cold, and cold, like glass.» with both «and cold» over
    // the kept one and nothing over the first; «…pescado fresco muy temprano, muy temprano, antes
    // de las nueve.» with the second «muy temprano» put late, over «antes». The voice under the
    // words of each telling was another's, they sounded like two speakers or like a question, and
    // nothing was proposed. The voice shows the first telling as a stretch with as many syllables
    // as its words, which sounds as the start of the voice after the pause does: it goes, from
    // where its voice starts into that pause, and nothing of the telling kept.
    const RepeticionEnUnaToma casos[] = {{"de-noche-con-frio.wav",
                                          {{0.19, 0.22, "y"},
                                           {0.29, 0.69, "llegamos"},
                                           {0.69, 1.05, "al"},
                                           {1.05, 1.12, "pueblo"},
                                           {1.31, 1.40, "de"},
                                           {1.40, 1.55, "noche,"},
                                           {1.55, 1.59, "de"},
                                           {1.59, 1.62, "noche"},
                                           {1.94, 2.08, "con"},
                                           {2.08, 2.23, "fre..."}},
                                          1.12,
                                          {1.22, 1.62}},
                                         {"and-cold-like-glass.wav",
                                          {{0.25, 0.40, "in"},
                                           {0.40, 0.46, "the"},
                                           {0.46, 0.59, "evening."},
                                           {0.59, 0.64, "The"},
                                           {0.64, 0.82, "water"},
                                           {0.82, 1.28, "was"},
                                           {1.28, 1.30, "come"},
                                           {2.26, 2.40, "and"},
                                           {2.40, 2.59, "cold"},
                                           {2.59, 2.73, "and"},
                                           {2.73, 2.92, "cold,"},
                                           {3.12, 3.33, "like"},
                                           {3.60, 3.84, "bless."}},
                                          1.30,
                                          {1.40, 2.06}},
                                         {"muy-temprano-antes.wav",
                                          {{0.25, 0.29, "con"},
                                           {0.29, 0.34, "paro"},
                                           {0.74, 1.28, "pescado"},
                                           {1.28, 1.51, "fresco,"},
                                           {1.63, 1.74, "muy"},
                                           {1.87, 1.96, "temprano,"},
                                           {3.46, 3.66, "muy"},
                                           {3.66, 3.70, "temprano,"},
                                           {3.70, 3.90, "antes"},
                                           {3.90, 4.06, "de"},
                                           {4.06, 4.28, "las"},
                                           {4.28, 4.43, "nueve,"}},
                                          1.52,
                                          {1.62, 2.36}}};
    // In each take the telling kept starts 0.2 s after the first telling's voice stops.
    constexpr double entre_las_tomas = 0.2;
    for (const auto& [archivo, palabras, antes, dejada] : casos) {
        if (const auto corte = repeticion_en(archivo, palabras, false, antes, dejada)) {
            EXPECT_LE(corte->t1, dejada.hasta + entre_las_tomas) << archivo;
        }
    }
}

TEST(Limpieza, WordsSaidAgainInTheirVoiceAreKeptWhereTheFirstTellingIsASentenceOrStartsOne) {
    // The same voice, heard as words that a speaker says twice on purpose: a sentence said whole
    // and then again at the start of a longer one, as an answer says the question again, «…al
    // pueblo de noche. De noche, con frío.»; or words that start a sentence, said twice to weigh
    // them, «…al pueblo. De noche, de noche con frío.». Nothing goes.
    const auto con = [](const char* antes, const char* primera, const char* fin,
                        const char* segunda) {
        return std::vector<proyecto::Palabra>{{0.19, 0.22, "y"},     {0.29, 0.69, "llegamos"},
                                              {0.69, 1.05, "al"},    {1.05, 1.12, antes},
                                              {1.31, 1.40, primera}, {1.40, 1.55, fin},
                                              {1.55, 1.59, segunda}, {1.59, 1.62, "noche"},
                                              {1.94, 2.08, "con"},   {2.08, 2.23, "fre..."}};
    };
    for (const auto& palabras :
         {con("pueblo", "de", "noche.", "De"), con("pueblo.", "De", "noche,", "de")}) {
        EXPECT_EQ(cuantas(propuestas_en("de-noche-con-frio.wav", palabras, false),
                          TipoPropuesta::Repeticion),
                  0)
            << palabras[3].texto << " " << palabras[4].texto << " " << palabras[5].texto;
    }
}

TEST(Limpieza, TheFirstOfThreeTellingsOfLastWordsIsKeptWhereTheVoiceShowsTwo) {
    // «We sat near the window, near the window, near the window and watched the gulls.», after
    // the take's noise was taken out: only the middle telling may go, the first ends its phrase.
    // The voice showed the first and the middle as two stretches parted by a pause, alike in
    // sound, and the first was cut with them (0.65 s of its phrase).
    const std::vector<proyecto::Palabra> palabras{
        {0.37, 0.66, "We"},      {0.66, 0.76, "sat"},     {0.90, 1.02, "near"},
        {1.02, 1.18, "the"},     {1.18, 1.38, "window,"}, {1.55, 1.71, "near"},
        {1.71, 1.81, "the"},     {1.87, 2.19, "window,"}, {2.45, 2.54, "near"},
        {2.54, 2.62, "the"},     {2.62, 2.74, "window"},  {2.74, 2.82, "and"},
        {2.82, 2.96, "watched"}, {2.96, 3.04, "the"},     {3.29, 4.15, "girls."}};
    const proyecto::Tramo primera{0.37, 1.39};  // «We sat near the window,», kept
    for (const Propuesta& corte :
         propuestas_en("near-the-window-three-times-processed.wav", palabras, false)) {
        if (corte.tipo != TipoPropuesta::Repeticion) continue;
        EXPECT_LE(std::min(corte.t1, primera.hasta) - std::max(corte.t0, primera.desde), 0.25)
            << corte.texto << " " << corte.t0 << "–" << corte.t1;
    }
}

TEST(Limpieza, LastWordsSaidAgainWhoseLastSoundTheRecogniserLeftOutAreCutToThePauseAfterThem) {
    // «Se sirve caliente con pan, con pan tostado.», heard as «caliente, compa, compa ando
    // estado.»: the first «compa,» ended on its «pa», and 0.24 s, shorter than a pause between
    // phrases, lay between the end of its voice and the telling kept. That was not taken for the
    // break after the word: the cut ended on the «pa», left «pan,» before the telling kept, and
    // took too little of the words given up to count. The break is longer than any stop within a
    // word: the voice before it is the last word's, and the cut goes on into that break.
    const std::vector<proyecto::Palabra> palabras = {
        {0.308, 0.528, "Se", 0.53f},        {0.528, 0.817, "sirve", 0.86f},
        {0.912, 1.388, "caliente,", 0.99f}, {1.520, 1.661, "compa,", 0.52f},
        {2.222, 2.361, "compa", 0.91f},     {2.522, 2.902, "ando", 0.50f},
        {2.902, 3.123, "estado.", 0.70f}};
    const double queda = 2.222;  // where the telling kept starts
    const auto corte = repeticion_en("con-pan-con-pan.wav", palabras, false, 1.39, {1.52, 2.02});
    ASSERT_TRUE(corte);
    EXPECT_LE(corte->t1, queda);
}

TEST(Limpieza, LastWordsOfASentenceSaidAgainClosedByAStopEachTimeAreCut) {
    // «Keep the soil moist but not wet. Not too wet, not too wet or the roots rot.», heard with
    // each telling closed by a stop: the first, said again whole at the start of a longer
    // sentence, and its voice risen at its end as a start broken off leaves it, was taken as a
    // question that the other speaker answered, and nothing was proposed. It ends on the word
    // the sentence before it ended on, and the telling kept goes on from it sooner than it came
    // after that sentence: no turn's pause parts them.
    // It goes, up to the pause before the telling kept, at 3.20 s.
    const std::vector<proyecto::Palabra> palabras = {
        {0.20, 0.31, "Keep"}, {0.59, 0.79, "the"},  {0.79, 1.09, "soil"}, {1.32, 1.39, "moist"},
        {1.39, 1.56, "but"},  {1.56, 1.63, "not"},  {1.75, 1.91, "wet."}, {2.32, 2.44, "Not"},
        {2.72, 2.81, "too"},  {2.81, 2.90, "wet."}, {3.21, 3.31, "Not"},  {3.41, 3.46, "too"},
        {3.46, 3.54, "wet"},  {3.54, 3.57, "for"},  {3.57, 3.75, "the"},  {3.94, 4.12, "roots"},
        {4.12, 4.25, "of"},   {4.25, 4.72, "rock."}};
    if (const auto corte = repeticion_en("not-too-wet.wav", palabras, false, 2.01, {2.31, 3.00})) {
        EXPECT_LE(corte->t1, 3.20);
    }
}

TEST(Limpieza, LastWordsSaidAgainWithAWordPutInAreCutWhereTheVoiceIs) {
    // «We pick the apples in the autumn, in the late autumn.»: the words read it as a start given
    // up, «in the autumn,» for «in the late…», which shares only its first two words, and the
    // recogniser packed the first telling's words into the end of «apples», off their voice. The
    // voice under them sounded like another speaker's, and the search of the voice for the two
    // tellings took only words said again whole, so nothing was proposed. The second says all
    // the first's words, with «late» put in before the last: the first telling is all of them,
    // and the voice shows it as it shows any two tellings of a phrase's last words.
    const std::vector<proyecto::Palabra> palabras{
        {0.19, 0.47, "We"},  {0.47, 0.59, "pick"}, {0.59, 0.87, "the"},     {0.87, 0.89, "apples"},
        {0.89, 0.91, "in"},  {0.91, 0.97, "the"},  {0.97, 1.00, "autumn,"}, {1.87, 2.08, "in"},
        {2.08, 2.22, "the"}, {2.30, 2.64, "late"}, {2.64, 2.70, "autumn."}};
    const double queda = 1.87;  // where the telling kept starts
    const auto corte = repeticion_en("in-the-late-autumn.wav", palabras, false, 0.99, {1.09, 1.67});
    ASSERT_TRUE(corte);
    EXPECT_LE(corte->t1, queda);
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
