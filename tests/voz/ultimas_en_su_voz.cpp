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

TEST(Limpieza, LastWordsSaidAgainWhoseFirstTellingTheRecogniserPutEarlyAreCutWhereTheVoiceIs) {
    // «…and she carried them home in a box, in a cardboard box.» and «El queso lo venden en la
    // esquina, en la misma esquina de siempre.»: the recogniser put the first telling's words
    // early, over the voice of the words before it, up to half a second and more before that
    // telling's own stretch, and the second's first words over that stretch. The voice showed
    // the two tellings, but their words were taken to lie too far from them, and nothing was
    // proposed. Words put early stay within the voice that the first telling ends: that
    // stretch, from its start, may hold them.
    const RepeticionEnUnaToma casos[] = {
        {"home-in-a-cardboard-box.wav",
         {{0.60, 1.04, "My"},        {1.04, 1.46, "neighbor"}, {1.46, 1.78, "keeps"},
          {1.78, 1.90, "bees"},      {1.90, 2.04, "at"},       {2.04, 2.25, "the"},
          {2.25, 2.46, "end"},       {2.46, 2.66, "of"},       {2.66, 2.96, "her"},
          {2.96, 3.04, "garden."},   {3.64, 3.94, "Every"},    {3.94, 4.18, "summer"},
          {4.18, 4.42, "she"},       {4.42, 4.60, "gives"},    {4.60, 4.70, "us"},
          {4.70, 4.92, "a"},         {4.92, 5.06, "jar"},      {5.06, 5.36, "of"},
          {5.36, 5.65, "honey."},    {6.14, 6.28, "The"},      {6.28, 6.46, "bees"},
          {6.46, 6.79, "like,"},     {7.08, 7.17, "the"},      {7.17, 7.28, "bees"},
          {7.28, 7.43, "like"},      {7.43, 7.54, "the"},      {7.54, 7.70, "lavender"},
          {7.70, 7.80, "by"},        {7.80, 8.18, "our"},      {8.18, 9.06, "fence."},
          {10.26, 10.47, "Her"},     {11.04, 11.30, "last"},   {11.30, 11.56, "year"},
          {11.56, 11.84, "as"},      {11.84, 12.22, "warm"},   {12.22, 12.40, "landed"},
          {12.40, 12.54, "on"},      {12.54, 12.71, "our"},    {12.71, 12.85, "shed."},
          {13.35, 13.54, "What"},    {13.68, 13.83, "did"},    {13.83, 14.09, "you"},
          {14.09, 14.31, "do?"},     {14.80, 15.20, "We"},     {15.20, 15.44, "called"},
          {15.44, 15.60, "her,"},    {15.81, 16.07, "and"},    {16.07, 16.39, "she"},
          {16.39, 16.65, "carried"}, {16.65, 16.89, "them"},   {16.89, 17.07, "home"},
          {17.07, 17.13, "in"},      {17.13, 17.45, "a"},      {17.45, 17.70, "box,"},
          {18.59, 18.76, "in"},      {18.76, 19.06, "a"},      {19.06, 19.66, "cardboard"},
          {19.66, 19.73, "box."}},
         17.69,
         {17.79, 18.39}},
        {"en-la-misma-esquina.wav",
         {{0.19, 0.37, "muy"},    {0.37, 0.87, "temprano,"},  {1.05, 1.35, "antes"},
          {1.35, 1.67, "del"},    {1.67, 1.85, "calor,"},     {2.44, 2.58, "y"},
          {2.58, 2.96, "que"},    {2.96, 3.14, "contran..."}, {3.82, 4.02, "Lamos,"},
          {4.13, 4.22, "el"},     {4.22, 4.39, "mismo"},      {4.39, 4.56, "mesio"},
          {4.56, 4.64, "un"},     {4.64, 4.79, "poco"},       {4.79, 4.87, "de"},
          {4.93, 5.40, "queso,"}, {5.90, 6.16, "el"},         {6.16, 6.38, "que"},
          {6.38, 6.54, "solo"},   {6.54, 6.60, "venden"},     {6.60, 6.72, "en"},
          {6.72, 6.78, "la"},     {6.78, 6.86, "esquina,"},   {6.96, 7.09, "en"},
          {7.37, 7.44, "la"},     {7.44, 7.58, "misma"},      {7.83, 8.23, "esquina"},
          {8.23, 8.37, "de"},     {8.50, 9.29, "siempre,"},   {9.80, 10.34, "volvemos"},
          {10.34, 10.38, "a"},    {10.51, 10.65, "casa"},     {10.75, 10.95, "con"},
          {10.95, 11.16, "las"},  {11.16, 11.56, "bolsas,"},  {11.76, 12.36, "con"},
          {12.36, 12.56, "las"},  {12.56, 12.62, "bolsas"},   {12.62, 12.89, "llenas."}},
         6.86,
         {6.96, 7.58}}};
    // In each take the telling kept starts 0.2 s after the first telling's voice stops. The
    // takes hold other retakes too: the one looked at is the cut over its first telling.
    constexpr double entre_las_tomas = 0.2;
    for (const auto& [archivo, palabras, antes, dejada] : casos) {
        const auto propuestas = propuestas_en(archivo, palabras, false);
        const auto sobre_la_dejada = std::ranges::find_if(propuestas, [&](const Propuesta& una) {
            return una.tipo == TipoPropuesta::Repeticion &&
                   std::min(una.t1, dejada.hasta) - std::max(una.t0, dejada.desde) >=
                       0.8 * dejada.duracion();
        });
        ASSERT_NE(sobre_la_dejada, propuestas.end()) << archivo;
        EXPECT_GE(sobre_la_dejada->t0, antes) << archivo;
        EXPECT_LE(sobre_la_dejada->t1, dejada.hasta + entre_las_tomas) << archivo;
    }
}

