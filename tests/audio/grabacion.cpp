/*
 * Exercises recording from the microphone to the finished WAV, against a sound server of the
 * test's own whose microphones are added, renamed, stalled and removed. The tests of the whole
 * path open a Grabacion, start it, speak, stop it and read the file back; the numbered sound from
 * regla tells which frames arrived. Others drive Captura and escribir_toma by hand: recibir puts
 * samples in the ring, and a writer whose stop is already requested empties it into an
 * ArchivoToma. Takes go to the current directory, which is expected to start empty.
 */
#include "audio/grabacion.hpp"

#include <cmath>
#include <csignal>
#include <cstring>
#include <set>

#include <sys/resource.h>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "apoyo/sonido.hpp"
#include "audio/interno/microfonos.hpp"
#include "audio/interno/toma.hpp"
#include "base/tiempo.hpp"
#include "i18n/i18n.hpp"
#include "regla.hpp"

namespace tovel::audio {
namespace {

using apoyo::bien;
using apoyo::diferencia;
using apoyo::error_de;
using apoyo::escribir;
using apoyo::esperar;
using apoyo::ffprobe;
using apoyo::leer;
using apoyo::muestras_de;
using apoyo::nombres_en;
using apoyo::seno;
using apoyo::ServidorDeSonido;
using testing::ElementsAre;
using testing::FieldsAre;

/// The rates that the sound server converts any capture to.
const std::vector<uint32_t> estandar{8000,  11025, 16000, 22050,  32000, 44100,
                                     48000, 88200, 96000, 176400, 192000};

/// The size of the sound according to the file's header.
uint32_t bytes_declarados(const Ruta& ruta) {
    // The size is the last field of the 68-byte header, at offset 64, and is copied in host byte
    // order, which matches WAV on a little-endian machine. substr throws when the file is shorter
    // than 64 bytes, so the header must already be there.
    uint32_t bytes = 0;
    std::memcpy(&bytes, leer(ruta).substr(64, 4).data(), 4);
    return bytes;
}

/// Speaks, and waits until the microphone has heard it all.
void decir(ServidorDeSonido& servidor, const Grabacion& grabacion, std::span<const float> muestras,
           const std::string& microfono = "Micro") {
    servidor.hablar(muestras, microfono);
    // A peak covers 10 ms, which is 960 stereo samples at 48 kHz, so 9600 samples need ten peaks
    // above zero. The last peak must be silent too, or the tail could still be on its way. Testing
    // the count first keeps back() off an empty list. A failed assertion leaves just this
    // function, and the calling test goes on.
    ASSERT_TRUE(esperar([&] {
        const auto picos = grabacion.picos_recientes(4096);
        const auto mudos = std::ranges::count(picos, 0.0f);
        return picos.size() - mudos >= muestras.size() / 960 && picos.back() == 0;
    }));
}

TEST(Grabacion, TheTakeHoldsWhatTheMicrophoneHeardWhileItRan) {
    ServidorDeSonido servidor;
    servidor.anadir_microfono("Otro");
    EXPECT_THAT(listar_microfonos(),
                testing::UnorderedElementsAre(Microfono{"Micro", "Micro", estandar, {2}, true},
                                              Microfono{"Otro", "Otro", estandar, {2}, false}));
    auto grabacion = bien(Grabacion::abrir("tomas/1.wav", {.microfono = "Otro"}));
    decir(servidor, grabacion, std::vector(9600, 1.0f), "Otro");
    // Opening has written nothing, not even the tomas folder, although the microphone is already
    // metered: decir has just relied on its peaks.
    EXPECT_THAT(nombres_en("."), testing::IsEmpty());

    bien(grabacion.empezar());
    // This sound carries frame numbers counted from second 1, so its half second must be found
    // below as a single run of 24000 frames starting at number 48000.
    const auto voz = regla::sonido(1, 0.5);
    decir(servidor, grabacion, voz, "Otro");
    grabacion.fijar_captura(false);
    // Full-scale sound spoken during the pause, like the burst before the first start, would raise
    // the peak above -6.02 dB and lengthen the take if it leaked in.
    decir(servidor, grabacion, std::vector(72000, 1.0f), "Otro");
    // Calling empezar again resumes the same take: the result still holds the part recorded before
    // the pause.
    bien(grabacion.empezar());
    EXPECT_FALSE(grabacion.saturo());
    const TomaGrabada toma = bien(grabacion.terminar());

    const auto grabado = muestras_de(toma.ruta);
    EXPECT_THAT(regla::tramos(grabado), ElementsAre(FieldsAre(48000, 24000)));
    EXPECT_NEAR(toma.pico_db, -6.02, 0.01);
    // Interleaved stereo at 48 kHz is 96000 samples a second. The file, the returned take and the
    // live counter must all give the same length.
    EXPECT_EQ(toma.duracion, grabado.size() / 96000.0);
    EXPECT_EQ(toma.duracion, grabacion.segundos_capturados());
    EXPECT_EQ(toma.dispositivo_id, "Otro");
    EXPECT_EQ(ffprobe(toma.ruta, "stream=codec_name,channel_layout"), "pcm_f32le,stereo");
}

TEST(Grabacion, AMicrophoneKeepsItsIdWhenItIsRenamedOrUnplugged) {
    ServidorDeSonido servidor;
    servidor.anadir_microfono("Otro");
    // Renaming changes the name that is shown and leaves the id alone, so a microphone chosen by
    // id still opens.
    servidor.renombrar("Otro", "Casco");
    EXPECT_EQ(listar_microfonos().back(), (Microfono{"Otro", "Casco", estandar, {2}, false}));
    EXPECT_EQ(bien(Grabacion::abrir("1.wav", {.microfono = "Otro"})).dispositivo(), "Casco");

    // Coming back under the same id is enough to be found again. The recorder opened above was a
    // temporary that never started, so the name 1.wav is still free.
    servidor.quitar("Otro");
    servidor.anadir_microfono("Otro");
    auto grabacion = bien(Grabacion::abrir("1.wav", {.microfono = "Otro"}));
    EXPECT_EQ(grabacion.dispositivo_id(), "Otro");
    bien(grabacion.empezar());
    decir(servidor, grabacion, regla::sonido(1, 0.2), "Otro");
    EXPECT_THAT(regla::tramos(muestras_de(bien(grabacion.terminar()).ruta)),
                ElementsAre(FieldsAre(48000, 9600)));
}

TEST(Grabacion, AMicrophoneOpensAtARateItOffers) {
    ServidorDeSonido servidor;
    servidor.anadir_microfono("Mono", {.frecuencia = 24000, .canales = 1});
    auto frecuencias = estandar;
    // Index 4 lies between 22050 and 32000. The device's own rate joins the standard ones there,
    // which keeps the list ascending.
    frecuencias.insert(frecuencias.begin() + 4, 24000);
    EXPECT_EQ(listar_microfonos().back(), (Microfono{"Mono", "Mono", frecuencias, {1}, false}));

    struct Caso {
        OpcionesGrabacion opciones;
        uint32_t frecuencia;
        uint16_t canales;
    };
    // Without options the device's own format is used, and a rate reached by conversion is
    // honoured. A mono device does not offer two channels, and then the requested 16000 is dropped
    // along with them: the last case opens at 24000 mono.
    for (const auto& [opciones, frecuencia, canales] : {
             Caso{{.microfono = "Mono"}, 24000, 1},
             Caso{{.microfono = "Mono", .frecuencia = 44100}, 44100, 1},
             Caso{{.microfono = "Mono", .frecuencia = 16000, .canales = 1}, 16000, 1},
             Caso{{.microfono = "Mono", .frecuencia = 16000, .canales = 2}, 24000, 1},
         }) {
        auto grabacion = bien(Grabacion::abrir("1.wav", opciones));
        EXPECT_EQ(grabacion.frecuencia(), frecuencia);
        EXPECT_EQ(grabacion.canales(), canales);
        if (frecuencia != 44100) continue;
        // What the microphone hears arrives at that rate: a second is a second.
        bien(grabacion.empezar());
        servidor.hablar(regla::sonido(1, 0.5), "Mono");
        EXPECT_TRUE(esperar([&] { return grabacion.segundos_capturados() >= 0.5; }));
        // The wait has settled that at least 0.5 s came in, so this check limits the excess to
        // 0.15 s.
        EXPECT_NEAR(grabacion.segundos_capturados(), 0.5, 0.15);
        grabacion.cancelar();
    }
}

TEST(Microfonos, EachIsDescribedByTheRatesAndChannelsItOffers) {
    struct Caso {
        DispositivoSonido fuente;
        std::optional<Microfono> esperado;
    };
    const auto predeterminada = std::optional<std::string>("a");
    // A range selects the standard rates inside it, and the device's own rate is added even if it
    // is not standard, like 24000 in b. In d, the range 1 to 12000 yields 8000 and 11025, the
    // native 8000 is not repeated, and the native six channels join 1 and 2. An empty name is
    // replaced by the id, zeros in the native format add nothing, and an empty id gives no
    // microphone.
    for (const auto& [fuente, esperado] : {
             Caso{{"a", "A", {48000, 2}, {{44100, 48000, 2}}},
                  Microfono{"a", "A", {44100, 48000}, {2}, true}},
             Caso{{"b", "B", {24000, 1}, {}}, Microfono{"b", "B", {24000}, {1}, false}},
             Caso{{"c", "", {}, {}}, Microfono{"c", "c", {}, {}, false}},
             Caso{{"d", "D", {8000, 6}, {{1, 12000, 1}, {96000, 96000, 2}}},
                  Microfono{"d", "D", {8000, 11025, 96000}, {1, 2, 6}, false}},
             Caso{{"", "Sin id", {48000, 2}, {}}, std::nullopt},
         }) {
        EXPECT_EQ(describir_microfono(fuente, predeterminada), esperado) << fuente.id;
    }
    // With no default known, the microphone is not marked as such, even though its id matched in
    // the table above.
    EXPECT_FALSE(describir_microfono({"a", "A", {}, {}}, std::nullopt)->predeterminado);
}

TEST(Grabacion, AMicrophoneIsReadInItsOwnKindOfSample) {
    ServidorDeSonido servidor;
    std::vector<float> dicho;
    // Both values are exact even in eight bits, 64 and -32 out of 128, so the takes can be
    // compared for equality without a tolerance.
    for (int i = 0; i < 4800; ++i) dicho.insert(dicho.end(), {0.5f, -0.25f});
    for (const std::string formato : {"u8", "s16le", "s32le", "float32le"}) {
        servidor.anadir_microfono(formato, {.formato = formato});
        auto grabacion = bien(Grabacion::abrir(formato + ".wav", {.microfono = formato}));
        bien(grabacion.empezar());
        decir(servidor, grabacion, dicho, formato);
        auto oido = muestras_de(bien(grabacion.terminar()).ruta);
        // The zeros are the silence around the speech. Neither spoken value is zero, so no speech
        // is lost by removing them.
        std::erase(oido, 0.0f);
        EXPECT_EQ(std::set(oido.begin(), oido.end()), (std::set{-0.25f, 0.5f})) << formato;
        EXPECT_GE(oido.size(), dicho.size()) << formato;
    }
    // Samples of three bytes are refused on opening, with the format named in the message, so no
    // take begins.
    servidor.anadir_microfono("Ancho", {.formato = "s24le"});
    EXPECT_EQ(error_de(Grabacion::abrir("1.wav", {.microfono = "Ancho"})),
              "El micrófono da muestras en un formato que no se puede leer (s24le)");
}

// The server hands the channels of a wide microphone over in its own order: the take is in it.
TEST(Grabacion, AWideMicrophoneKeepsItsOrderOfChannels) {
    ServidorDeSonido servidor;
    servidor.anadir_microfono(
        "Ancho",
        {.canales = 6, .mapa = "front-left,front-right,rear-left,rear-right,front-center,lfe"});
    auto grabacion = bien(Grabacion::abrir("1.wav", {.microfono = "Ancho"}));
    ASSERT_EQ(grabacion.canales(), 6);
    bien(grabacion.empezar());
    std::vector<float> dicho;
    for (int i = 0; i < 9600; ++i) dicho.insert(dicho.end(), {0.5f, -0.25f});
    decir(servidor, grabacion, dicho, "Ancho");
    const auto oido = muestras_de(bien(grabacion.terminar()).ruta, 48000, 6);
    const std::vector<float> esperado{0.5f, -0.25f, 0.5f, -0.25f, 0.5f, -0.25f};
    size_t sonoros = 0;
    size_t iguales = 0;
    for (size_t i = 0; i + 6 <= oido.size(); i += 6) {
        // The parentheses matter: with braces this would be a vector holding two iterators instead
        // of the six samples between them.
        const std::vector cuadro(oido.begin() + i, oido.begin() + i + 6);
        if (std::ranges::count(cuadro, 0.0f) == 6) continue;
        ++sonoros;
        iguales += cuadro == esperado;
    }
    // The lower bound keeps a silent take from passing, and the equality below means that no frame
    // with sound in it came out differently.
    EXPECT_GE(iguales, 9600u);
    EXPECT_EQ(iguales, sonoros);
}

// Copies the values in their own memory layout, so the tables below can be written as numbers
// while the conversions get raw bytes in host order.
template <class T>
std::vector<char> como_bytes(std::initializer_list<T> valores) {
    std::vector<char> bytes(valores.size() * sizeof(T));
    std::memcpy(bytes.data(), std::data(valores), bytes.size());
    return bytes;
}

TEST(Muestras, EachKindIsReadAsAFloatOfFullScaleOne) {
    struct Caso {
        Muestra muestra;
        std::vector<char> bytes;
        std::vector<float> valores;
    };
    // Integers are read as a fraction of half their range, and the middle of an unsigned range is
    // zero: U8 192 gives (192 - 128) / 128 = 0.5. The highest U32 value gives exactly 1 because 1
    // - 1/2^31 rounds to 1 as a float. Floating-point samples are not clamped, hence -1.5.
    for (const auto& [muestra, bytes, valores] : {
             Caso{Muestra::S8, como_bytes<int8_t>({-128, 0, 64, 127}), {-1, 0, 0.5f, 127 / 128.0f}},
             Caso{
                 Muestra::U8, como_bytes<uint8_t>({0, 128, 192, 255}), {-1, 0, 0.5f, 127 / 128.0f}},
             Caso{Muestra::S16, como_bytes<int16_t>({-32768, 0, 16384}), {-1, 0, 0.5f}},
             Caso{Muestra::U16, como_bytes<uint16_t>({0, 32768, 49152}), {-1, 0, 0.5f}},
             Caso{Muestra::S32, como_bytes<int32_t>({INT32_MIN, 0, 1 << 30}), {-1, 0, 0.5f}},
             Caso{Muestra::U32,
                  como_bytes<uint32_t>({0, 0x80000000u, 0xC0000000u, 0xFFFFFFFFu}),
                  {-1, 0, 0.5f, 1}},
             Caso{Muestra::F32, como_bytes<float>({-1.5f, 0.25f}), {-1.5f, 0.25f}},
             Caso{Muestra::F64, como_bytes<double>({0.1, 2.0}), {0.1f, 2}},
         }) {
        // No case expects the filler -7, so a sample that is left unwritten shows up.
        std::vector<float> leidos(valores.size(), -7);
        a_float(muestra, bytes.data(), leidos);
        EXPECT_EQ(leidos, valores) << static_cast<int>(muestra);
    }
}

// An output is given stereo frames, and takes them in its own kind and number of channels.
TEST(Muestras, EachKindIsWrittenFromAFloatClampedAndTruncated) {
    struct Caso {
        Muestra muestra;
        size_t canales;
        std::vector<float> estereo;
        std::vector<char> bytes;
    };
    const float nan = std::nanf("");
    // Truncation goes towards zero: -0.004 * 128 = -0.512 becomes 0, where rounding would give -1.
    // Clamping makes 1 into 127 in S8, since 128 does not fit, and NaN becomes 0 there.
    // Floating-point kinds keep values beyond 1. For a single channel, (0.5 + 0.25) / 2 * 32768 =
    // 12288. Silence in an unsigned kind is its middle, 128 in U8, and not zero.
    for (const auto& [muestra, canales, estereo, bytes] : {
             Caso{Muestra::S8,
                  2,
                  {1, -1, 0.5f, -0.004f, 3, nan},
                  como_bytes<int8_t>({127, -128, 64, 0, 127, 0})},
             Caso{Muestra::U8, 2, {0, -1, 1, 0.5f}, como_bytes<uint8_t>({128, 0, 255, 192})},
             Caso{Muestra::S16,
                  2,
                  {1, -1, 0.5f, -0.00002f},
                  como_bytes<int16_t>({32767, -32768, 16384, 0})},
             Caso{
                 Muestra::U16, 2, {0, -1, 1, 0.5f}, como_bytes<uint16_t>({32768, 0, 65535, 49152})},
             Caso{Muestra::S32,
                  2,
                  {1, -1, 0.5f, nan},
                  como_bytes<int32_t>({INT32_MAX, INT32_MIN, 1 << 30, 0})},
             Caso{Muestra::U32,
                  2,
                  {0, -1, 1, 0.5f},
                  como_bytes<uint32_t>({0x80000000u, 0, 0xFFFFFFFFu, 0xC0000000u})},
             Caso{Muestra::F32, 2, {-1.5f, 0.25f}, como_bytes<float>({-1.5f, 0.25f})},
             Caso{Muestra::F64, 2, {0.1f, 2}, como_bytes<double>({0.1f, 2})},
             // One channel hears the mean; those past the second, silence.
             Caso{Muestra::S16, 1, {0.5f, 0.25f, 1, -1}, como_bytes<int16_t>({12288, 0})},
             Caso{
                 Muestra::U8, 6, {0.5f, -0.5f}, como_bytes<uint8_t>({192, 64, 128, 128, 128, 128})},
             Caso{Muestra::U32,
                  3,
                  {0, 0},
                  como_bytes<uint32_t>({0x80000000u, 0x80000000u, 0x80000000u})},
         }) {
        std::vector<char> escritos(bytes.size(), 7);
        de_estereo(muestra, estereo, canales, escritos.data());
        EXPECT_EQ(escritos, bytes) << static_cast<int>(muestra) << " x" << canales;
    }
}

// Sound that is still queued when the take stops never reaches it.
TEST(Grabacion, ItCatchesUpAfterTheSoundServerStalls) {
    ServidorDeSonido servidor;
    auto grabacion = bien(Grabacion::abrir("toma.wav"));
    bien(grabacion.empezar());
    // Waits for the first sound, so that the clock below starts with the stream already running.
    ASSERT_TRUE(esperar([&] { return grabacion.segundos_capturados() > 0; }));
    const auto inicio = base::Reloj::now();
    servidor.atascar(std::chrono::seconds(2));
    // The target moves with the clock, so the recorder has to take in the stalled sound faster
    // than real time until it is less than 0.3 s behind, within fifteen seconds.
    EXPECT_TRUE(
        esperar([&] { return grabacion.segundos_capturados() > base::segundos_desde(inicio) - .3; },
                std::chrono::seconds(15)));
}

TEST(Grabacion, ItNeverTouchesAFileThatIsNotItsOwn) {
    ServidorDeSonido servidor;
    escribir("1.wav", "la única toma");
    auto grabacion = bien(Grabacion::abrir("1.wav"));
    // A failed start leaves the recorder usable: the second try gives the same error, and once the
    // file is moved away below, this same object starts.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(error_de(grabacion.empezar()), "No se pudo crear 1.wav: File exists");
    }
    // Neither cancelling nor finishing a recorder that never started may remove or change the file
    // that already has its name.
    bien(Grabacion::abrir("1.wav")).cancelar();
    EXPECT_EQ(error_de(bien(Grabacion::abrir("1.wav")).terminar()), "No se grabó nada");
    EXPECT_EQ(leer("1.wav"), "la única toma");

