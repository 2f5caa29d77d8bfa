/*
 * Runs real programs and raises real signals to check how processes, stops and worker stacks
 * behave. The tests of signals run in death-test children, because the signal ends the process;
 * they leave files behind, which the parent reads to learn how far the child got.
 */
#include "plataforma/procesos.hpp"

#include <csignal>

#include <pthread.h>

#include "apoyo/apoyo.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/hilos.hpp"
#include "plataforma/interrupcion.hpp"

namespace tovel::plataforma {
namespace {

using apoyo::bien;

TEST(Procesos, ArgumentsAreNeverInterpretedAndLargeStreamsDoNotBlock) {
    const std::string entrada(1'000'000, 'x');
    // The last argument becomes $0 of the script and V comes from the environment, so stderr shows
    // both exactly as passed. The million bytes exceed what a pipe holds: writing all the input
    // before reading the output would leave cat and the caller waiting for each other.
    const auto fin = bien(ejecutar(
        {"sh", {"-c", "cat; printf %s \"$0$V\" >&2; exit 3", "$(malo) *"}, {}, {{"V", "!"}}},
        {.entrada = entrada}));
    EXPECT_EQ(fin.salida, entrada);
    EXPECT_EQ(fin.errores, "$(malo) *!");
    EXPECT_EQ(fin.codigo, 3);
    EXPECT_EQ(apoyo::error_de(ejecutar({"no-existe"})), "No such file or directory");
    // The program exits with its input unread, so the broken pipe must not count as a failure.
    EXPECT_TRUE(bien(ejecutar({"true"}, {.entrada = entrada})).bien())
        << "it need not read its input";
}

TEST(Procesos, AStopEndsTheProgramAndItsChildren) {
    std::stop_source parada;
    std::string nieto;
    // The shell prints the pid of its background sleep, and the stop is requested from inside the
    // callback that receives it, once the grandchild is known to exist.
    const auto fin =
        bien(ejecutar({"sh", {"-c", "sleep 1000 & printf $!; wait"}},
                      {.parar = parada.get_token(), .al_leer = [&](std::string_view pid) {
                           nieto = pid;
                           parada.request_stop();
                       }}));
    EXPECT_TRUE(fin.interrumpido);
    std::error_code sin_programa;
    EXPECT_TRUE(apoyo::esperar([&] {
        // The link cannot be read once the process has ended, even if nobody has reaped it yet,
        // and a failed read gives an empty path.
        return std::filesystem::read_symlink("/proc/" + nieto + "/exe", sin_programa).empty();
    }));
}

TEST(Paradas, AStopDeletesWhatIsUnfinishedUnlessAJobPutsItOff) {
    // Without a job that can clear up, a stop ends the program and takes the temporary with it.
    EXPECT_EXIT(
        {
            atender_paradas();
            auto escritura = bien(EscrituraAtomica::empezar("salida.mp4"));
            apoyo::escribir("temporal.txt", escritura.temporal().string());
            std::raise(SIGTERM);
        },
        testing::KilledBySignal(SIGTERM), "");
    // The child's variables are lost with it, so the name of the temporary comes through a file.
    EXPECT_FALSE(std::filesystem::exists(apoyo::leer("temporal.txt")));
    // A job hears two requests and goes on clearing up; a third ends the program at once.
    EXPECT_EXIT(
        {
            const InterrupcionAplazada aplazada;
            std::raise(SIGTERM);
            std::raise(SIGINT);
            if (!aplazada.pedida() || parada_pedida() != SIGTERM) std::exit(3);
            apoyo::escribir("siguio.txt", "");
            std::raise(SIGHUP);
            std::exit(4);
        },
        testing::KilledBySignal(SIGHUP), "");
    // The file is written after the second signal and before the third, which proves that the job
    // was still running in between.
    EXPECT_TRUE(std::filesystem::exists("siguio.txt"));
}

TEST(Paradas, AStopPutOffAsksTheJobToStopAndEndsTheProgramOnceItHasClearedUp) {
    // The job hears the request on its token, clears up and ends the program as it would have.
    EXPECT_EXIT(
        {
            const ParadaAplazada parada;
            std::raise(SIGTERM);
            if (!apoyo::esperar([&] { return parada.parar().stop_requested(); })) std::exit(3);
            apoyo::escribir("siguio.txt", "");
            terminar_si_se_pidio();
            std::exit(4);
        },
        testing::KilledBySignal(SIGTERM), "");
    EXPECT_TRUE(std::filesystem::exists("siguio.txt"));
}

TEST(Hilos, AWorkerGetsTheStackItAskedFor) {
    // 8 MiB. The stack found may be larger than asked for, hence the comparison with "at least"
    // below.
    constexpr size_t pedida = size_t{8} << 20;
    size_t dada = 0;
    EXPECT_TRUE(correr_con_pila(pedida, [&] {
        pthread_attr_t atributos;
        ASSERT_EQ(pthread_getattr_np(pthread_self(), &atributos), 0);
        pthread_attr_getstacksize(&atributos, &dada);
        pthread_attr_destroy(&atributos);
    }));
    EXPECT_GE(dada, pedida);
}

}  // namespace
}  // namespace tovel::plataforma
