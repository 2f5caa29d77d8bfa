/*
 * Builds small projects clip by clip, exports them to real video or sound files in the test's
 * folder, then decodes those files and compares them with numbers worked out by hand, with the
 * source media or with what the engine draws. Most tests go through the fixture's export helpers,
 * which write to fixed names, so a second export replaces the first result. Two tests drive the
 * frame chain directly, to see what it asks for and how far ahead it runs. The last tests check
 * failures and cancels: the error has to name its cause, and the folder has to stay as it was.
 */
#include "render/exportar.hpp"

#include <thread>

#include "montaje.hpp"
#include "render/cadena.hpp"
#include "render/escena.hpp"

namespace tovel::render {
namespace {

using apoyo::bien;
using apoyo::crear_video;
using apoyo::error_de;
using apoyo::es_color;
using medios::FormatoAudio;
using proyecto::TipoMedio;
using testing::ElementsAre;
using testing::HasSubstr;

// Adds the two exports to the project fixture. Both pass a token from the same stop source, so a
// progress callback can cancel the export that is calling it.
class Exportar : public ConProyecto {
protected:
    // An empty range exports the whole project. The result goes to fin.mp4 each time, so a test
    // that needs two results must rename the first before calling again.
    ResultadoExport video(std::optional<proyecto::Tramo> rango = {},
                          const AlAvanzar& al_avanzar = {}) {
        return exportar_video(proyecto, {"p.tovel", "fin.mp4", rango, medios::Calidad::alta},
                              al_avanzar, parar.get_token());
    }

    ResultadoExport audio(std::optional<proyecto::Tramo> rango = {},
                          const AlAvanzar& al_avanzar = {}) {
        return exportar_audio(proyecto, {"p.tovel", "fin.wav", rango}, FormatoAudio::Wav,
                              al_avanzar, parar.get_token());
    }

