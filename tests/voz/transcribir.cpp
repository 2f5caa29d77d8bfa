#include "voz/transcribir.hpp"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <mutex>
#include <set>
#include <span>
#include <thread>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "apoyo/procesadores.hpp"
#include "apoyo/tomas.hpp"
#include "apoyo/whisper.hpp"
#include "base/codificacion.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "plataforma/procesos.hpp"
#include "voz/alineacion_rezagada.hpp"
#include "voz/analisis.hpp"
#include "voz/estirada_sobre_la_voz.hpp"
#include "voz/lectura.hpp"
#include "voz/tokens.hpp"
#include "voz/voz_de_palabras.hpp"

namespace tovel::voz {
namespace {

using apoyo::bien;
using apoyo::error_de;
using proyecto::Palabra;
using proyecto::Transcripcion;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StartsWith;

TEST(Tokens, PunctuationJoinsItsWordAndGivesItNoTime) {
    const Token tokens[] = {{",", 0, 1, 1},  {" Ho", 1, 2, 1}, {"la", 2, 3, 0.5f},
                            {" .", 3, 4, 0}, {" ¿", 4, 5, 0},  {" no", 0.5, 0.7, 1},
                            {"?", 6, 7, 0},  {" «", 7, 8, 0}};
    EXPECT_THAT(palabras_de_tokens(tokens),
                ElementsAre(Palabra{1, 3, ",Hola.", 0.75f}, Palabra{1, 1, "¿no?", 1}));
}

TEST(Tokens, ACharacterSplitBetweenTokensSurvives) {
    const Token tokens[] = {{" a\xC3", 0, 1, 1}, {"\xB1o", 1, 2, 0.5f}, {" ", 2, 2, 0},
                            {"\xE6", 2, 3, 1},   {"\x97", 3, 4, 1},     {"\xA5", 4, 5, 1},
                            {" y\xFF", 5, 6, 1}};
    EXPECT_THAT(palabras_de_tokens(tokens),
                ElementsAre(Palabra{0, 2, "año", 0.75f}, Palabra{2, 5, "日", 1},
                            Palabra{5, 6, "y\uFFFD", 1}));
}

TEST(Tokens, DotsWrittenAgainstTheWordAfterThemPartTwoWords) {
    // «It takes about...it takes two hours.», as the recogniser wrote a false start broken off
    // right against the new one: read as one word «about...it», the new start said none of the
    // first words again, and the false start was kept. Dots between digits part nothing.
    const Token tokens[] = {{" about", 0, 1, 1},   {"...", 1, 1.2, 1},    {"it", 1.5, 1.7, 1},
                            {" takes", 1.7, 2, 1}, {" 3", 2, 2.1, 1},     {".", 2.1, 2.1, 1},
                            {"5", 2.1, 2.2, 1},    {" so…", 2.2, 2.4, 1}, {"Well", 2.6, 2.8, 1}};
    EXPECT_THAT(palabras_de_tokens(tokens),
                ElementsAre(Palabra{0, 1, "about...", 1}, Palabra{1.5, 1.7, "it", 1},
                            Palabra{1.7, 2, "takes", 1}, Palabra{2, 2.2, "3.5", 1},
                            Palabra{2.2, 2.4, "so…", 1}, Palabra{2.6, 2.8, "Well", 1}));
}

/// A segment from `t0` to `t1` of the tokens given as text, the alignment's onset and the
/// decoder's; each lasts until the next, as the worker writes them.
SegmentoDeTokens segmento(double t0, double t1,
                          std::initializer_list<std::tuple<const char*, double, double>> tokens) {
    SegmentoDeTokens segmento{.t0 = t0, .t1 = t1};
    for (const auto& [texto, alineado, decodificado] : tokens) {
        if (!segmento.tokens.empty()) {
            segmento.tokens.back().t1 = alineado;
            segmento.tokens.back().t1_decodificado = decodificado;
        }
        segmento.tokens.push_back({.bytes = texto,
                                   .t0 = alineado,
                                   .t1 = std::max(alineado, t1),
                                   .probabilidad = 1,
                                   .t0_decodificado = decodificado,
                                   .t1_decodificado = t1});
    }
    return segmento;
}

std::vector<std::pair<double, double>> tiempos(const std::vector<std::vector<Palabra>>& segmentos) {
    std::vector<std::pair<double, double>> lista;
    for (const auto& palabras : segmentos)
        for (const Palabra& palabra : palabras) lista.emplace_back(palabra.t0, palabra.t1);
    return lista;
}

/// Each of `esperados`, within a nanosecond either way.
std::vector<testing::Matcher<std::pair<double, double>>> cerca(
    std::span<const std::pair<double, double>> esperados) {
    std::vector<testing::Matcher<std::pair<double, double>>> lista;
    for (const auto& [t0, t1] : esperados)
        lista.push_back(
            testing::Pair(testing::DoubleNear(t0, 1e-9), testing::DoubleNear(t1, 1e-9)));
    return lista;
}

/// «Hay que hablar claro.» said twice, where the alignment ran the first telling's end onto the
/// second and started every word of that at one instant, as it does on a take that says a phrase
/// again: the decoder's own times hold there, and the words before keep the alignment's.
TEST(Tokens, WhereTheAlignmentCollapsesTheWordsTakeTheDecodersTimes) {
    struct Caso {
        const char* que;
        double claro;     ///< where the decoder starts the first telling's last word
        double repetida;  ///< and the second telling's words, each `paso` on
        double paso;
        std::vector<std::pair<double, double>> esperados;
    };
    const Caso casos[] = {
        {"spread by the decoder",
         0.9,
         1.8,
         0.2,
         {{0.1, 0.3},
          {0.3, 0.5},
          {0.5, 0.9},
          {0.9, 1.5},
          {1.8, 2},
          {2, 2.2},
          {2.2, 2.4},
          {2.4, 3.2}}},
        {"collapsed by both: nothing better to give",
         3.2,
         3.2,
         0,
         {{0.1, 0.3}, {0.3, 0.5}, {0.5, 3}, {3, 3}, {3, 3}, {3, 3}, {3, 3}, {3, 3}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        const double r = caso.repetida;
        const double p = caso.paso;
        const SegmentoDeTokens segmentos[] = {segmento(0, 1.6,
                                                       {{" Hay", 0.1, 0},
                                                        {" que", 0.3, 0.3},
                                                        {" hablar", 0.5, 0.5},
                                                        {" claro", 3, caso.claro},
                                                        {".", 3, std::max(caso.claro, 1.5)}}),
                                              segmento(1.6, 3.2,
                                                       {{" Hay", 3, r},
                                                        {" que", 3, r + p},
                                                        {" hablar", 3, r + 2 * p},
                                                        {" claro", 3, r + 3 * p},
                                                        {".", 3, 3.2}})};
        EXPECT_THAT(tiempos(palabras_de_segmentos(segmentos)),
                    ElementsAreArray(cerca(caso.esperados)));
    }
    // Four words at one instant are short words that the alignment could not part, and an
    // earlier worker gave one set of times, which stands for both.
    for (const bool cuatro : {true, false}) {
        std::vector<SegmentoDeTokens> segmentos = {segmento(
            0, 2, {{" Hay", 0.1, 0}, {" que", 1, 0.3}, {" hablar", 1, 0.5}, {" claro", 1, 0.9}})};
        if (!cuatro) {
            segmentos[0].tokens.insert(segmentos[0].tokens.begin() + 1, {" de", 1, 1, 1, 1, 1});
            for (Token& token : segmentos[0].tokens) {
                token.t0_decodificado = token.t0;
                token.t1_decodificado = token.t1;
            }
        }
        std::vector<std::pair<double, double>> esperados;
        for (const Token& token : segmentos[0].tokens) esperados.emplace_back(token.t0, token.t1);
        EXPECT_THAT(tiempos(palabras_de_segmentos(segmentos)), ElementsAreArray(esperados));
    }
}

/// «Turn it. Then check it again from the top of the wheel.», where the decoder wrote a phrase
/// before as another and so starts the second segment two seconds early, while the alignment
/// keeps to the voice until it collapses on the last six words. The drift starts at the
/// segment's first word, so it is the decoder's: the words before the collapse keep the
/// alignment's times, and the collapsed ones take the decoder's moved by the drift.
TEST(Tokens, WhereTheDecoderDriftsFromASegmentsStartACollapseTakesItsTimesMovedByTheDrift) {
    const SegmentoDeTokens segmentos[] = {
        segmento(0, 2, {{" Turn", 0.1, 0.1}, {" it", 0.5, 0.5}, {".", 0.9, 0.9}}),
        segmento(2, 6,
                 {{" Then", 4, 2},
                  {" check", 4.3, 2.3},
                  {" it", 4.6, 2.6},
                  {" again", 4.9, 2.9},
                  {" from", 5.3, 3.3},
                  {" the", 5.3, 3.5},
                  {" top", 5.3, 3.7},
                  {" of", 5.3, 3.9},
                  {" the", 5.3, 4.1},
                  {" wheel", 5.3, 4.3},
                  {".", 5.3, 4.6}})};
    const std::pair<double, double> esperados[] = {{0.1, 0.5}, {0.5, 0.9}, {4, 4.3},   {4.3, 4.6},
                                                   {4.6, 4.9}, {4.9, 5.3}, {5.3, 5.5}, {5.5, 5.7},
                                                   {5.7, 5.9}, {5.9, 6.1}, {6.1, 6.3}, {6.3, 6.6}};
    EXPECT_THAT(tiempos(palabras_de_segmentos(segmentos)), ElementsAreArray(cerca(esperados)));
}

/// «Why here. They look for. From abroad. It comes from far away. Yes.», where the alignment
/// stretched «They» over a pause and the decoder, which left that pause out, runs two seconds
/// early from «look» on, over the segments after, to the end, while the alignment keeps to the
/// voice but collapses on five words. Though it starts in the middle of a segment, the drift goes
/// on after the collapse, so it is the decoder's: the words around the collapse keep the
/// alignment's times, and the collapsed ones take the decoder's moved by it. Where the alignment
/// stretched a word over a pause and runs late over the segments after only until it collapses,
/// it catches up there: its times are the wrong ones and the decoder's hold.
TEST(Tokens, WhereTheDecoderDriftsOnAfterACollapseItTakesTheDecodersTimesMovedByTheDrift) {
    const SegmentoDeTokens segmentos[] = {
        segmento(0, 2, {{" Why", 0.1, 0.1}, {" here", 0.4, 0.4}, {".", 0.9, 0.9}}),
        segmento(2, 4, {{" They", 2, 2}, {" look", 4.5, 2.5}, {" for", 4.8, 2.8}, {".", 5, 3}}),
        segmento(4, 5, {{" From", 6, 4}, {" abroad", 6.4, 4.4}, {".", 6.6, 4.6}}),
        segmento(5, 6,
                 {{" It", 6.8, 4.8},
                  {" comes", 6.8, 5},
                  {" from", 6.8, 5.2},
                  {" far", 6.8, 5.4},
                  {" away", 6.8, 5.6},
                  {".", 6.8, 5.8}}),
        segmento(6, 7, {{" Yes", 8.2, 6.2}, {".", 8.5, 6.5}})};
    const std::pair<double, double> esperados[] = {
        {0.1, 0.4}, {0.4, 0.9}, {2, 4.5},   {4.5, 4.8}, {4.8, 5.0}, {6, 6.4},  {6.4, 6.6},
        {6.8, 7.0}, {7.0, 7.2}, {7.2, 7.4}, {7.4, 7.6}, {7.6, 7.8}, {8.2, 8.5}};
    EXPECT_THAT(tiempos(palabras_de_segmentos(segmentos)), ElementsAreArray(cerca(esperados)));

    // «He always wore a, he always wore a hat.»
    const SegmentoDeTokens tarde[] = {
        segmento(0, 1, {{" Yes", 0.1, 0.1}, {".", 0.4, 0.4}}),
        segmento(1, 1.6, {{" He", 1, 1}, {" always", 2.6, 1.2}, {" wore", 2.9, 1.5}}),
        segmento(1.6, 2.2, {{" a,", 3.1, 1.7}, {" he", 3.3, 2.1}}),
        segmento(2.2, 5,
                 {{" always", 3.5, 2.3},
                  {" wore", 3.5, 2.6},
                  {" a", 3.5, 2.9},
                  {" hat", 3.5, 3.1},
                  {" with", 3.5, 3.3},
                  {".", 3.5, 3.6}})};
    const auto palabras = palabras_de_segmentos(tarde);
    ASSERT_EQ(palabras.size(), 4U);
    ASSERT_EQ(palabras[1].size(), 3U);
    ASSERT_EQ(palabras[2].size(), 2U);
    EXPECT_NEAR(palabras[1][1].t0, 1.2, 1e-9);
    EXPECT_NEAR(palabras[2][0].t0, 1.7, 1e-9);
    EXPECT_NEAR(palabras[3][0].t0, 2.3, 1e-9);

    // «It closed last spring. The work was planned. The work was planned again. So the town built
    // it. How long?», where the alignment stretched «spring» over a pause and runs late from
    // there over the next segment, collapses on the telling said again, and lies only a little
    // over a second off the decoder after it: the run came from the alignment, not from a drift
    // of the decoder, which would have carried its near three seconds on.
    const SegmentoDeTokens alcanza[] = {
        segmento(0, 3,
                 {{" It", 0.1, 0.1},
                  {" closed", 0.5, 0.5},
                  {" last", 1, 1},
                  {" spring", 3.7, 2.4},
                  {".", 3.9, 2.7}}),
        segmento(3.5, 6,
                 {{" The", 6.2, 3.5},
                  {" work", 6.4, 3.7},
                  {" was", 6.6, 3.9},
                  {" planned", 7.6, 4.1},
                  {".", 7.8, 4.5}}),
        segmento(6, 9,
                 {{" The", 9.4, 6},
                  {" work", 9.4, 6.2},
                  {" was", 9.4, 6.5},
                  {" planned", 9.4, 6.7},
                  {" again", 9.4, 7},
                  {".", 9.4, 7.3}}),
        segmento(9, 12,
                 {{" So", 10.1, 9},
                  {" the", 10.4, 9.3},
                  {" town", 10.8, 9.7},
                  {" built", 11, 10.3},
                  {" it", 11.2, 10.6},
                  {".", 11.4, 10.8}}),
        segmento(12, 14, {{" How", 13.1, 12}, {" long", 13.3, 12.2}, {"?", 13.5, 12.5}})};
    const auto alcanzadas = palabras_de_segmentos(alcanza);
    ASSERT_EQ(alcanzadas.size(), 5U);
    ASSERT_EQ(alcanzadas[1].size(), 4U);
    ASSERT_EQ(alcanzadas[2].size(), 5U);
    EXPECT_NEAR(alcanzadas[1][0].t0, 3.5, 1e-9);
    EXPECT_NEAR(alcanzadas[2][0].t0, 6, 1e-9);
}

/// «Made by your wife? Yes, made by. The dogs help. Thank you and good luck.», where the decoder
/// drops a telling and runs early from «made» on to the end of the take, while the alignment keeps
/// to the voice until it collapses on the last five words. Nothing is heard after the collapse to
/// tell which drifted, but the decoder leaves the voice of the last sentence after its own last
/// word: the drift is its own, and the collapsed words take its times moved by it. Where the voice
/// ends with the decoder's words, or the noise lies too near the voice to show that, the alignment
/// ran late instead and the decoder's own times hold.
TEST(Tokens, ADriftToTheEndOfTheTakeIsTheDecodersWhereItLeavesTheLastVoiceUnheard) {
    const SegmentoDeTokens segmentos[] = {
        segmento(0, 1.6,
                 {{" Made", 0.1, 0.1},
                  {" by", 0.5, 0.5},
                  {" your", 0.8, 0.8},
                  {" wife", 1, 1},
                  {"?", 1.4, 1.4}}),
        segmento(1.6, 3.8, {{" Yes", 2, 1.6}, {" made", 3, 1.8}, {" by", 3.4, 2}, {".", 3.8, 2.3}}),
        segmento(3.8, 5.4,
                 {{" The", 4.2, 2.6}, {" dogs", 4.6, 3}, {" help", 5, 3.4}, {".", 5.4, 3.8}}),
        segmento(5.4, 5.7,
                 {{" Thank", 6.5, 4},
                  {" you", 6.5, 4.3},
                  {" and", 6.5, 4.6},
                  {" good", 6.5, 4.9},
                  {" luck", 6.5, 5.2},
                  {".", 6.5, 5.5}})};
    const std::vector<proyecto::Tramo> tras_el_decodificador = {
        {0.1, 1.4}, {2, 3.8}, {4.2, 5.4}, {6, 7.8}};
    struct Caso {
        const char* que;
        std::vector<proyecto::Tramo> voz;
        bool pausas_claras;
        double deriva;  ///< how far the collapsed words lie after the decoder's times
    };
    const Caso casos[] = {
        {"voice left after the decoder's last word", tras_el_decodificador, true, 1.6},
        {"no voice after it", {{0.1, 1.4}, {1.6, 5.5}}, true, 0},
        {"with the noise near the voice", tras_el_decodificador, false, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        const auto palabras = palabras_de_segmentos(segmentos, caso.voz, caso.pausas_claras);
        ASSERT_EQ(palabras.size(), 4u);
        ASSERT_EQ(palabras[2].size(), 3u);
        ASSERT_EQ(palabras[3].size(), 5u);
        EXPECT_NEAR(palabras[2][0].t0, caso.deriva > 0 ? 4.2 : 2.6, 1e-9);
        EXPECT_NEAR(palabras[3][0].t0, 4 + caso.deriva, 1e-9);
        EXPECT_NEAR(palabras[3][4].t1, 5.5 + caso.deriva, 1e-9);
    }
}

/// «Turn it. Then check it again from the top.», where the decoder wrote the second phrase two
/// seconds early, the alignment collapsed on its last five words, and the next segment heard the
/// same phrase where it was said, from 5.2 s on. Moved by the drift, the collapsed words would
/// run on to 8 s, over that heard phrase: they end where it starts, and the words before those
/// that run past it keep the times the drift gives them.
TEST(Tokens, ACollapseMovedByTheDriftEndsWhereTheNextSegmentHeardStarts) {
    const SegmentoDeTokens segmentos[] = {
        segmento(0, 2, {{" Turn", 0.1, 0.1}, {" it", 0.5, 0.5}, {".", 0.9, 0.9}}),
        segmento(2, 6,
                 {{" Then", 4, 2},
                  {" check", 4.3, 2.3},
                  {" it", 4.6, 2.6},
                  {" again", 4.6, 2.9},
                  {" from", 4.6, 3.2},
                  {" the", 4.6, 3.5},
                  {" top", 4.6, 3.8},
                  {".", 4.6, 4.1}}),
        segmento(6, 8,
                 {{" Then", 5.2, 5.2},
                  {" check", 5.5, 5.5},
                  {" it", 5.8, 5.8},
                  {" again", 6.1, 6.1},
                  {" from", 6.4, 6.4},
                  {" the", 6.7, 6.7},
                  {" top", 7, 7},
                  {".", 7.3, 7.3}})};
    const auto palabras = palabras_de_segmentos(segmentos);
    ASSERT_EQ(palabras.size(), 3U);
    ASSERT_EQ(palabras[1].size(), 7U);
    EXPECT_NEAR(palabras[1][2].t0, 4.6, 1e-9);
    EXPECT_NEAR(palabras[1][3].t0, 4.9, 1e-9);
    for (size_t i = 0; i < palabras[1].size(); ++i) {
        SCOPED_TRACE(palabras[1][i].texto);
        EXPECT_LE(palabras[1][i].t1, 5.2 + 1e-9);
        if (i > 0) {
            EXPECT_GE(palabras[1][i].t0, palabras[1][i - 1].t0);
        }
    }
    // Each pressed word keeps a short syllable.
    EXPECT_GE(palabras[1][6].t0, palabras[1][4].t0 + 0.08);
    EXPECT_NEAR(palabras[2][0].t0, 5.2, 1e-9);
}

/// «We water the beans. / We water the beans. / The roses can wait.», a sentence said twice,
/// where the alignment came a telling late on the first, over the voice of the second, and
/// collapsed on the second for want of voice left before the next sentence. The decoder heard
/// both where they were said: the voice under its times for the first was left to no word, so
/// that is no drift of its own, and both tellings take its times; over a pause, with the noise
/// too near the voice to show it, or where the collapse does not say the run's words again, the
/// collapse is still the decoder's drift.
TEST(Tokens, ASentenceSaidTwiceThatTheAlignmentCameATellingLateOnTakesTheDecodersTimes) {
    const auto segmentos = [](const char* primera, const char* segunda) {
        return std::vector{
            segmento(
                0, 3.2,
                {{" The", 0.6, 0.6}, {" garden", 1, 1}, {" grows", 1.6, 1.6}, {".", 2.5, 2.5}}),
            segmento(3.2, 5.4,
                     {{" We", 5.5, 3.2},
                      {" water", 5.9, 3.6},
                      {" the", 6.3, 4},
                      {" beans", 6.6, 4.3},
                      {".", 7, 4.8}}),
            segmento(5.4, 7.8,
                     {{primera, 7.8, 5.4},
                      {segunda, 7.8, 5.8},
                      {" the", 7.8, 6.2},
                      {" beans", 7.8, 6.5},
                      {" again", 7.8, 6.8},
                      {".", 7.8, 7.1}}),
            segmento(
                7.8, 10,
                {{" The", 7.9, 7.9}, {" roses", 8.3, 8.3}, {" wait", 8.9, 8.9}, {".", 9.6, 9.6}})};
    };
    const std::vector<proyecto::Tramo> voz = {{0.6, 2.5}, {3.2, 4.8}, {5.4, 7.1}, {7.9, 9.6}};
    struct Caso {
        const char* que;
        std::vector<SegmentoDeTokens> segmentos;
        std::vector<proyecto::Tramo> voz;
        bool pausas_claras;
        bool suyas;  ///< whether the first telling takes the decoder's times
    };
    const Caso casos[] = {
        {"over voice left to no word", segmentos(" We", " water"), voz, true, true},
        {"over a pause",
         segmentos(" We", " water"),
         {{0.6, 2.5}, {5.4, 7.1}, {7.9, 9.6}},
         true,
         false},
        {"with the noise near the voice", segmentos(" We", " water"), voz, false, false},
        {"where the collapse says other words", segmentos(" Then", " pick"), voz, true, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        const auto palabras = palabras_de_segmentos(caso.segmentos, caso.voz, caso.pausas_claras);
        ASSERT_EQ(palabras.size(), 4u);
        ASSERT_EQ(palabras[1].size(), 4u);
        ASSERT_EQ(palabras[2].size(), 5u);
        EXPECT_NEAR(palabras[1][0].t0, caso.suyas ? 3.2 : 5.5, 1e-9);
        EXPECT_NEAR(palabras[1][3].t1, caso.suyas ? 4.8 : 7, 1e-9);
        if (caso.suyas) {
            EXPECT_NEAR(palabras[2][0].t0, 5.4, 1e-9);
            EXPECT_NEAR(palabras[2][4].t1, 7.1, 1e-9);
        }
        EXPECT_NEAR(palabras[3][0].t0, 7.9, 1e-9);
    }
}

/// «Do they need much water? Uh, only when it is hot.», where the decoder timed both segments from
/// where it took the one before to end, a second early, though «much» came a little nearer, and
/// the alignment collapsed on the last five words: the drift starts at the first segment's first
/// word, so the collapsed words take the decoder's times moved by it, and the words before keep
/// the alignment's.
TEST(Tokens, ADriftFromTheSegmentBeforeTheCollapseMovesItsWords) {
    const SegmentoDeTokens segmentos[] = {segmento(7, 9,
                                                   {{" Do", 8.2, 7},
                                                    {" they", 8.4, 7.2},
                                                    {" need", 8.6, 7.5},
                                                    {" much", 8.9, 7.95},
                                                    {" water", 9.3, 8.25},
                                                    {"?", 9.8, 8.7}}),
                                          segmento(9, 11,
                                                   {{" Uh", 10.1, 9},
                                                    {",", 10.6, 9.2},
                                                    {" only", 11, 9.4},
                                                    {" when", 11, 9.7},
                                                    {" it", 11, 10},
                                                    {" is", 11, 10.2},
                                                    {" hot", 11, 10.4},
                                                    {".", 11, 10.7}})};
    const auto palabras = palabras_de_segmentos(segmentos);
    ASSERT_EQ(palabras.size(), 2u);
    ASSERT_EQ(palabras[1].size(), 6u);
    EXPECT_NEAR(palabras[0][4].t0, 9.3, 1e-9);
    EXPECT_NEAR(palabras[1][0].t0, 10.1, 1e-9);
    // Moved by the median of the drift before the collapse, «water?»'s and «Uh,»'s.
    EXPECT_NEAR(palabras[1][1].t0, 9.4 + 1.1, 1e-9);
    EXPECT_NEAR(palabras[1][5].t1, 10.7 + 1.1, 1e-9);
}

/// What the worker writes of one segment from `t0` to `t1`: a token for each word, with the
/// alignment's times given and the decoder's a fifth of a second apart from `t0` on.
std::string escrito(double t0, double t1,
                    std::initializer_list<std::tuple<const char*, double, double>> palabras) {
    std::string lineas;
    double decodificado = t0;
    std::string texto;
    for (const auto& [palabra, desde, hasta] : palabras) {
        lineas += fmt::format("token {} {} 1 {} {} {}\n", desde * 100, hasta * 100,
                              base::a_hex(palabra), decodificado * 100, (decodificado + 0.2) * 100);
        decodificado += 0.2;
        texto += palabra;
    }
    return lineas + fmt::format("segmento {} {} {}\n", t0 * 100, t1 * 100, base::a_hex(texto));
}

/// On a long take the decoder may loop, writing a phrase again and again in one-second segments
/// while the alignment finds no voice for any of them and starts and ends all their words at one
/// instant. None of those copies is kept, their voice being left for the transcription to hear
/// again; a phrase said again, or heard once, stays.
/// Where the decoder left much of what was said out of its text, the alignment, placing the whole
/// text over the whole sound, stretches one word over the voice it has no words for: the words up
/// to that one are not where they were said, and the words after it are.
TEST(Tokens, TheWordsUpToOneStretchedOverVoiceLieWhereTheyWereNotSaid) {
    const std::vector<proyecto::Tramo> voz{{0.5, 14}};
    struct Caso {
        const char* que;
        std::vector<Palabra> palabras;
        double voz_despues;  ///< under the words of the segments after
        size_t fuera;
    };
    const Caso casos[] = {
        {"every word on its voice",
         {{0.7, 1.5, "The"}, {1.5, 2.4, "best"}, {2.4, 3, "bread"}},
         0,
         0},
        {"one stretched over six seconds of voice",
         {{0.7, 1.5, "The"}, {1.5, 8.2, "best"}, {8.2, 8.4, "bread"}, {8.4, 8.8, "is"}},
         0,
         2},
        // Past the voice: the quiet after the last word is no voice left out.
        {"the last word before a long quiet", {{11, 11.4, "the"}, {11.4, 18, "end."}}, 0, 0},
        {"the words after it piled at the sound's end",
         {{0.7, 1.5, "Los"}, {1.5, 13.99, "EC"}, {13.99, 13.99, "PC"}},
         0,
         0},
        {"the words after it in the next segment",
         {{0.7, 1.5, "The"}, {1.5, 8.2, "best"}, {8.2, 8.2, "bread"}},
         2.5,
         2},
    };
    for (const auto& [que, palabras, voz_despues, fuera] : casos) {
        SCOPED_TRACE(que);
        EXPECT_EQ(antes_de_la_estirada(palabras, voz, voz_despues), fuera);
    }
}

/// A take of the test data, where it has voice, and what the worker wrote of it, `salida`, read
/// with that voice.
struct OidaEnToma {
    Silencios voz;
    Transcripcion oida;
};

OidaEnToma oida_en(std::string_view salida, std::string_view archivo) {
    const auto toma = apoyo::muestras_de(apoyo::en_fuentes("tests/voz/datos") / archivo, 16000, 1);
    Silencios voz = silencios::detectar(toma, 16000, {});
    auto oida = bien(leer_lo_oido(salida, silencios::entre_pausas(voz)));
    return {std::move(voz), std::move(oida)};
}

/// «The bakery opens at six every morning. / What do people buy first? / Most people buy warm
/// rolls and coffee. / The best bread is, / The best bread is the dark one with seeds. / …»,
/// cleaned of its noise by `voz procesar`: the decoder wrote nothing of the first three sentences
/// and timed the rest from the take's start, 4–6 s early, and the alignment put «The best» at the
/// start and stretched «best» over 6.7 s of voice. Read with the voice, the words that lie where
/// they were said keep the alignment's times and the voice before them is heard again.
TEST(Transcribir, TheVoiceOfSentencesTheDecoderLeftOutIsHeardAgain) {
    constexpr std::string_view salida =
        "idioma en\n"
        "token 76 156 0.94181174 20546865 0 36\n"
        "token 156 826 0.999706328 2062657374 36 81\n"
        "token 826 840 0.582565486 206272656164 87 143\n"
        "token 840 856 1 206973 151 168\n"
        "token 856 884 1 20746865 168 204\n"
        "token 884 884 1 2062657374 204 239\n"
        "token 884 884 1 206272656164 252 312\n"
        "token 884 884 1 206973 312 336\n"
        "token 884 884 1 20746865 336 372\n"
        "token 884 888 0.999969482 206461726b 372 420\n"
        "token 888 920 1 206f6e65 420 456\n"
        "token 920 948 0.999984741 2077697468 456 501\n"
        "token 948 978 1 207365656473 505 556\n"
        "token 978 1000 0.99961859 2e 573 599\n"
        "token 1000 1010 0.999961853 20446f 600 624\n"
        "token 1010 1024 1 20796f75 624 637\n"
        "token 1024 1040 0.978938937 206c6574 671 696\n"
        "token 1040 1080 0.998749554 20676574 696 732\n"
        "token 1080 1128 1 20796f757273656c66 732 828\n"
        "token 1128 1162 1 3f 829 864\n"
        "token 1162 1184 1 20596573 868 901\n"
        "token 1184 1192 0.999847412 2c 901 925\n"
        "token 1192 1210 0.999969482 2049 925 937\n"
        "token 1210 1220 0.892691731 206c6574 937 969\n"
        "token 1220 1254 1 20676574 974 1009\n"
        "token 1254 1296 1 206d7973656c66 1009 1081\n"
        "token 1296 1330 1 206576657279 1081 1125\n"
        "token 1330 1340 1 206e69676874 1141 1201\n"
        "token 1340 1356 0.998353422 2c 1201 1219\n"
        "token 1356 1384 1 206576657279 1226 1285\n"
        "token 1384 1398 1 206e69676874 1285 1345\n"
        "token 1398 1400 0.999984741 2e 1345 1388\n"
        "segmento 0 1400 "
        "20546865206265737420627265616420697320746865206265737420627265616420697320746865206461726b"
        "206f6e6520776974682073656564732e20446f20796f75206c65742067657420796f757273656c663f20596573"
        "2c2049206c657420676574206d7973656c66206576657279206e696768742c206576657279206e696768742e"
        "\n";
    const auto [voz, oida] = oida_en(salida, "the-best-bread-is-processed.wav");
    ASSERT_FALSE(oida.palabras.empty());
    EXPECT_EQ(oida.palabras.front().texto, "bread");
    EXPECT_NEAR(oida.palabras.front().t0, 8.26, 0.01);
    const auto dicha = [&](std::string_view texto) {
        return std::ranges::find(oida.palabras, texto, &Palabra::texto)->t0;
    };
    // Said at 9.9 s and 11.4 s.
    EXPECT_NEAR(dicha("Do"), 10, 0.2);
    EXPECT_NEAR(dicha("Yes,"), 11.6, 0.2);
    const auto sin_oir = voz_sin_oir(oida, voz, voz_que_se_oye);
    ASSERT_EQ(sin_oir.size(), 1u);
    EXPECT_LT(sin_oir[0].desde, 0.6);
    EXPECT_NEAR(sin_oir[0].hasta, 8.26, 0.01);
}

/// Where the alignment lies a second or more behind the decoder from a word within a segment on,
/// after half a second of voice that it gave no word, the words take the decoder's times until the
/// alignment is back within half a second of it, in that segment or the next; a run that goes on
/// further is the decoder's drift and keeps the alignment's, as does one after a pause.
TEST(Tokens, WordsThatTheAlignmentCarriesLateTakeTheDecodersTimesUntilItCatchesUp) {
    struct Caso {
        const char* que;
        std::vector<double> retrasos;
        std::vector<size_t> segmentos;
        double voz_sin_palabra;  ///< before the third word
        std::vector<bool> tarde;
        std::vector<bool> dichas_otra_vez = {};
    };
    const Caso casos[] = {
        {"late from within a segment, caught up in the next",
         {0, 0.1, 1.2, 1.4, 0.9, 0.6, 0.3},
         {0, 0, 0, 0, 1, 1, 1},
         1.2,
         {false, false, true, true, true, true, false}},
        {"late after a pause", {0, 0.1, 1.2, 1.4, 0.3}, {0, 0, 0, 0, 0}, 0.2, {}},
        {"late from a segment's first word on", {0, 0.1, 1.2, 1.3, 0.2}, {0, 0, 1, 1, 1}, 1.2, {}},
        {"late from a segment's first word on, which is said again",
         {0, 0.1, 1.2, 1.3, 1.1, 0.6, 0.2},
         {0, 0, 1, 1, 1, 1, 1},
         1.2,
         {false, false, true, true, true, true, false},
         {false, false, true, false, false, false, false}},
        {"caught up only two segments on", {0, 0.1, 1.2, 1.3, 0.2}, {0, 0, 0, 1, 2}, 1.2, {}},
        {"never caught up", {0, 0.1, 1.2, 1.3}, {0, 0, 0, 0}, 1.2, {}},
        {"early rather than late", {0, 0.1, -1.2, -1.3, 0}, {0, 0, 0, 0, 0}, 1.2, {}},
        {"late behind a word already a second off", {0, 1.1, 1.2, 0.1}, {0, 0, 0, 0}, 1.2, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        std::vector<double> voz_sin_palabra(caso.retrasos.size(), 0);
        voz_sin_palabra[2] = caso.voz_sin_palabra;
        auto tarde = caso.tarde;
        if (tarde.empty()) tarde.assign(caso.retrasos.size(), false);
        EXPECT_EQ(rezagadas(caso.retrasos, caso.segmentos, voz_sin_palabra, caso.dichas_otra_vez),
                  tarde);
    }
}

/// «Is it done? It is, but late.», the alignment giving the question mark the voice of «It is,»
/// and coming a second late from there until «late», while the decoder heard them where they
/// were said: they take the decoder's times, unless the decoder starts «It» on the word before, or
/// in a pause, where its times are no better, or the noise lies so near the voice that no pause
/// shows.
TEST(Tokens, WordsCarriedLateBehindAPunctuationMarkTakeTheDecodersTimesOnlyOverVoiceLeftToNone) {
    struct Caso {
        const char* que;
        double decodificada;  ///< where the decoder starts «It»
        std::vector<proyecto::Tramo> voz;
        bool pausas_claras;
        bool suyas;  ///< whether «It is, but» take the decoder's times
    };
    const Caso casos[] = {
        {"over voice left to no word", 1.1, {{0.1, 4}}, true, true},
        {"on the word before", 0.8, {{0.1, 4}}, true, false},
        {"in a pause", 1.1, {{0.1, 1}, {2.2, 4}}, true, false},
        {"with the noise near the voice", 1.1, {{0.1, 4}}, false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        const double d = caso.decodificada;
        const SegmentoDeTokens segmentos[] = {segmento(0, 4,
                                                       {{" Is", 0.1, 0.1},
                                                        {" it", 0.4, 0.4},
                                                        {" done", 0.6, 0.6},
                                                        {"?", 0.9, 0.9},
                                                        {" It", 2.2, d},
                                                        {" is,", 2.5, d + 0.3},
                                                        {" but", 2.8, d + 0.8},
                                                        {" late", 3.1, 2.9},
                                                        {".", 3.5, 3.3}})};
        const auto palabras = palabras_de_segmentos(segmentos, caso.voz, caso.pausas_claras);
        ASSERT_EQ(palabras.size(), 1u);
        ASSERT_EQ(palabras[0].size(), 7u);
        EXPECT_NEAR(palabras[0][3].t0, caso.suyas ? d : 2.2, 1e-9);
        EXPECT_NEAR(palabras[0][4].t0, caso.suyas ? d + 0.3 : 2.5, 1e-9);
        EXPECT_NEAR(palabras[0][5].t0, caso.suyas ? d + 0.8 : 2.8, 1e-9);
        EXPECT_NEAR(palabras[0][5].t1, caso.suyas ? 2.9 : 3.1, 1e-9);
        EXPECT_NEAR(palabras[0][6].t0, 3.1, 1e-9);
    }
}

/// «¿Y sabe hacerlo bien? / Lo sabe, / pero lo sabe tarde. / La masa se, / La masa se deja toda
/// la noche.», a phrase to a stretch of voice, as the recogniser heard it on the take as recorded:
/// the alignment gave the question mark the voice of «Lo sabe,» and the pauses around it, and
/// came a second or more late on every word after it until «deja», so that each phrase went onto
/// the voice of the one after and «Lo sabe,» onto none. The decoder heard them where they were
/// said.
TEST(Transcribir, PhrasesThatTheAlignmentCarriedLateBehindAQuestionMarkKeepToTheirVoice) {
    constexpr std::string_view salida =
        "idioma es\n"
        "token 46 50 0.679347575 20c2bf 10 10\n"
        "token 50 76 0.871478021 59 10 18\n"
        "token 76 118 0.930967152 2073616265 44 51\n"
        "token 118 138 0.64390099 2068616365726c6f 52 109\n"
        "token 138 188 0.994965851 206269656e 109 142\n"
        "token 188 312 0.971502364 3f 142 157\n"
        "token 312 350 0.823557138 204c6f 191 191\n"
        "token 350 422 0.953402579 2073616265 210 237\n"
        "token 422 466 0.653481066 2c 237 252\n"
        "token 466 488 0.958557248 207065726f 299 306\n"
        "token 488 488 0.923526764 206c6f 306 328\n"
        "token 488 564 0.980850935 2073616265 332 374\n"
        "token 564 564 0.977284133 207461726465 375 393\n"
        "token 564 564 0.812895 2e 454 468\n"
        "token 564 580 0.876837611 204c61 468 473\n"
        "token 580 482 0.348663181 206dc3a173 473 482\n"
        "segmento 0 482 "
        "20c2bf5920736162652068616365726c6f206269656e3f204c6f20736162652c207065726f206c6f2073616265"
        "2074617264652e204c61206dc3a173\n"
        "token 604 618 0.375989079 2068616365 482 515\n"
        "token 618 634 0.81974268 2c 531 531\n"
        "token 634 634 0.993422329 206c61 542 547\n"
        "token 634 634 0.953395307 206dc3a173 547 571\n"
        "token 634 634 0.984027088 2068616365 571 600\n"
        "token 634 652 0.705474555 2064656a61 604 629\n"
        "token 652 668 0.964604199 20746f6461 637 670\n"
        "token 668 698 0.998357236 206c61 670 686\n"
        "token 698 740 0.997866035 206e6f636865 686 714\n"
        "token 740 740 0.719043076 2e 740 740\n"
        "segmento 482 740 "
        "20686163652c206c61206dc3a17320686163652064656a6120746f6461206c61206e6f6368652e\n";
    auto [voz, oida] = oida_en(salida, "lo-sabe-pero-lo-sabe-tarde.wav");
    ajustar_a_la_voz(oida, voz);
    // The voice of each phrase, and how many words the recogniser wrote of it.
    const std::tuple<double, double, size_t> frases[] = {
        {0.44, 1.6, 4}, {2.1, 2.53, 2}, {2.98, 3.94, 4}, {4.54, 5.16, 3}, {5.56, 7.03, 7}};
    ASSERT_EQ(oida.palabras.size(), 20u);
    size_t i = 0;
    for (const auto& [desde, hasta, cuantas] : frases) {
        for (size_t n = 0; n < cuantas; ++n, ++i) {
            const Palabra& palabra = oida.palabras[i];
            SCOPED_TRACE(fmt::format("{} {:.2f}–{:.2f}", palabra.texto, palabra.t0, palabra.t1));
            // The first word of a phrase may start in the pause just before its voice.
            EXPECT_GE(palabra.t0, desde - 0.2);
            EXPECT_LE(palabra.t1, hasta + 0.05);
        }
    }
}

/// What the worker wrote of a take of the test data, `salida`, read with its voice and put on it:
/// no voice is left unheard, and each word, in order, lies within 0.15 s of the voice of its
/// phrase, given with how many words the recogniser wrote of it.
void en_sus_frases(std::string_view salida, const char* archivo,
                   std::span<const std::tuple<double, double, size_t>> frases) {
    auto [voz, oida] = oida_en(salida, archivo);
    EXPECT_THAT(voz_sin_oir(oida, voz, voz_que_se_oye), testing::IsEmpty());
    ajustar_a_la_voz(oida, voz);
    size_t i = 0;
    for (const auto& [desde, hasta, cuantas] : frases) {
        for (size_t n = 0; n < cuantas; ++n, ++i) {
            ASSERT_LT(i, oida.palabras.size());
            const Palabra& palabra = oida.palabras[i];
            SCOPED_TRACE(fmt::format("{} {:.2f}–{:.2f}", palabra.texto, palabra.t0, palabra.t1));
            EXPECT_GE(palabra.t0, desde - 0.15);
            EXPECT_LE(palabra.t1, hasta + 0.15);
        }
    }
    EXPECT_EQ(i, oida.palabras.size());
}

/// Takes cleaned of their noise by `voz procesar`, each with words said twice on which the
/// alignment came a telling late, from a segment's first word on, while the decoder heard both
/// tellings where they were said, timing them from where it took the words before to end.
/// «Thanks for joining us today. / The train leaves at nine tonight. / The train leaves at nine
/// tonight. / Now let us look at the numbers.», heard as «But during leaves at 9pm,» twice in one
/// segment, the alignment starting every word of the second at one instant; «En primavera
/// sembramos lechugas y cebollas. / Después regamos, / Después regamos cada dos días.», heard with
/// «Después, segamos.» twice, the alignment catching up at «cada». No voice is left unheard under
/// the first telling, to be heard again and written once more, and each keeps to its own voice.
TEST(Transcribir, WordsSaidTwiceThatTheAlignmentCameATellingLateOnKeepToBothVoices) {
    struct Caso {
        std::string_view salida;
        const char* archivo;
        /// The voice of each phrase, and how many words the recogniser wrote of it.
        std::vector<std::tuple<double, double, size_t>> frases;
    };
    const Caso casos[] = {
        {"idioma en\n"
         "token 96 122 0.661631942 205468616e6b73 7 52\n"
         "token 122 150 0.99830389 20666f72 58 78\n"
         "token 150 170 0.965957403 206a6f696e696e67 78 138\n"
         "token 170 212 0.999023914 207573 138 155\n"
         "token 212 272 0.994631946 20746f646179 155 200\n"
         "token 272 200 0.456875533 2e 200 200\n"
         "segmento 0 200 "
         "205468616e6b7320666f72206a6f696e696e6720757320746f6461792e\n"
         "token 478 516 0.798318684 20427574 207 225\n"
         "token 516 544 0.296932042 20647572696e67 236 281\n"
         "token 544 570 0.289267004 206c6561766573 281 335\n"
         "token 570 614 0.839151084 206174 335 353\n"
         "token 614 690 0.547585189 2039 353 379\n"
         "token 690 690 0.215196371 706d 379 400\n"
         "token 690 710 0.362613529 2c 400 410\n"
         "token 710 710 0.370713502 20627574 441 441\n"
         "token 710 710 0.959491968 20647572696e67 444 489\n"
         "token 710 710 0.968023121 206c6561766573 494 539\n"
         "token 710 710 0.985138834 206174 539 552\n"
         "token 710 710 0.982047141 2039 562 580\n"
         "token 710 710 0.971278191 706d 580 600\n"
         "token 710 710 0.651191652 2c 600 617\n"
         "token 710 726 0.580826879 206e6f77 630 651\n"
         "token 726 742 0.95491308 206c6574 673 714\n"
         "token 742 768 0.984226048 207573 714 744\n"
         "token 768 782 0.953224361 206c6f6f6b 744 768\n"
         "token 782 794 0.98472929 206174 768 779\n"
         "token 794 834 0.98059839 20746865 780 798\n"
         "token 834 838 0.986921728 206e756d62657273 798 813\n"
         "token 838 840 0.784340322 2e 840 840\n"
         "segmento 200 840 "
         "2042757420647572696e67206c65617665732061742039706d2c2062757420647572696e67206c6561766573"
         "2061742039706d2c206e6f77206c6574207573206c6f6f6b20617420746865206e756d626572732e\n",
         "but-during-leaves-at-nine-processed.wav",
         {{0.6, 2.11, 5}, {2.71, 4.27, 5}, {4.67, 6.24, 5}, {6.93, 8.39, 7}}},
        {"idioma es\n"
         "token 68 102 0.83191359 20456e 7 18\n"
         "token 102 124 0.354801863 207072696d6572 18 73\n"
         "token 124 124 0.137742475 206465 73 91\n"
         "token 124 180 0.289204389 206172 91 109\n"
         "token 180 180 0.344267726 726173 109 136\n"
         "token 180 180 0.25403744 2068656d 136 163\n"
         "token 180 180 0.959847093 6272 163 180\n"
         "token 180 180 0.93632555 616d6f73 182 217\n"
         "token 180 204 0.449016601 206e65 217 235\n"
         "token 204 212 0.768251956 6368 235 253\n"
         "token 212 224 0.788838923 7567 253 271\n"
         "token 224 246 0.999184012 6173 271 279\n"
         "token 246 246 0.698794603 2079 298 298\n"
         "token 246 256 0.700654387 206365 316 316\n"
         "token 256 284 0.820689142 626f 319 334\n"
         "token 284 284 0.845080376 c3b16173 334 345\n"
         "token 284 368 0.445572466 2e 365 368\n"
         "segmento 0 368 "
         "20456e207072696d65722064652061727261732068656d6272616d6f73206e65636875676173207920636562"
         "6fc3b161732e\n"
         "token 546 572 0.36905098 204465737075c3a973 376 416\n"
         "token 572 580 0.168415114 2c 416 429\n"
         "token 580 598 0.105116747 20736567 429 449\n"
         "token 598 620 0.985546649 616d6f73 449 476\n"
         "token 620 626 0.440773815 2e 476 497\n"
         "token 626 626 0.63478905 204465737075c3a973 499 551\n"
         "token 626 626 0.908324778 2c 551 559\n"
         "token 626 626 0.931665242 20736567 565 586\n"
         "token 626 626 0.999063909 616d6f73 587 616\n"
         "token 626 652 0.977535844 2063616461 616 645\n"
         "token 652 684 0.815633118 20646f73 645 647\n"
         "token 684 786 0.993297279 2064c3ad6173 687 700\n"
         "token 786 768 0.958255649 2e 700 768\n"
         "segmento 368 768 "
         "204465737075c3a9732c20736567616d6f732e204465737075c3a9732c20736567616d6f7320636164612064"
         "6f732064c3ad61732e\n",
         "despues-regamos-dos-veces-processed.wav",
         {{0.6, 2.81, 8}, {3.91, 4.76, 2}, {5.26, 6.79, 5}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.archivo);
        en_sus_frases(caso.salida, caso.archivo, caso.frases);
    }
}

/// «What do you grow in the garden? / Mostly beans and tomatoes. / Um... / We planted them in May.
/// / Do they need much water? / Uh... / Only when it is hot.» between two voices, cleaned of its
/// noise by `voz procesar`: the decoder timed the last two segments a second early, from where it
/// took the one before to end, and the alignment collapsed on «only when it is hot». The
/// collapsed words go onto their own voice, not over the question and the «Uh» before them.
TEST(Transcribir, ACollapseAfterADriftFromTheSegmentBeforeKeepsToItsVoice) {
    constexpr std::string_view salida =
        "idioma en\n"
        "token 76 104 0.740953028 2057686174 9 32\n"
        "token 104 200 0.909361422 20646f 32 48\n"
        "token 200 200 0.995273352 20796f75 48 72\n"
        "token 200 244 0.181199685 207275696e 72 104\n"
        "token 244 244 0.976857364 20746865 104 128\n"
        "token 244 244 0.912069499 2067617264656e 128 175\n"
        "token 244 200 0.893129468 3f 175 200\n"
        "segmento 0 200 "
        "205768617420646f20796f75207275696e207468652067617264656e3f\n"
        "token 282 318 0.878494024 204d6f7374 210 238\n"
        "token 318 360 0.289594859 206c6976696e67 238 295\n"
        "token 360 422 0.271468967 20616e64 295 323\n"
        "token 422 492 0.389913023 20746f6d61746f6573 323 400\n"
        "token 492 400 0.547212183 2e 400 400\n"
        "segmento 200 400 "
        "204d6f7374206c6976696e6720616e6420746f6d61746f65732e\n"
        "token 518 572 0.695199847 20556d 410 450\n"
        "token 572 594 0.513837695 2c 450 500\n"
        "token 594 608 0.912601948 207765 500 516\n"
        "token 608 624 0.909602523 277665 517 543\n"
        "token 624 640 0.795906663 2077656e74 543 576\n"
        "token 640 656 0.86290437 20746f 582 594\n"
        "token 656 680 0.334366947 20746865 594 601\n"
        "token 680 702 0.388097614 206c6976696e67 661 672\n"
        "token 702 746 0.0901718214 204d6179 672 700\n"
        "token 746 700 0.834130049 2e 700 700\n"
        "segmento 400 700 "
        "20556d2c2077652776652077656e7420746f20746865206c6976696e67204d61792e\n"
        "token 822 836 0.529105186 20446f 700 712\n"
        "token 836 858 0.934327424 2074686579 723 754\n"
        "token 858 888 0.964155376 206e656564 754 773\n"
        "token 888 928 0.994076252 206d756368 792 826\n"
        "token 928 980 0.997631967 207761746572 826 871\n"
        "token 980 900 0.96813947 3f 871 900\n"
        "segmento 700 900 "
        "20446f2074686579206e656564206d7563682077617465723f\n"
        "token 1006 1060 0.319429666 205568 900 912\n"
        "token 1060 1098 0.452349305 2c 920 936\n"
        "token 1098 1098 0.770682335 206f6e6c79 936 972\n"
        "token 1098 1098 0.943223834 207768656e 972 1008\n"
        "token 1098 1098 0.814824522 206974 1008 1026\n"
        "token 1098 1098 0.929510474 206973 1026 1044\n"
        "token 1098 1098 0.776827633 20686f74 1044 1071\n"
        "token 1098 1100 0.88155818 2e 1071 1100\n"
        "segmento 900 1100 "
        "2055682c206f6e6c79207768656e20697420697320686f742e\n";
    const std::tuple<double, double, size_t> frases[] = {
        {0.6, 2.02, 6},  {2.62, 4.22, 4},  {4.92, 5.21, 1}, {5.81, 7.06, 6},
        {8.06, 9.31, 5}, {9.91, 10.12, 1}, {10.72, 11.7, 5}};
    en_sus_frases(salida, "only-when-it-is-hot-processed.wav", frases);
}

TEST(Transcribir, ASegmentThatTheDecoderWritesAgainWhereItHeardNothingIsLeftOut) {
    const std::string dicho = escrito(0, 2, {{" Me", 0.1, 0.3}, {" gusta.", 0.3, 0.9}});
    const std::string copia = escrito(2, 3, {{" ¿Y", 9, 9}, {" a", 9, 9}, {" usted?", 9, 9}});
    const std::string otra = escrito(3, 4, {{" No.", 9, 9}});
    const std::string oida =
        escrito(9, 10, {{" ¿Y", 9, 9.2}, {" a", 9.2, 9.3}, {" usted?", 9.3, 9.8}});
    const std::string lejos = escrito(4, 5, {{" ¿Y", 12, 12}, {" a", 12, 12}, {" usted?", 12, 12}});
    struct Caso {
        const char* que;
        std::string salida;
        std::vector<std::string> segmentos;
    };
    const Caso casos[] = {
        {"a loop", dicho + copia + copia + copia + oida, {"Me gusta.", "¿Y a usted?"}},
        {"a loop over two phrases", dicho + copia + otra + copia + otra + copia, {"Me gusta."}},
        {"said again", dicho + dicho, {"Me gusta.", "Me gusta."}},
        {"heard once", oida + copia, {"¿Y a usted?", "¿Y a usted?"}},
        {"at another instant", copia + lejos, {"¿Y a usted?", "¿Y a usted?"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        const auto oida = bien(leer_lo_oido(caso.salida));
        std::vector<std::string> textos;
        for (const auto& segmento : oida.segmentos) textos.push_back(segmento.texto);
        EXPECT_EQ(textos, caso.segmentos);
        size_t palabras = 0;
        for (const auto& segmento : oida.segmentos) {
            EXPECT_EQ(segmento.primera, palabras);
            palabras += segmento.cuantas;
        }
        EXPECT_EQ(oida.palabras.size(), palabras);
    }
}

/// What a transcript leaves unheard of a take of 35.8 s with pauses at 12.6–14 s and 26.1–28.1 s.
TEST(Transcribir, TheVoiceBetweenWhatTheSegmentsHeardIsHeardAgain) {
    const Silencios silencios{.tramos = {{12.6, 14}, {26.1, 28.1}}, .duracion = 35.8};
    struct Caso {
        const char* que;
        std::vector<proyecto::Tramo> palabras_por_segmento;  ///< first to last word of each
        std::vector<proyecto::Tramo> sin_oir;
    };
    const Caso casos[] = {
        // The decoder ended its first window at the first pause and wrote the next from 30 s,
        // though its words start at 32.1 s.
        {"a window left at its first pause", {{0.6, 12.5}, {32.1, 35.4}}, {{12.5, 32.1}}},
        {"all heard but breath at the edges", {{0.6, 12.5}, {14.2, 26}, {28.2, 35.4}}, {}},
        // A second of voice left in all, but none of it far from a word.
        {"words placed a little off their voice", {{0.6, 12}, {14.4, 35.4}}, {}},
        {"nothing heard", {}, {{0, 35.8}}},
        {"the start", {{14.5, 35.4}}, {{0, 14.5}}},
    };
    for (const auto& [que, palabras_por_segmento, sin_oir] : casos) {
        SCOPED_TRACE(que);
        Transcripcion transcripcion;
        for (const auto& [desde, hasta] : palabras_por_segmento) {
            // The segment's own times are the decoder's whole seconds.
            transcripcion.segmentos.push_back(
                {std::floor(desde), std::ceil(hasta), "", transcripcion.palabras.size(), 2});
            transcripcion.palabras.push_back({desde, desde + 0.3, "una"});
            transcripcion.palabras.push_back({hasta - 0.3, hasta, "dos"});
        }
        EXPECT_EQ(voz_sin_oir(transcripcion, silencios, voz_que_se_oye), sin_oir);
    }
}

/// A retake after 0.4 s of quiet, too short to be one of the take's pauses, that the recogniser
/// wrote nothing of: it ran the phrase's last word on into the retake's voice instead.
TEST(Transcribir, VoiceThatAWordRunsOnIntoAfterAQuietIsHeardAgain) {
    auto toma = apoyo::seno(200, 9, 0.3f, 16000, 1);
    const auto callar = [&](double desde, double hasta) {
        std::fill(toma.begin() + std::lround(desde * 16000),
                  toma.begin() + std::lround(hasta * 16000), 0.0f);
    };
    callar(0, 0.5);
    callar(3.5, 3.9);  // the phrase 0.5–3.5 s, the retake 3.9–5.5 s
    callar(5.5, 9);
    const Silencios voz = silencios::detectar(toma, 16000, {});
    struct Caso {
        const char* que;
        proyecto::Tramo ultima;       ///< as the recogniser heard the last word
        std::optional<double> desde;  ///< where what is left unheard starts
    };
    const Caso casos[] = {
        {"heard from the phrase's end into the retake", {3.45, 4.9}, 3.9},
        {"heard up to the quiet", {3.1, 3.7}, 3.7},
        // Its start lies in the retake's voice: the retake is that word's.
        {"heard within the retake", {4, 5.4}, std::nullopt},
    };
    for (const auto& [que, ultima, desde] : casos) {
        SCOPED_TRACE(que);
        const Transcripcion transcripcion{
            .segmentos = {{0, 9, "", 0, 2}},
            .palabras = {{0.6, 1, "una"}, {ultima.desde, ultima.hasta, "final."}}};
        const auto sin_oir = voz_sin_oir(transcripcion, voz, voz_que_se_oye);
        if (!desde) {
            EXPECT_THAT(sin_oir, testing::IsEmpty());
            continue;
        }
        ASSERT_EQ(sin_oir.size(), 1u);
        EXPECT_NEAR(sin_oir[0].desde, *desde, 0.03);
        EXPECT_NEAR(sin_oir[0].hasta, 5.5, 0.2);
    }
}

/// What a transcript places nowhere: words piled at one instant that neither set of times spread.
TEST(Transcribir, WordsPiledAtOneInstantAreHeardAgainWithTheSegmentAfterThem) {
    struct Caso {
        const char* que;
        std::vector<std::vector<proyecto::Tramo>> palabras_por_segmento;
        std::vector<proyecto::Tramo> sin_colocar;
    };
    const proyecto::Tramo en_491{9.1, 9.1};
    const Caso casos[] = {
        // Said twice, the second telling piled where the decoder ended its segment.
        {"piled at a segment's end",
         {{{1.5, 1.8}, {4.7, 7.4}, en_491, en_491, en_491, en_491, en_491, en_491},
          {{9.1, 9.5}, {9.6, 10}}},
         {{0, 15}}},
        {"piled at the take's end",
         {{{1.5, 1.8}, en_491, en_491, en_491, en_491, en_491}},
         {{0, 12}}},
        // Four short words the alignment could not part are no sign.
        {"four at one instant", {{{1.5, 1.8}, en_491, en_491, en_491, en_491}, {{9.1, 9.5}}}, {}},
        {"five at one instant, each with its length",
         {{{1.5, 1.8}, {9.1, 9.3}, {9.1, 9.4}, {9.1, 9.5}, {9.1, 9.6}, {9.1, 9.7}}},
         {}},
    };
    for (const auto& [que, palabras_por_segmento, sin_colocar] : casos) {
        SCOPED_TRACE(que);
        Transcripcion transcripcion;
        double hasta = 0;
        for (const auto& palabras : palabras_por_segmento) {
            const double desde = hasta;
            hasta = desde == 0 ? 9 : 15;
            transcripcion.segmentos.push_back(
                {desde, hasta, "", transcripcion.palabras.size(), palabras.size()});
            for (const auto& [t0, t1] : palabras) transcripcion.palabras.push_back({t0, t1, "y"});
        }
        EXPECT_EQ(palabras_sin_colocar(transcripcion, 12), sin_colocar);
    }
}

/// The decoder times what it writes within its half minute: on a take of 12 s, a hearing of the
/// sound cleaned of its noise ran on to 25 s. No word lies past the sound's end.
TEST(Transcribir, NoWordLiesPastTheEndOfTheSound) {
    const std::vector<float> muestras(12 * frecuencia_de_analisis, 0.0f);
    const Silencios voz{.tramos = {{0, 0.4}, {1.7, 11.5}}, .duracion = 12};
    size_t oidas = 0;
    const Oir oir = [&](std::span<const float>, const std::string&,
                        const ProgresoEtapa&) -> Resultado<Transcripcion> {
        ++oidas;
        return Transcripcion{
            .idioma = "en",
            .segmentos = {{0, 9, "", 0, 2}, {9, 25, "", 2, 2}},
            .palabras = {
                {0.5, 1, "every"}, {1.2, 1.6, "night"}, {11.6, 15, "every"}, {15.2, 25, "night."}}};
    };
    const auto oida = bien(oir_toda(muestras, voz, "en", oir));
    EXPECT_EQ(oidas, 1u);
    ASSERT_EQ(oida.palabras.size(), 4u);
    for (const Palabra& palabra : oida.palabras) {
        EXPECT_GE(palabra.t0, 0);
        EXPECT_LE(palabra.t1, 12) << palabra.texto;
    }
    for (const proyecto::Segmento& segmento : oida.segmentos) EXPECT_LE(segmento.t1, 12);
    EXPECT_DOUBLE_EQ(oida.palabras[2].t0, 11.6);
}

/// The whole hearing, with a recogniser that piles the words of a phrase said again at one instant
/// on its first hearing: the stretch is heard again on its own, and its words give way to what that
/// hearing places, unless it piles them too. So do the words of the segment before that the
/// alignment spread over the voice where the stretch heard again says its own, as it spreads a
/// segment that the decoder wrote again: no voice holds the words of two hearings.
TEST(Transcribir, WordsPlacedNowhereGiveWayToWhatTheStretchHeardAgainPlaces) {
    const auto segmento_de = [](double t0, double t1, std::vector<proyecto::Tramo> palabras) {
        Transcripcion oida{.idioma = "es"};
        oida.segmentos.push_back({t0, t1, "", 0, palabras.size()});
        for (const auto& [desde, hasta] : palabras) oida.palabras.push_back({desde, hasta, "y"});
        return oida;
    };
    const std::vector<float> muestras(15 * frecuencia_de_analisis, 0.0f);
    // Voice only where the words are: none left unheard.
    const Silencios voz{.tramos = {{0, 1}, {2, 8.5}, {9.5, 12.5}, {13, 15}}, .duracion = 15};
    const proyecto::Tramo en_8_9{8.9, 8.9};
    // The first hearing, with the words given of its first segment.
    const auto primera_con = [&](std::vector<proyecto::Tramo> primeras) {
        Transcripcion primera = segmento_de(0, 5, std::move(primeras));
        for (const auto& [t0, t1, palabras] :
             {std::tuple{5.0, 9.0, std::vector{en_8_9, en_8_9, en_8_9, en_8_9, en_8_9}},
              std::tuple{9.0, 12.0, std::vector<proyecto::Tramo>{{9.2, 9.5}}},
              std::tuple{12.0, 15.0, std::vector<proyecto::Tramo>{{12.5, 13}}}}) {
            primera.segmentos.push_back({t0, t1, "", primera.palabras.size(), palabras.size()});
            for (const auto& [desde, hasta] : palabras)
                primera.palabras.push_back({desde, hasta, "y"});
        }
        return primera;
    };
    const auto colocadas =
        segmento_de(0, 7, {{3.5, 3.7}, {3.7, 3.8}, {3.8, 3.9}, {3.9, 4}, {4, 4.1}});

    struct Caso {
        const char* que;
        Transcripcion primera;
        Transcripcion otra_vez;  ///< what hearing 5 to 12 s again gives, from its start
        std::vector<std::pair<double, double>> esperadas;
    };
    const Caso casos[] = {
        {"placed the second time",
         primera_con({{1, 2}}),
         colocadas,
         {{1, 2}, {8.5, 8.7}, {8.7, 8.8}, {8.8, 8.9}, {8.9, 9}, {9, 9.1}, {12.5, 13}}},
        {"placed the second time where the segment before was spread",
         primera_con({{1, 2}, {8.5, 8.8}, {8.8, 9.2}}),
         colocadas,
         {{1, 2}, {8.5, 8.7}, {8.7, 8.8}, {8.8, 8.9}, {8.9, 9}, {9, 9.1}, {12.5, 13}}},
        {"piled again",
         primera_con({{1, 2}}),
         segmento_de(0, 7, {{3.9, 3.9}, {3.9, 3.9}, {3.9, 3.9}, {3.9, 3.9}, {3.9, 3.9}}),
         {{1, 2},
          {8.9, 8.9},
          {8.9, 8.9},
          {8.9, 8.9},
          {8.9, 8.9},
          {8.9, 8.9},
          {9.2, 9.5},
          {12.5, 13}}},
    };
    for (const auto& [que, primera, otra_vez, esperadas] : casos) {
        SCOPED_TRACE(que);
        std::vector<std::tuple<double, double, std::string>> oidos;
        const Oir oir = [&](std::span<const float> tramo, const std::string& idioma,
                            const ProgresoEtapa&) -> Resultado<Transcripcion> {
            const auto segundos = [](size_t n) {
                return static_cast<double>(n) / frecuencia_de_analisis;
            };
            oidos.emplace_back(segundos(static_cast<size_t>(tramo.data() - muestras.data())),
                               segundos(tramo.size()), idioma);
            return oidos.size() == 1 ? primera : otra_vez;
        };
        const auto oida = bien(oir_toda(muestras, voz, "auto", oir));
        EXPECT_THAT(oidos, ElementsAre(std::tuple{0.0, 15.0, "auto"}, std::tuple{5.0, 7.0, "es"}));
        std::vector<std::pair<double, double>> tiempos_oidos;
        for (const auto& palabra : oida.palabras)
            tiempos_oidos.emplace_back(palabra.t0, palabra.t1);
        ASSERT_EQ(tiempos_oidos.size(), esperadas.size()) << testing::PrintToString(tiempos_oidos);
        for (size_t i = 0; i < esperadas.size(); ++i) {
            EXPECT_NEAR(tiempos_oidos[i].first, esperadas[i].first, 1e-6) << i;
            EXPECT_NEAR(tiempos_oidos[i].second, esperadas[i].second, 1e-6) << i;
        }
    }
}

/// What a transcription reported: each stage and its fraction, in order.
struct Informes {
    std::vector<std::pair<Etapa, float>> dichos;

    ProgresoEtapa progreso() {
        return [this](Etapa etapa, float fraccion) { dichos.emplace_back(etapa, fraccion); };
    }
    std::vector<Etapa> etapas() const {
        std::vector<Etapa> vistas;
        for (const auto& [etapa, fraccion] : dichos)
            if (vistas.empty() || vistas.back() != etapa) vistas.push_back(etapa);
        return vistas;
    }
};

/// Each word of `oida`: its text and times.
std::vector<std::tuple<std::string, double, double>> textos_y_tiempos(const Transcripcion& oida) {
    std::vector<std::tuple<std::string, double, double>> palabras;
    for (const Palabra& palabra : oida.palabras)
        palabras.emplace_back(palabra.texto, palabra.t0, palabra.t1);
    return palabras;
}

/// A word with that text at those times, to a millisecond.
auto en(std::string texto, double t0, double t1) {
    return testing::FieldsAre(texto, testing::DoubleNear(t0, 1e-3), testing::DoubleNear(t1, 1e-3));
}

/// Two stretches left unheard, heard again in one run with a known quiet between them, and each
/// put back where it lies in the take, as if heard alone: no word runs past its stretch's end.
/// So it is when the decoder started the segment after the first stretch where that stretch's
/// voice begins, seconds before its word: what the first stretch put before that segment stays
/// before it when the second stretch is put back.
TEST(Transcribir, StretchesLeftUnheardAreHeardInOneRunAndPutBackWhereTheyLie) {
    for (const double dos_desde : {30.0, 14.0}) {
        SCOPED_TRACE(dos_desde);
        // Each sample tells where it lies, so that what is heard shows where it came from.
        std::vector<float> muestras(60 * frecuencia_de_analisis);
        for (size_t i = 0; i < muestras.size(); ++i) muestras[i] = static_cast<float>(i);
        const Silencios voz{.tramos = {{10, 14}, {20, 30}, {40, 44}, {50, 60}}, .duracion = 60};
        // Each segment holds one word, heard over the times given.
        const auto de = [](std::vector<std::tuple<double, double, std::string>> palabras) {
            Transcripcion oida{.idioma = "es"};
            for (const auto& [t0, t1, texto] : palabras) {
                oida.segmentos.push_back({t0, t1, texto, oida.palabras.size(), 1});
                oida.palabras.push_back({t0, t1, texto});
            }
            return oida;
        };
        Transcripcion primera = de({{0.5, 10, "uno"}, {30, 40, "dos"}});
        primera.segmentos[1].t0 = dos_desde;
        const auto sin_oir = voz_sin_oir(primera, voz, voz_que_se_oye);
        ASSERT_EQ(sin_oir, (std::vector<proyecto::Tramo>{{14, 20}, {44, 50}}));
        const double largo = 6;

        // What hearing them again gives: a word in the first; one whose end runs past it; and a
        // segment that runs from the first into the second, whose last word is the second's.
        Transcripcion otra_vez = de({{1, 5.4, "tres"}, {5.5, 6.3, "cuatro"}});
        otra_vez.segmentos.push_back({5.8, 13, "cinco seis", otra_vez.palabras.size(), 2});
        otra_vez.palabras.push_back({5.8, 5.95, "cinco"});
        otra_vez.palabras.push_back({largo + 1.5, largo + 6.8, "seis"});

        std::vector<size_t> largos;
        bool juntas_bien = true;
        const Oir oir = [&](std::span<const float> tramo, const std::string&,
                            const ProgresoEtapa&) -> Resultado<Transcripcion> {
            largos.push_back(tramo.size());
            if (largos.size() == 1) return primera;
            if (largos.size() > 2) return Transcripcion{};
            // The first stretch, a second of quiet, the second stretch.
            const size_t n = static_cast<size_t>(largo * frecuencia_de_analisis);
            const auto empieza = [](double t) {
                return static_cast<float>(t * frecuencia_de_analisis);
            };
            juntas_bien = tramo.size() == 2 * n + frecuencia_de_analisis &&
                          tramo[0] == empieza(sin_oir[0].desde) && tramo[n] == 0 &&
                          tramo[n + frecuencia_de_analisis - 1] == 0 &&
                          tramo[n + frecuencia_de_analisis] == empieza(sin_oir[1].desde);
            return otra_vez;
        };
        Informes informes;
        const auto oida = bien(oir_toda(muestras, voz, "es", oir, informes.progreso()));
        EXPECT_EQ(largos.size(), 2u) << testing::PrintToString(largos);
        EXPECT_TRUE(juntas_bien);
        const auto palabras = textos_y_tiempos(oida);
        EXPECT_THAT(palabras, ElementsAre(en("uno", 0.5, 10), en("tres", 15, 19.4),
                                          en("cuatro", 19.5, 20), en("cinco", 19.8, 19.95),
                                          en("dos", 30, 40), en("seis", 44.5, 49.8)));
        std::vector<std::string> textos;
        for (const auto& segmento : oida.segmentos) textos.push_back(segmento.texto);
        EXPECT_THAT(textos, ElementsAre("uno", "tres", "cuatro", "cinco", "dos", "seis"));
        EXPECT_THAT(informes.etapas(), ElementsAre(Etapa::Carga, Etapa::Repaso));
        EXPECT_TRUE(std::ranges::is_sorted(informes.dichos));
        EXPECT_EQ(informes.dichos.back(), std::pair(Etapa::Repaso, 1.0f));
    }
}

/// A stand-in recogniser that answers its runs over `muestras` with `respuestas` in turn, and with
/// nothing after them, noting in `oidos` where each run starts and how long it is, in seconds.
Oir que_responde(std::span<const float> muestras, std::vector<std::pair<double, double>>& oidos,
                 std::vector<Transcripcion> respuestas) {
    return [muestras, &oidos, respuestas = std::move(respuestas)](
               std::span<const float> tramo, const std::string&,
               const ProgresoEtapa&) -> Resultado<Transcripcion> {
        oidos.emplace_back(
            static_cast<double>(tramo.data() - muestras.data()) / frecuencia_de_analisis,
            static_cast<double>(tramo.size()) / frecuencia_de_analisis);
        return oidos.size() <= respuestas.size() ? respuestas[oidos.size() - 1] : Transcripcion{};
    };
}

/// A segment whose first words the alignment put at one instant, where the voice before them
/// goes on, counts as heard from there: the voice before is heard again, and says those words
/// again. So with the last words of a segment, put at one instant where its voice ends. Each word
/// said is written once, in the order said, where it was heard; a word said twice stays twice.
TEST(Transcribir, VoiceHeardAgainWritesTheWordsAtTheEdgesOfWhatWasHeardOnce) {
    const std::vector<float> muestras(10 * frecuencia_de_analisis, 0.0f);
    const Silencios voz{.tramos = {{0, 0.3}, {4, 10}}, .duracion = 10};
    using Palabras = std::vector<std::tuple<std::string, double, double>>;
    const auto segmento_de = [](double t0, double t1, const Palabras& palabras) {
        Transcripcion oida{.idioma = "es"};
        std::vector<std::string> textos;
        for (const auto& [texto, desde, hasta] : palabras) {
            oida.palabras.push_back({desde, hasta, texto});
            textos.push_back(texto);
        }
        oida.segmentos.push_back({t0, t1, base::unir(textos, " "), 0, palabras.size()});
        return oida;
    };
    struct Caso {
        const char* que;
        Transcripcion primera;
        proyecto::Tramo sin_oir;
        Transcripcion otra_vez;  ///< from the stretch's start
        std::vector<std::tuple<std::string, double, double>> esperadas;
    };
    const Caso casos[] = {
        {"first words at one instant",
         segmento_de(
             0, 4, {{"Eh...", 2, 2}, {"bueno,", 2, 2.3}, {"hoy", 2.3, 2.8}, {"vamos.", 2.8, 3.5}}),
         {0.3, 2},
         segmento_de(0, 1.7, {{"Eh...", 0.3, 0.7}, {"bueno...", 1.7, 1.7}}),
         {{"Eh...", 0.6, 1}, {"bueno,", 2, 2.3}, {"hoy", 2.3, 2.8}, {"vamos.", 2.8, 3.5}}},
        {"last words at one instant",
         segmento_de(0, 4, {{"hoy", 0.5, 1}, {"vamos", 1, 1.5}, {"ya.", 1.5, 1.5}}),
         {1.5, 4},
         segmento_de(0, 2.5, {{"Ya.", 0, 0.3}, {"Nos", 0.6, 1}, {"vemos.", 1, 1.6}}),
         {{"hoy", 0.5, 1},
          {"vamos", 1, 1.5},
          {"Ya.", 1.5, 1.8},
          {"Nos", 2.1, 2.5},
          {"vemos.", 2.5, 3.1}}},
        {"said twice, heard apart",
         segmento_de(0, 4, {{"bueno,", 2, 2.3}, {"hoy", 2.3, 2.8}, {"vamos.", 2.8, 3.5}}),
         {0.3, 2},
         segmento_de(0, 1.7, {{"Eh...", 0.3, 0.7}, {"bueno,", 1.2, 1.6}}),
         {{"Eh...", 0.6, 1},
          {"bueno,", 1.5, 1.9},
          {"bueno,", 2, 2.3},
          {"hoy", 2.3, 2.8},
          {"vamos.", 2.8, 3.5}}},
    };
    for (const auto& [que, primera, sin_oir, otra_vez, esperadas] : casos) {
        SCOPED_TRACE(que);
        ASSERT_EQ(voz_sin_oir(primera, voz, voz_que_se_oye), std::vector{sin_oir});
        std::vector<std::pair<double, double>> oidos;
        const auto oida =
            bien(oir_toda(muestras, voz, "es", que_responde(muestras, oidos, {primera, otra_vez})));
        ASSERT_GE(oidos.size(), 2u);
        EXPECT_NEAR(oidos[1].first, sin_oir.desde, 1e-3);
        std::vector<testing::Matcher<std::tuple<std::string, double, double>>> como;
        for (const auto& [texto, t0, t1] : esperadas) como.push_back(en(texto, t0, t1));
        EXPECT_THAT(textos_y_tiempos(oida), testing::ElementsAreArray(como));
        std::vector<std::string> textos;
        for (const auto& segmento : oida.segmentos) textos.push_back(segmento.texto);
        std::vector<std::string> dichas;
        for (const auto& [texto, t0, t1] : esperadas) dichas.push_back(texto);
        EXPECT_EQ(base::unir(textos, " "), base::unir(dichas, " "));
    }
}

/// Two stretches of 20 s left unheard do not fit in one pass of the recogniser together: each is
/// heard on its own, as it stands.
TEST(Transcribir, StretchesThatDoNotFitOnePassTogetherAreHeardApart) {
    const std::vector<float> muestras(54 * frecuencia_de_analisis, 0.0f);
    const Silencios voz{.tramos = {{2, 4}, {24, 26}, {28, 30}, {50, 52}}, .duracion = 54};
    Transcripcion primera{.idioma = "es"};
    for (const auto& [t0, t1] : {std::pair{0.5, 2.0}, {26.0, 28.0}, {52.0, 54.0}}) {
        primera.segmentos.push_back({t0, t1, "y", primera.palabras.size(), 1});
        primera.palabras.push_back({t0, t1, "y"});
    }
    std::vector<std::pair<double, double>> oidos;
    bien(oir_toda(muestras, voz, "es", que_responde(muestras, oidos, {primera})));
    EXPECT_THAT(oidos,
                ElementsAre(std::pair(0.0, 54.0), std::pair(4.0, 20.0), std::pair(30.0, 20.0)));
}

/// Four stretches left unheard, of 20, 20, 5 and 5 s in the take's order: taken in that order they
/// would need three runs, since the second long one leaves no room for the last short one. Each
/// short one goes with a long one instead, in two runs of one pass, each in the take's order, and
/// every word comes back at its own time in the take.
TEST(Transcribir, StretchesLeftUnheardShareAsFewRunsAsFitThemAndEachWordComesBackWhereItLies) {
    // Each sample tells where it lies, so that a run shows which stretches it holds.
    std::vector<float> muestras(80 * frecuencia_de_analisis);
    for (size_t i = 0; i < muestras.size(); ++i) muestras[i] = static_cast<float>(i);
    const Silencios voz{.tramos = {{2, 4},
                                   {24, 26},
                                   {28, 30},
                                   {50, 52},
                                   {54, 56},
                                   {61, 63},
                                   {65, 67},
                                   {72, 74},
                                   {76, 80}},
                        .duracion = 80};
    Transcripcion primera{.idioma = "es"};
    for (const auto& [t0, t1, texto] : {std::tuple{0.5, 2.0, "uno"},
                                        {26.0, 28.0, "dos"},
                                        {52.0, 54.0, "tres"},
                                        {63.0, 65.0, "cuatro"},
                                        {74.0, 76.0, "cinco"}}) {
        primera.segmentos.push_back({t0, t1, texto, primera.palabras.size(), 1});
        primera.palabras.push_back({t0, t1, texto});
    }
    ASSERT_EQ(voz_sin_oir(primera, voz, voz_que_se_oye),
              (std::vector<proyecto::Tramo>{{4, 24}, {30, 50}, {56, 61}, {67, 72}}));

    // The second of the take that each stretch of a run starts at, and where in the run.
    std::vector<std::vector<std::pair<double, double>>> corridas;
    const Oir oir = [&](std::span<const float> tramo, const std::string&,
                        const ProgresoEtapa&) -> Resultado<Transcripcion> {
        if (tramo.size() == muestras.size()) return primera;
        const auto segundos = [](double muestra) { return muestra / frecuencia_de_analisis; };
        auto& partes = corridas.emplace_back();
        // A word over each stretch but for half a second at either end, named by where it lies.
        Transcripcion oida{.idioma = "es"};
        for (size_t i = 0; i < tramo.size(); ++i) {
            const bool empieza = tramo[i] != 0 && (i == 0 || tramo[i] != tramo[i - 1] + 1);
            if (!empieza) continue;
            size_t fin = i;
            while (fin + 1 < tramo.size() && tramo[fin + 1] == tramo[fin] + 1) ++fin;
            partes.emplace_back(segundos(tramo[i]), segundos(static_cast<double>(i)));
            const std::string texto = fmt::format("{:g}", segundos(tramo[i]));
            const double t0 = segundos(static_cast<double>(i)) + 0.5;
            const double t1 = segundos(static_cast<double>(fin + 1)) - 0.5;
            oida.segmentos.push_back({t0, t1, texto, oida.palabras.size(), 1});
            oida.palabras.push_back({t0, t1, texto});
        }
        return oida;
    };
    const auto oida = bien(oir_toda(muestras, voz, "es", oir));
    using Par = std::pair<double, double>;
    EXPECT_THAT(corridas, ElementsAre(ElementsAre(Par(4, 0), Par(56, 21)),
                                      ElementsAre(Par(30, 0), Par(67, 21))));
    const auto palabras = textos_y_tiempos(oida);
    EXPECT_THAT(palabras,
                ElementsAre(en("uno", 0.5, 2), en("4", 4.5, 23.5), en("dos", 26, 28),
                            en("30", 30.5, 49.5), en("tres", 52, 54), en("56", 56.5, 60.5),
                            en("cuatro", 63, 65), en("67", 67.5, 71.5), en("cinco", 74, 76)));
}

/// A Spanish hearing of one word «y» in a segment of its own at each of `tiempos`.
Transcripcion con(const std::vector<std::pair<double, double>>& tiempos) {
    Transcripcion oida{.idioma = "es"};
    for (const auto& [t0, t1] : tiempos) {
        oida.segmentos.push_back({t0, t1, "y", oida.palabras.size(), 1});
        oida.palabras.push_back({t0, t1, "y"});
    }
    return oida;
}

/// The two runs of that round go on at once, each through the recogniser that shares the
/// processors out, while the first hearing has them all; each run's words go back to its own
/// stretch whichever ends first, and the bar only rises, told on the caller's thread alone.
TEST(Transcribir, TheRunsOfARoundGoOnAtOnceAndEachIsPutBackWhereItLies) {
    const std::vector<float> muestras(54 * frecuencia_de_analisis, 0.0f);
    const Silencios voz{.tramos = {{2, 4}, {24, 26}, {28, 30}, {50, 52}}, .duracion = 54};
    const Transcripcion primera = con({{0.5, 2}, {26, 28}, {52, 54}});
    const auto desde_de = [&](std::span<const float> tramo) {
        return static_cast<double>(tramo.data() - muestras.data()) / frecuencia_de_analisis;
    };
    std::vector<double> primeras;
    const Oir oir = [&](std::span<const float> tramo, const std::string&,
                        const ProgresoEtapa&) -> Resultado<Transcripcion> {
        primeras.push_back(desde_de(tramo));
        return primeras.size() == 1 ? primera : Transcripcion{};
    };

    std::mutex mutex;
    std::condition_variable cambio;
    std::set<std::thread::id> hilos;
    size_t empezadas = 0;
    bool oida_la_segunda = false;
    bool a_la_vez = true;
    const Oir oir_junto = [&](std::span<const float> tramo, const std::string&,
                              const ProgresoEtapa& progreso) -> Resultado<Transcripcion> {
        const double desde = desde_de(tramo);
        {
            std::unique_lock cerrojo(mutex);
            // The next round finds nothing more.
            if (empezadas >= 2) return Transcripcion{};
            hilos.insert(std::this_thread::get_id());
            ++empezadas;
            cambio.notify_all();
            a_la_vez = a_la_vez && cambio.wait_for(cerrojo, std::chrono::seconds(20),
                                                   [&] { return empezadas == 2; });
        }
        informar(progreso, Etapa::Transcripcion, 0.5f);
        // The later stretch is heard sooner.
        if (desde < 10) {
            std::unique_lock cerrojo(mutex);
            cambio.wait_for(cerrojo, std::chrono::seconds(20), [&] { return oida_la_segunda; });
        } else {
            const std::lock_guard cerrojo(mutex);
            oida_la_segunda = true;
            cambio.notify_all();
        }
        return con({{1, desde < 10 ? 2 : 3}});
    };
    const auto propio = std::this_thread::get_id();
    bool en_el_propio = true;
    std::vector<std::pair<Etapa, float>> dichos;
    const ProgresoEtapa progreso = [&](Etapa etapa, float fraccion) {
        en_el_propio = en_el_propio && std::this_thread::get_id() == propio;
        dichos.emplace_back(etapa, fraccion);
    };
    const auto oida = bien(oir_toda(muestras, voz, "es", oir, progreso, {oir_junto, 2}));
    EXPECT_THAT(primeras, ElementsAre(0.0));
    EXPECT_TRUE(a_la_vez);
    EXPECT_EQ(hilos.size(), 2u);
    std::vector<std::pair<double, double>> tiempos;
    for (const Palabra& palabra : oida.palabras) tiempos.emplace_back(palabra.t0, palabra.t1);
    EXPECT_THAT(tiempos,
                ElementsAre(std::pair(0.5, 2.0), std::pair(5.0, 6.0), std::pair(26.0, 28.0),
                            std::pair(31.0, 33.0), std::pair(52.0, 54.0)));
    EXPECT_TRUE(en_el_propio);
    EXPECT_TRUE(std::ranges::is_sorted(dichos)) << testing::PrintToString(dichos);
    EXPECT_EQ(dichos.back(), std::pair(Etapa::Repaso, 1.0f));
}

/// A take of 90 s whose first hearing tells, half way, that it left 25–55 s unheard, by what it
/// heard on either side or by where the decoder goes on after passing over it: from then on
/// it leaves hearing again as much of the bar as that costs beside the rest of it, and hearing
/// again fills that share as it goes. Where it tells of nothing left unheard, the first hearing
/// fills the bar but for a hundredth, and the end of the hearing fills that.
TEST(Transcribir, TheFirstHearingLeavesHearingAgainTheShareOfWhatItToldItLeftUnheard) {
    const std::vector<float> muestras(90 * frecuencia_de_analisis, 0.0f);
    const Silencios voz{.tramos = {{88, 90}}, .duracion = 90};
    struct Caso {
        const char* que;
        bool deja;
        std::vector<proyecto::Tramo> dichos_a_la_mitad;  ///< what the first hearing tells
    };
    const Caso casos[] = {
        {"segments on either side of it", true, {{0, 25}, {55, 70}}},
        // The decoder ended a half minute at 25 s with a time of its own: the next begins at 55 s.
        {"the decoder passing over it", true, {{0, 25}, {0, 25}, {55, 55}}},
        {"all heard", false, {{0, 25}, {25, 55}, {55, 70}}},
    };
    for (const auto& [que, deja, dichos_a_la_mitad] : casos) {
        SCOPED_TRACE(que);
        const std::vector<std::pair<double, double>> oidos =
            deja ? std::vector<std::pair<double, double>>{{0, 25}, {55, 70}, {70, 88}}
                 : std::vector<std::pair<double, double>>{{0, 25}, {25, 55}, {55, 70}, {70, 88}};
        std::vector<std::pair<Etapa, float>> dichos;
        float al_acabar_la_primera = 0;
        const OirDiciendo primera = [&](std::span<const float>, const std::string&,
                                        const ProgresoEtapa& progreso,
                                        const AlOir& al_oir) -> Resultado<Transcripcion> {
            for (size_t i = 0; i <= 8; ++i) {
                // A window's segments are told as the next window begins.
                if (i == 4)
                    for (const proyecto::Tramo& dicho : dichos_a_la_mitad) al_oir(dicho);
                informar(progreso, Etapa::Transcripcion, static_cast<float>(i) / 8);
            }
            al_acabar_la_primera = dichos.back().second;
            return con(oidos);
        };
        size_t repasos = 0;
        const Oir oir = [&](std::span<const float>, const std::string&,
                            const ProgresoEtapa& progreso) -> Resultado<Transcripcion> {
            ++repasos;
            for (const float fraccion : {.5f, 1.0f})
                informar(progreso, Etapa::Transcripcion, fraccion);
            return Transcripcion{};
        };
        const ProgresoEtapa progreso = [&](Etapa etapa, float fraccion) {
            dichos.emplace_back(etapa, fraccion);
        };
        bien(oir_toda(muestras, voz, "es", oir, progreso, {}, primera));
        EXPECT_EQ(repasos, deja ? 1u : 0u);
        std::vector<float> fracciones;
        for (const auto& [etapa, fraccion] : dichos) fracciones.push_back(fraccion);
        EXPECT_TRUE(std::ranges::is_sorted(fracciones)) << testing::PrintToString(dichos);
        EXPECT_EQ(fracciones.back(), 1);
        // From half way on, the rest of the first hearing's three passes and a run of one share
        // what is left of the bar.
        if (deja) {
            EXPECT_NEAR(al_acabar_la_primera, .79, .02) << testing::PrintToString(dichos);
            EXPECT_EQ(dichos.back().first, Etapa::Repaso);
            for (size_t i = 1; i < dichos.size(); ++i)
                EXPECT_LT(fracciones[i] - fracciones[i - 1], .15) << testing::PrintToString(dichos);
        } else {
            EXPECT_FLOAT_EQ(al_acabar_la_primera, .99f);
            EXPECT_EQ(dichos.back().first, Etapa::Transcripcion);
        }
    }
}

/// The clean-up's bar over every stage of an analysis that transcribes, and over one that need
/// not: it only rises, names each stage as it runs, and is whole once the proposals are.
TEST(Transcribir, AnAnalysisIsOneBarThatOnlyRisesUnderEachStagesName) {
    for (const bool transcribe : {true, false}) {
        SCOPED_TRACE(transcribe);
        std::vector<std::pair<std::string, float>> dichos;
        const auto progreso = progreso_del_todo(
            [&](std::string_view etapa, float del_todo) { dichos.emplace_back(etapa, del_todo); });
        progreso.silencios(0, 10);
        progreso.silencios(10, 10);
        if (transcribe) {
            // The model is at hand; the first hearing loads the model, finds the language and
            // goes up, then the rest.
            const std::pair<Etapa, float> etapas[] = {
                {Etapa::Descarga, 0},        {Etapa::Descarga, 1},      {Etapa::Lectura, 1},
                {Etapa::Carga, 0},           {Etapa::Carga, .02f},      {Etapa::Idioma, .1f},
                {Etapa::Transcripcion, .2f}, {Etapa::Transcripcion, 1}, {Etapa::Colocacion, 1}};
            for (const auto& [etapa, fraccion] : etapas) progreso.transcripcion(etapa, fraccion);
            // A model that could not be loaded is fetched again: the bar does not go back.
            progreso.transcripcion(Etapa::Descarga, 0.5f);
        }
        progreso.propuestas(0, 1);
        progreso.propuestas(1, 1);
        std::vector<float> fracciones;
        std::vector<std::string> etapas;
        for (const auto& [etapa, del_todo] : dichos) {
            fracciones.push_back(del_todo);
            if (etapas.empty() || etapas.back() != etapa) etapas.push_back(etapa);
        }
        EXPECT_TRUE(std::ranges::is_sorted(fracciones)) << testing::PrintToString(dichos);
        EXPECT_EQ(fracciones.front(), 0);
        EXPECT_EQ(fracciones.back(), 1);
        EXPECT_LT(fracciones[fracciones.size() - 2], 1) << "whole before the proposals are";
        if (transcribe)
            EXPECT_THAT(etapas,
                        ElementsAre("silencios", "descarga", "lectura", "carga", "idioma",
                                    "transcripcion", "colocacion", "descarga", "propuestas"));
        else
            EXPECT_THAT(etapas, ElementsAre("silencios", "propuestas"));
    }
}

TEST(Transcribir, TheRecogniserTakesAThreadForEachProcessorItMayRunOnUpToFour) {
    const std::pair<unsigned, unsigned> casos[] = {{1, 1}, {2, 2}, {4, 4}, {6, 4}};
    for (const auto& [procesadores, hilos] : casos) {
        unsigned elegidos = 0;
        if (apoyo::en_procesadores(procesadores, [&] { elegidos = hilos_por_defecto(); })) {
            EXPECT_EQ(elegidos, hilos) << "on " << procesadores << " processors";
        }
    }
}

/// The runs of a round of hearing again go on two at once as soon as the recogniser has two
/// threads, each with its share of them: on two or three, two runs of a thread each, rather than
/// one after another on all of them, whose decoding waits on every thread at each word.
TEST(Transcribir, TheRunsOfHearingAgainGoTwoAtOnceAsSoonAsThereAreTwoThreads) {
    const std::pair<unsigned, RepartoDelRepaso> casos[] = {
        {1, {1, 1}}, {2, {2, 1}}, {3, {2, 1}}, {4, {2, 2}}, {8, {2, 4}}};
    for (const auto& [hilos, reparto] : casos) {
        const RepartoDelRepaso elegido = reparto_del_repaso(hilos);
        EXPECT_EQ(elegido.a_la_vez, reparto.a_la_vez) << "on " << hilos << " threads";
        EXPECT_EQ(elegido.hilos, reparto.hilos) << "on " << hilos << " threads";
    }
}

/// The recogniser's worker is told where the take has voice in one argument of its command, which
/// may hold no more than 128 KiB: a take of hours, paused every second, is told across its
/// shortest pauses until it fits, and still covers all its voice.
TEST(Transcribir, WhereTheVoiceIsFitsInOneArgumentOfTheWorkerHoweverLongTheTake) {
    Silencios corta{.tramos = {{1.5, 2.25}, {4, 6}}, .duracion = 8};
    EXPECT_EQ(voz_para_el_trabajador(corta), "0-150,225-400,600-800");

    Silencios larga{.duracion = 6 * 3600};
    for (double t = 0.8; t + 0.3 < larga.duracion; t += 1 + (static_cast<int>(t) % 7) * 0.01)
        larga.tramos.push_back({t, t + 0.2 + (static_cast<int>(t) % 5) * 0.02});
    const std::string dicha = voz_para_el_trabajador(larga);
    EXPECT_LT(dicha.size(), size_t{128} * 1024);
    std::vector<std::pair<double, double>> leida;
    for (const std::string_view tramo : base::partir(dicha, ',')) {
        const auto guion = tramo.find('-');
        ASSERT_NE(guion, tramo.npos) << tramo;
        leida.emplace_back(std::stod(std::string(tramo.substr(0, guion))) / 100,
                           std::stod(std::string(tramo.substr(guion + 1))) / 100);
    }
    ASSERT_FALSE(leida.empty());
    EXPECT_EQ(leida.front().first, 0);
    EXPECT_EQ(leida.back().second, larga.duracion);
    size_t j = 0;
    for (const proyecto::Tramo& voz : silencios::entre_pausas(larga)) {
        while (j < leida.size() && leida[j].second < voz.hasta - 0.005) ++j;
        ASSERT_LT(j, leida.size()) << voz.desde;
        ASSERT_LE(leida[j].first, voz.desde + 0.005) << voz.desde;
    }
}

/// With the model at hand and nothing to hear again, the stages that do not run leave their share
/// to those that do: the first hearing takes the bar nearly to the whole, and what follows it
/// fills the rest, rather than the panel coming while the bar shows a quarter still to go.
TEST(Transcribir, TheStagesThatDoNotRunLeaveTheirShareToThoseThatDo) {
    std::vector<std::pair<std::string, float>> dichos;
    const auto progreso = progreso_del_todo(
        [&](std::string_view etapa, float del_todo) { dichos.emplace_back(etapa, del_todo); });
    const auto fin_de = [&](std::string_view etapa) {
        float fin = 0;
        for (const auto& [cual, del_todo] : dichos)
            if (cual == etapa) fin = del_todo;
        return fin;
    };
    progreso.silencios(1, 1);
    progreso.transcripcion(Etapa::Descarga, 0);
    for (const Etapa etapa : {Etapa::Lectura, Etapa::Transcripcion}) {
        for (const float fraccion : {0.0f, 0.5f, 1.0f}) progreso.transcripcion(etapa, fraccion);
    }
    EXPECT_LT(fin_de("silencios"), .05);
    EXPECT_GT(fin_de("transcripcion"), .9) << testing::PrintToString(dichos);
    progreso.transcripcion(Etapa::Colocacion, .5f);
    const float colocando = fin_de("colocacion");
    EXPECT_GT(colocando, fin_de("transcripcion"));
    progreso.transcripcion(Etapa::Colocacion, 1);
    progreso.propuestas(1, 2);
    EXPECT_GT(fin_de("propuestas"), colocando);
    EXPECT_LT(fin_de("propuestas"), 1);
    progreso.propuestas(2, 2);
    EXPECT_EQ(dichos.back().second, 1);
}

/// The first hearing's three stages and hearing again tell how far the whole hearing is, and share
/// its part of the bar: the bar stands where it would had the hearing been told under one name.
/// Where nothing is heard again, the end of the first hearing leaves only what placing the words
/// and finding the proposals take, rather than a jump at the end; where it runs, hearing again
/// moves the bar on over what the first hearing left it.
TEST(Transcribir, EachStageOfTheHearingMovesTheBarAndNoneKeepsAShareItMayNotUse) {
    struct Caso {
        const char* que;
        std::vector<std::pair<Etapa, float>> escucha;
        bool repasa;
    };
    const Caso casos[] = {
        {"the language is found", {{Etapa::Carga, .01f}, {Etapa::Idioma, .2f}}, false},
        {"the language is given", {{Etapa::Carga, .01f}}, false},
        {"stretches are heard again", {{Etapa::Carga, .01f}, {Etapa::Idioma, .2f}}, true},
    };
    for (const auto& [que, escucha, repasa] : casos) {
        SCOPED_TRACE(que);
        std::vector<std::pair<std::string, float>> dichos;
        const auto bar = [&] { return dichos.back().second; };
        const auto progreso = progreso_del_todo(
            [&](std::string_view etapa, float del_todo) { dichos.emplace_back(etapa, del_todo); });
        progreso.silencios(1, 1);
        progreso.transcripcion(Etapa::Descarga, 0);
        progreso.transcripcion(Etapa::Lectura, 1);
        const float antes = bar();
        for (const auto& [etapa, fraccion] : escucha) {
            progreso.transcripcion(etapa, fraccion);
            EXPECT_EQ(dichos.back().first, nombre(etapa));
            EXPECT_GT(bar(), antes) << nombre(etapa);
        }
        progreso.transcripcion(Etapa::Transcripcion, .5f);
        // The same take told as one stage from the start of the hearing.
        std::vector<float> sola;
        const auto otra = progreso_del_todo([&](std::string_view, float f) { sola.push_back(f); });
        otra.silencios(1, 1);
        otra.transcripcion(Etapa::Descarga, 0);
        otra.transcripcion(Etapa::Lectura, 1);
        otra.transcripcion(Etapa::Transcripcion, .5f);
        EXPECT_FLOAT_EQ(bar(), sola.back());
        if (repasa) {
            // The first hearing left a fifth of the hearing for hearing again.
            progreso.transcripcion(Etapa::Transcripcion, .8f);
            EXPECT_LT(bar(), .85);
            float repasado = bar();
            for (const float fraccion : {.8f, .85f, .9f, 1.0f}) {
                progreso.transcripcion(Etapa::Repaso, fraccion);
                if (fraccion > .8f) {
                    EXPECT_GT(bar(), std::exchange(repasado, bar()));
                }
            }
        } else {
            progreso.transcripcion(Etapa::Transcripcion, 1);
        }
        EXPECT_GT(bar(), .99) << "what is left once the hearing ends";
        progreso.transcripcion(Etapa::Colocacion, 1);
        EXPECT_LT(bar(), 1);
        progreso.propuestas(1, 1);
        EXPECT_EQ(bar(), 1);
    }
}

TEST(Transcribir, TheWorkerRunsARealModel) {
    const auto modelo = apoyo::crear_modelo_whisper("modelo.bin");
    const auto hecha = bien(
        transcribir(modelo, apoyo::seno(300, 2, 0.3f, 16000, 1), {.hilos = 1, .idioma = "es"}));

    EXPECT_EQ(hecha.idioma, "es");
    ASSERT_FALSE(hecha.palabras.empty());
    uint64_t contadas = 0;
    for (const auto& segmento : hecha.segmentos) {
        EXPECT_EQ(segmento.primera, std::exchange(contadas, contadas + segmento.cuantas));
    }
    EXPECT_EQ(contadas, hecha.palabras.size());
    EXPECT_THAT(hecha.palabras[0].texto, StartsWith("voz"));
    EXPECT_THAT(hecha.segmentos[0].texto, StartsWith(hecha.palabras[0].texto));
    EXPECT_GT(hecha.palabras[0].confianza, 0);
}

TEST(Transcribir, ItsProgressGoesUpWithinEachHalfMinuteAsTheRecogniserGoes) {
    const auto modelo = apoyo::crear_modelo_whisper("modelo.bin");
    Informes informes;
    bien(transcribir(modelo, apoyo::seno(300, 100, 0.3f, 16000, 1), {.hilos = 1, .idioma = "es"},
                     informes.progreso()));
    ASSERT_FALSE(informes.dichos.empty());
    EXPECT_TRUE(std::ranges::is_sorted(informes.dichos)) << testing::PrintToString(informes.dichos);
    EXPECT_EQ(informes.dichos.back(), std::pair(Etapa::Colocacion, 1.0f));
    // Four half minutes, each told at least when its encoding starts and when it is decoded.
    const auto entre = std::ranges::count_if(informes.dichos, [](const auto& dicho) {
        return dicho.first == Etapa::Transcripcion && dicho.second > 0 && dicho.second < 1;
    });
    EXPECT_GE(entre, 8) << testing::PrintToString(informes.dichos);
    // Putting the words on the voice is told as it goes over them, not only at its ends.
    const auto colocando = std::ranges::count_if(informes.dichos, [](const auto& dicho) {
        return dicho.first == Etapa::Colocacion && dicho.second > 0 && dicho.second < 1;
    });
    EXPECT_GE(colocando, 8) << testing::PrintToString(informes.dichos);
}

/// The run names each stage as it begins: it loads the model, telling how much of it is read,
/// finds the language unless it was given, and transcribes.
TEST(Transcribir, TheRecogniserNamesEachStageOfItsRunAndTellsTheModelsLoadAsItGoes) {
    const auto modelo = apoyo::crear_modelo_whisper("modelo.bin");
    const std::pair<std::optional<std::string>, std::vector<Etapa>> casos[] = {
        {std::nullopt, {Etapa::Carga, Etapa::Idioma, Etapa::Transcripcion, Etapa::Colocacion}},
        {"es", {Etapa::Carga, Etapa::Transcripcion, Etapa::Colocacion}},
    };
    for (const auto& [idioma, etapas] : casos) {
        SCOPED_TRACE(idioma.value_or("auto"));
        Informes informes;
        bien(transcribir(modelo, apoyo::seno(300, 2, 0.3f, 16000, 1),
                         {.hilos = 1, .idioma = idioma}, informes.progreso()));
        EXPECT_EQ(informes.etapas(), etapas) << testing::PrintToString(informes.dichos);
        EXPECT_TRUE(std::ranges::is_sorted(informes.dichos));
        const auto cargando = std::ranges::count_if(informes.dichos, [](const auto& dicho) {
            return dicho.first == Etapa::Carga && dicho.second > 0;
        });
        EXPECT_GE(cargando, 3) << testing::PrintToString(informes.dichos);
    }
}

/// This model's first hearing of a tone, a pause and a longer tone leaves voice unheard, which is
/// heard again: each stage is told as it runs, and a stop asked for once the last is done must
/// find nothing left to stop.
TEST(Transcribir, ItSaysItIsDoneOnlyOnceTheVoiceLeftUnheardIsHeardToo) {
    const auto modelo = apoyo::crear_modelo_whisper("modelo.bin");
    auto muestras = apoyo::seno(300, 5, 0.3f, 16000, 1);
    muestras.resize(muestras.size() + 2 * 16000, 0.0f);
    const auto despues = apoyo::seno(300, 20, 0.3f, 16000, 1);
    muestras.insert(muestras.end(), despues.begin(), despues.end());

    std::stop_source fuente;
    Informes informes;
    const auto informar = informes.progreso();
    const auto hecha = transcribir(
        modelo, muestras, {.hilos = 1, .idioma = "es"},
        [&](Etapa etapa, float fraccion) {
            informar(etapa, fraccion);
            if (etapa == Etapa::Colocacion && fraccion == 1) fuente.request_stop();
        },
        fuente.get_token());
    ASSERT_TRUE(hecha) << hecha.error() << testing::PrintToString(informes.dichos);
    EXPECT_TRUE(std::ranges::is_sorted(informes.dichos)) << testing::PrintToString(informes.dichos);
    EXPECT_THAT(informes.etapas(),
                ElementsAre(Etapa::Carga, Etapa::Transcripcion, Etapa::Repaso, Etapa::Colocacion));
    // The first hearing tells how far the whole hearing is: it is not whole until the voice it
    // left unheard is heard.
    EXPECT_EQ(std::ranges::count(informes.dichos, std::pair(Etapa::Transcripcion, 1.0f)), 0);
    for (const Etapa etapa : {Etapa::Repaso, Etapa::Colocacion})
        EXPECT_EQ(std::ranges::count(informes.dichos, std::pair(etapa, 1.0f)), 1);
}

/// The Spanish take, clean and then noisy. At its second half minute the recogniser's colder
/// decodings go round in circles, and the warmer one that it falls back on ends the half minute
/// at the clean take's last words, which would pass over the noisy take's first eighteen seconds.
/// Told where the voice is, the first hearing hears on from there: nothing is left to hear again.
TEST(Transcribir, TheFirstHearingHearsOnThroughVoiceThatAnEarlyEndToAHalfMinuteWouldPassOver) {
    const auto toma = apoyo::leer_toma("es-consejos");
    TOVEL_O_SALTAR(toma);
    const auto modelo = apoyo::modelo_entrenado();
    TOVEL_O_SALTAR(modelo);
    bien(apoyo::usar_modelo_entrenado());
    std::vector<float> unidas;
    for (const Ruta& parte : {toma->limpia, toma->ruidosa}) {
        const auto suyas = apoyo::muestras_de(parte, 48000, 1);
        unidas.insert(unidas.end(), suyas.begin(), suyas.end());
    }
    const auto muestras =
        bien(leer_mono(apoyo::crear_audio("toma.wav", unidas, 48000, 1), frecuencia_de_analisis));

    Informes informes;
    const auto oida = bien(transcribir(*modelo, muestras, {.idioma = "es"}, informes.progreso()));
    EXPECT_THAT(informes.etapas(),
                ElementsAre(Etapa::Carga, Etapa::Transcripcion, Etapa::Colocacion));
    const auto en_la_ruidosa = std::ranges::count_if(
        oida.palabras, [&](const Palabra& palabra) { return palabra.t0 >= toma->duracion; });
    EXPECT_GE(en_la_ruidosa, static_cast<long>(oida.palabras.size()) / 3)
        << testing::PrintToString(textos_y_tiempos(oida));
}

TEST(Transcribir, ABadModelOrAStopIsOnlyAnError) {
    const auto modelo = apoyo::crear_modelo_whisper("modelo.bin");
    const auto muestras = apoyo::seno(300, 2, 0.3f, 16000, 1);
    std::string bytes = apoyo::leer(modelo);
    bytes[16] = 0;  // No attention heads: whisper.cpp divides by them.
    for (const Ruta& mala : {Ruta("no-existe.bin"), apoyo::escribir("basura.bin", "basura"),
                             apoyo::escribir("rota.bin", bytes)}) {
        EXPECT_THAT(error_de(transcribir(mala, muestras, {.hilos = 1})), StartsWith("whisper: "))
            << mala;
    }

    std::stop_source fuente;
    int avisos = 0;
    const auto parar_cuando_trabaje = [&](Etapa, float) {
        if (++avisos == 2) fuente.request_stop();
    };
    EXPECT_EQ(error_de(transcribir(modelo, muestras, {.hilos = 1}, parar_cuando_trabaje,
                                   fuente.get_token())),
              "cancelado");
}

/// The letter of its state (R, S, Z...), or nothing once it is gone.
std::string estado_de(uint32_t id) {
    std::ifstream archivo(fmt::format("/proc/{}/stat", id));
    std::string linea;
    std::getline(archivo, linea);
    const auto fin_del_nombre = linea.rfind(')');
    return fin_del_nombre == std::string::npos ? "" : linea.substr(fin_del_nombre + 2, 1);
}

/// The system call that it waits in: its number, then its arguments.
std::string llamada_de(uint32_t id) {
    std::ifstream archivo(fmt::format("/proc/{}/syscall", id));
    std::string llamada;
    std::getline(archivo, llamada);
    return llamada;
}

TEST(Transcribir, TheWorkerEndsWhenTheProgramThatStartedItIsKilled) {
    // A shell stands for the program: it starts the worker on an input that this test holds open,
    // so that the worker would wait for its samples for ever, and tells its number.
    auto programa = bien(plataforma::Proceso::lanzar(
        {"/bin/sh",
         {"-c", R"(exec 3<&0; "$0" modelo.bin 1 es "" <&3 & echo $!; exec sleep 600)",
          apoyo::programa("tovel-whisper").string()}}));
    const auto linea = programa.leer_linea(std::chrono::seconds(60));
    ASSERT_TRUE(linea);
    const auto trabajador = base::leer_entero<uint32_t>(*linea);
    ASSERT_TRUE(trabajador) << *linea;
    // Once it waits to read its input, file 0, it has done what it does at its start.
    ASSERT_TRUE(apoyo::esperar([&] { return llamada_de(*trabajador).starts_with("0 0x0 "); }))
        << llamada_de(*trabajador);

    kill(static_cast<pid_t>(programa.id()), SIGKILL);
    EXPECT_TRUE(apoyo::esperar([&] {
        const std::string estado = estado_de(*trabajador);
        return estado.empty() || estado == "Z" || estado == "X";
    })) << estado_de(*trabajador);
}

/// The worker with a tiny model on `hilos` threads over a hundred seconds of a tone.
plataforma::FinDeProceso trabajador_sobre_un_tono(int hilos) {
    const auto modelo = apoyo::crear_modelo_whisper("modelo.bin");
    const auto muestras = apoyo::seno(300, 100, 0.3f, 16000, 1);
    return bien(plataforma::ejecutar(
        {apoyo::programa("tovel-whisper"), {modelo.string(), std::to_string(hilos), "es", ""}},
        {.entrada = {reinterpret_cast<const char*>(muestras.data()),
                     muestras.size() * sizeof(float)}}));
}

/// Before each pass of its encoder after the first, the worker tells each segment written since
/// the last, as it writes it at the end: the voice that the passes so far left unheard shows
/// before the whole run ends.
TEST(Transcribir, TheWorkerTellsWhatItHasHeardBeforeEachPassAfterTheFirst) {
    const auto fin = trabajador_sobre_un_tono(1);
    ASSERT_TRUE(fin.bien()) << fin.errores;
    std::vector<std::string> oidos, escritos;
    bool antes_del_final = true;
    for (const auto linea : base::lineas(fin.salida)) {
        auto campos = base::partir(linea, ' ');
        campos.resize(3);
        const auto tiempos = fmt::format("{} {}", campos[1], campos[2]);
        if (campos[0] == "progreso" && campos[1] == "100") antes_del_final = false;
        if (campos[0] == "oido") {
            EXPECT_TRUE(antes_del_final) << linea;
            oidos.push_back(tiempos);
        }
        if (campos[0] == "segmento") escritos.push_back(tiempos);
    }
    ASSERT_FALSE(oidos.empty()) << fin.salida.substr(0, 2000);
    ASSERT_LE(oidos.size(), escritos.size());
    EXPECT_EQ(oidos, std::vector(escritos.begin(), escritos.begin() + oidos.size()));
}

/// The decoder's tokens, each a computation too small to share among threads that sleep while they
/// wait for one another, are written on one thread where the decoder surely goes on, or where
/// however it ends it fails and tries again; but a decoding never ends so, since the alignment of
/// its words, which follows, sums differently on fewer threads.
TEST(Transcribir, TheDecoderGoesOnAloneOnlyWhereItSurelyGoesOnOrFails) {
    const auto fin = trabajador_sobre_un_tono(3);
    ASSERT_TRUE(fin.bien()) << fin.errores;
    std::vector<std::string_view> pasos;
    for (const auto linea : base::lineas(fin.salida))
        if (linea.starts_with("pasos ")) pasos = base::partir(linea, ' ');
    ASSERT_EQ(pasos.size(), 4u) << fin.salida.substr(0, 2000);
    const auto todos = base::leer_entero<int>(pasos[1]).value_or(0);
    const auto solos = base::leer_entero<int>(pasos[2]).value_or(0);
    EXPECT_GT(solos, todos / 5) << base::unir(pasos, " ");
    EXPECT_LT(solos, todos) << base::unir(pasos, " ");
    EXPECT_EQ(base::leer_entero<int>(pasos[3]), 0) << base::unir(pasos, " ");
}

TEST(Transcribir, TheRecognisersThreadsSleepWhileTheyWaitAndAreAsManyAsItWasGivenUnlessChosen) {
    // The threading library shows, as it starts, how long a waiting thread spins before it sleeps
    // and how many threads a parallel stretch gets; the worker goes that far before it finds no
    // model.
    const auto ajuste = [](std::string_view nombre, const char* variable, const std::string& valor,
                           const char* hilos) {
        const auto fin = bien(plataforma::ejecutar(
            {"/bin/sh",
             {"-c",
              R"(unset OMP_WAIT_POLICY OMP_NUM_THREADS; [ -z "$2" ] || export "$1=$2"
                 exec "$0" modelo.bin "$3" es "" </dev/null)",
              apoyo::programa("tovel-whisper").string(), variable, valor, hilos},
             {},
             {{"OMP_DISPLAY_ENV", "verbose"}}}));
        const std::string marca = fmt::format("{} = '", nombre);
        const auto desde = fin.errores.rfind(marca);
        if (desde == std::string::npos) return fin.errores;
        const auto numero = desde + marca.size();
        return fin.errores.substr(numero, fin.errores.find('\'', numero) - numero);
    };
    EXPECT_EQ(ajuste("GOMP_SPINCOUNT", "OMP_WAIT_POLICY", "", "1"), "0");
    EXPECT_EQ(ajuste("GOMP_SPINCOUNT", "OMP_WAIT_POLICY", "active", "1"), "30000000000");
    EXPECT_EQ(ajuste("OMP_NUM_THREADS", "OMP_NUM_THREADS", "", "3"), "3");
    EXPECT_EQ(ajuste("OMP_NUM_THREADS", "OMP_WAIT_POLICY", "passive", "3"), "3");
    EXPECT_EQ(ajuste("OMP_NUM_THREADS", "OMP_NUM_THREADS", "5", "3"), "5");
}

TEST(Transcribir, ASavedTranscriptServesUntilTheAudioOrTheModelAsksForMore) {
    const auto audio = apoyo::crear_tono("toma.wav");
    Transcripcion guardada{.modelo = "ggml-base", .huella = proyecto::Huella::de_archivo(audio)};
    const auto sirve = [&](const char* modelo) {
        bien(guardada.guardar("toma.wav.transcripcion.json"));
        return transcripcion_guardada(audio, modelo).has_value();
    };
    EXPECT_TRUE(sirve("base"));
    EXPECT_FALSE(sirve("small"));
    guardada.modelo = "ggml-small";
    EXPECT_TRUE(sirve("base") && sirve("small"));
    guardada.huella->modificado -= 5;
    EXPECT_FALSE(sirve("base"));
}

TEST(Transcribir, ALinkedTranscriptIsPassedOverOnlyWhenItsAudioHasAnotherSize) {
    // An «eh» said on its own between two pauses.
    std::vector<float> muestras(9600, 0.0f);
    const auto eh = apoyo::seno(440, 0.3);
    muestras.insert(muestras.end(), eh.begin(), eh.end());
    muestras.resize(48000, 0.0f);
    const auto audio = apoyo::crear_audio("toma.wav", muestras);
    Transcripcion enlazada{.huella = proyecto::Huella::de_archivo(audio),
                           .palabras = {{0.2, 0.5, "eh"}}};
    const OpcionesAnalisis sin_transcribir{.transcripcion = std::nullopt};

    enlazada.huella->modificado -= 5;
    EXPECT_EQ(bien(analizar_toma(audio, enlazada, sin_transcribir)).propuestas.size(), 1);
    enlazada.huella->bytes += 1;
    const auto resultado = bien(analizar_toma(audio, enlazada, sin_transcribir));
    EXPECT_TRUE(resultado.propuestas.empty() && resultado.falta_transcripcion);
}

/// Looking for the proposals in a long take tells how far it has got: each kind's search, and
/// each cut it found as it is checked against the sound, rising to the whole at the end.
TEST(Transcribir, FindingTheProposalsMovesTheBarAsItChecksEachCut) {
    // A minute of phrases over a tone, each started with a filler and said twice.
    std::vector<float> muestras;
    Transcripcion enlazada;
    for (int frase = 0; frase < 20; ++frase) {
        const double t = 3.0 * frase;
        const auto voz = apoyo::seno(300, 2.4, 0.3f);
        muestras.insert(muestras.end(), voz.begin(), voz.end());
        muestras.resize(muestras.size() + 28800, 0.0f);
        double dicha = t;
        for (const char* palabra : {"eh", "la", "casa", "verde", "la", "casa", "verde."}) {
            enlazada.palabras.push_back({dicha, dicha + 0.3, palabra});
            dicha += 0.34;
        }
    }
    const auto audio = apoyo::crear_audio("toma.wav", muestras);
    enlazada.huella = proyecto::Huella::de_archivo(audio);
    std::vector<float> dichos;
    const ProgresoAnalisis progreso{.propuestas = [&](uint64_t hecho, uint64_t total) {
        dichos.push_back(base::fraccion(hecho, total));
    }};
    const auto resultado =
        bien(analizar_toma(audio, enlazada, {.transcripcion = std::nullopt}, progreso));
    ASSERT_FALSE(resultado.propuestas.empty());

    EXPECT_TRUE(std::ranges::is_sorted(dichos)) << testing::PrintToString(dichos);
    ASSERT_FALSE(dichos.empty());
    EXPECT_EQ(dichos.front(), 0);
    EXPECT_EQ(dichos.back(), 1);
    EXPECT_EQ(std::ranges::count(dichos, 1.0f), 1);
    const auto entre = std::ranges::count_if(dichos, [](float f) { return f > 0 && f < 1; });
    EXPECT_GE(entre, 20) << testing::PrintToString(dichos);
}

}  // namespace
}  // namespace tovel::voz
