#include "apoyo/apoyo.hpp"
#include "voz/voz_en_tramos.hpp"

namespace tovel::voz::en_tramos {
namespace {

/// «The ferry crosses the bay four times a day. / It takes forty minutes. / It takes about forty
/// minutes. / Can you bring a car? / Yes, but book ahead in summer.», cleaned of its noise by
/// `voz procesar`: the recogniser heard the retake's words out of their order, «It takes up» after
/// «40 minutes.», and the sentence's heard end lay a thousandth after its start. Put onto its
/// voice, the words heard after that end were stretched past the sound's end, to 75 s on a take
/// of 10.8 s. A sentence's words go no further than the voice it is put on.
TEST(FrasesAncladas, ASentenceHeardOutOfOrderStaysOnTheVoiceItIsPutOn) {
    const std::vector<Tramo> tramos{
        {0.656, 2.505}, {3.024, 4.367}, {4.774, 6.387}, {7.002, 7.795}, {8.322, 10.035}};
    std::vector<proyecto::Palabra> palabras{
        {0.7, 0.94, "The"},        {0.94, 1.48, "very"}, {1.48, 1.98, "process"},
        {1.98, 2.4, "of"},         {2.4, 2.54, "the"},   {2.54, 2.54, "vehicle"},
        {2.54, 2.88, "times"},     {2.88, 2.88, "the"},  {2.88, 3.66, "day."},
        {4.86, 5.28, "It"},        {5.28, 5.5, "takes"}, {5.85, 6.37, "40"},
        {6.37, 6.973, "minutes."}, {6.991, 7.002, "It"}, {7.002, 7.073, "takes"},
        {7.073, 7.073, "up"},      {5.88, 6.34, "40"},   {6.34, 6.88, "minutes."},
        {7.1, 7.24, "Can"},        {7.24, 7.46, "you"},  {7.46, 7.6, "bring"},
        {7.6, 7.82, "the"},        {7.82, 8.18, "car?"}, {8.54, 8.82, "Yes,"},
        {8.96, 9.26, "but"},       {9.26, 9.5, "Polka"}, {9.5, 9.62, "had"},
        {9.62, 9.62, "it"},        {9.62, 9.92, "in"},   {9.92, 9.98, "summer."}};
    anclar_frases(palabras, tramos);
    for (const proyecto::Palabra& palabra : palabras) {
        EXPECT_GE(palabra.t0, 0) << palabra.texto;
        EXPECT_LE(palabra.t1, tramos.back().hasta) << palabra.texto;
    }
}

/// «Buenas tardes, vengo por lo del aviso. / ¿La ha limpiado hace poco? / No. / Entonces habrá que
/// hacerlo antes de la visita. / Lo siento mucho.», cleaned of its noise by `voz procesar`: the
/// recogniser misheard the first three phrases, ran their last «¿no?» over the second and third,
/// yet heard the fourth where its voice starts after the pause, where the last sentence it heard
/// over time of its own had ended. Its sounds took the voice from the second phrase to the fourth
/// at the speaker's pace, so it was moved 2.8 s early, over two phrases it was never said in. A
/// sentence heard starting on a stretch after a pause, where the one before was heard to end, stays
/// there.
TEST(FrasesAncladas, ASentenceHeardWhereItsVoiceStartsAfterAPauseStartsThere) {
    const std::vector<Tramo> tramos{{0, 3.001},    {3.292, 4.453}, {5.03, 5.303},
                                    {6.03, 8.113}, {8.71, 9.535},  {10.21, 10.335}};
    std::vector<proyecto::Palabra> palabras{
        {0.76, 1.02, "Bueno,"},   {1.72, 1.72, "hasta"},    {1.72, 1.72, "luego,"},
        {1.72, 2.6, "ven,"},      {3.42, 5.74, "¿no?"},     {6.12, 6.12, "¿no?"},
        {6.12, 6.82, "¿tenemos"}, {6.82, 7.02, "que"},      {7.02, 7.36, "saber"},
        {7.36, 7.46, "la"},       {7.46, 7.46, "que"},      {7.46, 7.46, "ha"},
        {7.46, 7.62, "servido"},  {7.62, 7.62, "antes"},    {7.62, 7.72, "de"},
        {7.72, 7.98, "la"},       {7.98, 8.56, "visitad?"}, {8.84, 9.2, "No"},
        {9.2, 9.66, "siento"},    {9.66, 10.02, "mucho."}};
    anclar_frases(palabras, tramos);
    for (size_t i = 6; i < palabras.size(); ++i)
        EXPECT_GE(palabras[i].t0, tramos[3].desde) << palabras[i].texto;
}

}  // namespace
}  // namespace tovel::voz::en_tramos
