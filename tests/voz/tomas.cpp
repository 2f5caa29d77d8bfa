#include "apoyo/tomas.hpp"

#include <array>
#include <cmath>
#include <iterator>
#include <vector>

#include "apoyo/medios.hpp"

namespace tovel::apoyo {
namespace {

using testing::ElementsAre;

/// How many of the words lie outside their phrase, and the furthest out.
void esperar_desvio(std::span<const Pieza> piezas, std::span<const PalabraOida> palabras,
                    size_t fuera, double peor) {
    const Desvio desvio = desvio_de_palabras(piezas, palabras);
    EXPECT_EQ(desvio.fuera, fuera) << desvio.primera;
    EXPECT_NEAR(desvio.peor, peor, 1e-9) << desvio.primera;
    EXPECT_EQ(desvio.palabras, palabras.size());
}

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
    for (const auto& [palabras, fuera, peor] : casos) esperar_desvio(piezas, palabras, fuera, peor);
    // A word running out of its phrase is not one put wholly elsewhere.
    EXPECT_EQ(desvio_de_palabras(piezas, std::get<0>(casos[1])).enteras, 0u);
    EXPECT_EQ(desvio_de_palabras(piezas, std::get<0>(casos[2])).enteras, 1u);
    // Said twice and heard once: by the text alone it could be either telling; by time it is
    // the first.
    const Pieza dos_veces[] = {{"retake", "Uno dos.", 0, 1}, {"keep", "Uno dos.", 1.5, 2.5}};
    const PalabraOida una_vez[] = {{"uno", 0.1, 0.3}, {"dos", 0.5, 0.7}};
    const Desvio desvio = desvio_de_palabras(dos_veces, una_vez);
    EXPECT_EQ(desvio.fuera, 0u) << desvio.primera;
    EXPECT_EQ(desvio.palabras, 2u);
}

TEST(Tomas, AMisheardWordGoesWithThePhraseItsLettersWereSaidIn) {
    const Pieza piezas[] = {{"keep", "Una vez por semana basta.", 15.59, 16.93},
                            {"keep", "Cambiad la maceta cada dos años,", 17.53, 19.38}};
    const std::tuple<std::vector<PalabraOida>, size_t, double> casos[] = {
        // «semana basta» heard as one word and «Cambiad» as two: fewest edits would pair «La»
        // with «basta», yet it starts the phrase whose time it lies in.
        {{{"Una", 15.67, 15.78},
          {"vez", 15.85, 16.09},
          {"parece", 16.09, 16.43},
          {"mandabasta.", 16.43, 16.93},
          {"La", 17.6, 17.76},
          {"unidad", 17.76, 18.16},
          {"la", 18.16, 18.34},
          {"más", 18.34, 18.42},
          {"se", 18.42, 18.49},
          {"trata", 18.64, 18.84},
          {"de", 18.84, 19},
          {"dos", 19, 19.25},
          {"años,", 19.26, 19.38}},
         0,
         0},
        // «basta» misheard and put a whole word late, on the voice of «Cambiad»: still out.
        {{{"Una", 15.6, 15.8},
          {"vez", 15.8, 16.1},
          {"por", 16.1, 16.3},
          {"semana", 16.3, 16.9},
          {"vasta.", 17.55, 17.9},
          {"Cambia", 17.9, 18.2},
          {"la", 18.2, 18.3},
          {"maceta", 18.3, 18.6},
          {"cada", 18.6, 18.8},
          {"dos", 18.8, 19},
          {"años,", 19, 19.38}},
         1,
         0.97},
    };
    for (const auto& [palabras, fuera, peor] : casos) esperar_desvio(piezas, palabras, fuera, peor);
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
    // By kind: only the repetitions cut kept speech, and no more than a syllable of it. A silence
    // that reaches 0.3 s into «Adiós.» takes 0.2 s more than it may.
    EXPECT_NEAR(puntos.cortada_por_tipo.at("repeticion"), 0.2, 1e-9);
    EXPECT_NEAR(puntos.cortada_por_tipo.at("muletilla"), 0, 1e-9);
    EXPECT_NEAR(puntos.cortada_por_tipo.at("silencio"), 0, 1e-9);
    EXPECT_NEAR(puntos.de_mas_por_tipo.at("repeticion"), 0, 1e-9);
    std::vector<Corte> con_otro(std::begin(cortes), std::end(cortes));
    con_otro.push_back({"silencio", 5.8, 6.3});
    const Puntuacion de_mas = puntuar(toma, con_otro, muletillas);
    EXPECT_NEAR(de_mas.cortada_por_tipo.at("silencio"), 0.3, 1e-9);
    EXPECT_NEAR(de_mas.de_mas_por_tipo.at("silencio"), 0.2, 1e-9);
    EXPECT_NEAR(de_mas.habla_cortada, 0.5, 1e-9);
    // Judged against what the recogniser wrote, a filler it did not write is counted apart.
    const PalabraOida escritas[] = {{"hola", 0, 1}, {"uno", 1.8, 2.2}, {"dos", 2.2, 2.8}};
    const Puntuacion contra_lo_escrito = puntuar(toma, cortes, muletillas, escritas);
    EXPECT_EQ(contra_lo_escrito.plantados, 2u);
    EXPECT_EQ(contra_lo_escrito.hallados, 2u);
    EXPECT_EQ(contra_lo_escrito.sin_escribir, 1u);
    EXPECT_FALSE(contra_lo_escrito.por_tipo.contains("filler"));
    // Written, it is judged only where the list reads a filler in the words: «¿Eh?» opening a
    // question of its own is apart, and a filler that the list reads and no cut takes is missed.
    const PalabraOida con_eh[] = {{"hola.", 0, 1}, {"¿Eh?", 1.2, 1.5}};
    const Tramo leida[] = {{1.2, 1.5}};
    const Puntuacion en_su_lugar = puntuar(toma, {}, muletillas, con_eh, leida);
    EXPECT_EQ(en_su_lugar.fuera_de_lugar, 0u);
    EXPECT_EQ(en_su_lugar.por_tipo.at("filler").plantados, 1u);
    EXPECT_EQ(en_su_lugar.perdidos,
              (std::vector<std::string>{"pause «» 4.40–6.00 s", "filler «Eh...» 1.20–1.50 s",
                                        "retake «Uno dos.» 1.80–2.80 s"}));
    const Puntuacion como_pregunta =
        puntuar(toma, cortes, muletillas, con_eh, std::span<const Tramo>());
    EXPECT_EQ(como_pregunta.fuera_de_lugar, 1u);
    EXPECT_EQ(como_pregunta.plantados, 2u);
    EXPECT_TRUE(como_pregunta.perdidos.empty());
    Puntuacion sumados = puntos;
    sumados += puntos;
    EXPECT_EQ(sumados.por_tipo.at("retake").plantados, 2u);
    EXPECT_NEAR(sumados.habla_cortada, 0.4, 1e-9);
    EXPECT_NEAR(sumados.cortada_por_tipo.at("repeticion"), 0.4, 1e-9);
    const Toma dos_veces = unir_tomas(std::array{toma, toma}, std::array{7.5, 7.5});
    EXPECT_EQ(puntuar(dos_veces, cortes, muletillas).plantados, 6u);
    EXPECT_DOUBLE_EQ(dos_veces.piezas[6].t0, 7.5);
    EXPECT_DOUBLE_EQ(dos_veces.pausas_largas[1].t1, 13.5);
}

TEST(Tomas, EachProposalOverAPhraseCutPastItsKindsAllowanceIsToldWithTheKeptWordsItReaches) {
    const Toma toma{.piezas = {{"keep", "Hola a todos.", 0, 1},
                               {"filler", "Eh,", 1.2, 1.5},
                               {"keep", "Adiós amigos.", 2, 3}}};
    const PalabraOida oidas[] = {{"Hola", 0, 0.3},  {"a", 0.35, 0.45}, {"todos.", 0.5, 0.95},
                                 {"Eh,", 1.2, 1.5}, {"Adiós", 2, 2.5}, {"amigos.", 2.55, 3}};
    // A filler cut in the quiet and a repetition within its syllable are not told; two silences
    // that take 0.18 s of one phrase between them are, each with what it cuts.
    const Corte cortes[] = {{"muletilla", 1.1, 1.6},
                            {"muletilla", 0.85, 1.3},
                            {"repeticion", 1.8, 2.2},
                            {"silencio", 1.95, 2.08},
                            {"silencio", 2.9, 3.05}};
    const auto de_mas = cortes_de_mas(toma, cortes, oidas);
    ASSERT_EQ(de_mas.size(), 3u);
    const struct {
        std::string tipo;
        double t0;
        double cortada;
        std::vector<std::string> palabras;
    } esperados[] = {{"muletilla", 0.85, 0.15, {"todos."}},
                     {"silencio", 1.95, 0.08, {"Adiós"}},
                     {"silencio", 2.9, 0.1, {"amigos."}}};
    for (size_t i = 0; i < de_mas.size(); ++i) {
        EXPECT_EQ(de_mas[i].corte.tipo, esperados[i].tipo) << i;
        EXPECT_DOUBLE_EQ(de_mas[i].corte.t0, esperados[i].t0) << i;
        EXPECT_NEAR(de_mas[i].cortada, esperados[i].cortada, 1e-9) << i;
        EXPECT_EQ(de_mas[i].palabras, esperados[i].palabras) << i;
    }
}

TEST(Tomas, APauseBetweenTheSentencesOfAKeptPhraseIsNoSpeechCut) {
    // «Buenos días. Hoy hablamos.»: voice, a pause of 0.3 s, voice with a stop's closure of
    // 0.08 s in it.
    std::vector<float> muestras(48000);
    for (size_t i = 0; i < muestras.size(); ++i) {
        const double t = static_cast<double>(i) / 48000;
        const bool voz = t < 0.4 || (t >= 0.7 && (t < 0.8 || t >= 0.88));
        muestras[i] = voz ? static_cast<float>(0.3 * std::sin(2 * M_PI * 220 * t)) : 0.F;
    }
    crear_audio(carpeta() / "frase.wav", muestras, 48000, 1);
    escribir(carpeta() / "frase.json",
             R"({"idioma": "es", "duracion": 1, "texto": "Buenos días. Hoy hablamos.",
                 "piezas": [{"tipo": "keep", "texto": "Buenos días. Hoy hablamos.",
                             "t0": 0, "t1": 1}]})");
    const Toma toma = bien(leer_toma_de(carpeta() / "frase.json"));
    ASSERT_EQ(toma.piezas[0].calladas.size(), 1u);
    EXPECT_NEAR(toma.piezas[0].calladas[0].t0, 0.4, 0.011);
    EXPECT_NEAR(toma.piezas[0].calladas[0].t1, 0.7, 0.011);
    // A silence over the pause takes only the voice it reaches beyond it; one over the closure
    // takes all it spans, as a stop is a sound of the word.
    const struct {
        double t0, t1, cortada;
    } casos[] = {{0.41, 0.69, 0}, {0.36, 0.73, 0.07}, {0.79, 0.89, 0.1}};
    for (const auto& caso : casos) {
        const Corte cortes[] = {{"silencio", caso.t0, caso.t1}};
        const Puntuacion puntos = puntuar(toma, cortes, {});
        EXPECT_NEAR(puntos.habla_cortada, caso.cortada, 0.021) << caso.t0;
        EXPECT_EQ(cortes_de_mas(toma, cortes, {}).empty(), caso.cortada <= 0.1) << caso.t0;
    }
    const Toma dos_veces = unir_tomas(std::array{toma, toma}, std::array{1.0, 1.0});
    EXPECT_NEAR(dos_veces.piezas[1].calladas[0].t0, 1.4, 0.011);
}

}  // namespace
}  // namespace tovel::apoyo
