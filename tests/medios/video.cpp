#include "medios/video.hpp"

#include <cmath>
#include <numeric>
#include <random>
#include <set>

#include "medios/interno/decodificador_video.hpp"
#include "medios/precarga.hpp"
#include "ver.hpp"

namespace tovel::medios {
namespace {

using apoyo::bien;
using apoyo::crear_imagen;
using apoyo::crear_video;
using apoyo::error_de;
using apoyo::escribir;
using apoyo::esperar;
using apoyo::ffmpeg;
using apoyo::leer;

const std::string con_b =
    "-c:v libx264 -preset veryfast -crf 12 -bf 3 -b_strategy 0 -sc_threshold 0";

int numero_en(LectorVideo& lector, double t) {
    return ver(bien(lector.cuadro_en(t))).numero();
}

struct Caso {
    const char* nombre;
    const char* archivo;
    std::string opciones;
};

class Busqueda : public testing::TestWithParam<Caso> {};

TEST_P(Busqueda, IsFrameExactInAnyOrder) {
    constexpr int cuadros = 240;
    constexpr double fps = 30000.0 / 1001;
    auto lector = bien(LectorVideo::abrir(
        crear_video(GetParam().archivo,
                    {.segundos = 8, .fps = "30000/1001", .opciones = GetParam().opciones})));
    const double primero = bien(lector.cuadro_en(0)).tiempo;
    EXPECT_NEAR(primero, 0, 0.05);

    std::vector<int> orden(cuadros);
    std::iota(orden.begin(), orden.end(), 0);
    std::ranges::shuffle(orden, std::mt19937(7));
    for (const int n : orden) {
        const double dentro = n % 2 == 0 ? 0 : 0.9;  // Both ends of a frame's time on show.
        ASSERT_EQ(numero_en(lector, primero + (n + dentro) / fps), n);
    }
    EXPECT_EQ(numero_en(lector, 1e9), cuadros - 1);
    EXPECT_EQ(numero_en(lector, std::nan("")), 0);

    ASSERT_EQ(numero_en(lector, primero + 200 / fps), 200);
    for (int n = 201; n < cuadros; ++n)
        ASSERT_EQ(ver(bien(lector.siguiente()).value()).numero(), n);
    EXPECT_FALSE(bien(lector.siguiente()));
    EXPECT_EQ(numero_en(lector, -1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Video, Busqueda,
    testing::Values(Caso{"LongGop", "a.mp4", con_b + " -g 100"},
                    Caso{"OpenGop", "a.mp4", con_b + " -g 30 -x264-params open-gop=1"},
                    Caso{"Matroska", "a.mkv", con_b + " -g 50"},
                    Caso{"LateTransportStream", "a.ts", con_b + " -g 70 -output_ts_offset 600"},
                    Caso{"Mpeg2TransportStream", "a.ts", "-c:v mpeg2video -q:v 2 -bf 2 -g 18"}),
    [](const auto& caso) { return caso.param.nombre; });

TEST(Video, AtAVariableRateAFrameStaysOnShowUntilTheNext) {
    // Bursts of seven frames, each followed by a still of 23 frames.
    crear_video("fijo.mp4", {.segundos = 8});
    ffmpeg("-i fijo.mp4 -vf select='lt(mod(n,30),7)' -fps_mode vfr -g 20 " + con_b, "a.mp4");
    auto lector = bien(LectorVideo::abrir("a.mp4"));
    for (int n = 200; n >= 0; n -= 3) {
        ASSERT_EQ(numero_en(lector, n / 30.0), n / 30 * 30 + std::min(n % 30, 6)) << n;
    }
}

// Playback that passes over a cut goes from the last picture before it to the one after it, and
// the pictures that the jump skipped are still exact when asked for.
TEST(Video, AJumpPassesOverACutAndWhatItSkippedCanStillBeShown) {
    crear_video("a.mp4", {.segundos = 4, .opciones = con_b + " -g 240"});
    const auto siguiente = [](LectorVideo& lector) {
        return ver(bien(lector.siguiente()).value()).numero();
    };
    auto lector = bien(LectorVideo::abrir("a.mp4"));
    ASSERT_EQ(numero_en(lector, 10 / 30.0), 10);
    lector.saltar(Salto{12 / 30.0, 30 / 30.0});
    EXPECT_EQ(siguiente(lector), 11);
    EXPECT_TRUE(lector.saltando());
    EXPECT_EQ(siguiente(lector), 30);
    EXPECT_FALSE(lector.saltando());
    EXPECT_EQ(siguiente(lector), 31);
    // One that is already behind is passed by.
    lector.saltar(Salto{20 / 30.0, 25 / 30.0});
    EXPECT_EQ(siguiente(lector), 32);

    // Asked for just before the jump, among the pictures that the decoder was given to skip.
    for (int n = 30; n < 36; ++n) {
        auto otro = bien(LectorVideo::abrir("a.mp4"));
        otro.saltar(Salto{30 / 30.0, 60 / 30.0});
        for (int antes = 1; antes < 30; ++antes) ASSERT_EQ(siguiente(otro), antes);
        EXPECT_EQ(numero_en(otro, n / 30.0), n);
    }
}

// At a cut, a seek to a key picture after the one decoded last pays as soon as it decodes fewer
// pictures than decoding on through those passed over would.
TEST(Video, AJumpSeeksWhereThatDecodesLess) {
    crear_video("a.mp4", {.segundos = 2, .opciones = "-c:v libx264 -bf 0 -g 30 -sc_threshold 0"});
    for (int desde = 20; desde < 30; ++desde) {
        auto lector = bien(LectorVideo::abrir("a.mp4", {.reproduccion = true}));
        for (int n = 1; n < desde; ++n)
            ASSERT_EQ(ver(bien(lector.siguiente()).value()).numero(), n);
        const size_t antes = lector.decodificados();
        lector.saltar(Salto{desde / 30.0, 30 / 30.0});
        EXPECT_EQ(ver(bien(lector.siguiente()).value()).numero(), 30);
        // The picture where the jump begins, the key one, and the one after it, which shows that
        // the key one is the last on show at the jump's end.
        EXPECT_EQ(lector.decodificados() - antes, 3) << "from " << desde;
    }
}

TEST(Video, TheSamePictureIsSharedAndOutlivesItsReader) {
    std::optional lector = bien(LectorVideo::abrir(crear_video("a.mp4"), {.hardware = true}));
    const Cuadro cuadro = bien(lector->cuadro_en(0.1));
    EXPECT_EQ(bien(lector->cuadro_en(0.11)).serie, cuadro.serie);
    EXPECT_NE(bien(lector->cuadro_en(0.9)).serie, cuadro.serie);
    lector.reset();
    EXPECT_EQ(ver(cuadro).numero(), 3);
}

TEST(Video, ColoursComeThroughEveryLayout) {
    crear_imagen("color.png", "0xd04020");
    for (const std::string_view opciones :
         {"-c:v png", "-c:v mjpeg -q:v 1 -pix_fmt yuvj420p", "-c:v ffv1 -pix_fmt yuv422p10le",
          "-c:v ffv1 -vf scale=out_color_matrix=bt709 -pix_fmt yuv420p -colorspace bt709"}) {
        ffmpeg(fmt::format("-i color.png {}", opciones), "a.mkv");
        for (const auto formato : {FormatoCuadro::Rgba8, FormatoCuadro::Yuv420p,
                                   FormatoCuadro::Nv12, FormatoCuadro::Bgra8}) {
            auto lector = bien(LectorVideo::abrir("a.mkv", {Tamano{33, 100}, false, formato}));
            const Cuadro cuadro = bien(lector.cuadro_en(0));
            EXPECT_EQ(cuadro.formato, formato);
            EXPECT_EQ(cuadro.ancho, es_rgb(formato) ? 33u : 32u);
            EXPECT_THAT(ver(cuadro).pixel(16, 12), color(0xd0, 0x40, 0x20)) << opciones;
        }
    }
}

// A preview shrinks 4:2:0 in two steps, the planes and then to RGB, each with its own colours: the
// range and the matrix must reach the second, at any size that the quick way takes.
TEST(Video, APreviewsQuickShrinkKeepsTheColours) {
    crear_imagen("color.png", "0xd04020", 96, 72);
    for (const std::string_view opciones :
         {"-vf scale=out_color_matrix=bt709 -pix_fmt yuv420p -colorspace bt709",
          "-pix_fmt yuv420p -colorspace bt470bg", "-pix_fmt yuvj420p", "-pix_fmt yuv422p"}) {
        ffmpeg(fmt::format("-i color.png -c:v ffv1 {}", opciones), "a.mkv");
        for (const Tamano maximo : {Tamano{48, 48}, Tamano{30, 30}, Tamano{95, 95}}) {
            auto lector = bien(LectorVideo::abrir(
                "a.mkv",
                {.tamano_maximo = maximo, .formato = FormatoCuadro::Rgba8, .rapido = true}));
            const Cuadro cuadro = bien(lector.cuadro_en(0));
            EXPECT_EQ(cuadro.ancho, maximo.ancho);
            const auto ancho = static_cast<int>(cuadro.ancho);
            const auto alto = static_cast<int>(cuadro.alto);
            for (const auto& [x, y] :
                 {std::pair{0, alto / 2}, {ancho / 2, 1}, {ancho - 1, alto / 2}}) {
                EXPECT_THAT(ver(cuadro).pixel(x, y), color(0xd0, 0x40, 0x20))
                    << opciones << " at " << maximo.ancho << ", " << x << "," << y;
            }
        }
    }
}

TEST(Video, Vp9KeepsItsAlpha) {
    crear_imagen("velo.png", "red@0.5");
    ffmpeg("-i velo.png -c:v libvpx-vp9 -pix_fmt yuva420p -lossless 1", "a.webm");
    EXPECT_EQ(error_de(LectorVideo::abrir_con("a.webm", {}, true)),
              "ffmpeg: un video con alfa se decodifica por software");
    const Cuadro cuadro = bien(bien(LectorVideo::abrir("a.webm", {.hardware = true})).cuadro_en(0));
    EXPECT_EQ(cuadro.formato, FormatoCuadro::Rgba8);
    EXPECT_THAT(ver(cuadro).pixel(5, 5), color(255, 0, 0, 127));
}

TEST(Video, AFileCutShortOrDamagedPlaysAsFarAsItGoes) {
    std::string bytes = leer(
        crear_video("a.mp4", {.segundos = 8, .opciones = con_b + " -g 30 -movflags +faststart"}));
    bytes.resize(bytes.size() * 4 / 5);
    bytes.replace(bytes.size() * 3 / 4, 60, 60, '\xFF');
    auto lector = bien(LectorVideo::abrir(escribir("roto.mp4", bytes)));
    double ultimo = 0;
    while (const auto cuadro = bien(lector.siguiente())) ultimo = cuadro->tiempo;
    EXPECT_GT(ultimo, 4);
    EXPECT_EQ(numero_en(lector, 0.5), 15);
    EXPECT_EQ(bien(lector.cuadro_en(7.9)).tiempo, ultimo);
}

TEST(Video, TheHardwareFormatIsTakenWhereverItIsOffered) {
    const Contexto contexto = nuevo_contexto(nullptr);
    contexto->opaque = reinterpret_cast<void*>(intptr_t{AV_PIX_FMT_VAAPI});
    const AVPixelFormat con[]{AV_PIX_FMT_NV12, AV_PIX_FMT_VAAPI, AV_PIX_FMT_NONE};
    const AVPixelFormat sin[]{AV_PIX_FMT_CUDA, AV_PIX_FMT_NV12, AV_PIX_FMT_NONE};
    EXPECT_EQ(elegir_formato_hw(contexto.get(), con), AV_PIX_FMT_VAAPI);
    EXPECT_EQ(elegir_formato_hw(contexto.get(), sin), AV_PIX_FMT_NV12);
}

int numero_al_llegar(Precarga& precarga, double t) {
    std::optional<Cuadro> cuadro;
    EXPECT_TRUE(
        esperar([&] { return (cuadro = precarga.cuadro_con_espera(t)) && precarga.al_dia(); }));
    return ver(cuadro.value()).numero();
}

TEST(Precarga, FollowsPlaybackJumpsAndScrubbing) {
    const Ruta ruta = crear_video("a.mp4", {.segundos = 8, .opciones = con_b + " -g 40"});
    for (const size_t capacidad : {1, 8}) {
        auto precarga = bien(Precarga::iniciar(bien(LectorVideo::abrir(ruta)), capacidad));
        for (const int n : {0, 1, 2, 3, 10, 180, 181, 179, 20, 239}) {
            ASSERT_EQ(numero_al_llegar(precarga, n / 30.0), n);
        }
        EXPECT_EQ(numero_al_llegar(precarga, 100), 239);
        for (int n = 200; n > 50; --n) precarga.reiniciar(n / 30.0);
        EXPECT_EQ(numero_al_llegar(precarga, 51 / 30.0), 51);
        EXPECT_FALSE(precarga.error());
    }  // Dropped with its worker waiting on a full channel.
}

// A decoder made ready for a cut a little ahead starts again there, skipping the pictures that no
// other depends on, rather than decode on through what another decoder shows meanwhile; one that is
// nearly there decodes on.
TEST(Precarga, ADecoderMadeReadyForALaterCutShowsNothingOnTheWay) {
    const Ruta ruta = crear_video("a.mp4", {.segundos = 4, .opciones = con_b + " -g 240"});
    auto precarga = bien(Precarga::iniciar(bien(LectorVideo::abrir(ruta))));
    ASSERT_EQ(numero_al_llegar(precarga, 0), 0);
    std::set<int> vistos;
    EXPECT_TRUE(esperar([&] {
        if (const auto cuadro = precarga.anticipar(1)) vistos.insert(ver(*cuadro).numero());
        return vistos.contains(30);
    }));
    EXPECT_THAT(vistos, testing::ElementsAre(30));
    EXPECT_TRUE(esperar([&] {
        const auto cuadro = precarga.anticipar(31 / 30.0);
        return cuadro && ver(*cuadro).numero() == 31;
    }));
}

// A decoder that goes on to the next clip's pictures in the same file hands none of those between,
// and shrinks what it decodes to the limit it is given.
TEST(Precarga, AChainedDecoderGoesStraightFromOneStretchToTheNext) {
    const Ruta ruta = crear_video("a.mp4", {.segundos = 4, .opciones = con_b + " -g 240"});
    auto precarga = bien(Precarga::iniciar(bien(LectorVideo::abrir(ruta))));
    ASSERT_EQ(numero_al_llegar(precarga, 0), 0);
    precarga.encadenar({12 / 30.0, 20 / 30.0});
    for (int n = 1; n < 12; ++n) ASSERT_EQ(numero_al_llegar(precarga, n / 30.0), n);
    // Past the cut, the last picture before it stays until the next stretch's first.
    EXPECT_EQ(numero_al_llegar(precarga, 15 / 30.0), 11);
    EXPECT_EQ(numero_al_llegar(precarga, 20 / 30.0), 20);

    // Past the pictures decoded already.
    precarga.limitar(Tamano{32, 32});
    std::optional<Cuadro> cuadro;
    EXPECT_TRUE(esperar([&] {
        cuadro = precarga.cuadro_con_espera(45 / 30.0);
        return cuadro && ver(*cuadro).numero() == 45;
    }));
    EXPECT_EQ(std::pair(cuadro->ancho, cuadro->alto), std::pair(32u, 24u));
}

/// A stand-in for the steady clock, by which each reading is `paso` after the one before.
Precarga::Reloj reloj_a_pasos(std::chrono::milliseconds paso) {
    return [paso, ahora = Precarga::Instante()]() mutable { return ahora += paso; };
}

// Playback decodes on one thread for as long as that keeps up with the pictures' own pace, and on
// more from the next key picture on once it does not, with no picture lost or changed on the way.
// Exports keep as many threads as suit from the start.
TEST(Precarga, DecodesOnOneThreadUntilThatFallsBehind) {
    const Ruta ruta = crear_video("a.mp4", {.segundos = 4, .opciones = con_b + " -g 20"});
    EXPECT_FALSE(bien(LectorVideo::abrir(ruta)).un_hilo());
    auto exportacion = bien(LectorVideo::abrir(ruta));
    std::vector<std::vector<uint8_t>> esperados{ver(bien(exportacion.cuadro_en(0))).rgba};
    while (const auto cuadro = bien(exportacion.siguiente()))
        esperados.push_back(ver(*cuadro).rgba);
    ASSERT_EQ(esperados.size(), 120);

    using namespace std::chrono_literals;
    // Each picture is timed from one reading to the next: 10 ms keeps up with 30 pictures a
    // second, 40 ms does not.
    for (const auto& [lectura, queda_en_uno] : {std::pair{10ms, true}, {40ms, false}}) {
        auto precarga = bien(Precarga::iniciar(
            bien(LectorVideo::abrir(ruta, {.reproduccion = true})), 8, reloj_a_pasos(lectura)));
        EXPECT_TRUE(precarga.un_hilo());
        for (int n = 0; n < 120; ++n) {
            std::optional<Cuadro> cuadro;
            ASSERT_TRUE(esperar([&] {
                cuadro = precarga.cuadro_con_espera(n / 30.0);
                return cuadro && precarga.al_dia();
            }));
            ASSERT_TRUE(ver(*cuadro).rgba == esperados[n]) << "picture " << n;
        }
        EXPECT_EQ(precarga.un_hilo(), queda_en_uno) << lectura.count() << " ms a reading";
    }
}

TEST(Precarga, AJumpGetsPastAFailure) {
    std::string bytes = leer(
        crear_video("a.mov", {.segundos = 40, .ancho = 16, .alto = 16, .opciones = "-c:v png"}));
    for (size_t n = 0, i = 0; (i = bytes.find("\x89PNG", i + 1)) != std::string::npos; ++n) {
        if (n >= 5 && n < 1100) bytes[i] = 0;
    }
    const Silencio silencio;
    auto precarga = bien(Precarga::iniciar(bien(LectorVideo::abrir(escribir("roto.mov", bytes)))));
    EXPECT_EQ(numero_al_llegar(precarga, 0), 0);
    EXPECT_EQ(numero_al_llegar(precarga, 0.5), 4);
    EXPECT_TRUE(precarga.error());
    EXPECT_EQ(numero_al_llegar(precarga, 39), 1170);
    EXPECT_FALSE(precarga.error());
}

TEST(Precarga, ALongStillIsNotAJump) {
    crear_video("fijo.mp4", {.segundos = 8});
    ffmpeg("-i fijo.mp4 -vf select='not(between(n,3,200))' -fps_mode vfr " + con_b, "a.mp4");
    auto precarga = bien(Precarga::iniciar(bien(LectorVideo::abrir("a.mp4")), 1));
    EXPECT_EQ(numero_al_llegar(precarga, 4), 2);
    EXPECT_EQ(numero_al_llegar(precarga, 7), 210);
}

}  // namespace
}  // namespace tovel::medios
