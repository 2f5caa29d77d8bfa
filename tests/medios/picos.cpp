/*
 * Checks peaks, pauses and spectra against signals whose answers can be worked out by hand. A
 * signal goes through `picos_de`, and the tests question the resulting `Picos`; the cache test
 * goes through a real file instead, and the spectrum tests call `calcular_espectro` directly.
 */
#include "medios/picos.hpp"

#include <cmath>
#include <cstring>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "medios/espectro.hpp"

namespace tovel::medios {
namespace {

using apoyo::bien;
using apoyo::crear_audio;
using apoyo::crear_tono;
using apoyo::escribir;
using apoyo::seno;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

Picos picos_de(std::span<const float> muestras) {
    ConstructorPicos constructor(2, 48000, 400);
    // Seven stereo frames, far short of the 120 in a bucket (48000 / 400), so the first bucket has
    // to be completed across two calls. Fewer than 14 samples would break `first`.
    constructor.agregar(muestras.first(14));
    constructor.agregar(muestras.subspan(14));
    return std::move(constructor).terminar();
}

TEST(Picos, EachLevelIsAnEighthOfTheOneBefore) {
    const Picos picos = picos_de(seno(1000, 1));
    EXPECT_EQ(picos.duracion, 1);
    std::vector<size_t> cubetas;
    for (const Nivel& nivel : picos.niveles) {
        cubetas.push_back(nivel.cubetas());
        // 120 frames hold two and a half periods of 1000 Hz, so both peaks fall in every bucket:
        // 0.5 × 32768 = 16384.
        EXPECT_THAT(nivel.pares, Each(ParPicos{-16384, 16384}));
    }
    EXPECT_THAT(cubetas, ElementsAre(400, 50, 7));
}

TEST(Picos, ARangeGivesTheExtremesOfItsTimesAndChannels) {
    std::vector<float> muestras(96000);
    // Channels alternate, so index 48000 is channel 0 at 0.5 s and 48001 is channel 1 at the same
    // instant.
    muestras[48000] = 7;
    muestras[48001] = -0.25f;
    muestras[48002] = std::nanf("");
    const Picos picos = picos_de(muestras);
    // The ends may come reversed, 7 is clamped to 1, and the NaN leaves no trace.
    EXPECT_EQ(picos.rango(0.51, 0.49, 0, 1), std::pair(0.0f, 1.0f));
    EXPECT_THAT(picos.rango(-5, 5, 1, 2).value(), Pair(FloatNear(-0.25f, 1e-4f), 0));
    EXPECT_EQ(picos.rango(0.503, 0.51), std::pair(0.0f, 0.0f));
    EXPECT_FALSE(picos.rango(1, 2));
    EXPECT_FALSE(picos.rango(std::nan(""), 1));
}

TEST(Picos, FindsThePausesThatAreLongEnough) {
    auto muestras = seno(1000, 3.001);
    for (const auto& [desde, hasta] : {std::pair(0.5, 1.0), {1.5, 1.6}, {2.5, 3.001}}) {
        for (auto i = std::lround(desde * 96000); i < std::lround(hasta * 96000); ++i)
            muestras[i] *= 0.002f;
    }
    const Picos picos = picos_de(muestras);
    // The tone peaks at -6 dB and the pauses, at 0.5 × 0.002 = 0.001, at -60; the threshold lies a
    // quarter of the way up those 54 dB.
    EXPECT_NEAR(picos.umbral_silencio(), -60 + 54 / 4.0, 0.2);
    EXPECT_THAT(picos.tramos_silenciosos(picos.umbral_silencio(), 0.3),
                ElementsAre(Pair(0.5, 1.0), Pair(2.5, DoubleNear(3.001, 1e-9))));
    EXPECT_EQ(picos_de(std::vector<float>(960)).umbral_silencio(), -70);
}

TEST(Picos, ADamagedCacheFileIsRefused) {
    const Picos picos = picos_de(seno(1000, 0.1));
    const std::string bytes = picos.a_bytes();
    EXPECT_EQ(Picos::desde_bytes(bytes), picos);
    const auto con = [&](size_t lugar, auto valor) {
        std::string otros = bytes;
        std::memcpy(&otros[lugar], &valor, sizeof valor);
        return otros;
    };
    // Four times 2^62 + 80 wraps round 64 bits to 320, the same as four times 80, so a size
    // compared after such a product would look right.
    for (const std::string& malos :
         {bytes + 'x', bytes.substr(0, bytes.size() - 1), bytes.substr(0, 20), con(8, 2),
          con(12, 3), con(16, std::nan("")), con(24, 0), con(28, 0.0), con(28, std::nan("")),
          con(28, 1e300), con(36, (uint64_t{1} << 62) + 80), con(36, (uint64_t{1} << 62) - 1)}) {
        EXPECT_FALSE(Picos::desde_bytes(malos));
    }
}

TEST(Picos, AFileIsDecodedOnceUntilItOrItsCacheChanges) {
    const Ruta ruta = crear_audio("a.wav", seno(1000, 1, 0.5f, 44100, 1), 44100, 1);
    bool decodificado = false;
    const auto pedir = [&] {
        decodificado = false;
        return bien(picos_de_archivo(ruta, {}, [&](double) { decodificado = true; }));
    };
    const Picos picos = pedir();
    EXPECT_EQ(std::pair(picos.canales, picos.duracion), std::pair(1u, 1.0));
    EXPECT_EQ(pedir(), picos);
    EXPECT_FALSE(decodificado);

    // An unreadable cache leads to the same answer as before, not to an error.
    escribir(ruta_de_cache(ruta, tasa_de_picos).value(), "basura");
    EXPECT_EQ(pedir(), picos);
    crear_tono(ruta, 0.5);
    EXPECT_EQ(pedir().duracion, 0.5);
}

TEST(Espectro, AToneLightsItsBandWhileItSounds) {
    auto muestras = seno(1500, 0.5, 1, 48000, 1);  // The centre of bin 64.
    muestras.resize(48000);
    // One second of samples that starts at 2 s ends at 3, and the limit of 99999 Hz comes down to
    // half the sample rate.
    const Espectro espectro = calcular_espectro(muestras, 48000, 2, 4, {2048, 40, 48000, 99999});
    EXPECT_EQ(std::pair(espectro.fin, espectro.frecuencia_max), std::pair(3.0, 24000.0f));
    const auto columna = std::span(espectro.valores).first(40);
    // 1500 Hz is 1291 mel, and the centres are 98 mel apart.
    EXPECT_EQ(std::ranges::max_element(columna) - columna.begin(), 12);
    EXPECT_NEAR(espectro.nivel(0, 12), 0.9, 0.5);
    EXPECT_LT(espectro.nivel(0, 30), -100);
    // Values are stored column by column, and the last column falls in the silent half.
    EXPECT_THAT(std::span(espectro.valores).last(40), Each(FloatNear(-200, 0.01f)));
}

TEST(Espectro, AnySettingsGiveAPicture) {
    EXPECT_THAT(calcular_espectro({}, 0, 0, 0, {0, 0}).valores,
                ElementsAre(FloatNear(-200, 0.01f)));
    const Espectro fino = calcular_espectro(std::vector(100, 0.5f), 8000, 0, 10000, {10, 64});
    EXPECT_EQ(fino.columnas, 8192u);
    EXPECT_NEAR(fino.nivel(4096, 0), 0, 0.01);  // Narrower than a bin, it reads the nearest.
}

}  // namespace
}  // namespace tovel::medios
