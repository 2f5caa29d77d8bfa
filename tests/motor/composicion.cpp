/*
 * Renders small scenes with the engine and compares pixels, layer boxes and resource counts with
 * values worked out by hand. A picture is uploaded under a number with `subir_cuadro`, a layer
 * names it with `Fuente`, and `pintar` gives back the pixels. The tests reuse number 1, so what a
 * layer shows depends on the last upload that succeeded before it. The last test works with OpenGL
 * directly, to see what the engine does to a context that it shares.
 */
#include <epoxy/gl.h>

#include "lienzo.hpp"
#include "motor/gl/dispositivo.hpp"

namespace tovel::motor {
namespace {

using apoyo::bien;
using apoyo::error_de;
using apoyo::es_color;
using Composicion = ConMotor;

/// 40 by 20: red, green above; blue, white below.
std::vector<uint8_t> cuadrantes() {
    constexpr std::array colores{rojo, verde, azul, blanco};
    std::vector<uint8_t> pixeles;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The row half picks the pair and the column half the colour within it: x = 5, y = 15
            // gives 1 * 2 + 0 = 2, blue.
            for (const float canal : colores[y / 10 * 2 + x / 20]) {
                pixeles.push_back(static_cast<uint8_t>(canal * 255));
            }
        }
    }
    return pixeles;
}

