#include "plataforma/hilos.hpp"

#include <string>
#include <thread>

#include <sched.h>

#include "apoyo/apoyo.hpp"
#include "apoyo/procesadores.hpp"

namespace tovel::plataforma {
namespace {

TEST(Hilos, ProcessorsAreCountedAsTheThreadMayRunOnThemNotAsTheMachineHasThem) {
    const unsigned todos = procesadores_disponibles();
    EXPECT_GE(todos, 1U);
    EXPECT_LE(todos, std::max(std::thread::hardware_concurrency(), 1U));
    for (const unsigned cuantos : {1U, 2U, 3U}) {
        unsigned vistos = 0;
        if (!apoyo::en_procesadores(cuantos, [&] { vistos = procesadores_disponibles(); })) {
            EXPECT_GT(cuantos, todos) << "it may run on " << todos;
            continue;
        }
        EXPECT_EQ(vistos, cuantos);
    }
}

// ctest names the processor it gave a test by its place among those it was told of, which are the
// ones the test may run on.
TEST(Hilos, ATestRunsAloneOnTheProcessorThatCtestGaveIt) {
    const unsigned todos = procesadores_disponibles();
    cpu_set_t permitidos;
    CPU_ZERO(&permitidos);
    ASSERT_EQ(sched_getaffinity(0, sizeof permitidos, &permitidos), 0);
    int ultimo = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &permitidos)) ultimo = cpu;
    apoyo::poner_variable("CTEST_RESOURCE_GROUP_COUNT", "1");
    apoyo::poner_variable("CTEST_RESOURCE_GROUP_0", "procesadores");
    apoyo::poner_variable("CTEST_RESOURCE_GROUP_0_PROCESADORES",
                          "id:" + std::to_string(todos - 1) + ",slots:1");
    unsigned vistos = 0;
    int donde = -1;
    std::thread([&] {
        apoyo::en_el_procesador_dado();
        vistos = procesadores_disponibles();
        // A new thread inherits the affinity of its creator, so it must land on the same
        // processor.
        std::thread([&] { donde = sched_getcpu(); }).join();
    }).join();
    EXPECT_EQ(vistos, 1U);
    EXPECT_EQ(donde, ultimo);
    EXPECT_EQ(procesadores_disponibles(), todos) << "only the thread that asked is kept there";
}

}  // namespace
}  // namespace tovel::plataforma
