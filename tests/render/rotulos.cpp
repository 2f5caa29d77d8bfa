#include "render/rotulos.hpp"

#include <algorithm>

#include "montaje.hpp"
#include "render/escena.hpp"

namespace tovel::render {
namespace {

constexpr uint8_t gris = 128;

/// A flat grey picture in YUV 4:2:0, its rows padded as a decoder's are.
medios::Cuadro fondo_gris(uint32_t ancho, uint32_t alto) {
    medios::Cuadro cuadro{.ancho = ancho, .alto = alto, .formato = medios::FormatoCuadro::Yuv420p};
    for (const auto& [lado, filas] :
         {std::pair{ancho, alto}, {ancho / 2, alto / 2}, {ancho / 2, alto / 2}}) {
        const size_t paso = lado + 32;
        const auto pixeles = std::make_shared<std::vector<uint8_t>>(paso * filas, gris);
        cuadro.planos.push_back({{pixeles, pixeles->data()}, paso});
    }
    return cuadro;
}

using Rotulos = ConProyecto;

// A caption waits for the encoder as the samples of its box alone: a copy of the whole picture for
// each one waiting took more memory than a plain transcode of the same video.
TEST_F(Rotulos, ACaptionIsHeldAsTheSamplesOfItsBoxAlone) {
    proyecto.ajustes = {.ancho = 640, .alto = 360};
    poner(s1, proyecto::ContenidoTexto{"Hola", {.tamano = 30}}, 1).transform.y = 0.35f;
    CacheEscena cache(".");
    const escena::Plan plan = escena::planear(proyecto, 0.5, cache);
    const medios::Cuadro fondo = fondo_gris(640, 360);
    Rotulador rotulador;
    const auto parche = rotulador.rotular(fondo, plan);
    ASSERT_TRUE(parche && !parche->vacio());
    const motor::Zona zona = parche->zona;
    EXPECT_LT(size_t{zona.ancho} * zona.alto * 20, size_t{640} * 360);
    EXPECT_EQ(parche->lumas.size(), size_t{zona.ancho} * zona.alto);
    EXPECT_EQ(parche->cromas_u.size(), size_t{zona.ancho / 2} * (zona.alto / 2));
    EXPECT_EQ(parche->cromas_v.size(), parche->cromas_u.size());

    // Laid on the picture, it changes its box and nothing else.
    Lienzo lienzo;
    const medios::Cuadro rotulado = lienzo.pegar(fondo, *parche);
    int cambiadas = 0;
    for (uint32_t y = 0; y < 360; ++y) {
        for (uint32_t x = 0; x < 640; ++x) {
            const bool dentro =
                x >= zona.x && x < zona.x + zona.ancho && y >= zona.y && y < zona.y + zona.alto;
            const uint8_t luma = rotulado.planos[0].fila(y)[x];
            if (!dentro) {
                EXPECT_EQ(luma, gris) << x << "," << y;
            }
            cambiadas += luma != gris;
        }
    }
    EXPECT_GT(cambiadas, 100);
    // The picture under it is as it was.
    EXPECT_EQ(fondo.planos[0].fila(zona.y + zona.alto / 2)[zona.x + zona.ancho / 2], gris);
}

// Another encoder than the software one may hold a picture on a thread of its own after taking it.
TEST_F(Rotulos, APictureStillHeldIsNeverWrittenOver) {
    const medios::Cuadro fondo = fondo_gris(64, 48);
    const Parche parche{{8, 8, 4, 2}, std::vector<uint8_t>(8, 200), {30, 30}, {40, 40}};
    Lienzo lienzo;
    const medios::Cuadro primero = lienzo.pegar(fondo, parche);
    medios::Cuadro segundo = lienzo.pegar(fondo, parche);
    EXPECT_NE(segundo.planos[0].datos.get(), primero.planos[0].datos.get());
    EXPECT_EQ(primero.planos[0].fila(8)[8], 200);
    EXPECT_EQ(primero.planos[1].fila(4)[5], 30);
    EXPECT_EQ(primero.planos[2].fila(4)[4], 40);
    EXPECT_EQ(primero.planos[0].fila(8)[12], gris);
    // Once let go, its pixels are taken again rather than new ones.
    const uint8_t* suyos = segundo.planos[0].datos.get();
    const uint64_t serie = segundo.serie;
    segundo = {};
    const medios::Cuadro tercero = lienzo.pegar(primero, parche);
    EXPECT_EQ(tercero.planos[0].datos.get(), suyos);
    EXPECT_NE(tercero.serie, serie);
    EXPECT_EQ(tercero.planos[0].fila(9)[11], 200);
}

}  // namespace
}  // namespace tovel::render
