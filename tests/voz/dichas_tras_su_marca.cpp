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

TEST(Limpieza, LastWordsSaidAgainAfterTheirPhraseEndedOnSomeOfThemAreCutWhereTheyStart) {
    // «Mi madre siempre pide las naranjas más grandes, las más grandes, las más grandes que
    // tengan.»: read from «más», the words said again were cut from the end of the phrase kept.
    // It takes the pause before the telling kept, and nothing of that telling.
    constexpr double queda = 4.56;
    const auto corte = repeticion_en("las-mas-grandes.wav",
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
                                     false, 3.19, {3.27, 4.36});
    ASSERT_TRUE(corte);
    EXPECT_LE(corte->t1, queda);
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
