/*
 * Checks the playback chain piece by piece: Cabezal reads the mix at a position and speed, Motor
 * fills a ring from its own thread, Altavoz empties the ring into the output with fades, and Reloj
 * turns the output's announcements into a position. Motor and Altavoz meet in EstadoCompartido,
 * which holds the ring, the play flag and the announcements. Each test plays the part of the
 * neighbouring piece by hand.
 */
#include "audio/interno/motor.hpp"

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "audio/interno/altavoz.hpp"
#include "audio/interno/cabezal.hpp"
#include "audio/interno/reloj.hpp"
#include "plataforma/archivos.hpp"
#include "regla.hpp"

namespace tovel::audio {
namespace {

using apoyo::bien;

TEST(Cabezal, ReadsTheMixAtAnySpeedAndDirection) {
    Cabezal cabezal(48000);
    cabezal.reemplazar_clips(regla::clips());
    std::vector<float> bloque(1024);
    for (const double velocidad : {1.0, 0.5, 1.7, 4.0, -1.0, -0.3, -4.0}) {
        // 2.500001 s is frame 120000.048, so situar returns the time of the whole frame it settled
        // on.
        EXPECT_EQ(cabezal.situar(2.500001, velocidad), 2.5);
        for (size_t hechos = 0; hechos < 20000; hechos += 512) {
            cabezal.leer(bloque);
            // The first and last frames of a block reveal a slip where two blocks join. At speed
            // -4 the last one checked is 120000 - 20479 * 4 = 38084, still after the start.
            for (const size_t j : {0, 1, 300, 511}) {
                ASSERT_NEAR(regla::numero(bloque, j), 120000 + (hechos + j) * velocidad, 0.05)
                    << velocidad;
            }
        }
    }
    // Speed zero, speeds beyond 4 in either direction and a position far past the end give
    // silence.
    for (const auto& [posicion, velocidad] :
         {std::pair(1.0, 0.0), {1, 4.01}, {1, -8}, {1e300, 2}}) {
        cabezal.situar(posicion, velocidad);
        cabezal.leer(bloque);
        EXPECT_EQ(apoyo::rms(bloque), 0) << velocidad;
    }
}

TEST(Altavoz, FadesAtEveryStartJumpAndPause) {
    const auto compartido = std::make_shared<EstadoCompartido>(48000, 9600);
    Altavoz altavoz(compartido);
    const auto situar = [&](double posicion) {
        // The jump is published before its sound is written, so escritas() is the place in the
        // ring where that sound will begin.
        compartido->motor.publicar(
            {++compartido->contador, compartido->anillo.escritas(), posicion});
        compartido->anillo.escribir(regla::sonido(posicion, 0.1));
    };
    std::vector<float> oido;
    bool suena = true;
    const auto sonar = [&] {
        oido.resize(oido.size() + 2000, 9);
        suena = altavoz(std::span(oido).last(2000), 0.02);
    };
    situar(1);
    sonar();
    EXPECT_EQ(apoyo::rms(oido), 0);
    compartido->reproduciendo = true;
    sonar();
    situar(5);
    sonar();
    const AnuncioSalida anuncio = compartido->salida.leer();
    EXPECT_EQ(std::pair(anuncio.numero, anuncio.posicion), std::pair(uint64_t{2}, 5.0));
    // The old sound fades out over 240 frames first, leaving 760 of the 1000 for the new. Hence
    // the runs below: 1000 + 240 frames, then 760 + 240.
    EXPECT_NEAR(anuncio.sonado, 760 / 48000.0, 1e-4);
    EXPECT_NEAR(anuncio.fin - compartido->latido_salida, 0.02 + 1000 / 48000.0, 1e-9);
    EXPECT_EQ(compartido->niveles.leer().pico[1], 0.5f);
    EXPECT_TRUE(suena);
    compartido->reproduciendo = false;
    sonar();
    EXPECT_FALSE(suena);  // Faded out within the call: the output may rest.
    sonar();
    EXPECT_FALSE(suena);

    const auto tramos = regla::tramos(oido);
    ASSERT_EQ(tramos.size(), 2u);
    EXPECT_EQ(std::pair(tramos[0].primero, tramos[1].primero), std::pair(48000l, 240000l));
    EXPECT_NEAR(tramos[0].cuadros, 1240, 1);
    EXPECT_NEAR(tramos[1].cuadros, 1000, 2);
    // Compares neighbours on the right channel. Fading 0.5 over 240 frames moves 0.00208 a frame,
    // so a larger step would be a click.
    for (size_t i = 3; i < oido.size(); i += 2)
        ASSERT_LT(std::abs(oido[i] - oido[i - 2]), 0.0022f) << i;
}

/// How many times the engine's thread has gone to sleep.
uint64_t esperas_del_motor() {
    for (const Ruta& hilo : bien(plataforma::listar("/proc/self/task"))) {
        // comm ends in a newline, which is part of the match. A thread that ends before it is read
        // counts as another one and is skipped.
        if (plataforma::leer_bytes(hilo / "comm").value_or("") != "tovel-audio\n") continue;
        const std::string estado = bien(plataforma::leer_bytes(hilo / "status"));
        // The leading newline keeps the key from matching inside the nonvoluntary_ctxt_switches
        // line.
        const std::string clave = "\nvoluntary_ctxt_switches:";
        return std::stoull(estado.substr(estado.find(clave) + clave.size()));
    }
    throw std::runtime_error("no engine thread");
}

TEST(Motor, WakesOnlyOnceAQuarterOfItsRingIsFree) {
    constexpr size_t cuadros = 7200;
    const auto compartido = std::make_shared<EstadoCompartido>(48000, cuadros);
    compartido->reproduciendo = true;
    Anillo& anillo = compartido->anillo;
    auto motor = bien(Motor::iniciar(compartido, 512));
    motor.enviar(regla::clips());
    ASSERT_TRUE(apoyo::esperar([&] { return anillo.libres() == 0; }));

    // A device that takes 10 ms of sound every 10 ms, for half a second.
    const uint64_t antes = esperas_del_motor();
    const uint64_t escritas = anillo.escritas();
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        anillo.soltar(std::min<size_t>(anillo.disponibles(), 960));
    }
    // A quarter of the ring is 7200 * 2 / 4 = 3600 samples. The device takes up to 48000, about
    // 13.3 quarters, which allows some 18 sleeps; waking for each take would need about 50.
    const double cuartos = static_cast<double>(anillo.escritas() - escritas) / (cuadros / 2);
    const auto esperas = static_cast<double>(esperas_del_motor() - antes);
    // Without this, an engine that never wrote would pass the next check.
    EXPECT_GT(cuartos, 5);
    EXPECT_LE(esperas, 1.25 * cuartos + 2) << cuartos << " quarters of the ring written";
}

TEST(Reloj, FollowsTheDeviceAndWaitsForItOnlySoLong) {
    Reloj reloj{.velocidad = 2, .numero = 7, .reproduciendo = true, .por_reloj = false};
    reloj.anclar(10, 100);
    const AnuncioSalida viejo{6, 50, 99, 0};
    // Announcement 6 is not for jump 7, so the position waits at 10 for 0.4 s and then runs by the
    // clock: 10 + 2 * (0.5 - 0.4) = 10.2.
    EXPECT_EQ(reloj.posicion(viejo, 100.3), 10);
    EXPECT_NEAR(reloj.posicion(viejo, 100.5), 10.2, 1e-9);
    EXPECT_NEAR(reloj.posicion({7, 0.05, 100.53, 10}, 100.5), 10.2, 1e-9);  // Never backwards.
    const AnuncioSalida anuncio{7, 1, 101.5, 10};
    // At 0.03 s before fin, 10 + 2 * (1 - 0.03) = 11.94. Past fin it holds at 12, and after 0.4 s
    // it moves on: 12 + 2 * (0.9 - 0.4) = 13.
    EXPECT_NEAR(reloj.posicion(anuncio, 101.47), 11.94, 1e-9);
    EXPECT_NEAR(reloj.posicion(anuncio, 101.8), 12, 1e-9);
    EXPECT_NEAR(reloj.posicion(anuncio, 102.4), 13, 1e-9);
    reloj.velocidad = -1;
    reloj.por_reloj = true;
    reloj.anclar(1, 200);
    // With por_reloj set, the announcement is ignored and there is no wait. Anchoring again lets
    // the position drop, and it stops at 0.
    EXPECT_EQ(reloj.posicion(anuncio, 200.25), 0.75);
    EXPECT_EQ(reloj.posicion(anuncio, 205), 0);
}

}  // namespace
}  // namespace tovel::audio
