/*
 * Plays known sources through a real sound server and checks what comes out of it, together with
 * the position, levels and errors that the player reports. An Escucha records an output, and regla
 * turns the recorded samples back into runs of frame numbers, so that a dropped, repeated or
 * misplaced frame shows as an extra run or a wrong start. Sound moves on at its own pace, so most
 * conditions are polled with esperar rather than checked once. The chosen output belongs to the
 * whole process and not to a player, so it has to be set before the Reproductor that should open
 * it is built.
 */
#include "audio/reproductor.hpp"

#include <latch>

#include "apoyo/apoyo.hpp"
#include "apoyo/sonido.hpp"
#include "audio/salida.hpp"
#include "base/tiempo.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/procesos.hpp"
#include "regla.hpp"

namespace tovel::audio {
namespace {

using apoyo::bien;
using apoyo::Escucha;
using apoyo::esperar;
using apoyo::Muestras;
using apoyo::ServidorDeSonido;

class Reproduccion : public testing::Test {
    // The choice outlives the players, so it is undone here. Otherwise the next test would open,
    // or look for, an output that was named by this one.
    void TearDown() override { elegir_salida(std::nullopt); }
};

// The comparison is strict, and `segundos` is worked out once, before the wait begins. A caller
// may therefore pass `posicion() + 0.2` to ask that the clock still advances from where it is now.
bool pasa_de(Reproductor& reproductor, double segundos) {
    return esperar([&] { return reproductor.posicion() > segundos; });
}

// True says that the player should be replaced: the tests answer it by building a new Reproductor,
// which chooses its output afresh. It covers a lost output, a better one that turns up, and a
// source that blocks.
bool se_cae(Reproductor& reproductor) {
    return esperar([&] { return reproductor.salida_caida(); });
}

// The gain halves both channels, so their ratio, and with it the frame number, is unchanged. The
// right channel goes from 0.5 to 0.25, which is the peak expected both in the levels and in the
// recording.
TEST_F(Reproduccion, WhatIsPlayedIsTheMixAndASeekLandsWhereAsked) {
    ServidorDeSonido servidor;
    // Recording starts before the player exists, so the first frame of the first run is caught
    // too.
    const Escucha escucha = servidor.escuchar();
    Reproductor reproductor;
    ASSERT_EQ(reproductor.nombre_salida(), "Altavoz");
    ASSERT_EQ(reproductor.frecuencia(), 48000u);
    // Waits until the last run has lasted more than 14400 frames, 0.3 s at 48000. The size is
    // tested first, so `back()` is not reached on an empty list as long as `cuantos` is at least
    // 1.
    const auto se_oyen = [&](size_t cuantos) {
        return esperar([&] {
            const auto tramos = regla::tramos(escucha.oido());
            return tramos.size() >= cuantos && tramos.back().cuadros > 14400;
        });
    };
    auto clips = regla::clips();
    clips[0].ganancia = 0.5f;
    reproductor.fijar_clips(clips);
    reproductor.buscar(2);
    reproductor.reproducir();
    ASSERT_TRUE(se_oyen(1));
    EXPECT_GT(reproductor.posicion(), 2.2);
    EXPECT_TRUE(esperar([&] { return reproductor.niveles().pico[1] == 0.25f; }));
    reproductor.buscar(0.5);
    ASSERT_TRUE(se_oyen(2));
    reproductor.pausar();
    // The position is taken right after the pause and compared again once the level has dropped to
    // zero. By then the output has gone quiet, so a clock that still crept on would be seen.
    const double pausa = reproductor.posicion();
    EXPECT_TRUE(esperar([&] { return reproductor.niveles().pico[1] == 0; }));
    EXPECT_EQ(reproductor.posicion(), pausa);

    // One copy of the recording serves both the runs and the maximum, so they speak of the same
    // samples.
    const auto oido = escucha.oido();
    const auto tramos = regla::tramos(oido);
    // Two runs exactly: a frame lost or repeated within either would have started a third. They
    // begin at 2 s * 48000 = 96000 and 0.5 s * 48000 = 24000.
    ASSERT_EQ(tramos.size(), 2u);
    EXPECT_EQ(tramos[0].primero, 96000);
    EXPECT_EQ(tramos[1].primero, 24000);
    EXPECT_EQ(std::ranges::max(oido), 0.25f);
}

// Paused, the output rests: the server holds the stream still, and it is no longer fed silence.
// Resting for longer than a stalled output is given is no stall, and playing again is heard at once
// from where it was asked.
TEST_F(Reproduccion, APausedOutputRestsUntilItPlaysAgain) {
    ServidorDeSonido servidor;
    const Escucha escucha = servidor.escuchar();
    Reproductor reproductor;
    reproductor.fijar_clips(regla::clips());
    reproductor.reproducir();
    ASSERT_TRUE(pasa_de(reproductor, 0.3));
    // Asks the server itself, not the player. The search is for plain text without spaces and
    // matches whichever stream is corked, so it is a fair answer while the player's is the one
    // stream on the server.
    const auto descansa = [] {
        const auto entradas =
            bien(plataforma::ejecutar({"pactl", {"--format=json", "list", "sink-inputs"}}));
        return entradas.salida.find("\"corked\":true") != std::string::npos;
    };
    // Checked while playing, so that the later true can be put down to the pause.
    EXPECT_FALSE(descansa());
    reproductor.pausar();
    ASSERT_TRUE(esperar(descansa));

    const auto pausa = base::Reloj::now();
    constexpr double mas_que_un_atasco = 2;
    // A plain wait of two seconds, written as a condition on the clock.
    EXPECT_TRUE(esperar([&] { return base::segundos_desde(pausa) > mas_que_un_atasco; }));
    EXPECT_FALSE(reproductor.salida_caida());
    reproductor.buscar(3);
    reproductor.reproducir();
    // The server takes the stream up as it reads the request, not before the call returns.
    EXPECT_TRUE(esperar([&] { return !descansa(); }));
    ASSERT_TRUE(esperar([&] {
        const auto tramos = regla::tramos(escucha.oido());
        // Frames recorded are not taken back, so a third run would keep this false until the wait
        // gives up. The second one must pass 4800 frames, 0.1 s, and start at 3 s * 48000 =
        // 144000.
        return tramos.size() == 2 && tramos.back().cuadros > 4800;
    }));
    EXPECT_EQ(regla::tramos(escucha.oido()).back().primero, 144000);
    EXPECT_FALSE(reproductor.salida_caida());
}

/// The same frame over and over: a quarter on the left, three quarters on the right.
struct Constante : FuenteAudio {
    size_t leer(double, std::span<float> destino) override {
        for (size_t i = 0; i < destino.size(); ++i) destino[i] = i % 2 == 0 ? 0.25f : 0.75f;
        return destino.size();
    }
};

template <class T>
std::string en_bytes(std::initializer_list<T> valores) {
    // The length is given, so zero bytes inside a sample do not cut the string short. Samples keep
    // the byte order of the machine, which has to be little-endian to match formats such as s16le.
    return {reinterpret_cast<const char*>(std::data(valores)), valores.size() * sizeof(T)};
}

/// How many of the frames of `bytes` are `cuadro`.
size_t veces(std::string_view bytes, std::string_view cuadro) {
    size_t cuantas = 0;
    // Steps by whole frames from the start, so a match that straddles two frames is not counted
    // and an incomplete frame at the end is passed over. `cuadro` must not be empty, as its size
    // is the step.
    for (size_t i = 0; i + cuadro.size() <= bytes.size(); i += cuadro.size()) {
        cuantas += bytes.substr(i, cuadro.size()) == cuadro;
    }
    return cuantas;
}

// Each output hears the mix in its own kind of sample and its own channels, none moved.
TEST_F(Reproduccion, EachOutputHearsTheMixInItsOwnFormat) {
    // `muestras` is how the server's output is set up, and `cuadro` the bytes that one frame of
    // Constante must become there.
    struct Caso {
        Muestras muestras;
        std::string cuadro;
    };
    const std::string cinco_uno = "front-left,front-right,rear-left,rear-right,front-center,lfe";
    ServidorDeSonido servidor;
    int salidas = 0;
    // In u8 silence is 128, so 0.25 gives 128 + 32 = 160 and 0.75 gives 128 + 96 = 224. In s16
    // they are 0.25 * 32768 = 8192 and 24576, and in s32 the same fractions of 2^31. Mono takes
    // the mean, 0.5, hence 16384. With six channels the front pair carries the sound and the other
    // four stay silent, which is 128 and not 0 in u8.
    for (const auto& [muestras, cuadro] : {
             Caso{{.formato = "u8"}, en_bytes<uint8_t>({160, 224})},
             Caso{{.formato = "s16le"}, en_bytes<int16_t>({8192, 24576})},
             Caso{{.formato = "s32le"}, en_bytes<int32_t>({1 << 29, 3 << 29})},
             Caso{{}, en_bytes<float>({0.25f, 0.75f})},
             Caso{{.canales = 1, .formato = "s16le"}, en_bytes<int16_t>({16384})},
             Caso{{.canales = 6, .mapa = cinco_uno}, en_bytes<float>({0.25f, 0.75f, 0, 0, 0, 0})},
             Caso{{.canales = 6, .formato = "u8"},
                  en_bytes<uint8_t>({160, 224, 128, 128, 128, 128})},
         }) {
        // A new name for each case, so that no case can be answered by an output left from an
        // earlier one.
        const std::string nombre = fmt::format("Salida{}", ++salidas);
        SCOPED_TRACE(fmt::format("{} x{} {}", muestras.formato, muestras.canales, muestras.mapa));
        servidor.anadir_salida(nombre, muestras);
        elegir_salida(nombre);
        const Escucha escucha = servidor.escuchar(nombre);
        Reproductor reproductor;
        ASSERT_EQ(reproductor.nombre_salida(), nombre);
        reproductor.fijar_clips({{.fuente = std::make_shared<Constante>(), .duracion = 80}});
        reproductor.reproducir();
        // At least 4800 matching frames, 0.1 s. They need not be consecutive, as the recording may
        // also hold silence.
        EXPECT_TRUE(esperar([&] { return veces(escucha.crudo(), cuadro) >= 4800; }));
    }
}

// A kind of sample that has no conversion is said by the server's name for it, and the clock runs.
TEST_F(Reproduccion, AnOutputOfAnUnknownKindOfSampleIsNotOpened) {
    ServidorDeSonido servidor;
    servidor.anadir_salida("Ancha", {.formato = "s24le"});
    // The output is reached as the server's default here, not through elegir_salida.
    servidor.predeterminar("Ancha");
    Reproductor reproductor;
    EXPECT_FALSE(reproductor.nombre_salida());
    EXPECT_EQ(reproductor.error_salida(), "formato de muestra no soportado: s24le");
    reproductor.reproducir();
    EXPECT_TRUE(pasa_de(reproductor, 0.1));
    EXPECT_FALSE(reproductor.salida_caida());
    i18n::cambiar_idioma("en");
    EXPECT_EQ(Reproductor().error_salida(), "unsupported sample format: s24le");
}

// A rate is asked of the server for stereo and wider outputs; a mono one plays at its own.
TEST_F(Reproduccion, ARateIsTakenWhereAStereoStreamMayAskForIt) {
    ServidorDeSonido servidor;
    servidor.anadir_salida("Mono", {.canales = 1});
    for (const auto& [salida, frecuencia] : {std::pair("Altavoz", 44100u), {"Mono", 48000u}}) {
        elegir_salida(salida);
        // Both players ask for 44100. The stereo output is opened at that rate, while the mono one
        // stays at 48000, and `frecuencia` reports what was obtained rather than what was asked.
        const Reproductor reproductor({.frecuencia = 44100});
        EXPECT_EQ(reproductor.nombre_salida(), salida);
        EXPECT_EQ(reproductor.frecuencia(), frecuencia) << salida;
    }
}

TEST_F(Reproduccion, ALostOutputIsSurvivedAndItsReturnNoticed) {
    ServidorDeSonido servidor;
    servidor.anadir_salida("Cascos");
    EXPECT_THAT(listar_salidas(), testing::IsSupersetOf({"Altavoz", "Cascos"}));
    EXPECT_EQ(salida_predeterminada(), "Altavoz");
    elegir_salida("Cascos");
    Reproductor reproductor;
    ASSERT_EQ(reproductor.nombre_salida(), "Cascos");
    reproductor.reproducir();
    ASSERT_TRUE(pasa_de(reproductor, 0.1));

    servidor.quitar("Cascos");
    ASSERT_TRUE(se_cae(reproductor));
    // The lost player is still usable: its position goes on without an output.
    EXPECT_TRUE(pasa_de(reproductor, reproductor.posicion() + 0.2));

    // "Cascos" is still the choice but is gone, so the new player falls back to the default output
    // and reports no error.
    reproductor = Reproductor();
    EXPECT_EQ(reproductor.nombre_salida(), "Altavoz");
    EXPECT_FALSE(reproductor.error_salida());
    servidor.anadir_salida("Cascos");
    // Nothing is wrong with "Altavoz" here. The chosen output is back, and that alone marks the
    // player as due for replacement.
    ASSERT_TRUE(se_cae(reproductor));
    EXPECT_EQ(Reproductor().nombre_salida(), "Cascos");
}

TEST_F(Reproduccion, AServerThatDiesIsSurvivedAndItsSuccessorFound) {
    // Optionals let the server and the player be ended and started at chosen points, in an order
    // that scopes would not allow.
    std::optional<ServidorDeSonido> servidor(std::in_place);
    std::optional<Reproductor> reproductor(std::in_place);
    reproductor->reproducir();
    ASSERT_TRUE(pasa_de(*reproductor, 0.1));
    servidor.reset();
    ASSERT_TRUE(se_cae(*reproductor));
    EXPECT_TRUE(pasa_de(*reproductor, reproductor->posicion() + 0.1));
    reproductor.reset();
    servidor.emplace();
    EXPECT_EQ(Reproductor().nombre_salida(), "Altavoz");
}

// No ServidorDeSonido is started in this test, so there is no output to open.
TEST_F(Reproduccion, WithoutADeviceTheClockStillRuns) {
    Reproductor reproductor;
    EXPECT_EQ(reproductor.error_salida(), "no hay ninguna salida de audio");
    // A position that is not a number lands on 0 instead of spreading into the clock.
    reproductor.buscar(std::nan(""));
    EXPECT_EQ(reproductor.posicion(), 0);
    reproductor.buscar(10);
    reproductor.reproducir();
    ASSERT_TRUE(pasa_de(reproductor, 10.05));
    // Backwards at 200 times the speed, the ten seconds are used up in about 0.05 s, and the
    // position stops at 0 rather than going below it.
    reproductor.fijar_velocidad(-200);
    EXPECT_TRUE(esperar([&] { return reproductor.posicion() == 0; }));

    // A blank name counts as no choice, so nothing has changed for the player. A real name differs
    // from what it was opened with, and marks it even though that output does not exist.
    elegir_salida("  ");
    EXPECT_FALSE(reproductor.salida_caida());
    elegir_salida("Cascos");
    EXPECT_TRUE(reproductor.salida_caida());
}

// A sound server with no output at all, from the start or once the last one is unplugged, while
// playing or paused: the clock runs on, and an output that appears is used.
TEST_F(Reproduccion, ASoundServerWithoutOutputsIsAState) {
    for (const bool al_empezar : {true, false}) {
        for (const bool sonando : {true, false}) {
            SCOPED_TRACE(fmt::format("al empezar {}, sonando {}", al_empezar, sonando));
            ServidorDeSonido servidor;
            // These two go first, so that "Altavoz" is the last output left and removing it leaves
            // none.
            servidor.quitar("Micro");
            servidor.quitar("Boca-Micro");
            if (al_empezar) servidor.quitar("Altavoz");
            Reproductor reproductor;
            reproductor.fijar_clips(regla::clips());
            if (sonando) reproductor.reproducir();
            if (!al_empezar) {
                ASSERT_EQ(reproductor.nombre_salida(), "Altavoz");
                if (sonando) {
                    ASSERT_TRUE(pasa_de(reproductor, 0.1));
                }
                servidor.quitar("Altavoz");
                ASSERT_TRUE(se_cae(reproductor));
                reproductor = Reproductor();
                // The replacement starts empty, so clips and playback have to be given to it
                // again.
                reproductor.fijar_clips(regla::clips());
                if (sonando) reproductor.reproducir();
            }
            EXPECT_FALSE(reproductor.nombre_salida());
            EXPECT_TRUE(reproductor.error_salida());
            reproductor.reproducir();
            ASSERT_TRUE(pasa_de(reproductor, reproductor.posicion() + 0.1));
            // Paused before the output appears: its arrival must be noticed even when no sound is
            // being asked for.
            reproductor.pausar();

            servidor.anadir_salida("Cascos");
            ASSERT_TRUE(se_cae(reproductor));
            EXPECT_EQ(Reproductor().nombre_salida(), "Cascos");
        }
    }
}

TEST_F(Reproduccion, AStuckSourceIsReportedAndNeverHoldsUpItsOwner) {
    struct Atascada : FuenteAudio {
        size_t leer(double, std::span<float>) override {
            // Blocks whichever thread reads the source until the test counts the latch down.
            suelta.wait();
            return 0;
        }
        std::latch suelta{1};
    };
    ServidorDeSonido servidor;
    const auto fuente = std::make_shared<Atascada>();
    {
        // The player is destroyed at the end of this block with the source still blocked, so its
        // destructor must return without waiting for that read.
        Reproductor reproductor;
        reproductor.fijar_clips({{.fuente = fuente, .duracion = 9}});
        reproductor.reproducir();
        EXPECT_TRUE(pasa_de(reproductor, 0.6));
        EXPECT_TRUE(se_cae(reproductor));
    }
    fuente->suelta.count_down();
    // The count falls to 1 when the last holder besides the test has let go. Waiting for it keeps
    // the test from ending while a released read may still be finishing.
    EXPECT_TRUE(esperar([&] { return fuente.use_count() == 1; }));
}

}  // namespace
}  // namespace tovel::audio
