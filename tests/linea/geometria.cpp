#include "linea/tiempo.hpp"
#include "mesa.hpp"

namespace tovel::linea {
namespace {

TEST(Tiempo, ReadsAsMinutesSecondsAndFrames) {
    const std::tuple<double, double, bool, const char*> casos[] = {
        {5, 25, false, "00:05"},       {59.9999995, 25, false, "01:00"},
        {3725, 25, false, "1:02:05"},  {1.5, 25, true, "00:01:13"},
        {10, 29.97, true, "00:10:00"}, {3723.28, 25, true, "1:02:03:07"},
        {-3, 25, true, "00:00:00"},    {std::nan(""), 25, false, "00:00"},
        {2, 0, true, "00:02:00"}};
    for (const auto& [t, fps, con_fotogramas, texto] : casos)
        EXPECT_EQ(formatear_tiempo(t, fps, con_fotogramas), texto);
}

TEST(Tiempo, TheRulerTakesTheFinestStepThatLeavesRoomForItsLabels) {
    EXPECT_THAT(paso_de_regla(40, 25, 90), testing::FieldsAre(5, 5, false));
    EXPECT_THAT(paso_de_regla(100, 25, 90), testing::FieldsAre(1, 2, false));
    EXPECT_THAT(paso_de_regla(4000, 60, 90), testing::FieldsAre(2.0 / 60, 2, true));
    EXPECT_THAT(paso_de_regla(.01F, 25, 90), testing::FieldsAre(7200, 4, false));
}

using Geometria = Mesa;

TEST_F(Geometria, UpperLayersComeFirstAndThenTheAudio) {
    EXPECT_FLOAT_EQ(d().zoom, 40);
    ASSERT_EQ(d().filas.size(), 3U);
    EXPECT_EQ(d().filas[0].pista + d().filas[1].pista + d().filas[2].pista, "s1v1a1");
    EXPECT_EQ(d().filas[2].area, (Rect{{176, 118}, {1016, 176}}));
}

TEST_F(Geometria, EachPartOfAClipCanBeTakenHoldOf) {
    p.clip("c3")->transicion = {"fundido", 1};
    p.clip("c5")->fade_in = 1;
    const std::tuple<Punto, std::optional<Zona>> casos[] = {
        {en("v1", 6), Zona::Cuerpo},
        {en("v1", 8) + Punto{2, 0}, Zona::BordeDerecho},
        {en("v1", 8) + Punto{3, 0}, std::nullopt},
        {en("v1", 6) - Punto{0, 22}, std::nullopt},
        {en("v1", 12) + Punto{5, 0}, Zona::BordeIzquierdo},
        {en("v1", 12.5), Zona::Transicion},
        {en("v1", 12.5) - Punto{0, 12}, Zona::Cuerpo},
        {en("v1", 13), Zona::BordeTransicion},
        {en("a1", 11) - Punto{0, 23}, Zona::FundidoEntrada},
        {en("a1", 14) - Punto{3, 23}, Zona::FundidoSalida},
        {en("v1", 0) - Punto{1, 0}, std::nullopt}};
    for (const auto& [donde, zona] : casos) {
        const auto blanco = asa_bajo_puntero(p, d(), donde, false);
        EXPECT_EQ(blanco ? std::optional(blanco->zona) : std::nullopt, zona)
            << donde.x << ", " << donde.y;
    }
}

TEST_F(Geometria, TheIndexGivesOnlyWhatIsInViewWithNeighboursOfAGroupTogether) {
    agrupar({"c1", "c2", "c4"});
    std::ranges::reverse(p.pista("v1")->clips);
    const Indice indice(p);
    const auto rachas = indice.rachas("v1", {5, 11});
    ASSERT_EQ(rachas.size(), 1U);
    EXPECT_THAT(rachas[0].clips, testing::ElementsAre(p.clip("c1"), p.clip("c2")));
    EXPECT_EQ(indice.rachas("v1", {9, 11}).size(), 0U);
    EXPECT_EQ(indice.rachas("v1", {0, 12}).size(), 2U);
}

TEST_F(Geometria, ZoomKeepsTheTimeUnderThePointerAndFitUndoesIt) {
    e.puntero = en("v1", 10);
    e.zoom = 4;
    cuadro();
    EXPECT_FLOAT_EQ(d().zoom, 160);
    EXPECT_NEAR(d().tiempo_de_x(e.puntero->x), 10, 1e-4);
    e.rueda.y = -1e6;
    cuadro();
    EXPECT_EQ(d().desplazamiento, 20);

    tecla(Accion::ajustar);
    cuadro();
    EXPECT_FLOAT_EQ(d().zoom, 40);
    EXPECT_EQ(d().desplazamiento, 0);
}

TEST_F(Geometria, TheWheelScrollsTheRowsWhenTheyDoNotFit) {
    e.rect.max.y = 150;
    e.puntero = en("s1", 5);
    e.rueda.y = -500;
    cuadro();
    EXPECT_EQ(d().filas.back().area.max.y, d().pistas.max.y);
    EXPECT_EQ(d().desplazamiento, 0);
}

TEST_F(Geometria, TheViewFollowsAMovingPlayheadButNeverJumpsUnderAPress) {
    e.puntero = en("v1", 0);
    e.zoom = 4;  // 5.25 s in view.
    cuadro();
    pulsar(en("v1", 5.2));
    cuadro();
    soltar();
    EXPECT_EQ(d().desplazamiento, 0);

    e.cursor = 15;
    cuadro();
    EXPECT_NEAR(d().desplazamiento, 15 - .525, 1e-4);
    linea.encuadre.mostrar(3);
    cuadro();
    cuadro();
    EXPECT_NEAR(d().desplazamiento, 3 - 1.05, 1e-4);
}

TEST_F(Geometria, AShorterProjectKeepsThePlayheadAndTheViewOnWhatIsLeft) {
    e.puntero = en("v1", 0);
    e.zoom = 4;  // 5.25 s in view.
    e.cursor = 19;
    cuadro();
    linea.encuadre.mostrar(16);
    cuadro();
    const double antes = d().desplazamiento;
    p.pista("a1")->clips.pop_back();  // 10-14: nothing ends after it, and nothing moves.
    cuadro();
    EXPECT_EQ(e.cursor, 19);
    EXPECT_EQ(d().desplazamiento, antes);

    p.pista("v1")->clips.pop_back();  // 12-20: now the project ends at 8 s.
    cuadro();
    EXPECT_EQ(e.cursor, 8);
    cuadro();
    EXPECT_EQ(e.cursor, 8);
    EXPECT_NEAR(d().desplazamiento, 8 - .9 * 5.25, 1e-4);
}

TEST_F(Geometria, TheScrollBarCentresAPressAndFollowsADrag) {
    e.puntero = en("v1", 0);
    e.zoom = 4;
    cuadro();
    pulsar(d().barra.centro());
    EXPECT_NEAR(d().desplazamiento, 10.5 - 5.25 / 2, 1e-4);
    llevar(d().barra.centro() + Punto{40, 0});
    EXPECT_NEAR(d().desplazamiento, 11.5 - 5.25 / 2, 1e-4);
}

}  // namespace
}  // namespace tovel::linea
