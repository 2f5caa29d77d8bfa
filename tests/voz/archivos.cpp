/*
 * Exercises the path of a voice take on disk: WAV files are written and read back, put through
 * voice processing, and described by the JSON sidecar beside them. Input files are made on the
 * spot, as tones, as samples or by damaging a good file, and several tests then list the whole
 * working directory, so they need to start in an empty one. That listing proves that a job
 * refused, failed or cancelled leaves neither an output nor a partial file.
 */
#include <cmath>
#include <csignal>

#include <sys/resource.h>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "audio/calidad.hpp"
#include "base/codificacion.hpp"
#include "voz/analisis.hpp"
#include "voz/procesar.hpp"
#include "voz/toma.hpp"
#include "voz/wav.hpp"

namespace tovel::voz {
namespace {

using apoyo::bien;
using apoyo::error_de;
using testing::ElementsAre;
using testing::HasSubstr;

// Turns the noise reduction off: the name tells what stays in the sound, not what the setting
// does.
constexpr ParametrosVoz con_ruido{.reduccion_ruido = false};

TEST(Wav, BothLayouts) {
    const std::vector<float> muestras{1, -1, 0.5f, 1.5f, -2, NAN};
    bien(escribir_wav("nueva/a.wav", muestras, 2, 48000, FormatoWav::Pcm16));
    EXPECT_EQ(base::a_hex(apoyo::leer("nueva/a.wav")),
              "524946463000000057415645666d7420100000000100020080bb000000ee020004001000"
              "646174610c000000ff7f01800040ff7f01800000");

    // The NaN is left out here because it compares unequal even to itself. Float samples keep
    // values beyond full scale, so 1.5 and -2 must come back unchanged; the 20 bytes are five
    // samples of four.
    bien(escribir_wav("b.wav", std::span(muestras).first(5), 1, 48000, FormatoWav::Float32));
    EXPECT_EQ(apoyo::leer("b.wav").size(), 68 + 20);
    EXPECT_THAT(apoyo::muestras_de("b.wav", 48000, 1), ElementsAre(1, -1, 0.5f, 1.5f, -2));

    const std::vector<float> dobles{1, 1, -1, -1, 0.5f, 0.5f};
    // Three mono samples, each repeated on both channels, must give the same bytes as the
    // interleaved pairs in `dobles`.
    bien(escribir_wav_repetido("c.wav", std::span(muestras).first(3), 2, 48000, FormatoWav::Pcm16));
    bien(escribir_wav("d.wav", dobles, 2, 48000, FormatoWav::Pcm16));
    EXPECT_EQ(apoyo::leer("c.wav"), apoyo::leer("d.wav"));
}

TEST(Wav, WhatDoesNotFitIsRefusedAndTheEarlierFileStays) {
    // The count is of samples, four bytes each. The RIFF size adds 60 bytes of the 68-byte header:
    // 2^32 - 64 + 60 still fits in 32 bits, while the next whole stereo frame gives 2^32 - 56 + 60
    // and does not. Only a header is asked for, so no such buffer is needed.
    bien(cabecera_wav((1ull << 30) - 16, 2, 48000, FormatoWav::Float32));
    EXPECT_THAT(error_de(cabecera_wav((1ull << 30) - 14, 2, 48000, FormatoWav::Float32)),
                HasSubstr("4 GiB"));

    apoyo::escribir("a.wav", "anterior");
    // Three samples do not fill whole frames of two channels.
    EXPECT_FALSE(escribir_wav("a.wav", std::vector<float>(3), 2, 48000, FormatoWav::Pcm16));
    const auto con_el_disco_lleno = [] {
        // Past the size limit the system sends this signal, which would end the process; ignored,
        // the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limite);
        // Exit code 7 stands for the refusal expected. The samples take 96000 bytes against a
        // limit of 1000.
        std::_Exit(
            escribir_wav("a.wav", std::vector<float>(48000), 1, 48000, FormatoWav::Pcm16) ? 0 : 7);
    };
    // The death test runs this in a child process, so the limit and the ignored signal do not
    // reach the tests that follow.
    EXPECT_EXIT(con_el_disco_lleno(), testing::ExitedWithCode(7), "");
    // A name chosen because it was free, taken meanwhile.
    EXPECT_THAT(error_de(escribir_wav("a.wav", std::vector<float>(2), 1, 48000, FormatoWav::Pcm16,
                                      SiExiste::Fallar)),
                HasSubstr("apareció"));
    EXPECT_EQ(apoyo::leer("a.wav"), "anterior");
    EXPECT_THAT(apoyo::nombres_en("."), ElementsAre("a.wav"));
}

TEST(Procesar, AFileWithNothingToDecodeIsAnError) {
    bien(escribir_wav("vacio.wav", {}, 1, 48000, FormatoWav::Pcm16));
    // Three seconds by its header, and not one good frame.
    apoyo::crear_tono("roto.m4a", 3);
    std::string bytes = apoyo::leer("roto.m4a");
    // Blanks the media data but spares the four size bytes before "moov", so the index still reads
    // well. This relies on "mdat" coming before "moov".
    std::fill(bytes.begin() + bytes.find("mdat") + 4, bytes.begin() + bytes.rfind("moov") - 4,
              '\0');
    apoyo::escribir("roto.m4a", bytes);

    for (const char* ruta : {"vacio.wav", "roto.m4a"}) {
        EXPECT_FALSE(procesar_archivo(ruta, "voz.wav", con_ruido)) << ruta;
        EXPECT_FALSE(silencios_de_archivo(ruta, {})) << ruta;
    }
    EXPECT_THAT(apoyo::nombres_en("."), ElementsAre("roto.m4a", "vacio.wav"));
}

TEST(Procesar, RunningOutOfMemoryIsAnError) {
    apoyo::crear_tono("toma.wav");
    // The progress callback runs inside the job, so throwing from it stands in for an allocation
    // that fails midway.
    const auto sin_memoria = [](PasoVoz paso, float) {
        if (paso == PasoVoz::Dinamica) throw std::bad_alloc();
    };
    EXPECT_EQ(error_de(procesar_archivo("toma.wav", "voz.wav", con_ruido, sin_memoria)),
              "no hay memoria suficiente para trabajar con toma.wav");
}

TEST(Procesar, OneBadSampleDoesNotSilenceTheRest) {
    auto tono = apoyo::seno(440, 1, 0.1f, 48000, 1);
    tono[100] = NAN;
    bien(escribir_wav("toma.wav", tono, 1, 48000, FormatoWav::Float32));
    // A NaN that spread would make the measured loudness NaN too, which fails the comparison.
    EXPECT_NEAR(bien(procesar_archivo("toma.wav", "voz.wav", con_ruido)).lufs_despues.value(), -14,
                0.1);
}

TEST(Procesar, StoppedAtAnyStepItWritesNothing) {
    apoyo::crear_tono("toma.wav", 0.5);
    // Each step before `Guardar` must report at least once, or the stop is never requested and the
    // job ends without "cancelado".
    for (int paso = 0; paso < static_cast<int>(PasoVoz::Guardar); ++paso) {
        std::stop_source fuente;
        const auto parar_ahi = [&](PasoVoz actual, float) {
            // No later step may begin once the stop is requested; this needs the enum's values to
            // follow the order of the run.
            EXPECT_LE(static_cast<int>(actual), paso);
            if (static_cast<int>(actual) == paso) fuente.request_stop();
        };
        EXPECT_EQ(
            error_de(procesar_archivo("toma.wav", "voz.wav", {}, parar_ahi, fuente.get_token())),
            "cancelado");
    }
    EXPECT_THAT(apoyo::nombres_en("."), ElementsAre("toma.wav"));
}

/// The voice job's bar, with noise reduction and without: one fraction of the whole that never
/// goes back over the steps as they run, from the first report to the whole at the end.
TEST(Procesar, ItsStepsMakeOneBarThatOnlyRisesToTheWhole) {
    apoyo::crear_tono("toma.wav", 1.5);
    for (const bool reduccion : {true, false}) {
        SCOPED_TRACE(reduccion);
        const ParametrosVoz parametros{.reduccion_ruido = reduccion};
        std::vector<std::pair<PasoVoz, float>> dichos;
        std::vector<float> del_todo;
        // The second round finds the voz.wav of the first, hence the replacing.
        bien(procesar_archivo(
            "toma.wav", "voz.wav", parametros,
            [&](PasoVoz paso, float fraccion) {
                dichos.emplace_back(paso, fraccion);
                del_todo.push_back(avance_de_voz(parametros, paso, fraccion));
            },
            {}, SiExiste::Reemplazar));
        // Sorted allows equal neighbours, so a bar that stood still through a step would pass
        // here; the loop below rules that out.
        EXPECT_TRUE(std::ranges::is_sorted(del_todo)) << testing::PrintToString(dichos);
        EXPECT_EQ(del_todo.front(), 0);
        EXPECT_EQ(del_todo.back(), 1);
        // Each step that runs moves it on.
        for (int paso = 0; paso < pasos_de_voz; ++paso) {
            const auto cual = static_cast<PasoVoz>(paso);
            if (cual == PasoVoz::ReducirRuido && !reduccion) continue;
            EXPECT_LT(avance_de_voz(parametros, cual, 0), avance_de_voz(parametros, cual, 1))
                << paso;
        }
    }
}

TEST(Procesar, DefaultOutputs) {
    EXPECT_EQ(salida_por_defecto("a/toma.final.mp4"), "a/toma.final.voz.wav");
    // A leading dot starts a name, not an extension, so nothing is removed.
    EXPECT_EQ(salida_por_defecto(".wav"), ".wav.voz.wav");
    EXPECT_EQ(salida_por_defecto("a/"), "a/voz.voz.wav");
    for (const char* ruta : {"a/toma.voz.wav", "a/toma.voz-2.wav", "a/toma.voz-12.wav"})
        EXPECT_TRUE(es_salida_por_defecto("a/toma.mp4", ruta)) << ruta;
    // Numbering starts at 2 with no leading zeros, and both folder and stem must match the
    // source's.
    for (const char* ruta : {"b/toma.voz.wav", "a/toma.voz-1.wav", "a/toma.voz-02.wav",
                             "a/toma.voz-x.wav", "a/otra.voz-2.wav", "a/toma.wav"})
        EXPECT_FALSE(es_salida_por_defecto("a/toma.mp4", ruta)) << ruta;
}

TEST(Toma, OnlyWavFilesInARecordingsFolderAreTakes) {
    // Either separator counts and the extension ignores case, but the folder must match exactly,
    // as a whole component.
    for (const char* ruta : {"C:\\x\\grabaciones\\toma.WAV", "grabaciones/t.wav"})
        EXPECT_TRUE(toma::es_toma(ruta)) << ruta;
    for (const char* ruta : {"/p/Grabaciones/t.wav", "grabaciones/t.mp3", "misgrabaciones/t.wav"})
        EXPECT_FALSE(toma::es_toma(ruta)) << ruta;
}

TEST(Toma, TheSidecarIsBelievedAndWithoutOneTheTakeIsMeasured) {
    apoyo::crear_tono("toma.wav", 3, 300);
    EXPECT_TRUE(toma::calidad("toma.wav").value().apagada);

    FichaToma ficha{
        .dispositivo = "USB", .frecuencia = 48000, .canales = 1, .duracion = 3, .pico_db = -3.2f};
    bien(ficha.guardar("toma.wav"));
    EXPECT_EQ(apoyo::leer("toma.json"), R"({
  "dispositivo": "USB",
  "frecuencia": 48000,
  "canales": 1,
  "duracion": 3.0,
  "pico_db": -3.2,
  "calidad": null
})");
    // A null quality is taken as the answer: the take is not measured again, though it gave a
    // value above.
    EXPECT_EQ(toma::calidad("toma.wav"), std::nullopt);

    ficha.calidad = FichaCalidad::de({4.26, -25.04f, -30});
    bien(ficha.guardar("toma.wav"));
    // Values are rounded to one decimal: 4.26 becomes 4.3 and -25.04 becomes -25.
    EXPECT_EQ(toma::calidad("toma.wav"), (FichaCalidad{-25, -30, 4.3, true}));

    apoyo::escribir("toma.json", R"({"dispositivo": "USB"})");
    // A sidecar lacking fields is treated as none at all, not filled in with defaults.
    EXPECT_EQ(FichaToma::leer("toma.wav"), std::nullopt);
}

}  // namespace
}  // namespace tovel::voz
