#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, LastWordsSaidAgainAreReadFromTheMarkThatEndsThem) {
    // The phrase kept ends on some of the words said again, and the words from its last one but
    // one on are said twice as well: read from there, the cut took the end of the phrase kept and
    // the first word of the telling kept («más grandes, las» cut 0.86 s of «…las naranjas más
    // grandes,» and left «las más grandes,» said again).
    const std::pair<const char*, const char*> casos[] = {
        {"Mi madre pide las naranjas más grandes, las más grandes, las más grandes que tengan.",
         "[las más grandes,] «las más grandes,» dicho dos veces seguidas: se queda la última "
         "toma"},
        {"Right. It bakes in an oven of stone, the oven of stone, the oven of stone until it "
         "browns.",
         "[the oven of stone,] «the oven of stone,» dicho dos veces seguidas: se queda la última "
         "toma"},
        // Not one phrase said over and over, which reads the same from any of its words, nor
        // words that open their phrase and so take nothing of the one before: a word heard after
        // the mark may be no start of a telling at all («close to the shore. We're»).
        {"Bien. Vendo en el mercado, ven, ven, ven, ven, ven el mercado los sábados.",
         "[ven, ven, ven,] Arranque fallido: «ven, ven, ven,» y vuelve a empezar con «ven, ven "
         "el» | [ven,] «ven,» dos veces seguidas: se queda la última"},
        {"Right. Keep the book _ close to the shore. We're close to the shore. We're close to "
         "the shore until the wind drops.",
         "[close to the shore. We're] «close to the shore. We're» dicho dos veces seguidas: se "
         "queda la última toma"},
        // Words said twice whose mark is their own last word are read as they are.
        {"Bien. Cruzamos el río por un puente, por un puente de piedra.",
         "[por un puente,] «por un puente,» dicho dos veces seguidas: se queda la última toma"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, LastWordsSaidAgainAfterTheirPhraseEndedOnSomeOfThemAreCutWhereTheVoiceHasThem) {
    // Each cut takes the telling given up and the pause after it, no more of the phrase kept than
    // a syllable, and nothing of the telling kept.
    constexpr double silaba = 0.25;  // s
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        double antes;  // s: where the phrase kept ends
        proyecto::Tramo dejada;
        double queda;  // s: where the telling kept starts
    } casos[] = {
        // «Mi madre siempre pide las naranjas más grandes, las más grandes, las más grandes que
        // tengan.»: read from «más», the words said again were cut from the end of the phrase
        // kept.
        {"las-mas-grandes.wav",
         {{0.25, 0.53, "Mi"},
          {0.53, 0.78, "madre"},
          {0.78, 1.03, "siempre"},
          {1.13, 1.41, "pide"},
          {1.41, 1.61, "las"},
          {1.61, 2.19, "naranjas"},
          {2.19, 2.77, "más"},
          {2.77, 3.20, "grandes,"},
          {3.25, 3.46, "las"},
          {3.46, 3.67, "más"},
          {3.67, 4.16, "grandes,"},
          {4.57, 4.79, "las"},
          {4.79, 5.02, "más"},
          {5.02, 5.55, "grandes"},
          {5.55, 5.78, "que"},
          {5.78, 6.24, "tengan."}},
         3.19,
         {3.27, 4.36},
         4.56},
        // «Por la mañana vimos las cumbres más altas, las más altas, las más altas de toda la
        // sierra.», its words put a telling late: read from the mark, the words said again lie
        // over the telling kept, whose voice does not bear them out, and nothing was proposed.
        // Read as first heard, «más altas, las» lies over the telling given up.
        {"las-mas-altas.wav",
         {{0.36, 0.64, "Por"},
          {0.64, 0.88, "la"},
          {0.88, 1.48, "mañana"},
          {1.48, 1.56, "vimos"},
          {1.56, 1.60, "las"},
          {1.60, 2.00, "cumbres"},
          {2.00, 2.96, "más"},
          {2.96, 3.12, "altas,"},
          {3.32, 3.42, "las"},
          {3.42, 3.62, "más"},
          {3.62, 3.86, "altas,"},
          {3.95, 4.01, "las"},
          {4.01, 4.03, "más"},
          {4.03, 4.15, "altas"},
          {4.15, 4.24, "de"},
          {4.24, 4.42, "toda"},
          {4.42, 4.50, "la"},
          {4.50, 4.63, "sierra."}},
         2.34,
         {2.42, 3.12},
         3.32}};
    for (const auto& [archivo, palabras, antes, dejada, queda] : casos) {
        if (const auto corte = repeticion_en(archivo, palabras, false, antes - silaba, dejada)) {
            EXPECT_LE(corte->t1, queda) << archivo;
        }
    }
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
