/*
 * Checks what `leer_info` tells about a media file and the exact words it gives when it refuses
 * one. Good files are made with FFmpeg helpers, and broken WAV files are put together byte by
 * byte, so the positions in the messages can be worked out by hand. File names that FFmpeg could
 * take for something else are tried as well.
 */
#include "medios/info.hpp"

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "medios/audio.hpp"
#include "medios/video.hpp"

namespace tovel::medios {
namespace {

using apoyo::bien;
using apoyo::crear_imagen;
using apoyo::crear_tono;
using apoyo::crear_video;
using apoyo::error_de;
using apoyo::escribir;
using apoyo::ffmpeg;
using apoyo::leer;

TEST(Info, DescribesBothStreams) {
    const auto info = bien(leer_info(crear_video("a.mp4", {.fps = "30000/1001", .tono = 440})));
    // The rate must equal 30000.0 / 1001 exactly, so it has to be worked out from the fraction and
    // not from a rounded 29.97.
    EXPECT_EQ(info.pista_video, (InfoVideo{"h264", 30000.0 / 1001, 64, 48, 0}));
    EXPECT_EQ(info.pista_audio, (InfoAudio{"aac", 48000, 2}));
    // AAC comes in whole frames, so the file may run a little over the second.
    EXPECT_NEAR(info.duracion, 1, 0.05);
}

TEST(Info, ACoverIsNotVideo) {
    crear_imagen("portada.png", "red");
    crear_tono("tono.wav", 0.2);
    // `attached_pic` marks the picture as a cover. It is still a video stream in the file, and it
    // is this mark that must keep it out of the description and away from the video reader.
    ffmpeg("-i tono.wav -i portada.png -map 0 -map 1 -c:v copy -disposition:v attached_pic",
           "a.mp3");
    EXPECT_FALSE(bien(leer_info("a.mp3")).pista_video);
    EXPECT_EQ(error_de(LectorVideo::abrir("a.mp3")), "el archivo no tiene video");
    EXPECT_EQ(error_de(LectorAudio::abrir("portada.png", 48000)), "el archivo no tiene audio");
}

TEST(Info, SaysWhyAFileDoesNotOpen) {
    // A missing file gets the program's own words; for a file that exists but makes no sense,
    // FFmpeg's message is passed on.
    EXPECT_EQ(error_de(leer_info("nada.mp4")), "no se pudo abrir nada.mp4: no existe");
    escribir("notas.mp4", "esto no es un video");
    EXPECT_EQ(error_de(leer_info("notas.mp4")),
              "no se pudo abrir notas.mp4: Invalid data found when processing input");
}

// A recorder killed before its data chunk leaves the header and zeros: that is said at once,
// however large the file.
TEST(Info, AWavWhoseHeaderStopsBeforeItsSoundIsRefusedAtOnce) {
    using namespace std::string_literals;
    // 12 bytes of RIFF opening, 8 of chunk header and 16 of format data make the 36 bytes reported
    // below. The `s` suffix keeps the zero bytes in the string.
    const std::string cabecera =
        "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x80\xbb\0\0\0\x77\x01\0\x02\0\x10\0"s;
    const std::string lista = "LIST\x04\0\0\0INFO"s;
    struct Caso {
        std::string nombre, cabecera;
        uint64_t tamano, fin;
    };
    // `fin` is where the last whole chunk ends: 36, or 36 + 12 = 48 with the list. The third file
    // stops right there, with no zeros behind it.
    for (const auto& [nombre, principio, tamano, fin] :
         {Caso{"ceros.wav", cabecera, 4 << 20, 36},
          Caso{"lista.wav", cabecera + lista, 3ULL << 30, 48},
          Caso{"cortada.wav", cabecera, cabecera.size(), 36}}) {
        escribir(nombre, principio);
        // Growing the file fills it with zeros that need no disk space. Searching 3 GiB of them
        // for a sound chunk would be slow, so the reader has to stop at the first.
        std::filesystem::resize_file(nombre, tamano);  // sparse
        EXPECT_EQ(
            error_de(leer_info(nombre)),
            fmt::format("no se pudo abrir {}: la cabecera WAV acaba a los {} bytes sin llegar al "
                        "sonido, como la deja una grabación cortada antes de empezar",
                        nombre, fin));
    }
    // A whole WAV must still pass the same check.
    EXPECT_DOUBLE_EQ(bien(leer_info(crear_tono("bien.wav", 0.25))).duracion, 0.25);
}

// Chunks that say nothing may come before the sound, as many as a writer likes: the file is read,
// unless there are more than any writer puts, which is said as that.
TEST(Info, AWavWithManyEmptyChunksBeforeItsSoundIsReadOrNamedForThem) {
    const std::string tono = leer(crear_tono("tono.wav", 0.25));
    std::string vacios;
    // Each empty chunk is 8 bytes, a name and a length of zero; the explicit 8 is needed because
    // the text holds zero bytes.
    for (int i = 0; i < 20'000; ++i) vacios += std::string_view("JUNK\0\0\0\0", 8);
    // The first 12 bytes open the file, so the empty chunks land before the format as well as
    // before the sound.
    escribir("vacios.wav", tono.substr(0, 12) + vacios + tono.substr(12));
    EXPECT_DOUBLE_EQ(bien(leer_info("vacios.wav")).duracion, 0.25);

    std::string sin_fin;
    // One chunk over the limit. The position in the message is 12 + 1,000,000 × 8 = 8,000,012,
    // where the one too many begins.
    for (int i = 0; i < 1'000'001; ++i) sin_fin += std::string_view("JUNK\0\0\0\0", 8);
    escribir("sin_fin.wav", tono.substr(0, 12) + sin_fin + tono.substr(12));
    EXPECT_EQ(error_de(leer_info("sin_fin.wav")),
              "no se pudo abrir sin_fin.wav: su cabecera WAV sigue con más de 1000000 bloques a "
              "los 8000012 bytes sin llegar al sonido: ningún programa que graba pone tantos, y no "
              "se lee más allá");
}

TEST(Info, ANameIsNeverAProtocolOrAPattern) {
    crear_tono("otro.wav", 1);
    const Ruta corto = crear_tono("corto.wav", 0.25);
    // FFmpeg would read `concat:otro.wav` as an order to open `otro.wav`. That file lasts 1 s and
    // this one 0.25 s, so the duration tells which was opened.
    for (const char* nombre : {"toma:1.wav", "concat:otro.wav"}) {
        std::filesystem::copy_file(corto, nombre);
        EXPECT_DOUBLE_EQ(bien(leer_info(nombre)).duracion, 0.25) << nombre;
    }
    crear_imagen("foto1.png", "red", 8, 8);
    // Taken as a pattern, `foto%d.png` would lead to `foto1.png`, which is 8 wide. A width of 32
    // shows that the name was taken literally.
    std::filesystem::rename(crear_imagen("grande.png", "red", 32, 32), "foto%d.png");
    EXPECT_EQ(bien(leer_info("foto%d.png")).pista_video->ancho, 32u);
}

}  // namespace
}  // namespace tovel::medios
