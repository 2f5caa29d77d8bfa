/*
 * Checks line reading, deadlines and stops over connections to a listener opened by the test
 * itself. Waits meant to succeed get a minute, so that a slow machine does not fail them.
 */
#include "plataforma/sockets.hpp"

#include <thread>

#include "apoyo/apoyo.hpp"

namespace tovel::plataforma {
namespace {

using apoyo::bien;
using namespace std::chrono_literals;

TEST(Sockets, ALineEndsAtItsFeedItsCapOrTheEndOfTheStream) {
    auto escucha = bien(Escucha::abrir());
    bien(bien(Conexion::abrir(escucha.puerto(), 60s)).escribir("uno\ndemasiado largo"));
    auto conexion = bien(escucha.aceptar(60s)).value();
    // With a cap of 9, "demasiado" fills it exactly and the rest waits for the next read. The
    // empty line marks the end of the stream.
    for (const char* linea : {"uno\n", "demasiado", " largo", ""}) {
        EXPECT_EQ(bien(conexion.leer_linea(9, 60s)), linea);
    }
    // The first writes to a closed peer may still succeed, so it tries until one fails.
    EXPECT_TRUE(apoyo::esperar([&] { return !conexion.escribir("nadie lo lee"); }));
}

TEST(Sockets, WaitsEndAtTheirDeadlineOrAtAStop) {
    auto escucha = bien(Escucha::abrir());
    EXPECT_FALSE(bien(escucha.aceptar(1ms)));
    {
        // The jthread's destructor requests the stop and joins, which ends the hour's wait.
        const std::jthread parado(
            [&](std::stop_token parar) { EXPECT_FALSE(bien(escucha.aceptar(1h, parar))); });
    }
    auto cliente = bien(Conexion::abrir(escucha.puerto(), 60s));
    const std::jthread goteo([&](std::stop_token parar) {
        while (!parar.stop_requested() && cliente.escribir("x", 1ms)) std::this_thread::yield();
    });
    // Bytes keep arriving without a newline, so the deadline must cover the whole line and not
    // start again at each byte.
    EXPECT_FALSE(bien(escucha.aceptar(60s))->leer_linea(1 << 30, 30ms));
    EXPECT_FALSE(Conexion::abrir(1, 60s));
}

}  // namespace
}  // namespace tovel::plataforma
