#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, WordsWrittenOverTwoTellingsAreCutOnlyOverTheOneTakenAgain) {
    // «…the water rose to the arches, / to the arches, / to the arches but the bridge held.»,
    // heard with the first two tellings written as one, «to the ashes,» from the end of the
    // phrase to the end of the middle telling, and the last as the second: the cut by those words
    // started within the voice that runs on from «rose» into the telling kept, 0.50 s of kept
    // speech. A first telling written longer than the second by a word's worth holds the telling
    // kept too, and the cut starts after the quiet that parts the two.
    const std::vector<proyecto::Palabra> palabras{
        {0.12, 0.24, "In"},   {0.24, 0.46, "the"},   {0.46, 0.68, "flood"},
        {0.68, 0.71, "of"},   {0.74, 1.06, "that"},  {1.06, 1.24, "spring"},
        {1.24, 1.48, "the"},  {1.48, 1.58, "water"}, {1.58, 1.68, "was"},
        {1.68, 1.75, "to"},   {1.85, 2.65, "the"},   {2.65, 2.75, "ashes,"},
        {2.95, 3.03, "to"},   {3.03, 3.25, "the"},   {3.25, 3.40, "ashes,"},
        {3.56, 3.70, "but"},  {3.70, 3.85, "the"},   {3.85, 4.14, "bridge"},
        {4.14, 4.34, "held."}};
    repeticion_en("rose-to-the-arches.wav", palabras, false, 2.19, {2.27, 2.74});
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
