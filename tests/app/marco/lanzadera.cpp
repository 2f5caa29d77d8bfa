/*
 * Feeds made-up key states, frame by frame, to the shuttle logic and checks the speed and the
 * single steps that come out.
 */
#include "app/editor/lanzadera.hpp"

#include <array>
#include <vector>

#include "apoyo/apoyo.hpp"

namespace tovel::app {
namespace {

TEST(Lanzadera, ClimbsTheSpeedsAndTellsATapFromAHold) {
    constexpr Lanzadera::Tecla pulsada{true, true};
    constexpr Lanzadera::Tecla mantenida{false, true};
    Lanzadera lanzadera;
    double velocidad = 0;
    std::vector<double> vistas;
    int pasos = 0;
    const auto cuadro = [&](const Lanzadera::Teclas& teclas) {
        // Each call gets the speed the last one gave. The list is out of order, and 99 is not
        // reached: forward taps give 1, 1.5, 4, 4.
        const auto orden = lanzadera.decidir(teclas, velocidad, std::array{4.0, 1.5, 99.0});
        vistas.push_back(velocidad = orden.velocidad);
        pasos += orden.paso;
    };
    for (int i = 0; i < 4; ++i) cuadro({.adelante = pulsada});
    for (int i = 0; i < 2; ++i) cuadro({.atras = pulsada});
    cuadro({.parar = pulsada});
    cuadro({.parar = mantenida, .adelante = pulsada, .ahora = 1});
    // Held 0.4 s after the tap, the key plays at half speed instead of stepping again.
    cuadro({.parar = mantenida, .adelante = mantenida, .ahora = 1.4});
    cuadro({.parar = mantenida, .ahora = 1.5});
    cuadro({.adelante = pulsada, .grabando = true});
    EXPECT_THAT(vistas, testing::ElementsAre(1, 1.5, 4, 4, 0, -1, 0, 0, .5, 0, 0));
    EXPECT_EQ(pasos, 1);
}

}  // namespace
}  // namespace tovel::app
