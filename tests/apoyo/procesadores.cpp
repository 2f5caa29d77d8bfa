/*
 * Narrows the CPU affinity of a thread with the Linux scheduler calls, either for one callback or
 * for the calling thread from then on. Both functions choose from the mask that the thread has
 * now, so the result stays within what it was already allowed. A mask that cannot be set becomes a
 * test failure instead of an exception.
 */
#include "apoyo/procesadores.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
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
    // Takes the lowest-numbered allowed processors: two out of {2, 3, 6} gives {2, 3}.
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&elegidos) < static_cast<int>(cuantos);
         ++cpu) {
        if (CPU_ISSET(cpu, &permitidos)) CPU_SET(cpu, &elegidos);
    }
    // The mask is set inside the new thread, where pid 0 means that thread, so the caller keeps
    // its own.
    std::thread([&] {
        if (sched_setaffinity(0, sizeof elegidos, &elegidos) == 0) {
            cuerpo();
        } else {
            ADD_FAILURE() << "sched_setaffinity: " << std::strerror(errno);
        }
    }).join();
    return true;
}

void en_el_procesador_dado() {
    const char* grupos = std::getenv("CTEST_RESOURCE_GROUP_COUNT");
    const int cuantos = grupos ? std::atoi(grupos) : 0;
    for (int grupo = 0; grupo < cuantos; ++grupo) {
        const std::string nombre = "CTEST_RESOURCE_GROUP_" + std::to_string(grupo);
        const char* tipo = std::getenv(nombre.c_str());
        if (!tipo || std::string_view(tipo) != "procesadores") continue;
        // "id:N,slots:1"
        const char* dado = std::getenv((nombre + "_PROCESADORES").c_str());
        const std::string_view texto = dado ? dado : "";
        if (!texto.starts_with("id:")) continue;
        // `atoi` stops at the comma, and the view ends where the terminated string of the
        // environment does.
        const int id = std::atoi(texto.substr(3).data());
        cpu_set_t permitidos;
        CPU_ZERO(&permitidos);
        if (sched_getaffinity(0, sizeof permitidos, &permitidos) != 0) return;
        // `visto` counts only allowed processors: with {4, 5, 9} and id 1, 4 is passed over and 5
        // taken.
        for (int cpu = 0, visto = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (!CPU_ISSET(cpu, &permitidos) || visto++ != id) continue;
            cpu_set_t solo;
            CPU_ZERO(&solo);
            CPU_SET(cpu, &solo);
            if (sched_setaffinity(0, sizeof solo, &solo) != 0)
                ADD_FAILURE() << "sched_setaffinity: " << std::strerror(errno);
            return;
        }
        return;
    }
}

}  // namespace tovel::apoyo
