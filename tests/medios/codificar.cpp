/*
 * Encodes small known pictures and tones and reads the finished files back with other tools to
 * compare colours, frame numbers, samples and stream data. An encoder is opened, fed and then
 * closed with `terminar`; only that last call puts the file under its final name. Further tests
 * cover refused input, the choice among candidate encoders, bit rates and the audio-only formats.
 */
#include "medios/codificar.hpp"

#include "medios/audio.hpp"
#include "medios/interno/pista_video.hpp"
#include "medios/video.hpp"
#include "ver.hpp"

namespace tovel::medios {
namespace {

using apoyo::bien;
using apoyo::crear_video;
using apoyo::diferencia;
using apoyo::error_de;
using apoyo::escribir;
using apoyo::ffprobe;
using apoyo::fotogramas_de;
using apoyo::leer;
using apoyo::muestras_de;
using apoyo::nombres_en;
using apoyo::seno;
using testing::ElementsAre;

// The frame rate is left at its default, which the tests below take to be 30 a second.
const OpcionesCodificador pequeno{.ancho = 64, .alto = 48, .calidad = Calidad::alta};

// One plain picture for `pequeno`: 64 × 48 × 4 = 12288 bytes. The fourth byte is 0, and the colour
// must still come out whole, so the encoder may not treat it as transparency.
std::vector<uint8_t> liso(uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> pixeles;
    for (int i = 0; i < 64 * 48; ++i) pixeles.insert(pixeles.end(), {r, g, b, 0});
    return pixeles;
}

TEST(Codificador, WritesEveryFrameAndSampleInItsColours) {
    OpcionesCodificador opciones = pequeno;
    opciones.frecuencia_audio = 44100;
    // Hardware may be used but is not required, which is why the name is only checked for `264`
    // further down.
    opciones.hardware = true;
    auto codificador = bien(Codificador::abrir("toma:1.mp4", opciones));
    const auto sonido = seno(440, 1, 0.5f, 44100);
    // Each turn writes a frame and its share of sound: 44100 / 30 = 1470 instants, 2940 values.
    // Thirty turns use up exactly one second of both.
    for (size_t n = 0; n < 30; ++n) {
        bien(codificador.escribir_cuadro(n < 15 ? liso(208, 64, 32) : liso(20, 180, 240)));
        bien(codificador.escribir_audio(std::span(sonido).subspan(n * 2940, 2940)));
    }
    bien(codificador.terminar());
    EXPECT_THAT(codificador.nombre(), testing::HasSubstr("264"));
    // Closing twice is an error that is reported, not ignored.
    EXPECT_EQ(error_de(codificador.terminar()), "ffmpeg: el codificador ya está cerrado");

    // The colon must be part of the name, and no temporary file may stay beside it.
    EXPECT_THAT(nombres_en("."), ElementsAre("toma:1.mp4"));
    EXPECT_EQ(ffprobe("toma:1.mp4", "stream=codec_name,sample_rate,color_space,duration"),
              "h264,bt709,1.000000\naac,44100,1.000000");
    const std::string bytes = leer("toma:1.mp4");
    // The index has to come before the media data, so that a player can begin before it has the
    // whole file.
    EXPECT_LT(bytes.find("moov"), bytes.find("mdat"));
    const auto fotogramas = fotogramas_de("toma:1.mp4");
    ASSERT_EQ(fotogramas.size(), 30u);
    // Frames 14 and 15 lie on either side of the change of colour, so a frame lost or doubled
    // would show here.
    EXPECT_THAT(fotogramas[14].pixel(30, 20), color(208, 64, 32));
    EXPECT_THAT(fotogramas[15].pixel(30, 20), color(20, 180, 240));
    const auto oido = muestras_de("toma:1.mp4", 44100);
    // AAC is lossy, hence the margin, and the ends are left out. A shift in time would also exceed
    // it, so the encoder's delay must have been made up for.
    EXPECT_LT(
        diferencia(std::span(oido).subspan(8000, 60000), std::span(sonido).subspan(8000, 60000)),
        0.02);
}

TEST(Codificador, TakesYuvPicturesAsTheyAre) {
    const Ruta origen = crear_video("origen.mp4", {.segundos = 0.5});
    auto planar = bien(LectorVideo::abrir(origen));
    auto nv12 = bien(LectorVideo::abrir(origen, {.formato = FormatoCuadro::Nv12}));
    auto codificador = bien(Codificador::abrir("a.mp4", pequeno));
    for (int n = 0; n < 15; ++n) {
        // The source of each frame goes by threes: planar YUV, NV12, and NV12 turned into RGBA
        // before it is written. One encoder must take all of them in any order.
        const Cuadro cuadro = bien((n % 3 == 0 ? planar : nv12).cuadro_en(n / 30.0));
        bien(n % 3 == 2 ? codificador.escribir_cuadro(ver(cuadro).rgba)
                        : codificador.escribir_cuadro(cuadro));
    }
    // A frame with another colour matrix is refused, since one file carries one matrix. The
    // refusal must not spoil the encoder, which still closes with its 15 frames.
    Cuadro otro = bien(planar.cuadro_en(0));
    otro.matriz = MatrizColor::Bt601;
    EXPECT_FALSE(codificador.escribir_cuadro(otro));
    bien(codificador.terminar());
    const auto fotogramas = fotogramas_de("a.mp4");
    ASSERT_EQ(fotogramas.size(), 15u);
    // Each picture shows its own number, so this checks the order as well as the content.
    for (int n = 0; n < 15; ++n) EXPECT_EQ(fotogramas[n].numero(), n);
}

TEST(Codificador, AnUnfinishedFileLeavesThePreviousOne) {
    escribir("a.mp4", "anterior");
    escribir("a.wav", "anterior");
    {
        // Both encoders leave this block without `terminar`, so their destructors must drop the
        // work and leave the old files alone.
        auto video = bien(Codificador::abrir("a.mp4", pequeno));
        // A frame of the wrong size is refused and writes nothing; the good one after it must
        // still be accepted.
        EXPECT_EQ(error_de(video.escribir_cuadro(std::vector<uint8_t>(5))),
                  "ffmpeg: cuadro de 5 bytes; a 64x48 se esperaban 12288");
        bien(video.escribir_cuadro(liso(1, 2, 3)));
        auto audio = bien(CodificadorAudio::crear("a.wav", FormatoAudio::Wav, 48000));
        // Stereo values come in pairs, so an odd count cannot be right.
        EXPECT_EQ(error_de(audio.escribir(std::vector<float>(3))),
                  "ffmpeg: 3 valores de audio: el estéreo intercalado va de dos en dos");
        bien(audio.escribir(seno(440, 0.5)));
    }
    // No temporary file may be left next to the old ones.
    EXPECT_THAT(nombres_en("."), ElementsAre("a.mp4", "a.wav"));
    EXPECT_EQ(leer("a.mp4") + leer("a.wav"), "anterioranterior");
}

TEST(Codificador, RefusesBadOptionsAndPlaces) {
    const std::string prefijo = "ffmpeg: opciones de codificación: ";
    // Colour is stored at half size in both directions, so an odd width has no exact half.
    EXPECT_EQ(error_de(Codificador::abrir("a.mp4", {.ancho = 1921, .alto = 1080})),
              prefijo + "1921x1080: el tamaño tiene que ser par (el croma va a la mitad)");
    // Frame rate 30/0 at 2x2, a size that would be valid, so the zero has to be what is refused.
    EXPECT_EQ(error_de(validar_opciones({30, 0, 2, 2})), prefijo + "fps con cero");
    EXPECT_EQ(error_de(CodificadorAudio::crear("a.wav", FormatoAudio::Wav, 0)),
              prefijo + "frecuencia de audio cero");
    EXPECT_EQ(error_de(Codificador::abrir("no/a.mp4", pequeno)),
              "no se pudo abrir no/a.mp4: No such file or directory");
    EXPECT_EQ(error_de(Codificador::abrir(".", pequeno)), "no se pudo abrir .: Is a directory");
    // None of the refusals above may leave a file behind.
    EXPECT_THAT(nombres_en("."), testing::IsEmpty());
}

TEST(Codificador, TheChainPassesOverWhatFailsAndReportsIt) {
    // The first encoder does not exist; the second does but gets a preset it does not know.
    std::vector<Candidato> cadena{{"no-existe", false, 0, {}},
                                  {"libx264", false, 2, {{"preset", {"ninguno"}}}}};
    // Only the encoder that was tried and failed is named; one that is not installed is passed
    // over in silence.
    EXPECT_EQ(error_de(PistaVideo::elegir(pequeno, cadena)),
              "ffmpeg: ningún codificador de video funcionó (libx264: ffmpeg: Invalid argument)");
    // The last entry of the real list comes third, so it is reached only if both failures before
    // it are survived.
    cadena.push_back(candidatos_de_video().back());
    EXPECT_EQ(bien(PistaVideo::elegir(pequeno, cadena)).nombre(), "mpeg4");
}

TEST(Codificador, TheBitRateFollowsSizeAndNeverOverflows) {
    EXPECT_EQ(tasa_de_bits({30, 1, 1920, 1080}), 10'000'000);
    // Twice the frames do not cost twice the bits: the rate grows by 2 to the power 0.6, about
    // 1.5157, and the fraction is dropped.
    EXPECT_EQ(tasa_de_bits({60, 1, 1920, 1080}), 15'157'165);
    // By its share of pixels this size would get only about 15,000 bits a second, so a lower limit
    // applies.
    EXPECT_EQ(tasa_de_bits(pequeno), 500'000);
    const Contexto enorme =
        bien(abrir_candidato(candidatos_de_video().back(),
                             *avcodec_find_encoder(AV_CODEC_ID_RAWVIDEO), {240, 1, 8192, 8192}));
    // FFmpeg keeps this size in an `int`, so a value too large for it must stop at the maximum and
    // not wrap round to a negative one.
    EXPECT_EQ(enorme->rc_buffer_size, std::numeric_limits<int>::max());
}

TEST(CodificadorAudio, WritesEachFormatAtARateThatItHolds) {
    struct Caso {
        const char* extension;
        const char* sonda;
        double margen;
    };
    const auto sonido = seno(440, 1, 0.5f, 45000);
    // WAV and FLAC can hold 45000 Hz and keep it. AAC has a fixed list of rates without it, so the
    // sound is resampled to 48000. The odd capitals check that case does not matter in an
    // extension.
    for (const auto [extension, sonda, margen] : {Caso{"WAV", "pcm_s24le,45000,24", 1e-6},
                                                  {"flac", "flac,45000,24", 1e-6},
                                                  {"Aac", "aac,48000,N/A", 0.02}}) {
        // The file is named `a` with no extension, so the format can only come from the argument.
        // Each round replaces the file of the one before.
        auto codificador =
            bien(CodificadorAudio::crear("a", formato_de_extension(extension).value(), 45000));
        // The split after 501 instants falls on no usual codec frame size, so the rest of one call
        // must be joined to the start of the next.
        bien(codificador.escribir(std::span(sonido).first(1002)));
        bien(codificador.escribir(std::span(sonido).subspan(1002)));
        bien(codificador.terminar());
        EXPECT_EQ(ffprobe("a", "stream=codec_name,sample_rate,bits_per_raw_sample"), sonda);
        EXPECT_EQ(ffprobe("a", "format=duration"), "1.000000");
        // Reading back at 45000 Hz makes the AAC file comparable with the source again.
        const auto oido = muestras_de("a", 45000);
        EXPECT_LT(diferencia(std::span(oido).subspan(8000, 70000),
                             std::span(sonido).subspan(8000, 70000)),
                  margen);
    }
    // An extension that is not offered gives an empty value, not a default format.
    EXPECT_FALSE(formato_de_extension("mp3"));
}

}  // namespace
}  // namespace tovel::medios
