#include "apoyo/procesadores.hpp"

#include <cerrno>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>
#include <sched.h>

namespace tovel::apoyo {

bool en_procesadores(unsigned cuantos, const std::function<void()>& cuerpo) {
    cpu_set_t permitidos;
    CPU_ZERO(&permitidos);
    if (sched_getaffinity(0, sizeof permitidos, &permitidos) != 0 ||
        CPU_COUNT(&permitidos) < static_cast<int>(cuantos)) {
        return false;
    }
    cpu_set_t elegidos;
    CPU_ZERO(&elegidos);
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&elegidos) < static_cast<int>(cuantos);
         ++cpu) {
        if (CPU_ISSET(cpu, &permitidos)) CPU_SET(cpu, &elegidos);
    }
    std::thread([&] {
        if (sched_setaffinity(0, sizeof elegidos, &elegidos) == 0) {
            cuerpo();
        } else {
            ADD_FAILURE() << "sched_setaffinity: " << std::strerror(errno);
        }
    }).join();
    return true;
}

}  // namespace tovel::apoyo