    // A stop request is permanent for its source: a test that cancels and then exports again must
    // first assign a new one.
    std::stop_source parar;
};

// Seconds per frame at 30000/1001 fps. At 48 kHz that is 1601.6 samples, not a whole number, so
// rounding each clip's length by itself would let sound and picture drift apart over hundreds of
// cuts.
constexpr double cuadro_ntsc = 1001.0 / 30000;

// The take's sound is a tone in the frames whose number has this bit, and silence in the others.
constexpr int bit_sonoro = 4;

// Checks 900 frames by number and by sound: each source frame is known from its picture and is
// either loud or silent, so a frame lost, repeated or paired with the wrong sound shows up.
TEST_F(Exportar, HundredsOfCutsKeepEveryFrameAndItsSound) {
    std::vector<float> sonido = apoyo::seno(3000, 600 * cuadro_ntsc, 0.5f, 48000, 1);
    for (size_t i = 0; i < sonido.size(); ++i) {
        // Turns the sample index into a frame number and tests its bit: frames 0 to 3 are
        // silenced, 4 to 7 sound, 8 to 11 are silenced again.
        if (!(static_cast<int>(i / 48000.0 / cuadro_ntsc) & bit_sonoro)) sonido[i] = 0;
    }
    apoyo::crear_audio("toma.wav", sonido, 48000, 1);
    // Keyframes up to 24 frames apart and B-frames make most cuts start at a picture that can't be
    // decoded alone, so the export has to decode from an earlier one and drop what comes before
    // the cut.
    crear_video("muda.mp4", {.segundos = 600 * cuadro_ntsc,
                             .fps = "30000/1001",
                             .opciones = "-c:v libx264 -preset veryfast -g 24 -bf 2 -crf 12"});
    const Ruta toma = apoyo::ffmpeg("-i muda.mp4 -i toma.wav -c:v copy -c:a aac", "toma.mp4");
    proyecto.ajustes.fps = {30000, 1001};
    const std::string id = medio(toma, TipoMedio::Video, true);

    // The source frame number expected at each output position, filled in the same order as the
    // clips are laid.
    std::vector<int> esperados;
    for (int corte = 0; corte < 300; ++corte) {
        // Mostly onwards, as an edit goes, and now and then far back or ahead.
        const int entrada = corte % 7 == 0 ? corte * 37 % 590 : corte * 5 % 590;
        // Lengths go 2, 3, 4 and round again, so 300 cuts make 900 frames. The latest start is 589
        // and the longest cut 4 frames, so no cut runs past frame 592 of the 600 in the take.
        const int cuadros = 2 + corte % 3;
        auto& clip = cortar(id, entrada * cuadro_ntsc, cuadros * cuadro_ntsc);
        if (corte % 10 == 0) clip.transform.escala = 1.01f;  // Through the GPU.
        for (int i = 0; i < cuadros; ++i) esperados.push_back(entrada + i);
    }
    EXPECT_EQ(bien(video()).cuadros, esperados.size());

    std::vector<int> vistos;
    for (const auto& fotograma : apoyo::fotogramas_de("fin.mp4"))
        vistos.push_back(fotograma.numero());
    EXPECT_EQ(vistos, esperados);
    const std::vector<float> oido = apoyo::muestras_de("fin.mp4", 48000, 1);
    // The sound may differ in length by one AAC frame, 1024 samples, since the codec works in
    // blocks of that size.
    EXPECT_NEAR(oido.size(), esperados.size() * cuadro_ntsc * 48000, 1024);
    for (size_t n = 0; n < esperados.size(); ++n) {
        // Listens to the middle of the frame alone: 640 samples from 0.3 of it, that is about
        // samples 480 to 1120 of 1601. The edges are left out because ramps and the codec blur the
        // change from tone to silence there.
        const auto centro = std::span(oido).subspan((n + 0.3) * cuadro_ntsc * 48000, 640);
        // A sine of amplitude 0.5 has an RMS near 0.35, so 0.1 parts tone from silence with room
        // for coding noise.
        ASSERT_EQ(apoyo::rms(centro) > 0.1, (esperados[n] & bit_sonoro) != 0) << "frame " << n;
    }
}

TEST_F(Exportar, JoinsDoNotClickAndASplitIsNotHeard) {
    const std::string tono = medio(apoyo::crear_tono("tono.wav", 2, 100), TipoMedio::Audio, true);
    // These two clips are one stretch of tone split at 0.2025 s: the second starts in the source
    // just where the first ends, so the join must leave the samples as they were.
    cortar(tono, 0, 0.2025, a1);
    cortar(tono, 0.2025, 0.2, a1);
    // Each clip lasts 0.0313 s but starts 0.0337 s after the one before, so 2.4 ms of source are
    // skipped at each join. That is about a quarter of the tone's 10 ms period, a break in the
    // wave that would be heard as a click.
    for (int i = 0; i < 40; ++i) cortar(tono, 0.0025 + i * 0.0337, 0.0313, a1);
    std::vector<uint64_t> avisos;
    const Exportado hecho = bien(audio({}, [&](auto avance) { avisos.push_back(avance.hechos); }));
    EXPECT_EQ(hecho.codificador, "pcm_s24le");
    // The clips add up to 0.2025 + 0.2 + 40 × 0.0313 = 1.6545 s, or 79416 samples at 48 kHz: one
    // notice after the first full second and one at the end.
    EXPECT_THAT(avisos, ElementsAre(48000, 79416));

    const std::vector<float> oido = apoyo::muestras_de("fin.wav");
    float salto = 0;
    // Channels are interleaved, so the previous sample of the same channel is two places back. A
    // 100 Hz sine of full amplitude moves about 0.013 per sample, well under the limit below.
    for (size_t i = 2; i < oido.size(); ++i)
        salto = std::max(salto, std::abs(oido[i] - oido[i - 2]));
    EXPECT_LT(salto, 0.04);  // Without ramps these cuts jump by up to 1.
    const std::vector<float> original = apoyo::seno(100, 0.3);
    // The window runs from 0.1 s to 0.3 s, two values per sample, so it holds the split at 0.2025
    // s. A ramp applied there would show as a difference from the unbroken sine.
    EXPECT_LT(
        apoyo::diferencia(std::span(oido).subspan(9600, 19200), std::span(original).subspan(9600)),
        1e-4);
}

// Shows one colour, 200, 100, 50, through six kinds of clip: untouched, enlarged, turned,
// full-range BT.601, still picture and plain colour. A wrong matrix or range on one of those ways
// would shift its three frames away from the rest.
TEST_F(Exportar, ColoursSurviveEveryRoad) {
    const std::string directo = medio(crear_video("709.mp4", {.color = "0xc86432"}));
    apoyo::crear_imagen("foto.png", "0xc86432");
    // Encodes the same colour with the BT.601 matrix and full range, so the export must read those
    // tags and convert rather than copy the planes.
    apoyo::ffmpeg(
        "-loop 1 -i foto.png -t 0.2 -sws_flags accurate_rnd -pix_fmt yuvj420p "
        "-colorspace smpte170m -crf 5",
        "601.mp4");
    cortar(directo, 0, 0.1);
    cortar(directo, 0, 0.1).transform.escala = 2;
    cortar(directo, 0, 0.1).transform.rotacion = 180;
    cortar(medio("601.mp4"), 0, 0.1);
    cortar(medio("foto.png", TipoMedio::Imagen), 0, 0.1);
    poner(v1, proyecto::ContenidoColor{"#c86432"}, 0.1);
    bien(video());
    EXPECT_EQ(apoyo::ffprobe("fin.mp4", "stream=codec_name"), "h264");
    const auto fotogramas = apoyo::fotogramas_de("fin.mp4");
    // Six clips of 0.1 s at 30 fps give three frames each, 18 in all.
    ASSERT_EQ(fotogramas.size(), 18u);
    for (size_t n = 0; n < fotogramas.size(); ++n) {
        EXPECT_THAT(fotogramas[n].pixel(30, 20), es_color(200, 100, 50, 255, 3)) << "frame " << n;
    }
}

// Each change gets its own three frames, and the middle one is checked: 1, 4, 7 and 10. An export
// that copied the source video without looking at the clip would show plain red in all four.
TEST_F(Exportar, AnythingDoneToAClipReachesTheFile) {
    const std::string rojo = medio(crear_video("rojo.mp4", {.color = "red"}));
    cortar(rojo, 0, 0.1).opacidad = 0.5;
    // The left half is cut away, so the pixel at x = 9 of 64 falls in the uncovered part and must
    // be black.
    cortar(rojo, 0, 0.1).transform.recorte.izquierda = 0.5;
    cortar(rojo, 0, 0.1).transicion = {"negro", 2.0 / 30};
    cortar(rojo, 0, 0.1);
    // The first clip of a track starts at 0, so the card is moved to 0.3 s, over frames 9 to 11,
    // where it must hide the fourth red clip.
    poner(s1, proyecto::ContenidoColor{"#0000ff"}, 0.1).inicio = 0.3;
    bien(video());
    const auto fotogramas = apoyo::fotogramas_de("fin.mp4");
    EXPECT_THAT(fotogramas.at(1).pixel(9, 9), es_color(128, 0, 0, 255, 5));
    EXPECT_THAT(fotogramas.at(4).pixel(9, 9), es_color(0, 0, 0, 255, 5));
    EXPECT_THAT(fotogramas.at(7).pixel(9, 9), es_color(0, 0, 0, 255, 5));
    EXPECT_THAT(fotogramas.at(10).pixel(9, 9), es_color(0, 0, 255, 255, 5));
}

TEST_F(Exportar, LayersOverAnUntouchedVideoLookAsThePreviewDrawsThem) {
    proyecto.ajustes = {.ancho = 320, .alto = 240};
    cortar(medio(crear_video("toma.mp4", {.ancho = 320, .alto = 240, .color = "0x336699"})), 0,
           0.2);
    auto& tarjeta = poner(s1, proyecto::ContenidoColor{"#e0a02080"}, 0.1);
    tarjeta.transform = {.x = 0.3f, .y = -0.1f, .escala = 0.5f, .rotacion = 30};
    // Follows the other card, on frames 3 to 5, and lies wholly outside the frame: it must leave
    // the video as it is, which frame 4 checks.
    poner(s1, proyecto::ContenidoColor{"#ffffff"}, 0.1).transform.x = 5;
    bien(video());

    auto motor = bien(motor::Motor::nuevo());
    const auto fotogramas = apoyo::fotogramas_de("fin.mp4");
    for (const int n : {0, 4}) {
        const auto cuadro = bien(escena::capturar_cuadro(proyecto, ".", n / 30.0, motor));
        const apoyo::Fotograma vista{320, 240, cuadro.rgba()};
        // With offsets taken as fractions of the frame, the tilted card is centred at 160 + 0.3 ×
        // 320 = 256 and 120 − 0.1 × 240 = 96. The other points lie around it, some inside and some
        // outside, so a card turned the wrong way or misplaced gives other colours.
        for (const auto& [x, y] :
             {std::pair{20, 20}, {256, 96}, {316, 120}, {218, 16}, {175, 104}, {170, 180}}) {
            const auto [r, g, b, a] = vista.pixel(x, y);
            EXPECT_THAT(fotogramas.at(n).pixel(x, y), es_color(r, g, b, a, 3)) << x << "," << y;
        }
    }
}

// Texts laid straight on a video are drawn and sampled as the engine draws them: moved by half
// pixels, scaled, faded, on a panel, over one another and cut by the frame's edge.
TEST_F(Exportar, TextsOverAVideoLookAsTheEngineDrawsThem) {
    proyecto.ajustes = {.ancho = 320, .alto = 240};
    cortar(medio(crear_video("toma.mp4", {.ancho = 320, .alto = 240, .color = "0x336699"})), 0,
           0.5);
    const auto texto = [](const char* que, proyecto::EstiloTexto estilo) {
        return proyecto::ContenidoTexto{que, std::move(estilo)};
    };
    const std::pair<proyecto::ContenidoTexto, proyecto::Transform> casos[] = {
        {texto("Hola", {.tamano = 31}), {}},
        {texto("Hola", {.tamano = 40}), {.x = 0.1013f, .y = -0.2f}},
        {texto("Más grande", {.tamano = 24}), {.y = 0.2f, .escala = 1.7f}},
        {texto("Sobre panel", {.tamano = 27, .fondo = "#20a0e0c0"}), {.x = -0.15f, .escala = 0.8f}},
        {texto("Al borde", {.tamano = 50, .color = "#ffcc00"}), {.x = 0.45f, .y = 0.45f}}};
    // Each text follows the last on the same track, so case k fills frames 3k to 3k + 2.
    for (const auto& [contenido, transform] : casos) {
        poner(s1, contenido, 0.1).transform = transform;
    }
    proyecto.pistas.push_back({.id = "s2", .tipo = proyecto::TipoPista::Superposicion});
    // Runs from 0.3 s to 0.4 s, over the fourth case, so a see-through text is blended on top of
    // another text and its panel.
    auto& encima = proyecto.pistas.back().clips.emplace_back(
        proyecto::Clip{.id = "arriba",
                       .inicio = 0.3,
                       .duracion = 0.1,
                       .contenido = texto("Encima", {.tamano = 45, .color = "#ff000080"})});
    encima.opacidad = 0.6f;
    encima.transform.x = 0.05f;
    bien(video());
    // The next export writes fin.mp4 again, so the first result is put aside to be compared with
    // it.
    std::filesystem::rename("fin.mp4", "a_mano.mp4");
    // An unseen card over them has the engine draw them all.
    proyecto.pistas.push_back({.id = "s3", .tipo = proyecto::TipoPista::Superposicion});
    proyecto.pistas.back().clips.push_back(
        {.id = "nada", .duracion = 0.5, .contenido = proyecto::ContenidoColor{}, .opacidad = 0});
    bien(video());

    const auto a_mano = apoyo::fotogramas_de("a_mano.mp4");
    const auto del_motor = apoyo::fotogramas_de("fin.mp4");
    ASSERT_EQ(a_mano.size(), del_motor.size());
    // Takes the middle frame of each case: 1, 4, 7, 10 and 13.
    for (size_t n = 1; n < a_mano.size(); n += 3) {
        double error = 0;
        int peor = 0;
        for (size_t i = 0; i < a_mano[n].rgba.size(); ++i) {
            const int diferencia = std::abs(a_mano[n].rgba[i] - del_motor[n].rgba.at(i));
            error += diferencia;
            peor = std::max(peor, diferencia);
        }
        // Two limits work together: the mean keeps the pictures alike as a whole, while the worst
        // byte may differ by up to 64, which leaves room for a few glyph edges but not for a
        // missing or shifted text.
        EXPECT_LT(error / a_mano[n].rgba.size(), 0.2) << "case " << n / 3;
        EXPECT_LE(peor, 64) << "case " << n / 3;
    }
}

// The engine's software renderer alone holds tens of megabytes, and texts over a video need none.
TEST_F(Exportar, TextsOverAVideoNeedNoEngine) {
    proyecto.ajustes = {.ancho = 64, .alto = 48};
    cortar(medio(crear_video("toma.mp4")), 0, 0.2);
    poner(s1, proyecto::ContenidoTexto{"Hola"}, 0.1).transform = {.x = 0.1f, .escala = 0.5f};
    const medios::OpcionesCodificador formato{.ancho = 64, .alto = 48, .con_audio = false};
    CacheEscena cache(".");
    int pedidos = 0;
    // The chain gets a function that supplies the engine rather than an engine, so the test can
    // count requests. It also fails when called, so a chain that needed the engine could not get
    // one.
    CadenaDeCuadros cadena(
        proyecto, cache,
        [&]() -> Resultado<motor::Motor*> {
            ++pedidos;
            return fallo("sin GPU");
        },
        formato);
    bien(cadena.empezar(0, 6));
    auto codificador = bien(medios::Codificador::abrir("fin.mp4", formato));
    // Frames 0 to 2 carry the text and 3 to 5 are bare video, so both kinds are made without an
    // engine.
    for (int cuadro = 0; cuadro < 6; ++cuadro) {
        EXPECT_TRUE(bien(cadena.codificar_siguiente(codificador, parar.get_token())));
    }
    EXPECT_EQ(pedidos, 0);
}

// Each picture made ahead of the encoder holds a decoded frame: an export that ran far ahead took
// more memory than a plain transcode on a machine of few cores, and was no quicker for it.
TEST_F(Exportar, OnlyAFewPicturesAreMadeAheadOfTheEncoder) {
    proyecto.ajustes = {.ancho = 64, .alto = 48};
    cortar(medio(crear_video("toma.mp4", {.segundos = 2})), 0, 2);
    const medios::OpcionesCodificador formato{.ancho = 64, .alto = 48, .con_audio = false};
    CacheEscena cache(".");
    CadenaDeCuadros cadena(
        proyecto, cache, []() -> Resultado<motor::Motor*> { return fallo("sin GPU"); }, formato);
    bien(cadena.empezar(0, 60));
    auto codificador = bien(medios::Codificador::abrir("fin.mp4", formato));
    // Taking one picture and then no more leaves the encoder side idle, so what piles up
    // afterwards is bounded by the chain alone.
    EXPECT_TRUE(bien(cadena.codificar_siguiente(codificador, parar.get_token())));
    // The stages fill what lies between them, then wait on the encoder.
    size_t antes = 0;
    // Polls every 10 ms until two readings agree, but for at least 20 turns, so that a slow start
    // isn't taken for a full chain. It gives up after 200 turns, about 2 s.
    for (int vez = 0; vez < 200 && (vez < 20 || cadena.por_delante() != antes); ++vez) {
        antes = cadena.por_delante();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Two planned and two composed wait between the stages, one is in the compositor's hand and
    // one in the decoder's, waiting for room.
    EXPECT_GE(cadena.por_delante(), 2U);
    EXPECT_LE(cadena.por_delante(), 6U);
    for (int cuadro = 1; cuadro < 60; ++cuadro) {
        EXPECT_TRUE(bien(cadena.codificar_siguiente(codificador, parar.get_token())));
    }
    // All 60 pictures have been taken, so none may be left counted as waiting.
    EXPECT_EQ(cadena.por_delante(), 0U);
}

TEST_F(Exportar, AMovedOrScaledVideoLooksAsThePreviewDrawsIt) {
    proyecto.ajustes = {.ancho = 320, .alto = 240};
    // Makes a gradient whose red and blue change with X and green with Y, so a shift, a flip or a
    // wrong scale changes the colours. On 200 by 120 the channels stay within 20 to 220, so none
    // is clipped.
    const auto degradado = [&](const char* nombre, const char* opciones) {
        return medio(
            apoyo::ffmpeg(fmt::format("-f lavfi -i color=s=200x120:d=0.1,format=rgb24,"
                                      "geq=r=20+X:g=30+1.6*Y:b=150-X/2 -sws_flags accurate_rnd {}",
                                      opciones),
                          nombre));
    };
    const std::string normal = degradado("709.mp4", "-pix_fmt yuv420p -colorspace bt709 -crf 1");
    // Copies the stream and adds a quarter turn as metadata, as phones do: the pixels are stored
    // unturned and the export must apply the turn. The file it reads has to be made first.
    apoyo::ffmpeg("-i 709.mp4 -c copy -metadata:s:v rotate=90", "movil.mp4");
    using enum proyecto::Ajuste;
    // Covers sizes, offsets, crops, quarter turns and pixel formats. An offset of 3 puts the video
    // wholly out of the frame, and 450 degrees must come out as 90, here on top of the turn in the
    // file's own metadata.
    const std::pair<std::string, proyecto::Transform> casos[] = {
        {normal, {}},
        {normal, {.x = 0.1f, .y = -0.07f, .escala = 1.7f}},
        {normal, {.x = -0.4f, .ajuste = Original}},
        {normal, {.x = 3}},
        {normal, {.recorte = {0.1f, 0.25f, 0.3f, 0}}},
        {normal, {.rotacion = 90, .recorte = {0.1f, 0.25f, 0.3f, 0}}},
        {normal, {.x = 0.2f, .escala = 0.8f, .rotacion = -90, .recorte = {0, 0.2f, 0, 0.1f}}},
        {medio("movil.mp4"), {.ajuste = Llenar}},
        {medio("movil.mp4"), {.y = 0.1f, .rotacion = 450, .recorte = {0.3f, 0, 0, 0}}},
        {degradado("601.mp4", "-pix_fmt yuvj420p -crf 1"), {.escala = 0.7f}},
        {degradado("nv12.nut", "-pix_fmt nv12 -c:v rawvideo"), {}}};
    for (const auto& [id, transform] : casos) cortar(id, 0, 0.1).transform = transform;
    // One that leaves part of the frame uncovered does not hide what lies below.
    cortar(normal, 0, 0.1, s1).transform.escala = 0.3f;
    bien(video());

    auto motor = bien(motor::Motor::nuevo());
    const auto fotogramas = apoyo::fotogramas_de("fin.mp4");
    // Each case fills three frames, and the first of them is compared with the engine's drawing at
    // the same time, n / 30 s.
    for (size_t n = 0; n < 3 * std::size(casos); n += 3) {
        const auto vista = bien(escena::capturar_cuadro(proyecto, ".", n / 30.0, motor)).rgba();
        double error = 0;
        for (size_t i = 0; i < vista.size(); ++i) {
            error += std::abs(vista[i] - fotogramas.at(n).rgba.at(i));
        }
        // The mean is taken over all RGBA bytes. It allows for rounding, chroma sampling and the
        // lossy encoder, while the gradient makes a misplaced picture cost more.
        EXPECT_LT(error / vista.size(), 1.6) << "case " << n / 3;
    }
}

// Half a turn is the planes read backwards: nothing is resampled or converted on the way.
TEST_F(Exportar, AVideoTurnedHalfWayIsItsPlanesFlipped) {
    proyecto.ajustes = {.ancho = 320, .alto = 240};
    const Ruta toma = apoyo::ffmpeg(
        "-f lavfi -i smptehdbars=s=320x240:r=30:d=0.2 -pix_fmt yuv420p -colorspace bt709 -crf 1",
        "t.mp4");
    cortar(medio(toma), 0, 0.2).transform.rotacion = 180;
    bien(video());

    // Decodes a file to raw planes with no conversion to RGB, so the comparison sees the samples
    // as they were stored.
    const auto planos = [](const Ruta& ruta, const char* filtros) {
        return apoyo::leer(apoyo::ffmpeg(
            fmt::format("-i {} {} -f rawvideo -pix_fmt yuv420p", ruta.string(), filtros),
            ruta.string() + ".yuv"));
    };
    const std::string nuestro = planos("fin.mp4", "");
    const std::string suyo = planos(toma, "-vf hflip,vflip");
    ASSERT_EQ(nuestro.size(), suyo.size());
    constexpr size_t luma = 320 * 240;
    constexpr size_t cuadro = luma * 3 / 2;
    // Start and size of Y, U and V in one raw 4:2:0 frame: 76800 bytes from 0, 19200 from 76800
    // and 19200 from 96000, with the next frame 115200 bytes on.
    const std::array<std::pair<size_t, size_t>, 3> yuv{
        {{0, luma}, {luma, luma / 4}, {luma * 5 / 4, luma / 4}}};
    for (size_t plano = 0; const auto& [desde, bytes] : yuv) {
        double error = 0;
        for (size_t inicio = 0; inicio < suyo.size(); inicio += cuadro) {
            for (size_t i = inicio + desde; i < inicio + desde + bytes; ++i) {
                // The bytes come in a string, where char may be signed: without the cast to
                // uint8_t, values above 127 could turn negative and spoil the difference.
                const double diferencia = static_cast<uint8_t>(nuestro[i]) -
                                          static_cast<double>(static_cast<uint8_t>(suyo[i]));
                error += diferencia * diferencia;
            }
        }
        // Peak squared times the plane's samples over all frames, divided by the summed squared
        // error. The floor of 1e-9 avoids a division by zero when the planes are equal. 45 dB
        // stands for a mean squared error of about 2.
        const double psnr = 10 * std::log10(255.0 * 255 * static_cast<double>(suyo.size()) /
                                            cuadro * bytes / std::max(error, 1e-9));
        EXPECT_GE(psnr, 45) << "plane " << plano++;
    }
}

TEST_F(Exportar, ARangeIsWholeFramesAndNeverNoneOrEndless) {
    EXPECT_EQ(error_de(video()), "no hay nada que exportar: el proyecto está vacío");
    proyecto.ajustes.fps = {25, 1};
    cortar(medio(crear_video("toma.mp4", {.segundos = 2, .fps = "25"})), 0, 2);
    EXPECT_EQ(error_de(video({{1.5, 0.5}})),
              "no hay nada que exportar: el tramo acaba en 0,5 s, que no es después de donde "
              "empieza (1,5 s)");
    constexpr double sin_fin = std::numeric_limits<double>::infinity();
    // None of these gives a usable count of frames: an empty range, 0.01 s at 25 fps, which is a
    // quarter of a frame, then ends that are infinite, huge or not a number.
    for (const proyecto::Tramo rango :
         {proyecto::Tramo{1, 1}, {1, 1.01}, {0, sin_fin}, {0, 1e15}, {0, NAN}}) {
        EXPECT_THAT(error_de(video(rango)), HasSubstr("no hay nada que exportar")) << rango.hasta;
    }
    // The medium is registered without sound, so an audio export has nothing to play even though
    // the project has a clip.
    EXPECT_EQ(error_de(audio()), "no hay audio que exportar: ningún clip suena");
    // The refused exports must not have created an output file or left a partial one.
    EXPECT_THAT(apoyo::nombres_en("."), ElementsAre("toma.mp4"));

    std::vector<uint64_t> avisos;
    // The range ends 0.2 s after the 2 s clip. It still gives 25 frames, source numbers 30 to 49
    // and then five black ones, so index 24 below must be black. The expected length is written as
    // a subtraction to get the same floating-point result.
    EXPECT_EQ(
        bien(video({{1.2, 2.2}}, [&](auto avance) { avisos.push_back(avance.hechos); })).duracion,
        2.2 - 1.2);
    EXPECT_THAT(avisos, ElementsAre(15, 25));
    const auto fotogramas = apoyo::fotogramas_de("fin.mp4");
    EXPECT_EQ(fotogramas.front().numero(), 30);
    EXPECT_THAT(fotogramas.at(24).pixel(0, 0), es_color(0, 0, 0));
}

TEST_F(Exportar, AMediumThatCannotBeReadFailsOnlyTheRangesThatNeedIt) {
    cortar(medio(crear_video("toma.mp4", {.tono = 440}), TipoMedio::Video, true), 0, 1);
    cortar(medio("falta.mp4"), 0, 1);
    cortar(medio(apoyo::escribir("roto.mp4", "no es un video")), 0, 1);
    cortar(medio(apoyo::escribir("rota.png", "no es una imagen"), TipoMedio::Imagen), 0, 1);
    // Moved to 4 s so that each second of the project has one medium of its own and each range
    // below can fail for one reason.
    cortar(medio("falta.wav", TipoMedio::Audio, true), 0, 1, a1).inicio = 4;
    bien(video({{0, 1}}));
    // The broken videos and picture lie in this range but are registered as silent, so the audio
    // export has no need to open them.
    bien(audio({{0, 4}}));
    // Keeps the good result and the list of names, to show after the failures that the earlier
    // file is unchanged byte for byte and nothing was added.
    const std::string anterior = apoyo::leer("fin.mp4");
    const auto archivos = apoyo::nombres_en(".");

    EXPECT_THAT(error_de(video({{0, 2}})), HasSubstr("falta.mp4"));
    EXPECT_THAT(error_de(video({{2, 3}})), HasSubstr("roto.mp4"));
    EXPECT_THAT(error_de(video({{3, 4}})), HasSubstr("rota.png"));
    // No picture lies in this range, yet the video export needs the sound there and so must fail
    // too.
    EXPECT_THAT(error_de(video({{4, 5}})), HasSubstr("falta.wav"));
    EXPECT_THAT(error_de(audio()), HasSubstr("falta.wav"));
    EXPECT_EQ(apoyo::leer("fin.mp4"), anterior);
    EXPECT_EQ(apoyo::nombres_en("."), archivos);
}

TEST_F(Exportar, AFileCutShortExportsAsFarAsItGoesAndNoFurther) {
    crear_video("entera.mp4", {.segundos = 4, .tono = 440});
    // With faststart the MP4 index is moved to the front; otherwise cutting the end off would lose
    // it and the file would not open at all.
    for (const auto& [nombre, opciones] : {std::pair{"toma.mp4", "-c copy -movflags +faststart"},
                                           {"toma.mkv", "-c copy"},
                                           {"toma.ts", "-c copy"},
                                           {"toma.wav", "-vn"}}) {
        SCOPED_TRACE(nombre);
        const std::string bytes =
            apoyo::leer(apoyo::ffmpeg(fmt::format("-i entera.mp4 {}", opciones), nombre));
        const bool solo_sonido = std::string_view(nombre).ends_with("wav");
        // The fixture is shared by the four turns of the loop, so the clip of the previous
        // container must go first.
        for (proyecto::Pista& pista : proyecto.pistas) pista.clips.clear();
        cortar(medio(nombre, solo_sonido ? TipoMedio::Audio : TipoMedio::Video, true), 0, 5,
               solo_sonido ? a1 : v1);
        // Must come after the medium is registered, since that replaces its whole entry and would
        // drop the duration. The clip asks for 5 s of a medium that lasts 4.
        proyecto.medios[nombre].duracion = 4;
        EXPECT_EQ(bien(audio()).duracion, 5) << "a clip may outlast a whole file";

        // Keeps the first 60 % of the bytes: the first second can still be read, but the last
        // can't, and an export that reaches it must fail instead of filling in black or silence.
        apoyo::escribir(nombre, bytes.substr(0, bytes.size() * 6 / 10));
        EXPECT_EQ(bien(video({{0, 1}})).cuadros, 30u);
        EXPECT_THAT(error_de(video()),
                    HasSubstr(fmt::format("{}»: el archivo está incompleto", nombre)));
        EXPECT_THAT(error_de(audio({{3, 4}})), HasSubstr(nombre));
    }
}

TEST_F(Exportar, ACancelIsNoFailureAndLeavesTheEarlierFile) {
    cortar(medio(crear_video("toma.mp4", {.segundos = 3, .tono = 440}), TipoMedio::Video, true), 0,
           3);
    apoyo::escribir("fin.mp4", "anterior");
    int avisos = 0;
    // Asks to stop at the first notice. The count of 2 after both exports shows that neither sent
    // another notice once asked.
    const auto cancelar = [&](const ProgresoExport&) {
        ++avisos;
        parar.request_stop();
    };
    EXPECT_TRUE(video({}, cancelar).error().cancelado);
    // The old source stays stopped, so without a new one the audio export would start already
    // cancelled.
    parar = {};
    EXPECT_TRUE(audio({}, cancelar).error().cancelado);
    EXPECT_EQ(avisos, 2);
    EXPECT_EQ(apoyo::leer("fin.mp4"), "anterior");
    // Neither a fin.wav nor a partial file may remain from the two cancelled exports.
    EXPECT_THAT(apoyo::nombres_en("."), ElementsAre("fin.mp4", "toma.mp4"));
}

}  // namespace
}  // namespace tovel::render
