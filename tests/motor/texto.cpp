#include "base/texto.hpp"

#include "lienzo.hpp"
#include "motor/recursos_fuentes.hpp"
#include "motor/texto/mascara.hpp"
#include "motor/texto/raster.hpp"

namespace tovel::motor {
namespace {

using apoyo::es_color;

// Every character of this built-in family is 0.6 sizes wide.
const EstiloTextoCapa maquina{.fuente = "courier prime", .tamano = 40};

apoyo::Fotograma dibujar(const Texto& texto) {
    SistemaTexto sistema;
    TextoRaster raster = rasterizar(sistema, texto, 1, 16384).value();
    return {static_cast<int>(raster.ancho), static_cast<int>(raster.alto),
            std::move(raster.pixeles)};
}

TEST(Texto, MeasuresLinesAndClusters) {
    SistemaTexto sistema;
    // Spaces at the ends count: four characters of 0.6 * 40 = 24 make 96. Below, two lines of 50
    // make 100.
    EXPECT_NEAR(sistema.medir(" ab ", maquina)->ancho, 96, 0.2);
    EXPECT_EQ(sistema.medir("ab\ncd", maquina)->alto, 100);
    for (const char* blanco : {"", "  ", "\u3000", "\u00a0\n"})
        EXPECT_FALSE(sistema.medir(blanco, maquina));
    EXPECT_FALSE(sistema.medir("a", {.tamano = 0.4f}));

    EstiloTextoCapa estilo = maquina;
    estilo.alineacion = Alineacion::centro;
    estilo.ancho_max = 130;
    // 130 holds five characters of 24, so the text makes three lines. The space gets a box and the
    // newline does not, which leaves nine. Offsets count bytes: ñ ends at 2, and the e with its
    // combining accent runs from 7 to 10. Lines are centred within the widest one, 120, and not
    // within 130: the first starts at 0 and the second, 48 wide, at (120 - 48) / 2 = 36.
    const auto cajas = *sistema.cajas("ñandu e\u0301s\nx", estilo);
    ASSERT_EQ(cajas.size(), 9u);
    EXPECT_EQ(cajas[0].fin, 2u);
    EXPECT_NEAR(cajas[0].x, 0, 0.5);
    const CajaTexto& acentuada = cajas[6];
    EXPECT_EQ(std::tuple(acentuada.inicio, acentuada.fin, acentuada.linea),
              std::tuple(7u, 10u, 1u));
    EXPECT_NEAR(acentuada.x, 36, 0.5);
    EXPECT_NEAR(acentuada.ancho, 24, 0.5);
    EXPECT_EQ(cajas[8].y, 100);
}

TEST(Texto, KnowsTheTitleFontsAndThoseRegistered) {
    SistemaTexto sistema;
    const auto ancho = [&](const char* familia) {
        return sistema.medir("Hamburguesa", {.fuente = familia})->ancho;
    };
    std::set<float> anchos;
    for (const char* familia :
         {"anton", "Bebas Neue", "DM Serif Display", "Courier Prime", "Antox"}) {
        anchos.insert(ancho(familia));
    }
    EXPECT_EQ(anchos.size(), 5u);
    EXPECT_EQ(ancho("Antox"), ancho(""));

    // The same font under another name, in both of the encodings of its name table.
    const auto anton = std::ranges::find_if(recursos_fuentes(), [](const base::Recurso& fuente) {
        return fuente.nombre.starts_with("Anton");
    });
    using namespace std::string_view_literals;
    // Both names have the same length, so the offsets held in the font's tables still fit. The
    // `sv` suffix keeps the zero bytes; a plain C string would end at the first.
    const std::string datos = base::reemplazar(base::reemplazar(anton->datos, "Anton", "Antox"),
                                               "A\0n\0t\0o\0n"sv, "A\0n\0t\0o\0x"sv);
    sistema.registrar_archivo_fuente(apoyo::escribir("rota.ttf", "no es una fuente"));
    sistema.registrar_archivo_fuente(apoyo::escribir("antox.ttf", datos));
    EXPECT_EQ(ancho("Antox"), ancho("Anton"));
    const uint64_t generacion = sistema.generacion();
    sistema.registrar_archivo_fuente(apoyo::carpeta() / "." / "antox.ttf");
    EXPECT_EQ(sistema.generacion(), generacion);
}

TEST(Texto, StacksPanelShadowOutlineAndGlyphs) {
    // A bar some 30 pixels wide through the centre of the image.
    Texto barra{"I",
                {.fuente = "Anton", .tamano = 200, .color = rojo, .fondo = Rgba{1, 1, 1, 0.5f}}};
    barra.estilo.contorno = {verde, 8};
    barra.estilo.sombra = {azul, 30, 0, 0};
    const auto imagen = dibujar(barra);
    EXPECT_NEAR(imagen.alto, 250 + 2 * (30 + 8 + 30), 2);
    const auto a_la_derecha = [&](int x) {
        return imagen.pixel(imagen.ancho / 2 + x, imagen.alto / 2);
    };
    // With the bar reaching 15 to each side, its outline reaches 23, and the shadow, moved 30 to
    // the right, spans 7 to 53. So 50 meets the shadow, and -40 the panel alone, whose
    // half-transparent white reads 128 throughout because colours are premultiplied by alpha.
    EXPECT_THAT(a_la_derecha(0), es_color(255, 0, 0));
    EXPECT_THAT(a_la_derecha(20), es_color(0, 255, 0));
    EXPECT_THAT(a_la_derecha(50), es_color(0, 0, 255));
    EXPECT_THAT(a_la_derecha(-40), es_color(128, 128, 128, 128));

    barra.estilo.color[3] = 0.5f;
    const auto tenue = dibujar(barra);
    // The outline also fills the area under the glyph, so half of its green shows through the red.
    EXPECT_THAT(tenue.pixel(tenue.ancho / 2, tenue.alto / 2), es_color(128, 128, 0));
}

TEST(Texto, AnOutlineOfAnyWidthIsAFullDisc) {
    Mascara punto(201, 201);
    for (int i = 0; i < 25; ++i) punto.valores[(98 + i / 5) * 201 + 98 + i % 5] = 255;
    for (const float radio : {3.0f, 16.0f, 90.0f}) {
        const Mascara disco = punto.ensanchada(radio);
        for (int i = 0; i < 201 * 201; ++i) {
            const double distancia = std::hypot(i % 201 - 100, i / 201 - 100);
            // The source is a square of 5 by 5 and not a point: its corners lie 2.8 from the
            // centre, so pixels a little past the radius may be covered and are not judged.
            if (distancia > radio && distancia < radio + 5) continue;
            ASSERT_EQ(disco.valores[i], distancia <= radio ? 255 : 0) << radio << " " << distancia;
        }
    }
    const Mascara suave = punto.ensanchada(30).desenfocada(4);
    EXPECT_EQ(suave.valores[100 * 201 + 100], 255);
    // On this row the square ends 2 from the centre, so widening by 30 puts the edge at 32, where
    // the blur leaves about half of 255.
    EXPECT_NEAR(suave.valores[100 * 201 + 132], 128, 20);
}

TEST(Texto, AHugeTextIsDrawnSofterOrNotAtAll) {
    SistemaTexto sistema;
    const auto enorme =
        rasterizar(sistema, {"ab", {.fuente = maquina.fuente, .tamano = 1e6f}}, 1, 512);
    EXPECT_LE(std::max(enorme->ancho, enorme->alto), 512u);
    EXPECT_NEAR(enorme->tamano_lienzo.ancho, 1.4e6, 0.05e6);
    // 1e9 is far from overflowing a float and is refused as well, so more than infinite results
    // must be caught.
    for (const float largo : {1e9f, 3e38f, INFINITY}) {
        EXPECT_FALSE(rasterizar(sistema, {"ab", {.contorno = {{negro, largo}}}}, 1, 16384));
        EXPECT_FALSE(rasterizar(sistema, {"ab", {.sombra = {{negro, largo, 0, largo}}}}, 1, 16384));
    }
    EXPECT_FALSE(rasterizar(sistema, {"ab", {.tamano = 3e38f}}, 1, 16384));
}

TEST_F(ConMotor, ATextsPanelIsItsBox) {
    CapaEscena capa{Texto{"ab", maquina}};
    std::get<Texto>(capa.contenido).estilo.fondo = azul;
    const auto caja = *motor.caja_de_capa(capa, 100, 100);
    // Half of two characters by one line is 24 by 25, to which the panel adds 14 and 6. Around the
    // centre at 50 it starts at 12 and 19, between the two pixels read below.
    EXPECT_NEAR(caja.medio.x, 24 + 14, 0.1);
    EXPECT_NEAR(caja.medio.y, 25 + 6, 0.1);
    const auto imagen = pintar(capa);
    EXPECT_THAT(imagen.pixel(13, 20), es_color(0, 0, 255));
    EXPECT_THAT(imagen.pixel(10, 17), es_color(0, 0, 0));
}

}  // namespace
}  // namespace tovel::motor
