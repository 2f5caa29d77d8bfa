#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, ARepetitionsCutStartsInTheQuietBeforeTheTellingGivenUpNotInTheWordsKeptBeforeIt) {
    struct Caso {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        double antes;            // where the words kept before the cut end
        proyecto::Tramo dejada;  // the telling given up
    };
    const Caso casos[] = {
        // «Las maletas estaban en la puerta. / Mi hermano trajo el mapa. / Mi hermano trajo el mapa
        // de la sierra.», processed from a take over noise and heard with each «mi» put early, on
        // the «ta» of the word before it: the cut was brought to the pause before the telling given
        // up, then taken back over that pause into «puerta», as if the voice before it were the
        // first sound of «mi» (0.31 s of kept speech cut). A pause longer than any within a word
        // parts two words, and the cut starts in it.
        {"la-puerta-mi-hermano-processed.wav",
         {{0.03, 0.31, "las"},
          {0.31, 0.89, "maletas"},
          {0.89, 0.99, "estaban"},
          {0.99, 1.13, "en"},
          {1.13, 1.21, "la"},
          {1.21, 1.43, "puerta,"},
          {1.43, 1.51, "ni"},
          {2.14, 2.54, "hermano"},
          {2.54, 3.00, "trajo"},
          {3.00, 3.06, "en"},
          {3.06, 3.16, "mapa,"},
          {3.20, 3.25, "ni"},
          {3.66, 3.95, "hermano"},
          {3.95, 4.23, "trajo"},
          {4.23, 4.40, "en"},
          {4.40, 4.80, "mapa"},
          {4.84, 4.87, "de"},
          {4.87, 4.90, "la"},
          {4.90, 4.98, "sierra,"}},
         1.64,
         {2.14, 3.26}},
        // «…the water rose to the arches, / to the arches, / to the arches but the bridge held.»,
        // heard with the first two tellings written as one, «to the ashes,» from the end of the
        // phrase to the end of the middle telling, and the last as the second: the cut by those
        // words started within the voice that runs on from «rose» into the telling kept, 0.50 s of
        // kept speech. A first telling written longer than the second by a word's worth holds the
        // telling kept too, and the cut starts after the quiet that parts the two.
        {"rose-to-the-arches.wav",
         {{0.12, 0.24, "In"},
          {0.24, 0.46, "the"},
          {0.46, 0.68, "flood"},
          {0.68, 0.71, "of"},
          {0.74, 1.06, "that"},
          {1.06, 1.24, "spring"},
          {1.24, 1.48, "the"},
          {1.48, 1.58, "water"},
          {1.58, 1.68, "was"},
          {1.68, 1.75, "to"},
          {1.85, 2.65, "the"},
          {2.65, 2.75, "ashes,"},
          {2.95, 3.03, "to"},
          {3.03, 3.25, "the"},
          {3.25, 3.40, "ashes,"},
          {3.56, 3.70, "but"},
          {3.70, 3.85, "the"},
          {3.85, 4.14, "bridge"},
          {4.14, 4.34, "held."}},
         2.19,
         {2.27, 2.74}},
    };
    for (const auto& [archivo, palabras, antes, dejada] : casos)
        repeticion_en(archivo, palabras, false, antes, dejada);
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
