/*
 * Tests the arithmetic behind the canvas without opening an editor. Encuadre maps between the
 * window's points and the project's pixels as the picture is fitted, zoomed and panned.
 * ArrastreDeCapa turns a pointer's path into a new transform, starting from the handle that asa_en
 * finds, and propagar_colocacion carries one clip's change over to another.
 */
#include "apoyo/apoyo.hpp"
#include "app/lienzo/arrastre.hpp"
#include "app/lienzo/encuadre.hpp"

namespace tovel::app {
namespace {

using testing::ElementsAre;

TEST(Encuadre, ZoomKeepsThePointUnderThePointerAndComposesNoMoreThanIsSeen) {
    Encuadre encuadre;
    encuadre.situar({{10, 0}, {310, 400}}, 1920, 1080);
    // Fitted into 300 x 400 points, the picture is 300 x 168.75. At 1.5 pixels a point that makes
    // 450 x 253.125, and the height comes out as 252.
    EXPECT_THAT(encuadre.resolucion(1.5F), ElementsAre(450, 252));
    const ui::Rect encajado = encuadre.rect();
    encuadre.ampliar(.5F, {20, 150});
    encuadre.desplazar({30, 30});
    // A fitted picture neither shrinks further nor pans.
    EXPECT_EQ(encuadre.rect(), encajado);

    const motor::Punto antes = encuadre.a_lienzo({60, 220});
    encuadre.ampliar(100, {60, 220});
    EXPECT_EQ(encuadre.zoom(), 8);
    EXPECT_NEAR(encuadre.a_lienzo({60, 220}).x, antes.x, .01);
    EXPECT_NEAR(encuadre.a_lienzo({60, 220}).y, antes.y, .01);
    // Zoomed 8 times it would need 3600 pixels across, so the project's own size is the limit.
    EXPECT_THAT(encuadre.resolucion(1.5F), ElementsAre(1920, 1080));
    encuadre.desplazar({9000, 0});
    EXPECT_FLOAT_EQ(encuadre.rect().min.x, 10);

    encuadre.situar({}, 0, 0);
    EXPECT_THAT(encuadre.resolucion(1), ElementsAre(16, 16));
}

TEST(ArrastreDeCapa, AMoveSnapsWithinEightPointsAndShiftKeepsItToOneAxis) {
    // The box is a centre and half a size, so its left edge is at 200. At half a point per pixel,
    // eight points are 16 pixels: moved by -185 the edge is 15 from the canvas's side and snaps,
    // and by -183 it is 17 away and does not.
    const ArrastreDeCapa arrastre{{}, {{400, 300}, {200, 100}}, {0, 0}, {}, {1920, 1080}};
    struct Caso {
        motor::Punto hasta;
        bool un_eje;
        motor::Punto avance;
        std::optional<float> vertical, horizontal;
    };
    for (const Caso& caso : {Caso{{-185, 50}, false, {-200, 50}, 0, {}},
                             {{-183, 50}, false, {-183, 50}, {}, {}},
                             {{555, 235}, false, {560, 240}, 960, 540},
                             {{555, 235}, true, {560, 0}, 960, {}},
                             {{20, 60}, true, {0, 60}, {}, {}},
                             {{40, 40}, true, {40, 0}, {}, {}}}) {
        const auto paso = arrastre.hasta(caso.hasta, .5F, caso.un_eje);
        EXPECT_FLOAT_EQ(paso.transform.x * 1920, caso.avance.x);
        EXPECT_FLOAT_EQ(paso.transform.y * 1080, caso.avance.y);
        EXPECT_EQ(paso.guias.vertical, caso.vertical);
        EXPECT_EQ(paso.guias.horizontal, caso.horizontal);
    }
}

TEST(ArrastreDeCapa, HandlesAndCropsFollowATurnedLayer) {
    // Its own right edge is at the bottom of the screen, and its first corner at (150, 0).
    const motor::CajaCapa caja{{100, 100}, {100, 50}, 90};
    // The corner is at (150, 0): 23 pixels away are 11.5 points and still take it, while 26 are 13
    // and fall through to a move.
    EXPECT_EQ(asa_en(caja, {150, -23}, .5F, false), (Asa{TipoGesto::Escalar, 0}));
    EXPECT_EQ(asa_en(caja, {149, 26}, .5F, false), Asa{});
    EXPECT_EQ(asa_en(caja, {190, 100}, .5F, true), std::nullopt);
    const auto borde = asa_en(caja, {100, 190}, .5F, true);
    ASSERT_EQ(borde, (Asa{TipoGesto::Recortar, 2}));
    const auto recorte =
        ArrastreDeCapa{*borde, caja, {100, 190}}.hasta({130, 140}, .5F, false).transform.recorte;
    // The edge moved 50 pixels up, a quarter of the layer's 200; the 30 sideways run along the
    // edge and count for nothing.
    EXPECT_NEAR(recorte.derecha, .25, 1e-5);
    EXPECT_NEAR(esquinas_visibles(caja, recorte)[1].y, 150, 1e-3);
    const ArrastreDeCapa desde_el_centro{{TipoGesto::Escalar}, caja, {101, 100}};
    // Starting one pixel from the centre, a ratio of distances would make the layer over a
    // thousand times larger, so the scale stays.
    EXPECT_EQ(desde_el_centro.hasta({900, 900}, .5F, false).transform.escala, 1);
}

TEST(Colocacion, ACompanionFollowsRelativelyAndKeepsWhatDidNotChange) {
    const Colocacion despues{{.x = .25F, .escala = 2, .recorte = {.arriba = .1F}, .desenfoque = 9}};
    const Colocacion otra{{.x = .5F, .escala = .5F, .recorte = {.derecha = .3F}, .desenfoque = 1},
                          .7F};
    // Position follows by difference, .5 + .25, and scale by ratio, .5 x 2. The changed crop side
    // and blur are copied, while the right crop and the .7 did not change and stay the companion's
    // own.
    EXPECT_EQ(
        propagar_colocacion({}, despues, otra),
        (Colocacion{
            {.x = .75F, .escala = 1, .recorte = {.arriba = .1F, .derecha = .3F}, .desenfoque = 9},
            .7F}));
}

}  // namespace
}  // namespace tovel::app