TEST(Color, ReadsSixOrEightHexDigits) {
    EXPECT_EQ(color_de_hex("#ff8000"), (Rgba{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(color_de_hex("FF800080"), (Rgba{1, 128 / 255.0f, 0, 128 / 255.0f}));
    // "#-f8000" has the right length, but a number parser that takes a sign would let it through.
    for (const char* malo : {"#abc", "#ff800", "##ff8000", "#gg8000", "#-f8000", ""}) {
        EXPECT_FALSE(color_de_hex(malo)) << malo;
    }
}

TEST_F(Composicion, BlendsPremultipliedOverTheBackground) {
    // The background is clamped to (1, 0, 0, 0.5) and then premultiplied, so red comes out as 128.
    // A scene with no size given is a single pixel.
    const auto vacia = pintar(Escena{.fondo = {2, 0, -1, 0.5f}});
    EXPECT_EQ(vacia.rgba.size(), 4u);
    EXPECT_THAT(vacia.pixel(0, 0), es_color(128, 0, 0, 128));

    // Opacity 1.7 counts as 1, then blue at 0.25 leaves 255 × 0.75 = 191 of the red and adds 64.
    // The layer with a NaN scale and the one with an unknown source draw nothing.
    const auto mezcla = pintar(Escena{.capas = {{.contenido = Color{rojo}, .opacidad = 1.7f},
                                                {.contenido = Color{azul}, .opacidad = 0.25f},
                                                {.contenido = Color{verde}, .escala = NAN},
                                                {.contenido = Fuente{404}}}});
    EXPECT_THAT(mezcla.pixel(0, 0), es_color(191, 0, 64));
}

TEST_F(Composicion, PlacesTurnsRoundsAndCropsLayers) {
    // The bar's centre is at (50, 40). Turned clockwise, it reaches the point 15 right and 15
    // down, but not its mirror image 15 up.
    const auto barra = pintar({.contenido = Rectangulo{rojo, 60, 10}, .y = -0.1f, .rotacion = 45});
    EXPECT_THAT(barra.pixel(65, 55), es_color(255, 0, 0));
    EXPECT_THAT(barra.pixel(65, 25), es_color(0, 0, 0));

    // The radius is held to half the side, which makes a disc of radius 40: (12, 50) is 38 from
    // the centre, (15, 15) is 49. A negative scale still draws.
    const auto disco = pintar({.contenido = Rectangulo{rojo, 80, 80, 999}, .escala = -1});
    EXPECT_THAT(disco.pixel(12, 50), es_color(255, 0, 0));
    EXPECT_THAT(disco.pixel(15, 15), es_color(0, 0, 0));

    // The crop goes left, top, right, bottom, as fractions: columns 10 to 69 and rows 20 to 59
    // remain.
    const auto recortada = pintar({.contenido = Color{rojo}, .recorte = {0.1f, 0.2f, 0.3f, 0.4f}});
    for (const auto& [x, y] : {std::pair{10, 20}, {69, 59}}) {
        EXPECT_THAT(recortada.pixel(x, y), es_color(255, 0, 0));
    }
    for (const auto& [x, y] : {std::pair{9, 20}, {10, 19}, {70, 59}, {69, 60}}) {
        EXPECT_THAT(recortada.pixel(x, y), es_color(0, 0, 0));
    }
}

TEST_F(Composicion, GroupsScaleAboutTheirPivotAndFadeTheirChildren) {
    // The child sits 10 pixels right of the group's pivot at x = 75. Scale 2 makes that 20, so its
    // centre is at 95 and its side is 8. The opacities multiply to 0.25, which gives 64.
    const CapaEscena hija{.contenido = Rectangulo{blanco, 4, 4}, .x = 0.1f, .opacidad = 0.5f};
    const CapaEscena grupo{.contenido = Grupo{{hija, {.contenido = Color{}, .opacidad = 0}}},
                           .x = 0.25f,
                           .escala = 2,
                           .opacidad = 0.5f};
    EXPECT_THAT(pintar(grupo).pixel(92, 53), es_color(64, 64, 64));
    // The second child would fill the canvas, but at opacity 0 it adds nothing to the box.
    const auto caja = motor.caja_de_capa(grupo, 100, 100);
    EXPECT_NEAR(caja->centro.x, 95, 1e-3);
    EXPECT_NEAR(caja->medio.y, 4, 1e-3);
    EXPECT_FALSE(motor.caja_de_capa({.contenido = Grupo{}}, 100, 100));

    // The first corner is the top left before the turn: (-10, -5) from the centre becomes (5, -10)
    // after 90 degrees.
    const Punto esquina = esquinas({{100, 50}, {10, 5}, 90})[0];
    EXPECT_NEAR(esquina.x, 105, 1e-3);
    EXPECT_NEAR(esquina.y, 40, 1e-3);
}

TEST_F(Composicion, FitsAndCropsTheUprightPicture) {
    const auto pixeles = cuadrantes();
    CuadroMotor cuadro = CuadroMotor::rgba(40, 20, pixeles);
    bien(motor.subir_cuadro(1, cuadro));
    const auto medio = [&](Ajuste ajuste) {
        return motor.caja_de_capa({.contenido = Fuente{1}, .ajuste = ajuste}, 100, 100)->medio;
    };
    // 40 by 20 grows 2.5 times to fit in 100 by 100 and 5 times to fill it; `medio` is half of
    // each resulting size.
    EXPECT_EQ(medio(Ajuste::encajar), (Punto{50, 25}));
    EXPECT_EQ(medio(Ajuste::llenar), (Punto{100, 50}));
    EXPECT_EQ(medio(Ajuste::original), (Punto{20, 10}));

    const std::map<int, std::array<int, 3>> arriba_a_la_izquierda{
        {0, {255, 0, 0}}, {90, {0, 0, 255}}, {180, {255, 255, 255}}, {270, {0, 255, 0}}};
    for (const auto& [grados, rgb] : arriba_a_la_izquierda) {
        cuadro.rotacion = grados;
        bien(motor.subir_cuadro(1, cuadro));
        for (const float desenfoque : {0.0f, 3.0f}) {
            // (35, 35) lies in the picture's top left quarter whether it is fitted wide or tall,
            // and far enough from the edges for the blur not to reach it.
            EXPECT_THAT(pintar({.contenido = Fuente{1}, .desenfoque = desenfoque}).pixel(35, 35),
                        es_color(rgb[0], rgb[1], rgb[2]))
                << grados;
        }
    }
    // The map runs in ascending order, so the source is still turned by 270 here: it is tall, with
    // red at the bottom left. The crop is taken from that upright picture.
    EXPECT_EQ(medio(Ajuste::encajar), (Punto{25, 50}));
    const auto sin_arriba = pintar({.contenido = Fuente{1}, .recorte = {0, 0.5f, 0, 0}});
    EXPECT_THAT(sin_arriba.pixel(60, 25), es_color(0, 0, 0));
    EXPECT_THAT(sin_arriba.pixel(35, 75), es_color(255, 0, 0));
}

TEST_F(Composicion, ConvertsEveryFormatRangeAndMatrix) {
    struct Caso {
        Matriz matriz;
        bool completo;
        std::array<uint8_t, 3> yuv;
    };
    // All of them are RGB (200, 100, 50).
    for (const auto& [matriz, completo, yuv] :
         {Caso{Matriz::Bt709, false, {117, 96, 174}}, Caso{Matriz::Bt601, false, {123, 91, 175}},
          Caso{Matriz::Bt601, true, {124, 86, 182}}, Caso{Matriz::Bt2020, false, {122, 94, 174}}}) {
        const std::vector<uint8_t> y(9, yuv[0]), u(4, yuv[1]), v(4, yuv[2]);
        // Three pixels need two chroma samples, rounded up. Rows are 5 bytes apart, with one byte
        // of padding that the last row goes without.
        const std::vector<uint8_t> uv{yuv[1], yuv[2], yuv[1], yuv[2], 0,
                                      yuv[1], yuv[2], yuv[1], yuv[2]};
        CuadroMotor cuadro{
            FormatoCuadro::Yuv420p, {{{y, 3}, {u, 2}, {v, 2}}}, 3, 3, completo, matriz};
        bien(motor.subir_cuadro(1, cuadro));
        EXPECT_THAT(pintar({.contenido = Fuente{1}}).pixel(99, 99), es_color(200, 100, 50));
        cuadro.formato = FormatoCuadro::Nv12;
        cuadro.planos[1] = {uv, 5};
        bien(motor.subir_cuadro(1, cuadro));
        EXPECT_THAT(pintar({.contenido = Fuente{1}}).pixel(99, 99), es_color(200, 100, 50));
    }

    const std::array<uint8_t, 4> pixel{255, 0, 0, 128};
    CuadroMotor translucido = CuadroMotor::rgba(1, 1, pixel);
    bien(motor.subir_cuadro(1, translucido));
    // Straight alpha scales the red to 128 over black; marked as premultiplied, the same bytes
    // keep their 255.
    EXPECT_THAT(pintar({.contenido = Fuente{1}}).pixel(0, 0), es_color(128, 0, 0));
    translucido.premultiplicado = true;
    bien(motor.subir_cuadro(1, translucido));
    EXPECT_THAT(pintar({.contenido = Fuente{1}}).pixel(0, 0), es_color(255, 0, 0));
    // The same picture given blue first.
    const std::array<uint8_t, 4> azul_primero{0, 0, 255, 128};
    CuadroMotor al_reves = CuadroMotor::rgba(1, 1, azul_primero);
    al_reves.formato = FormatoCuadro::Bgra8;
    bien(motor.subir_cuadro(1, al_reves));
    EXPECT_THAT(pintar({.contenido = Fuente{1}}).pixel(0, 0), es_color(128, 0, 0));
    // An opaque picture is taken as it is, and one translucent pixel at its end is enough for
    // the whole picture to be premultiplied.
    std::vector<uint8_t> casi_opaco(2 * 2 * 4, 255);
    const CuadroMotor casi = CuadroMotor::rgba(2, 2, casi_opaco);
    bien(motor.subir_cuadro(1, casi));
    EXPECT_THAT(pintar({.contenido = Fuente{1}}).pixel(99, 99), es_color(255, 255, 255));
    // Bytes 12 to 15 are the last pixel, now red at alpha 128. `casi` looks at this vector rather
    // than holding a copy, so the vector must not be reallocated before the next upload.
    casi_opaco[13] = casi_opaco[14] = 0;
    casi_opaco[15] = 128;
    bien(motor.subir_cuadro(1, casi));
    EXPECT_THAT(pintar({.contenido = Fuente{1}}).pixel(99, 99), es_color(128, 0, 0));
    EXPECT_THAT(pintar({.contenido = Fuente{1}}).pixel(0, 0), es_color(255, 255, 255));
}

TEST_F(Composicion, ABadFrameKeepsTheEarlierPicture) {
    const std::vector<uint8_t> bytes(400'000, 255);
    const auto subir = [&](uint32_t ancho, uint32_t alto, size_t paso, size_t cuantos) {
        return error_de(
            motor.subir_cuadro(1, {.planos = {Plano{std::span(bytes).first(cuantos), paso}},
                                   .ancho = ancho,
                                   .alto = alto}));
    };
    // The last row needs no padding: 12 + 8 = 20 bytes are enough, and 19 are not.
    EXPECT_EQ(subir(2, 2, 12, 20), "(no error)");
    EXPECT_EQ(subir(0, 1080, 0, 0), "imagen inválida: tamaño vacío 0×1080");
    EXPECT_EQ(subir(2, 2, 7, 20), "imagen inválida: plano 0: paso 7 menor que la fila (8 bytes)");
    EXPECT_EQ(subir(2, 2, 12, 19), "imagen inválida: plano 0: 19 bytes, hacen falta 20");
    EXPECT_THAT(subir(100'000, 1, 400'000, 400'000), testing::HasSubstr("supera el máximo"));
    // The size is still that of the one upload that succeeded.
    EXPECT_EQ(motor.tamano_de_fuente(1), (Tamano{2, 2}));
    EXPECT_TRUE(motor.olvidar_fuente(1));
    EXPECT_FALSE(motor.olvidar_fuente(1));
}

TEST_F(Composicion, BlurIsAGaussianOfHalfTheRadius) {
    std::vector<uint8_t> escalon;
    for (int i = 0; i < 100 * 100; ++i) {
        escalon.insert(escalon.end(), 3, i % 100 < 50 ? 0 : 255);
        escalon.push_back(255);
    }
    bien(motor.subir_cuadro(1, CuadroMotor::rgba(100, 100, escalon)));
    for (const int radio : {6, 20}) {
        const auto borrosa = pintar({.contenido = Fuente{1}, .desenfoque = float(radio)});
        for (const int x : {0, 44, 50, 53, 60, 99}) {
            // Distance from the step to the pixel's centre, in sigmas: at x = 53 with radius 6 it
            // is 3.5 / 3, which gives about 224. Columns 0 and 99 show that the canvas edge does
            // not darken or lighten the result.
            const double sigmas = (x + 0.5 - 50) / (radio / 2.0);
            EXPECT_NEAR(borrosa.pixel(x, 50)[0], 255 * std::erfc(-sigmas / std::sqrt(2)) / 2, 5)
                << radio << " at " << x;
        }
    }
}

TEST_F(Composicion, FreesWhatIsNoLongerUsed) {
    const auto pixeles = cuadrantes();
    auto dueno = std::make_shared<int>();
    bien(motor.subir_cuadro(1, CuadroMotor::rgba(40, 20, pixeles), {7, dueno}));
    pintar({.contenido = Fuente{1}, .desenfoque = 9});
    // One cached text serves these three scales, as the count below shows.
    for (const float escala : {1.0f, 1.02f, -1.0f}) {
        pintar({.contenido = Texto{"a"}, .escala = escala});
    }
    EXPECT_EQ(motor.version_de_fuente(1), 7u);
    EXPECT_EQ(motor.ocupacion().textos, 1u);
    EXPECT_EQ(motor.ocupacion().temporales, 1u);

    // The engine does not keep the owner alive, and the source goes once its owner has gone. Texts
    // and temporaries last through 300 compositions without use and are freed by the next.
    dueno.reset();
    Salida salida = motor.crear_salida(1, 1);
    for (int cuadro = 0; cuadro < 300; ++cuadro) motor.componer({}, salida);
    EXPECT_EQ(motor.ocupacion().fuentes, 0u);
    EXPECT_EQ(motor.ocupacion().textos, 1u);
    motor.componer({}, salida);
    EXPECT_EQ(motor.ocupacion().textos + motor.ocupacion().temporales, 0u);
}

TEST_F(Composicion, SharesTheCallersContextAndLeavesItAsItWas) {
    const auto ventana = bien(Dispositivo::propio());
    const Dispositivo::Turno turno(*ventana);
    glViewport(1, 2, 3, 4);
    glEnable(GL_SCISSOR_TEST);
    // An empty scissor box would discard whatever is drawn, so the red pixel below also proves
    // that the engine sets its own state while it composes.
    glScissor(0, 0, 0, 0);

    Motor prestado = bien(Motor::con_dispositivo());
    Salida salida = prestado.crear_salida(1, 2);
    // Half the height up is one pixel here, so red covers the top row alone. It comes first in the
    // bytes read back, as the texture keeps its top row first.
    const CapaEscena arriba{.contenido = Color{rojo}, .y = -0.5f};
    prestado.componer({.capas = {arriba}, .ancho = 1, .alto = 2}, salida);
    // An engine with a context of its own gives the thread back too.
    EXPECT_THAT(pintar({.contenido = Color{azul}}).pixel(0, 0), es_color(0, 0, 255));

    std::array<int, 4> estado{};
    glGetIntegerv(GL_VIEWPORT, estado.data());
    EXPECT_EQ(estado, (std::array{1, 2, 3, 4}));
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, estado.data());
    EXPECT_EQ(estado[0], 0);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    std::array<uint8_t, 8> pixeles{};
    glBindTexture(GL_TEXTURE_2D, salida.textura());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixeles.data());
    EXPECT_THAT(pixeles, testing::ElementsAre(255, 0, 0, 255, 0, 0, 0, 255));
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

}  // namespace
}  // namespace tovel::motor
