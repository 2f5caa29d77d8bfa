#include "limpieza_apoyo.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, AFillerThatOpensTheAnswerOfAnotherSpeakerIsProposed) {
    // «…se inundan los campos de abajo, bueno, solo los que están junto a la orilla», the first
    // clause said by one speaker and the answer by another, who opens it with «Bueno,» after a
    // pause shorter than one that parts sentences. The recogniser closed the other speaker's
    // words with a comma: only the change of voice shows that a phrase opens at «bueno,».
    const std::vector<proyecto::Palabra> palabras = {
        {0.34, 0.46, "y"},       {0.46, 0.58, "se"},     {0.58, 1.02, "inundan"},
        {1.02, 1.26, "los"},     {1.26, 1.54, "campos"}, {1.54, 1.82, "de"},
        {1.82, 1.92, "abajo,"},  {2.27, 2.61, "bueno,"}, {2.91, 3.23, "solo"},
        {3.23, 3.33, "los"},     {3.33, 3.59, "que"},    {3.59, 3.83, "están"},
        {3.83, 4.07, "junto"},   {4.07, 4.15, "a"},      {4.15, 4.27, "la"},
        {4.27, 4.60, "varilla,"}};
    muletilla_entre("de-abajo-bueno-solo.wav", palabras, "bueno,", {2.27, 2.61}, 1.92, 2.91);
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