    std::filesystem::rename("1.wav", "0.wav");
    bien(grabacion.empezar());
    // A file longer than its header holds sound written by this recorder, so the cancel that
    // follows has something of its own to delete.
    EXPECT_TRUE(esperar([] { return leer("1.wav").size() > ArchivoToma::bytes_de_cabecera; }));
    grabacion.cancelar();
    EXPECT_THAT(nombres_en("."), ElementsAre("0.wav"));
}

TEST(Grabacion, ItsTroublesAreToldInThePersonsLanguage) {
    ServidorDeSonido servidor;
    i18n::cambiar_idioma("en");
    escribir("1.wav", "la única toma");
    EXPECT_EQ(error_de(bien(Grabacion::abrir("1.wav")).empezar()),
              "Could not create 1.wav: File exists");
    EXPECT_EQ(error_de(bien(Grabacion::abrir("2.wav")).terminar()), "Nothing was recorded");
    EXPECT_EQ(error_de(Grabacion::abrir("2.wav", {.microfono = "Nada"})),
              "The microphone “Nada” is not here. Connect it or choose another.");
    // Sixteen mono float samples are 64 bytes and the limit leaves 32 after the 68-byte header, so
    // half of them fit and the limit is reported. The stop is requested beforehand so that
    // escribir_toma writes what is queued and returns instead of waiting for more.
    Captura captura({8000, 1});
    captura.capturando = true;
    captura.recibir(std::vector(16, 0.5f));
    std::stop_source parar;
    parar.request_stop();
    bien(escribir_toma(captura, bien(ArchivoToma::crear("3.wav", captura.formato, 68 + 32)),
                       parar.get_token(), [] {}));
    EXPECT_EQ(captura.error.copia(),
              "The take reached the largest size of a WAV file. What was "
              "recorded until now is kept when you stop.");
}

TEST(Grabacion, ALostMicrophoneIsReportedAndItsTakeKept) {
    // This has to run before the server exists, while there is no microphone to open.
    EXPECT_THAT(error_de(Grabacion::abrir("1.wav")),
                testing::StartsWith("No hay ningún micrófono"));
    ServidorDeSonido servidor;
    servidor.anadir_microfono("Otro");  // The server would move the stream to this one.
    auto grabacion = bien(Grabacion::abrir("1.wav"));
    bien(grabacion.empezar());
    decir(servidor, grabacion, regla::sonido(1, 0.2));
    // The language changes before the microphone is removed, so the message is in English whether
    // it is composed at the loss or when it is read.
    i18n::cambiar_idioma("en");
    servidor.quitar("Micro");
    // Capturing ends although Otro is still plugged in, which shows that the take stopped instead
    // of moving to another microphone.
    ASSERT_TRUE(esperar([&] { return !grabacion.capturando(); }));
    // Why it was lost is the system's to say; the device's name says nothing.
    EXPECT_THAT(
        grabacion.error().value(),
        testing::AllOf(testing::MatchesRegex("The microphone was lost \\([^)]+\\)\\. What "
                                             "was recorded until now is kept when you stop\\."),
                       testing::Not(testing::HasSubstr("(Micro)"))));
    i18n::cambiar_idioma("es");
    EXPECT_THAT(regla::tramos(muestras_de(bien(grabacion.terminar()).ruta)),
                ElementsAre(FieldsAre(48000, 9600)));
    EXPECT_EQ(error_de(Grabacion::abrir("2.wav", {.microfono = "Micro"})),
              "No encuentro el micrófono «Micro». Conéctalo o elige otro.");
}

// The name makes it run first: libpulse refuses to work in the fork of a process that has used it.
TEST(GrabacionDeathTest, ARecorderThatIsKilledLeavesWhatItHadSaved) {
    ServidorDeSonido servidor;
    // EXPECT_EXIT runs this in a child process; the parent then reads the file that the child left
    // behind.
    const auto grabar_y_morir = [&] {
        auto grabacion = bien(Grabacion::abrir("1.wav"));
        bien(grabacion.empezar());
        decir(servidor, grabacion, regla::sonido(1, 0.5));
        const double dicho = grabacion.segundos_capturados();
        // A stereo frame of floats is 8 bytes. The wait lets the header on disk catch up with all
        // that was captured. Its result is not used here, because the parent judges the file
        // itself.
        esperar([&] { return bytes_declarados("1.wav") >= dicho * 48000 * 8; });
        // SIGKILL cannot be caught, so no destructor and no terminar runs: whatever the header
        // says was written while recording.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(grabar_y_morir(), testing::KilledBySignal(SIGKILL), "");
    const auto grabado = muestras_de("1.wav");
    // The header may lag behind the samples but must not run ahead of them, so the comparison
    // below takes just the part that it counts.
    EXPECT_GE(grabado.size() * sizeof(float), bytes_declarados("1.wav"));
    ASSERT_GT(bytes_declarados("1.wav"), 0u);
    EXPECT_THAT(regla::tramos(std::span(grabado).first(bytes_declarados("1.wav") / sizeof(float))),
                ElementsAre(FieldsAre(48000, 24000)));
}

TEST(Captura, MetersEveryChannelAndCountsWhatItDrops) {
    // At 100 Hz a 10 ms peak is a single frame, so the expected peaks can be read straight from
    // the input.
    Captura captura({100, 3});
    std::vector<float> segundo;
    for (int i = 0; i < 100; ++i) segundo.insert(segundo.end(), {0.25f, -0.5f, i == 99 ? 1.0f : 0});
    captura.recibir(segundo);
    // The level meter covers the first two channels, while the peaks below take the loudest of all
    // three: the final 1 is in the third channel.
    EXPECT_THAT(captura.niveles.leer(),
                FieldsAre(ElementsAre(0.25f, 0.5f), ElementsAre(0.25f, 0.5f)));
    EXPECT_THAT(captura.picos_recientes(2), ElementsAre(0.5f, 1));
    // Full scale that is heard before capturing starts does not mark the take as clipped.
    EXPECT_FALSE(captura.saturo);

    captura.capturando = true;
    for (int i = 0; i < 5; ++i) captura.recibir(segundo);
    EXPECT_TRUE(captura.saturo);
    // Five seconds of 300 samples make 1500 and the ring takes 1200, which is four seconds. The
    // 300 left over are counted in perdidos as frames, hence 100.
    EXPECT_EQ(captura.anillo.disponibles(), 1200u);
    EXPECT_EQ(captura.perdidos, 100u);
}

/// Writes a mono take of what a microphone has already heard.
Resultado<TomaGrabada> escribir_lo_oido(Captura& captura, std::span<const float> voz,
                                        uint32_t max_bytes = ArchivoToma::max_bytes_wav) {
    // Capturing must be on before recibir, or the samples would be metered without being queued.
    // All of voz is queued before the writer runs, so it has to fit in the ring. With the stop
    // already requested, the writer finishes in this same thread.
    captura.capturando = true;
    captura.recibir(voz);
    std::stop_source parar;
    parar.request_stop();
    return escribir_toma(captura, bien(ArchivoToma::crear("1.wav", captura.formato, max_bytes)),
                         parar.get_token(), [] {});
}

TEST(Toma, ItClosesValidlyAtTheSizeLimitAndSaysSo) {
    Captura captura({8000, 1});
    const auto voz = seno(300, 4, 0.5f, 8000, 1);
    // A second is 8000 * 4 = 32000 bytes, so the limit allows three seconds and 3 bytes more, too
    // few for another sample. The take must end on a whole one, after 24000 of the 32000 samples
    // offered.
    const TomaGrabada toma = bien(escribir_lo_oido(captura, voz, 68 + 3 * 32000 + 3));
    EXPECT_EQ(toma.duracion, 3);
    EXPECT_TRUE(toma.calidad);
    // The verdict on the voice is left in captura as well as in the take, and both must agree.
    EXPECT_EQ(captura.calidad.copia(), toma.calidad);
    EXPECT_THAT(captura.error.copia().value(), testing::HasSubstr("tamaño máximo"));
    EXPECT_EQ(diferencia(muestras_de("1.wav", 8000, 1), std::span(voz).first(24000)), 0);
}

TEST(Toma, AFullDiskIsReportedAndKeepsWhatReachedIt) {
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Just the soft limit is lowered, so it can be raised again afterwards. Of the 1001 bytes, 933
    // remain after the header, which is 233 samples and one byte: the limit falls inside a sample.
    const rlimit escaso{1001, original.rlim_max};
    // SIGXFSZ would end the process by default. While it is ignored, the write fails with the
    // error quoted below. It is ignored before the limit is set and restored after the limit is
    // lifted.
    const auto anterior = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &escaso);
    Captura captura({8000, 1});
    const auto toma = escribir_lo_oido(captura, std::vector(8000, 0.5f));
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, anterior);

    EXPECT_EQ(captura.error.copia(),
              "No se pudo escribir en 1.wav: File too large. Lo grabado hasta ahora se guarda al "
              "detener.");
    // The length of the file, its header and the duration must agree, however much of the last
    // write got in. The failure still yields a take, not an error.
    EXPECT_EQ(leer("1.wav").size(), 68 + bytes_declarados("1.wav"));
    EXPECT_EQ(bien(toma).duracion, bytes_declarados("1.wav") / 32000.0);
}

}  // namespace
}  // namespace tovel::audio