TEST(Limpieza, AStretchWithinTheTellingKeptIsNoTellingOfTheWordsHeardOverIt) {
    // «Salimos de la casa muy temprano, muy temprano, antes de que saliera el sol.», processed
    // from a take over noise, heard with «muy temprane,» three times, the second over the
    // telling kept and the third packed into its end. A pair of stretches within the kept
    // telling's voice, its last word and «antes» after the comma's pause, sounded alike, and
    // taken for the second and third tellings, 0.31 s of the telling kept was cut. The second's
    // words lie over that voice, not before it: they were not put early, and the voice found for
    // them must lie about where they do.
    const std::vector<proyecto::Palabra> palabras{
        {0.60, 0.72, "En"},
        {0.72, 0.90, "ver"},
        {0.90, 1.00, "a"},
        {1.00, 1.20, "no"},
        {1.20, 1.48, "pasado"},
        {1.48, 1.79, "fuimos"},
        {1.79, 1.84, "a"},
        {1.84, 2.14, "la"},
        {2.14, 2.21, "CF,"},
        {2.63, 3.02, "salimos"},
        {3.02, 3.13, "de"},
        {3.13, 4.11, "vaca,"},
        {4.25, 4.32, "se"},
        {4.32, 4.43, "muy"},
        {4.47, 4.89, "temprane,"},
        {5.06, 5.38, "muy"},
        {5.38, 5.70, "temprane,"},
        {5.76, 5.81, "muy"},
        {5.81, 5.99, "temprane,"},
        {5.99, 6.11, "antes"},
        {6.11, 6.21, "de"},
        {6.21, 6.28, "que"},
        {6.34, 6.59, "salía"},
        {6.59, 6.61, "a"},
        {6.61, 6.67, "el"},
        {6.67, 7.12, "sol."},
        {7.65, 8.10, "En"},
        {8.10, 9.08, "camino"},
        {9.28, 10.00, "subentremos,imos,entremos,entremos,entremos,imos"},
        {11.12, 11.38, "altos"},
        {11.38, 11.54, "de"},
        {11.54, 11.71, "monte."},
        {12.32, 12.58, "Le"},
        {12.58, 12.80, "vamos"},
        {12.80, 13.04, "al"},
        {13.04, 13.22, "termo"},
        {13.22, 13.46, "a"},
        {13.46, 13.53, "medio"},
        {13.53, 13.61, "día."}};
    const proyecto::Tramo queda{5.05, 7.15};  // the telling kept
    for (const Propuesta& corte :
         propuestas_en("muy-temprano-muy-temprano-processed.wav", palabras)) {
        if (corte.tipo != TipoPropuesta::Repeticion) continue;
        EXPECT_LE(std::min(corte.t1, queda.hasta) - std::max(corte.t0, queda.desde), 0.25)
            << corte.texto << " " << corte.t0 << "–" << corte.t1;
    }
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
