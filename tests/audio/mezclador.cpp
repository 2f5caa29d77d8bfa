/*
 * Checks the mixer and its equaliser against values worked out by hand or against a reference mix.
 * Clips draw on Memoria, a source held in memory, so the expected frames are known; one test
 * replaces it with an opened file. The helper mezclar builds a new Mezcla for each call and
 * carries no state, while the tests on consecutive blocks keep one Mezcla throughout. Sound is
 * interleaved stereo and positions count frames.
 */
#include "audio/mezclador.hpp"

#include <cmath>
#include <numbers>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"

namespace tovel::audio {
namespace {

using apoyo::bien;
using apoyo::crear_audio;
using apoyo::diferencia;
using apoyo::rms;
using apoyo::seno;
using testing::ElementsAre;
using testing::FloatNear;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct Memoria : FuenteAudio {
    Memoria(std::vector<float> muestras, double frecuencia)
        : muestras(std::move(muestras)), frecuencia(frecuencia) {}

    size_t leer(double t, std::span<float> destino) override {
        // Doubling after rounding makes the start fall on a left sample. The minimum is taken as a
        // double, before the cast, so a time far past the end becomes the size and yields 0
        // samples. t must not be negative.
        const auto desde =
            static_cast<size_t>(std::min<double>(2 * std::round(t * frecuencia), muestras.size()));
        const size_t cuantas = std::min(destino.size(), muestras.size() - desde);
        std::copy_n(muestras.begin() + desde, cuantas, destino.begin());
        return cuantas;
    }

    std::vector<float> muestras;
    double frecuencia;
};

ClipMezcla clip_de(std::vector<float> muestras, double frecuencia = 48000) {
    // Measured before the vector is moved into the source, since its size cannot be relied on
    // afterwards.
    const double duracion = muestras.size() / 2 / frecuencia;
    return {.fuente = std::make_shared<Memoria>(std::move(muestras), frecuencia),
            .duracion = duracion};
}

std::vector<float> mezclar(std::vector<ClipMezcla> clips, int64_t desde, size_t cuadros,
                           uint32_t frecuencia = 48000) {
    Mezcla mezcla(frecuencia);
    mezcla.reemplazar_clips(std::move(clips));
    // The NaN filler makes a sample that the mixer leaves unwritten fail the comparisons.
    std::vector<float> bloque(2 * cuadros, nan);
    mezcla.mezclar(desde, bloque);
    return bloque;
}

TEST(Mezcla, AClipPlaysTheRightSourceFramesAtTheRightTime) {
    std::vector<float> rampa;  // Frame n holds (n + 1) / 16, at 8 Hz.
    for (int n = 1; n <= 8; ++n) rampa.insert(rampa.end(), 2, n / 16.0f);
    struct Caso {
        double inicio, entrada, duracion, velocidad;
        std::vector<float> esperado;
    };
    // In the first row the clip starts at frame 2 and enters the source at frame 4, which holds 5;
    // 0.375 s is three frames, so 5, 6, 7. In the second, 0.126 s is frame 1.008, so sound begins
    // at frame 2, and source position 0.992 rounds to frame 1, which holds 2. Speed 0 holds one
    // frame and 0.5 interpolates. Extreme or NaN values give silence.
    for (const auto& [inicio, entrada, duracion, velocidad, esperado] : std::vector<Caso>{
             {0.25, 0.5, 0.375, 1, {0, 0, 5, 6, 7, 0}},
             {0.126, 0, 9, 1, {0, 0, 2, 3, 4, 5}},
             {0, -0.25, 9, 1, {0, 0, 1, 2, 3, 4}},
             {0, 0.75, 9, 1, {7, 8, 0, 0, 0, 0}},
             {0, -0.25, 9, 2, {0, 1, 3, 5, 7, 0}},
             {0, 0, 9, 0.5, {1, 1.5, 2, 2.5, 3, 3.5}},
             {0, 0.25, 9, 0, {3, 3, 3, 3, 3, 3}},
             {0, 0, -1, 1, {0, 0, 0, 0, 0, 0}},
             {0, 0, 9, 1e12, {0, 0, 0, 0, 0, 0}},
             {0, 1e300, 1e300, 2, {0, 0, 0, 0, 0, 0}},
             {nan, 0, 9, nan, {0, 0, 0, 0, 0, 0}},
         }) {
        ClipMezcla clip = clip_de(rampa, 8);
        std::tie(clip.inicio, clip.entrada, clip.duracion, clip.velocidad) =
            std::tuple(inicio, entrada, duracion, velocidad);
        const auto mezcla = mezclar({clip}, 0, 6, 8);
        for (size_t n = 0; n < 6; ++n) {
            EXPECT_NEAR(mezcla[2 * n] * 16, esperado[n], 1e-4) << testing::PrintToString(esperado);
        }
    }
}

TEST(Mezcla, GainPanAndFadesShapeAClipAndTheSumIsLimited) {
    ClipMezcla clip = clip_de(std::vector(192000, 0.5f));
    // The clip is captured by reference, so each call mixes it with the settings made just above
    // that call.
    const auto en = [&](int64_t cuadro) { return mezclar({clip}, cuadro, 1); };
    const auto suena = [](float izquierda, float derecha) {
        return ElementsAre(FloatNear(izquierda, 1e-4f), FloatNear(derecha, 1e-4f));
    };
    EXPECT_THAT(en(0), ElementsAre(0.5f, 0.5f));
    EXPECT_THAT(mezclar({clip, clip}, 0, 1), suena(0.9523f, 0.9523f));
    clip.paneo = 1;
    // The centre leaves the level alone and full right gives 0.5 * 1.4142 = 0.7071. Halfway left
    // is an angle of 22.5 degrees: 0.7071 * cos = 0.6533 and 0.7071 * sin = 0.2706.
    EXPECT_THAT(en(0), suena(0, 0.7071f));
    clip.paneo = -0.5f;
    EXPECT_THAT(en(0), suena(0.6533f, 0.2706f));
    clip.paneo = nan;
    clip.ganancia = 0.5f;
    clip.fade_in = clip.fade_out = 1;
    // A NaN pan acts as the centre. Frame 12010 is 0.2502 s into a linear one-second fade: 0.5 *
    // 0.5 * 0.2502 = 0.06255. Frame 72000 is halfway through the fade-out.
    EXPECT_THAT(en(12010), suena(0.06255f, 0.06255f));
    EXPECT_THAT(en(48000), suena(0.25f, 0.25f));
    EXPECT_THAT(en(72000), suena(0.125f, 0.125f));
    clip.envolvente = Envolvente::Constante;
    EXPECT_THAT(en(0), suena(0.25f, 0.25f));
}

TEST(Mezcla, BlocksJoinExactlyEvenAcrossAnEditAndASeekStartsSettled) {
    for (const double velocidad : {1.0, 1.37}) {
        ClipMezcla clip = clip_de(seno(90, 1, 0.2f));
        clip.inicio = 0.01;
        clip.fade_in = 0.1;
        clip.eq = {9, -4, 3};
        clip.velocidad = velocidad;
        const auto entero = mezclar({clip}, 0, 20000);

        Mezcla mezcla(48000);
        std::vector<float> a_trozos(entero.size());
        // The whole clip list is replaced before each block, with an empty clip put first, so the
        // state of the playing clip has to survive the edit for the difference to be exactly zero.
        for (size_t cuadro = 0; cuadro < 20000; cuadro += 500) {
            mezcla.reemplazar_clips({clip_de({}), clip});
            mezcla.mezclar(cuadro, std::span(a_trozos).subspan(2 * cuadro, 1000));
        }
        EXPECT_EQ(diferencia(a_trozos, entero), 0);
        // A new Mezcla that starts at frame 15000 has no history, yet its output must match the
        // continuous mix closely from the first frame.
        EXPECT_LT(diferencia(mezclar({clip}, 15000, 5000), std::span(entero).subspan(30000)), 1e-5);
    }
}

TEST(Mezcla, ABadSampleSilencesOnlyItself) {
    auto muestras = seno(440, 0.5, 0.2f);
    // The bad values fall in frame 50 on the left and frame 100 on the right. The equaliser is on
    // because a NaN kept in its memory would spoil all that follows; the level from sample 1000
    // onwards, 0.2 / 1.4142 = 0.1414, would reveal it.
    muestras[100] = nan;
    muestras[201] = std::numeric_limits<float>::infinity();
    ClipMezcla malo = clip_de(muestras);
    malo.eq = {3, 0, 0};
    const auto mezcla = mezclar({malo, clip_de(std::vector(200, 0.1f))}, 0, 24000);
    EXPECT_GT(mezcla[100], 0.05f);
    EXPECT_NEAR(rms(std::span(mezcla).subspan(1000)), 0.1414, 0.005);
}

TEST(Mezcla, OverlappingClipsShareOneFile) {
    const auto sonido = seno(437, 3, 0.3f);
    const auto archivo = bien(abrir_fuente(crear_audio("a.wav", sonido), 48000));
    std::vector<ClipMezcla> clips(3, clip_de(sonido));
    // Entering at 0, 2 and 0.9 s makes the clips ask the one source for distant places within each
    // block.
    clips[1].entrada = 2;
    clips[2].entrada = 0.9;
    const auto esperado = mezclar(clips, 0, 48000);
    for (ClipMezcla& clip : clips) clip.fuente = archivo;
    Mezcla mezcla(48000);
    mezcla.reemplazar_clips(clips);
    std::vector<float> oido(96000);
    for (size_t cuadro = 0; cuadro < 48000; cuadro += 480) {
        mezcla.mezclar(cuadro, std::span(oido).subspan(2 * cuadro, 960));
    }
    EXPECT_EQ(diferencia(oido, esperado), 0);
    EXPECT_FALSE(archivo->error());
}

TEST(FiltroEq, EachBandMovesItsOwnFrequencies) {
    struct Caso {
        GananciasEq ganancias;
        double hercios, db;
    };
    // Half the gain falls at 120 Hz for the low band and at 8000 Hz for the high one. Middle gains
    // of 20 and -30 are held to 12 and -12, and a NaN gain counts as 0 dB.
    for (const auto& [ganancias, hercios, db] : {Caso{{12, 0, 0}, 20, 12},
                                                 {{12, 0, 0}, 120, 6},
                                                 {{12, 0, 0}, 5000, 0},
                                                 {{0, 20, 0}, 1000, 12},
                                                 {{0, -30, 0}, 1000, -12},
                                                 {{0, 0, -6}, 8000, -3},
                                                 {{0, 0, -6}, 20000, -6},
                                                 {{nan, nan, 6}, 200, 0}}) {
        const auto original = seno(hercios, 1, 0.1f);
        auto muestras = original;
        muestras[0] = nan;
        FiltroEq filtro({}, 48000);
        filtro.fijar_ganancias(ganancias);
        filtro.procesar(muestras);
        // The first 48000 samples, half a second, are left out so that the filter has settled
        // before its level is measured.
        EXPECT_NEAR(20 * std::log10(rms(std::span(muestras).subspan(48000)) / rms(original)), db,
                    0.1)
            << hercios;
    }
}

}  // namespace
}  // namespace tovel::audio
