#include <functional>

#include "conductor/conductor.hpp"
#include "ui/pintar.hpp"
#include "ui/ui.hpp"

namespace tovel::ui {
namespace {

using apoyo::Conductor;

float area(const std::vector<Rect>& partes) {
    float suma = 0;
    for (const Rect& parte : partes) suma += parte.ancho() * parte.alto();
    return suma;
}

/// Three frames drawn in part after one drawn whole, each `paso` one more: each is judged by
/// `comprobar`, and must reach the server as drawn and draw what a frame drawn whole does.
void en_partes_tras_entero(Conductor& conductor, int& paso,
                           const std::function<void()>& comprobar) {
    conductor.capturar_entera();
    conductor.capturar();
    for (int cuadro = 0; cuadro < 3; ++cuadro) {
        ++paso;
        const Pixeles en_partes = conductor.capturar();
        ASSERT_FALSE(conductor.enviado().empty());
        comprobar();
        EXPECT_TRUE(conductor.en_el_servidor().rgba == en_partes.rgba) << "step " << paso;
        EXPECT_TRUE(en_partes.rgba == conductor.capturar_entera().rgba) << "step " << paso;
    }
}

// A frame drawn in part reaches the X server as it was drawn, rows in their order: through memory
// that it shares with a server that offers it, and through the socket with one that does not. The
// same after the window changes size, which changes the size of what is shared.
TEST(Envio, AFrameDrawnInPartReachesTheServerAsDrawn) {
    for (const bool compartida : {true, false}) {
        SCOPED_TRACE(compartida ? "shared memory" : "socket");
        Conductor conductor({600, 400}, tema::Base::oscuro, {.memoria_compartida = compartida});
        int paso = 0;
        conductor.mostrar([&] {
            panel_central([&] {
                etiqueta(fmt::format("paso {}", paso));
                const Punto esquina{40.F + 9.F * static_cast<float>(paso), 120.F + 4.F * paso};
                pintar::relleno(Rect::en(esquina, {90, 50}),
                                rgba(230, static_cast<uint8_t>(40 * paso), 20), 6);
            });
        });
        // After the window is shown, the frame after the one that swaps is whole too.
        conductor.capturar_entera();
        conductor.capturar();
        const auto comprobar = [&](ui::Punto tamano) {
            for (int cuadro = 0; cuadro < 3; ++cuadro) {
                ++paso;
                const Pixeles& captura = conductor.capturar();
                EXPECT_LT(area(conductor.enviado()), tamano.x * tamano.y / 4);
                EXPECT_EQ(conductor.compartido(), compartida);
                EXPECT_TRUE(conductor.en_el_servidor().rgba == captura.rgba) << "step " << paso;
            }
        };
        comprobar({600, 400});
        conductor.cambiar_tamano({500, 300});
        for (int cuadro = 0; cuadro < 3; ++cuadro) {
            ++paso;
            conductor.capturar();
        }
        comprobar({500, 300});
    }
}

// A software renderer shades every vertex that it is handed and sets up every triangle of a draw
// command, however few of them the scissor keeps. A frame drawn in part hands it only the
// triangles that reach the parts, though one list holds all that the window shows, and draws the
// same pixels as a frame drawn whole.
TEST(Envio, AFrameDrawnInPartHandsTheDriverOnlyTheTrianglesThatReachIt) {
    Conductor conductor({600, 400}, tema::Base::oscuro);
    int paso = 0;
    conductor.mostrar([&] {
        panel_central([&] {
            for (int fila = 0; fila < 12; ++fila)
                etiqueta(fmt::format("fila {} que no cambia", fila));
            pintar::relleno(Rect::en({40.F + 9.F * static_cast<float>(paso), 320}, {30, 20}),
                            rgba(230, 40, 20), 6);
        });
    });
    en_partes_tras_entero(conductor, paso, [&] {
        EXPECT_LT(conductor.vertices_dados() * 10, conductor.vertices())
            << conductor.vertices_dados() << " of " << conductor.vertices();
    });
}

// A software renderer clears a part of the window by shading every pixel of it. A frame that shows
// the next picture of a video clears only the few pixels around it that it draws again, never
// those that the picture covers, neither as the part's nor as the panel's background beneath it,
// and puts the same pixels on the screen as a frame drawn whole.
TEST(Envio, AFrameThatShowsTheNextPictureClearsNothingThatThePictureCovers) {
    Conductor conductor({600, 400}, tema::Base::oscuro);
    constexpr uint32_t ancho = 240, alto = 136;
    std::vector<std::shared_ptr<Textura>> cuadros;
    for (const uint8_t tono : {40, 200}) {
        std::vector<uint8_t> pixeles;
        for (uint32_t y = 0; y < alto; ++y) {
            for (uint32_t x = 0; x < ancho; ++x) {
                const std::array<uint8_t, 4> pixel{tono, static_cast<uint8_t>(x),
                                                   static_cast<uint8_t>(y), 255};
                pixeles.insert(pixeles.end(), pixel.begin(), pixel.end());
            }
        }
        cuadros.push_back(Textura::de_rgba(ancho, alto, pixeles));
    }
    const Rect sitio = Rect::en({120, 90}, {ancho, alto});
    int paso = 0;
    conductor.mostrar([&] {
        panel_central({.relleno = rgba(30, 60, 90)}, [&] {
            etiqueta(fmt::format("cuadro {}", paso));
            pintar::imagen_opaca(*cuadros[static_cast<size_t>(paso % 2)], sitio);
            pintar::borde(sitio, rgba(200, 200, 200));
        });
    });
    conductor.capturar_entera();
    conductor.capturar();
    for (int cuadro = 0; cuadro < 3; ++cuadro) {
        ++paso;
        const Pixeles en_partes = conductor.capturar();
        ASSERT_EQ(conductor.copias().size(), 1);
        EXPECT_LT(conductor.pixeles_limpiados() * 10, uint64_t{ancho} * alto)
            << conductor.pixeles_limpiados() << " pixels cleared";
        EXPECT_TRUE(conductor.en_el_servidor().rgba == en_partes.rgba) << "step " << paso;
        EXPECT_TRUE(en_partes.rgba == conductor.capturar_entera().rgba) << "step " << paso;
    }
}

// A background cleared within another, as a panel's within the window's, clears over what the
// other cleared. A frame drawn in part clears each pixel of a part once, with the colour of the
// background in front, and puts the same pixels on the screen as a frame drawn whole.
TEST(Envio, AFrameDrawnInPartClearsEachPixelOnce) {
    Conductor conductor({600, 400}, tema::Base::oscuro);
    int paso = 0;
    conductor.mostrar([&] {
        panel_central({.relleno = rgba(30, 60, 90)}, [&] {
            pintar::relleno(Rect::en({60, 100}, {400, 200}), rgba(90, 30, 60));
            pintar::relleno(Rect::en({120.F + 9.F * static_cast<float>(paso), 180}, {30, 20}),
                            rgba(230, 40, 20), 6);
        });
    });
    en_partes_tras_entero(conductor, paso, [&] {
        EXPECT_LE(static_cast<float>(conductor.pixeles_limpiados()), area(conductor.enviado()));
    });
}

}  // namespace
}  // namespace tovel::ui
