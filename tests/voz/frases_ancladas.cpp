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

}  // namespace
}  // namespace tovel::voz::en_tramos
