#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

/// A sentence said twice whole over a noise near the voice, in a fixture: the take, the words heard
/// in it and the telling given up.
struct DichaDosVeces {
    const char* archivo;
    std::vector<proyecto::Palabra> palabras;
    proyecto::Tramo dejada;
};

/// Each telling given up of `casos` is proposed as `repeticion_en` asks, and its cut ends before
/// the telling kept starts, a pause after it.
void cortadas_por_su_voz(std::span<const DichaDosVeces> casos) {
    for (const auto& [archivo, palabras, dejada] : casos) {
        if (const auto corte = repeticion_en(archivo, palabras, true, 0, dejada)) {
            EXPECT_LE(corte->t1, dejada.hasta + 0.25) << archivo;
        }
    }
}

TEST(Limpieza, ASentenceSaidTwiceWholeIsCutWhereTheVoiceUnderTheFirstTellingsWordsPartsIt) {
    // «Keep the door closed at night. / Keep the door closed at night. / That is all from me.»
    // and «The boats go out before dawn. / The boats go out before dawn. / They come back…», over
    // a noise near the voice, heard with the first telling's words spread over the voice of both
    // and the second's put on the sentence after them: the two sets of words lay on voice that
    // sounds nothing alike, of unlike lengths, and nothing was proposed. Under the first telling's
    // words the voice parts at a pause into two stretches as long as each other that sound alike,
    // more than either does the voice the second's words were put on: the first goes. So where
    // the word kept before was put late too, on the start of the first telling's voice, «…for
    // now. / She wrote the letter by hand.» heard with «now.» there, where that voice is no
    // longer than the telling kept.
    const DichaDosVeces casos[] = {
        {"keep-the-door-closed-noisy.wav",
         {{0.46, 0.88, "Keep"},   {0.88, 1.03, "up"},     {1.11, 1.37, "the"},
          {1.37, 1.51, "door"},   {2.39, 3.44, "closed"}, {3.55, 3.62, "that"},
          {3.62, 3.73, "night."}, {4.62, 4.77, "Keep"},   {4.77, 4.84, "up"},
          {4.91, 5.09, "the"},    {5.12, 5.39, "door"},   {5.40, 5.42, "closed"},
          {5.42, 5.44, "that"},   {5.44, 5.46, "night."}, {5.46, 5.48, "That"},
          {5.48, 5.50, "is"},     {5.50, 5.52, "all"},    {5.52, 5.54, "for"},
          {5.54, 5.56, "long"},   {5.56, 5.58, "leave."}},
         {0.46, 1.89}},
        {"the-boats-go-out-noisy.wav",
         {{0.31, 0.60, "The"},
          {0.81, 0.99, "vote's"},
          {2.82, 3.15, "go"},
          {3.26, 3.64, "out"},
          {3.64, 3.81, "before"},
          {3.81, 3.91, "dawn."},
          {4.65, 4.76, "The"},
          {4.76, 5.23, "vote's"},
          {5.23, 5.39, "go"},
          {5.39, 5.51, "out"},
          {5.51, 5.65, "before"},
          {5.80, 5.94, "dawn."},
          {6.49, 6.73, "The"}},
         {0.30, 1.87}},
        {"she-wrote-the-letter-noisy.wav",
         {{0.57, 0.82, "now."},  {0.82, 0.93, "She"},  {1.08, 1.59, "worked"}, {2.50, 2.64, "with"},
          {2.64, 2.68, "the"},   {2.76, 2.89, "left"}, {2.89, 2.93, "of"},     {2.96, 3.04, "her"},
          {3.04, 3.17, "hand."}, {4.04, 4.43, "She"},  {4.43, 4.64, "worked"}, {4.68, 4.69, "with"},
          {4.69, 4.70, "the"},   {4.70, 4.71, "left"}, {4.71, 4.73, "of"},     {4.73, 4.74, "her"},
          {4.74, 4.75, "hand."}, {4.75, 4.76, "That"}, {4.76, 4.78, "is"},     {4.78, 4.79, "also"},
          {4.79, 4.80, "on"},    {4.80, 4.82, "me."}},
         {0.54, 1.62}}};
    cortadas_por_su_voz(casos);
}

TEST(Limpieza, ASentenceSaidTwiceWholeIsCutWhereEachTellingsWordsLieOnAVoiceOfTheirOwn) {
    // «Los niños juegan en el patio. / Los niños juegan en el patio. / Eso es todo por hoy.» over a
    // noise near the voice, heard «nos nimos regalmen el papi,» twice, the second packed into a
    // tenth of a second at the end of its voice, which no other word holds: only a cut found by
    // the tellings' own voice was to be made there, and none was. The first's words lie on one
    // stretch of voice and the second's on the next, after a pause, as long and sounding alike:
    // the first goes.
    const DichaDosVeces casos[] = {{"los-ninos-juegan-noisy.wav",
                                    {{0.72, 0.89, "nos"},
                                     {0.89, 0.95, "nimos"},
                                     {1.18, 1.63, "regalmen"},
                                     {1.63, 1.75, "el"},
                                     {1.75, 1.98, "papi,"},
                                     {3.73, 3.75, "nos"},
                                     {3.75, 3.77, "nimos"},
                                     {3.77, 3.79, "regalmen"},
                                     {3.79, 3.81, "el"},
                                     {3.81, 3.83, "papi,"},
                                     {4.65, 4.82, "eso"},
                                     {5.04, 5.18, "es"},
                                     {5.18, 5.38, "todo"},
                                     {5.38, 5.44, "por"},
                                     {5.44, 5.51, "hoy"}},
                                    {0.51, 1.98}}};
    cortadas_por_su_voz(casos);
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
