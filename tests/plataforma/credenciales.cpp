#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "apoyo/apoyo.hpp"
#include "apoyo/llavero.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::plataforma {
namespace {

using apoyo::bien;

TEST(Credenciales, KeepsReplacesAndForgetsASecret) {
    apoyo::usar_llavero();
    const auto almacen = almacen_del_sistema();
    EXPECT_EQ(bien(almacen->leer("cuenta:a")), std::nullopt);
    bien(almacen->borrar("cuenta:a"));

    bien(almacen->guardar("cuenta:a", "uno"));
    bien(almacen->guardar("cuenta:b", "otro"));
    bien(almacen->guardar("cuenta:a", "dos ñ"));
    EXPECT_FALSE(almacen->guardar("cuenta:a", std::string("corta\0da", 8)));
    EXPECT_EQ(bien(almacen->leer("cuenta:a")), "dos ñ");

    bien(almacen->borrar("cuenta:a"));
    EXPECT_EQ(bien(almacen->leer("cuenta:a")), std::nullopt);
    EXPECT_EQ(bien(almacen->leer("cuenta:b")), "otro");
}

/// Each case runs in a new process, since libsecret remembers the service that it first met.
TEST(Credenciales, AMissingOrLockedServiceIsAnErrorAndNotAMissingEntry) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto contar_exitos = [] {
        const auto almacen = almacen_del_sistema();
        fmt::print(stderr, "successes: {}\n",
                   almacen->leer("a").has_value() + almacen->borrar("a").has_value() +
                       almacen->guardar("a", "nuevo").has_value());
        std::exit(1);
    };
    EXPECT_DEATH(contar_exitos(), "successes: 0");
    EXPECT_DEATH(
        {
            apoyo::usar_llavero();
            bien(almacen_del_sistema()->guardar("a", "secreto"));
            apoyo::bloquear_llavero();
            contar_exitos();
        },
        "successes: 0");
}

/// The keyring's daemon asks the machine's login manager about the session that it was started
/// in, over the system bus and without a time limit; a bus that is slow to answer, as while it
/// restarts, would hold the test's own service back.
TEST(Credenciales, TheServiceStartsWhateverTheMachinesSystemBusDoes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto con_un_bus_mudo = [] {
        const auto carpeta = bien(CarpetaTemporal::crear("tovel-bus-"));
        // It takes connections and never answers them.
        sockaddr_un direccion{.sun_family = AF_UNIX, .sun_path = {}};
        const std::string ruta = (carpeta.ruta() / "mudo").string();
        ruta.copy(direccion.sun_path, sizeof direccion.sun_path - 1);
        const int mudo = socket(AF_UNIX, SOCK_STREAM, 0);
        if (bind(mudo, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion) != 0 ||
            listen(mudo, 16) != 0) {
            fmt::print(stderr, "no socket\n");
            std::exit(1);
        }
        apoyo::poner_variable("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + ruta);
        apoyo::poner_variable("XDG_SESSION_ID", "1");
        try {
            apoyo::usar_llavero();
            bien(almacen_del_sistema()->guardar("a", "secreto"));
            fmt::print(stderr, "kept: {}\n", bien(almacen_del_sistema()->leer("a")).value_or(""));
        } catch (const std::exception& fallo) {
            fmt::print(stderr, "{}\n", fallo.what());
        }
        close(mudo);
        std::exit(1);
    };
    EXPECT_DEATH(con_un_bus_mudo(), "kept: secreto");
}

/// On a loaded machine the keyring's daemon has been seen to end on an assertion of its own while
/// it starts: started again on the same bus, it serves.
TEST(Credenciales, TheServiceStartsWhenItsDaemonFailsItsFirstStart) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto con_un_fallo = [] {
        {
            const auto bin = bien(CarpetaTemporal::crear("tovel-bin-"));
            // Its own folder leads the path: past it, the machine's daemon.
            bien(escribir_atomico(bin.ruta() / "gnome-keyring-daemon", R"(#!/bin/sh
marca="$(dirname "$0")/ya"
if [ ! -e "$marca" ]; then : >"$marca"; exit 134; fi
PATH="${PATH#*:}" exec gnome-keyring-daemon "$@"
)",
                                  0700));
            apoyo::poner_variable(
                "PATH", bin.ruta().string() + ":" + variable_de_entorno("PATH").value_or(""));
            try {
                apoyo::usar_llavero();
                bien(almacen_del_sistema()->guardar("a", "secreto"));
                fmt::print(stderr, "kept: {}\n",
                           bien(almacen_del_sistema()->leer("a")).value_or(""));
            } catch (const std::exception& fallo) {
                fmt::print(stderr, "{}\n", fallo.what());
            }
        }
        std::exit(1);
    };
    EXPECT_DEATH(con_un_fallo(), "kept: secreto");
}

TEST(Credenciales, AServiceThatCannotStartTellsWhatItsDaemonsWrote) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto sin_llavero = [] {
        {
            const auto bin = bien(CarpetaTemporal::crear("tovel-bin-"));
            bien(escribir_atomico(bin.ruta() / "gnome-keyring-daemon",
                                  "#!/bin/sh\necho 'no keyring today' >&2\nexit 3\n", 0700));
            apoyo::poner_variable(
                "PATH", bin.ruta().string() + ":" + variable_de_entorno("PATH").value_or(""));
            try {
                apoyo::usar_llavero();
            } catch (const std::exception& fallo) {
                fmt::print(stderr, "{}\n", fallo.what());
            }
        }
        std::exit(1);
    };
    EXPECT_DEATH(sin_llavero(), "ended with 3.*llavero.log ---\nno keyring today");
}

}  // namespace
}  // namespace tovel::plataforma
