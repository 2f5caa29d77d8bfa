#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, ARepetitionStartingInAPauseTakesNoneOfTheWordKeptBeforeIt) {
    // «Las maletas estaban en la puerta. / Mi hermano trajo el mapa. / Mi hermano trajo el mapa
    // de la sierra.», processed from a take over noise and heard with each «mi» put early, on the
    // «ta» of the word before it: the cut was brought to the pause before the telling given up,
    // then taken back over that pause into «puerta», as if the voice before it were the first
    // sound of «mi» (0.31 s of kept speech cut). A pause longer than any within a word parts two
    // words, and the cut starts in it.
    const std::vector<proyecto::Palabra> palabras{
        {0.03, 0.31, "las"},     {0.31, 0.89, "maletas"}, {0.89, 0.99, "estaban"},
        {0.99, 1.13, "en"},      {1.13, 1.21, "la"},      {1.21, 1.43, "puerta,"},
        {1.43, 1.51, "ni"},      {2.14, 2.54, "hermano"}, {2.54, 3.00, "trajo"},
        {3.00, 3.06, "en"},      {3.06, 3.16, "mapa,"},   {3.20, 3.25, "ni"},
        {3.66, 3.95, "hermano"}, {3.95, 4.23, "trajo"},   {4.23, 4.40, "en"},
        {4.40, 4.80, "mapa"},    {4.84, 4.87, "de"},      {4.87, 4.90, "la"},
        {4.90, 4.98, "sierra,"}};
    repeticion_en("la-puerta-mi-hermano-processed.wav", palabras, false, 1.64, {2.14, 3.26});
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
