#include "apoyo/tomas.hpp"

namespace tovel::apoyo {
namespace {

using testing::ElementsAre;

// The yardsticks that the tests on real takes judge by.
TEST(Tomas, TheErrorRateComparesWordsWithoutCaseOrPunctuation) {
    EXPECT_THAT(normalizar("¿Hola, qué TAL?  Eh... vídeo."),
                ElementsAre("hola", "qué", "tal", "eh", "vídeo"));
    const std::tuple<const char*, const char*, double> casos[] = {
        {"Hola, qué tal.", "hola qué tal", 0},
        {"uno dos tres cuatro", "uno tres cuatro", 0.25},
        {"uno dos tres cuatro", "uno dos dos tres cuatro", 0.25},
        {"uno dos tres cuatro", "uno tos tres cuatro cinco", 0.5},
        {"uno dos", "", 1},
    };
    for (const auto& [referencia, oido, tasa] : casos)
        EXPECT_DOUBLE_EQ(tasa_de_error(referencia, oido), tasa) << oido;
}

TEST(Tomas, AWordIsJudgedByThePhraseItBelongsTo) {
    const Pieza piezas[] = {{"keep", "Hola a todos.", 0.5, 1.5}, {"keep", "Adiós.", 3, 3.6}};
    const std::tuple<std::vector<PalabraOida>, size_t, double> casos[] = {
        {{{"Hola", 0.45, 0.8}, {"a", 0.8, 1}, {"todos.", 1, 1.6}, {"Adiós.", 2.9, 3.6}}, 0, 0.1},
        // The first word from 0, the last of a phrase running on into the pause.
        {{{"Hola", 0, 0.8}, {"a", 0.8, 1}, {"todos.", 1, 2.9}, {"Adiós.", 2.9, 3.6}}, 2, 1.4},
        // A word heard that was never said goes with the nearer phrase around it.
        {{{"Hola", 0.5, 0.8}, {"em", 1.6, 2}, {"adiós", 3, 3.5}}, 1, 0.5},
        {{{"em", 0.2, 0.4},
          {"Hola", 0.5, 0.8},
          {"a", 0.8, 1},
          {"todos", 1, 1.5},
          {"em", 2.9, 3},
          {"adiós", 3, 3.5}},
         1,
         0.3},
    };
    for (const auto& [palabras, fuera, peor] : casos) {
        const Desvio desvio = desvio_de_palabras(piezas, palabras);
        EXPECT_EQ(desvio.fuera, fuera) << desvio.primera;
        EXPECT_NEAR(desvio.peor, peor, 1e-9);
        EXPECT_EQ(desvio.palabras, palabras.size());
    }
    // Said twice and heard once: by the text alone it could be either telling; by time it is
    // the first.
    const Pieza dos_veces[] = {{"retake", "Uno dos.", 0, 1}, {"keep", "Uno dos.", 1.5, 2.5}};
    const PalabraOida una_vez[] = {{"uno", 0.1, 0.3}, {"dos", 0.5, 0.7}};
    const Desvio desvio = desvio_de_palabras(dos_veces, una_vez);
    EXPECT_EQ(desvio.fuera, 0u) << desvio.primera;
    EXPECT_EQ(desvio.palabras, 2u);
}

TEST(Tomas, CutsAreScoredByWhatWasPlantedAndTheKeptSpeechUnderThem) {
    Toma toma{.piezas = {{"keep", "Hola.", 0, 1},
                         {"filler", "Eh...", 1.2, 1.5},
                         {"retake", "Uno dos.", 1.8, 2.8},
                         {"keep", "Uno dos.", 3, 4},
                         {"filler", "Um,", 4.2, 4.4},
                         {"keep", "Adiós.", 6, 7}},
              .pausas_largas = {{4.4, 6}}};
    const std::vector<std::string> muletillas = {"eh"};
    const Corte cortes[] = {{"muletilla", 1.1, 1.6},
                            {"repeticion", 1.7, 3.1},
                            {"repeticion", 2.9, 3.2},
                            {"silencio", 4.5, 5.8}};
    const Puntuacion puntos = puntuar(toma, cortes, muletillas);
    // «Um,» is not on the list; the two cuts over «Uno dos.» share 0.1 s of it.
    EXPECT_EQ(puntos.plantados, 3u);
    EXPECT_EQ(puntos.hallados, 3u);
    EXPECT_NEAR(puntos.habla_cortada, 0.2, 1e-9);
    EXPECT_EQ(puntos.por_tipo.size(), 3u);
    for (const char* tipo : {"pause", "filler", "retake"}) {
        EXPECT_EQ(puntos.por_tipo.at(tipo).plantados, 1u) << tipo;
        EXPECT_EQ(puntos.por_tipo.at(tipo).hallados, 1u) << tipo;
    }
    Puntuacion sumados = puntos;
    sumados += puntos;
    EXPECT_EQ(sumados.por_tipo.at("retake").plantados, 2u);
    EXPECT_NEAR(sumados.habla_cortada, 0.4, 1e-9);
    const Toma dos_veces = unir_tomas(std::array{toma, toma}, std::array{7.5, 7.5});
    EXPECT_EQ(puntuar(dos_veces, cortes, muletillas).plantados, 6u);
    EXPECT_DOUBLE_EQ(dos_veces.piezas[6].t0, 7.5);
    EXPECT_DOUBLE_EQ(dos_veces.pausas_largas[1].t1, 13.5);
}

}  // namespace
}  // namespace tovel::apoyo
