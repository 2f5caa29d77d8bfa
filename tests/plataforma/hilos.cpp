#include "plataforma/hilos.hpp"

#include <thread>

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

}  // namespace
}  // namespace tovel::plataforma
