/*
 * Checks the voice chain from its parameters to the written WAV. Presets and ranges come first,
 * then single stages fed with steady tones through `ganancia_db`, then the limiter on a hand-made
 * signal, and last `limpiar_voz` as a whole. Expected levels are worked out from the input's
 * amplitude, so a changed default for gain, threshold or target loudness breaks them.
 */
#include "voz/cadena.hpp"

#include <cmath>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "voz/dinamica.hpp"
#include "voz/sonoridad.hpp"
#include "voz/wav.hpp"

namespace tovel::voz {
namespace {

using apoyo::bien;
using apoyo::error_de;
using sonoridad::Canales;

/// What a stage does to a steady tone, once it has settled.
double ganancia_db(auto etapa, double hercios, float amplitud, const ParametrosVoz& parametros) {
    auto tono = apoyo::seno(hercios, 1, amplitud, 48000, 1);
    const double antes = apoyo::rms(tono);
    etapa(tono, 48000, parametros);
    // Only the last 24000 of 48000 samples count, so filter and envelope transients in the first
    // half second don't skew the gain.
    return 20 * std::log10(apoyo::rms(std::span(tono).last(24000)) / antes);
}

TEST(Parametros, PresetsAreFoundByLooseNames) {
    // An exact name wins over a longer one it begins, as «podcast» does; a beginning shared by two
    // presets is an error that names both.
    const std::pair<const char*, const char*> casos[] = {
        {"podcast", "Podcast"},
        {"podcast-dry", "Podcast (dry)"},
        {"RAW", "Raw (sin EQ)"},
        {"you", "YouTube Voice"},
        {"r", "«r» es ambiguo: Raw (sin EQ), Radio/Broadcast"},
        {" ñ", "falta el nombre del preset"},
        {"xyz",
         "no existe el preset «xyz». Disponibles: YouTube Voice, Podcast, Podcast (dry), Raw (sin "
         "EQ), Radio/Broadcast"},
    };
    for (const auto& [nombre, esperado] : casos) {
        const auto preset = parametros::preset_por_nombre(nombre);
        EXPECT_EQ(preset ? preset->nombre : preset.error(), esperado);
    }
    for (const Preset& preset : parametros::presets()) bien(preset.parametros.validar());
}

TEST(Parametros, TheFirstValueOutOfRangeIsNamed) {
    bien(ParametrosVoz{.compresor_ratio = 10, .lufs_objetivo = -40}.validar());
    // Both values are out of range here, and only the ratio is reported.
    EXPECT_EQ(error_de(ParametrosVoz{.compresor_ratio = 12.5, .lufs_objetivo = 0}.validar()),
              "compresor_ratio = 12.5 está fuera de rango (permitido: 1 a 10 :1)");
    // NaN compares false with both limits, so a plain below-or-above test would let it through.
    EXPECT_EQ(error_de(ParametrosVoz{.lufs_objetivo = NAN}.validar()),
              "lufs_objetivo = NaN está fuera de rango (permitido: -40 a -5 LUFS)");
    EXPECT_EQ(ParametrosVoz{}.valor("lufs_objetivo"), -14);
    EXPECT_EQ(ParametrosVoz{}.valor("mono"), std::nullopt);
}

TEST(Cadena, ShelvesLiftTheirOwnEndOnly) {
    const ParametrosVoz p{.graves_ganancia = 15, .agudos_ganancia = -6};
    EXPECT_NEAR(ganancia_db(ruido::ecualizar, 40, 0.1f, p), 15, 0.1);
    EXPECT_NEAR(ganancia_db(ruido::ecualizar, 1200, 0.1f, p), 0, 0.3);
    EXPECT_NEAR(ganancia_db(ruido::ecualizar, 16000, 0.1f, p), -6, 0.1);
}

TEST(Cadena, DynamicsGateTheQuietAndCompressTheLoud) {
    const auto a = [](float amplitud) { return ganancia_db(ruido::dinamica, 1000, amplitud, {}); };
    EXPECT_NEAR(a(0.05f), 3, 0.01);  // Only the output scale and the make-up gain.
    EXPECT_NEAR(a(0.0001f), 3 - 40, 0.5);
    // Above the threshold, twice the level comes out 6.02 / 3.5 dB louder.
    EXPECT_NEAR(6.02 + a(0.8f) - a(0.4f), 6.02 / 3.5, 0.01);
}

TEST(Sonoridad, TheLimiterDipsEvenlyAroundAPeak) {
    std::vector<float> muestras(4800, 0.1f);
    muestras[2400] = 1;
    muestras.back() = -2;
    sonoridad::limitar(muestras, Canales::Mono, 48000, 20 * std::log10(0.5), 10);

    // The ceiling is 0.5, so the peak of 1 needs a gain of 0.5. At 480 samples to either side the
    // gain is halfway back, 0.75, giving 0.075; at 961 it is 1 again. The last sample, -2, gets
    // 0.25 and keeps its sign.
    const std::pair<size_t, float> casos[] = {{1439, 0.1f},   {1920, 0.075f}, {2400, 0.5f},
                                              {2880, 0.075f}, {3361, 0.1f},   {4799, -0.5f}};
    for (const auto& [lugar, valor] : casos) EXPECT_NEAR(muestras[lugar], valor, 1e-4) << lugar;
}

TEST(Cadena, TwoChannelsAreIdenticalAndMeasuredAsSuch) {
    const auto tono = apoyo::seno(997, 1, 0.1f, 48000, 1);
    const auto mono = bien(limpiar_voz(tono, 48000, {.reduccion_ruido = false, .mono = true}));
    const auto doble = bien(limpiar_voz(tono, 48000, {.reduccion_ruido = false}));

    // A sine of amplitude 0.1 has an RMS of -23.01 dB; the same signal in two channels doubles the
    // power, adding 3.01 dB.
    EXPECT_NEAR(mono.lufs_antes, -23.01, 0.05);
    EXPECT_NEAR(doble.lufs_antes, -20, 0.05);
    EXPECT_EQ(mono.muestras.size(), tono.size());
    // One channel, which both carry.
    EXPECT_EQ(doble.muestras.size(), tono.size());
    EXPECT_EQ(doble.canales, 2u);
    bien(escribir_wav_repetido("doble.wav", doble.muestras, 2, 48000, FormatoWav::Float32));
    const auto escritas = apoyo::muestras_de("doble.wav", 48000, 2);
    ASSERT_EQ(escritas.size(), 2 * tono.size());
    // Samples are interleaved, so these two are the left and right of frame 1000.
    EXPECT_EQ(escritas[2000], escritas[2001]);
    EXPECT_NEAR(sonoridad::medir(escritas, Canales::Estereo, 48000), -14, 0.1);
}

TEST(Cadena, NothingToMeasureIsNoError) {
    // No samples, fewer than one 400 ms loudness block, and a full second of silence.
    for (const size_t muestras : {0, 100, 48000}) {
        const auto voz = bien(limpiar_voz(std::vector<float>(muestras), 48000, {}));
        // A gain worked out from a loudness of -INFINITY would be infinite, and zeros times that
        // are NaN.
        EXPECT_EQ(voz.muestras, std::vector<float>(muestras));
        EXPECT_EQ(voz.lufs_despues, -INFINITY);
    }
}

}  // namespace
}  // namespace tovel::voz
