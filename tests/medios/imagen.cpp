/*
 * Checks how still pictures are read, reduced, turned upright and written, from files as well as
 * from bytes in memory. Most tests start from `crear_bandera`, whose two colours show at once
 * whether a picture was turned, mirrored or squeezed. Results are judged by pixels at chosen
 * places, with a margin where the format is lossy.
 */
#include "medios/info.hpp"
#include "ver.hpp"

namespace tovel::medios {
namespace {

using apoyo::bien;
using apoyo::escribir;
using apoyo::ffmpeg;
using apoyo::fotogramas_de;
using apoyo::leer;

/// 40 x 20: red on the left, blue on the right.
Ruta crear_bandera(const Ruta& ruta, std::string_view opciones = "") {
    // Pads a red square with blue on its right. The options go just before the output name, so
    // they apply to the output file; its path is returned.
    return ffmpeg(fmt::format("-f lavfi -i color=red:s=20x20,format=rgba,pad=40:20:0:0:blue "
                              "-frames:v 1 {}",
                              opciones),
                  ruta);
}

TEST(Imagen, DecodesEveryFormatFromAFileAndFromBytes) {
    for (const char* nombre : {"a.png", "a.jpg", "a.gif", "a.webp", "a.bmp"}) {
        const Ruta ruta = crear_bandera(nombre);
        // The bytes come without a name, so the format must be recognised from the content.
        for (const Cuadro& cuadro : {bien(leer_imagen(ruta, Tamano{20, 20})),
                                     bien(decodificar_imagen(leer(ruta), Tamano{20, 20}))}) {
            EXPECT_EQ(cuadro.formato, FormatoCuadro::Rgba8);
            // The size asked for is a box to fit into, not a shape to take: 40x20 in a box of
            // 20x20 becomes 20x10.
            EXPECT_EQ(Tamano(cuadro.ancho, cuadro.alto), Tamano(20, 10)) << nombre;
            EXPECT_THAT(ver(cuadro).pixel(2, 5), color(255, 0, 0, 255, 8)) << nombre;
            EXPECT_THAT(ver(cuadro).pixel(19, 9), color(0, 0, 255, 255, 8)) << nombre;
        }
    }
}

// Only a source without alpha may say so, since an opaque picture skips premultiplying.
TEST(Imagen, APictureIsKnownOpaqueOnlyWhereItsSourceHasNoAlpha) {
    struct Caso {
        const char* nombre;
        const char* formato;
        bool opaco;
    };
    // The GIF counts as not opaque, since a palette may hold a transparent entry.
    for (const auto [nombre, formato, opaco] :
         {Caso{"rgb.png", "rgb24", true}, Caso{"a.jpg", "yuvj420p", true},
          Caso{"a.mp4", "yuv420p", true}, Caso{"rgba.png", "rgba", false},
          Caso{"a.gif", "pal8", false}}) {
        SCOPED_TRACE(nombre);
        const Ruta ruta = ffmpeg(
            fmt::format("-f lavfi -i color=red@0.5:s=8x8,format=rgba -frames:v 1 -pix_fmt {}",
                        formato),
            nombre);
        const Cuadro cuadro = bien(leer_imagen(ruta));
        EXPECT_EQ(cuadro.opaco, opaco);
        const std::vector<uint8_t> pixeles = cuadro.rgba();
        // The loop runs only for pictures that claim to be opaque, and there every fourth byte,
        // the alpha, must be 255.
        for (size_t i = 3; cuadro.opaco && i < pixeles.size(); i += 4) ASSERT_EQ(pixeles[i], 255);
    }
}

TEST(Imagen, AStillKeepsAllTheColourThatItHas) {
    // Even columns are blue and odd ones red, with colour stored at full size. Halving the colour
    // at any point would blend each pair of neighbours into purple.
    const Ruta rayas = apoyo::ffmpeg(
        "-f lavfi -i color=s=16x16,format=rgb24,geq=r='255*mod(X,2)':g=0:b='255-255*mod(X,2)' "
        "-frames:v 1 -pix_fmt yuvj444p -q:v 1",
        "rayas.jpg");
    const auto pixeles = apoyo::bien(leer_imagen(rayas)).rgba();
    // Red of the pixels 6 and 7 in the first row, four bytes to a pixel: nearly none in the even
    // one, nearly full in the odd one.
    EXPECT_LT(pixeles.at(4 * 6), 30);
    EXPECT_GT(pixeles.at(4 * 7), 225);
}

TEST(Imagen, RefusesWhatIsNotAPictureOrClaimsToBeHuge) {
    std::string enorme = leer(crear_bandera("a.gif"));
    // A GIF holds its width and height at bytes 6 to 9, low byte first, so 80 3E is 0x3E80. As
    // RGBA that would take 1,024,000,000 bytes, claimed by a tiny file.
    enorme.replace(6, 4, "\x80\x3E\x80\x3E");  // 16000 x 16000
    for (const std::string& bytes :
         {std::string(), std::string("<html>"), std::string("\x89PNG\r\n"), enorme}) {
        EXPECT_FALSE(decodificar_imagen(bytes));
    }
}

TEST(Imagen, ARotatedVideoComesOutUpright) {
    crear_bandera("llano.mp4");
    struct Caso {
        int antihorario;
        uint32_t rotacion;
        int x_rojo, y_rojo;
    };
    // The tag counts anticlockwise and `rotacion` clockwise, so 270 becomes 90. The red left half
    // then moves to the top, to the right or to the bottom, which is where each case looks for it.
    for (const auto [antihorario, rotacion, x, y] :
         {Caso{270, 90, 10, 2}, {180, 180, 37, 10}, {90, 270, 10, 37}}) {
        // The stream is copied and only its rotation tag changes, so an upright picture can only
        // come from obeying the tag.
        ffmpeg(fmt::format("-i llano.mp4 -c copy -metadata:s:v rotate={}", antihorario), "a.mp4");
        EXPECT_EQ(bien(leer_info("a.mp4")).pista_video->rotacion, rotacion);
        EXPECT_THAT(ver(bien(leer_fotograma("a.mp4", 0))).pixel(x, y), color(255, 0, 0, 255, 8));
    }
    // The file left by the last round is turned by 270 and stands 20x40 upright. In a box of
    // 100x20 it becomes 10x20, which holds only if the box is applied after turning.
    const Cuadro reducido = bien(leer_fotograma("a.mp4", 0, Tamano{100, 20}));
    EXPECT_EQ(Tamano(reducido.ancho, reducido.alto), Tamano(10, 20));
}

TEST(Imagen, APhotographFollowsItsExifOrientation) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the length of the literal; as a plain C string it would end at its
    // first zero byte.
    constexpr auto girada_90 =
        "\xFF\xE1\0\x22"
        "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0"sv;
    // The block goes right behind the two-byte marker that opens every JPEG.
    const std::string bytes = leer(crear_bandera("a.jpg")).insert(2, girada_90);
    for (const Cuadro& cuadro :
         {bien(decodificar_imagen(bytes)), bien(leer_imagen(escribir("b.jpg", bytes)))}) {
        // The height is what proves the turn, since this pixel is red in the unturned picture too.
        // The pixel then tells a turn to the right from one to the left, which would put blue on
        // top.
        ASSERT_EQ(cuadro.alto, 40u);
        EXPECT_THAT(ver(cuadro).pixel(10, 2), color(255, 0, 0, 255, 8));
    }
}

TEST(Imagen, EncodesPngExactlyAndJpegClosely) {
    std::vector<uint8_t> pixeles;
    // The alpha runs through all values from 0 to 255, and the size is odd both ways.
    for (int i = 0; i < 33 * 17; ++i) pixeles.insert(pixeles.end(), {200, 90, 30, uint8_t(i)});
    const Cuadro cuadro = Cuadro::de_rgba(pixeles, 33, 17);
    // Even pixels with alpha 0 must keep their colour, so nothing may be multiplied by alpha on
    // the way to the PNG.
    EXPECT_EQ(fotogramas_de(escribir("a.png", bien(codificar_png(cuadro)))).at(0).rgba, pixeles);
    // The last pixel, number 560, has alpha 560 - 512 = 48. JPEG has no alpha, and the colour must
    // come out unblended.
    EXPECT_THAT(fotogramas_de(escribir("a.jpg", bien(codificar_jpeg(cuadro)))).at(0).pixel(32, 16),
                color(200, 90, 30));

    const Cuadro detalle =
        bien(leer_imagen(ffmpeg("-f lavfi -i testsrc2=s=64x64 -frames:v 1", "b.png")));
    // A detailed picture is needed here, because quality hardly changes the size of a flat one.
    EXPECT_LT(bien(codificar_jpeg(detalle, 20)).size(), bien(codificar_jpeg(detalle, 90)).size());
}

}  // namespace
}  // namespace tovel::medios
