/*
 * Starts named threads and runs work on stacks of a chosen size. lanzar_hilo wraps the body so
 * that the new thread first records its name, for nombre_del_hilo, for crash reports and for the
 * system, and then runs it under sin_excepciones, since an exception that left a thread's function
 * would end the program. correr_con_pila uses pthreads directly, because std::jthread takes no
 * stack size, and blocks until the work is done.
 */
#include "plataforma/hilos.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <vector>

#include <pthread.h>
#include <sched.h>

#include "plataforma/pila.hpp"

namespace tovel::plataforma {
namespace {

// Every thread has its own copy, so no lock is needed; it reads "main" until one of the entry
// functions below replaces it.
thread_local std::string nombre_propio = "main";

}  // namespace

Resultado<std::jthread> lanzar_hilo(std::string nombre,
                                    std::move_only_function<void(std::stop_token)> cuerpo) {
    // The name is copied and not moved, since the catch below still needs it.
    auto entrada = [nombre, cuerpo = std::move(cuerpo)](std::stop_token parar) mutable {
        constexpr size_t largo_maximo = 15;
        nombre_propio = nombre;
        nombrar_para_caidas(nombre);
        // Linux refuses a name of more than 15 bytes instead of cutting it, so it is cut here;
        // nombre_propio keeps it whole.
        pthread_setname_np(pthread_self(), nombre.substr(0, largo_maximo).c_str());
        if (const auto fin = sin_excepciones([&] { cuerpo(parar); }); !fin) {
            std::fprintf(stderr, "%s: %s\n", nombre.c_str(), fin.error().c_str());
        }
    };
    try {
        return std::jthread(std::move(entrada));
    } catch (const std::system_error& error) {
        return fallo("no se pudo crear el hilo {}: {}", nombre, error.what());
    }
}

bool correr_con_pila(size_t pila, const std::function<void()>& cuerpo) {
    pthread_attr_t atributos;
    if (pthread_attr_init(&atributos) != 0) return false;
    // A size that the system does not accept makes the result false, and the work never runs.
    const bool dimensionado = pthread_attr_setstacksize(&atributos, pila) == 0;
    pthread_t hilo{};
    const auto entrada = [](void* datos) -> void* {
        nombre_propio = "sin nombre";
        // Where a crash report is written when this thread's own stack has run out.
        std::vector<char> pila_de_caidas(size_t{64} << 10);
        stack_t alterna{
            .ss_sp = pila_de_caidas.data(), .ss_flags = 0, .ss_size = pila_de_caidas.size()};
        sigaltstack(&alterna, nullptr);
        (*static_cast<const std::function<void()>*>(datos))();
        // The alternate stack has to be given up before the vector behind it is freed on return.
        stack_t ninguna{.ss_sp = nullptr, .ss_flags = SS_DISABLE, .ss_size = 0};
        sigaltstack(&ninguna, nullptr);
        return nullptr;
    };
    const bool creado =
        dimensionado && pthread_create(&hilo, &atributos, entrada,
                                       const_cast<std::function<void()>*>(&cuerpo)) == 0;
    pthread_attr_destroy(&atributos);
    // The thread borrows cuerpo through a bare pointer, which stays valid because the caller waits
    // here.
    return creado && pthread_join(hilo, nullptr) == 0;
}

unsigned procesadores_disponibles() {
    // A machine may have more processors than one set holds: the call says so, and takes more.
    for (size_t conjuntos = 1; conjuntos <= 1024; conjuntos *= 2) {
        std::vector<cpu_set_t> mascara(conjuntos);
        const size_t bytes = mascara.size() * sizeof(cpu_set_t);
        // This counts the processors that the calling thread may run on, which can be fewer than
        // the machine has. EINVAL means that the mask was too small, so the next round doubles it.
        if (sched_getaffinity(0, bytes, mascara.data()) == 0)
            return static_cast<unsigned>(std::max(CPU_COUNT_S(bytes, mascara.data()), 1));
        if (errno != EINVAL) break;
    }
    return std::max(std::thread::hardware_concurrency(), 1U);
}

std::string nombre_del_hilo() {
    return nombre_propio;
}

Resultado<> sin_excepciones(const std::function<void()>& cuerpo) {
    try {
        cuerpo();
        return {};
    } catch (const std::bad_alloc&) {
        return fallo("no hay memoria suficiente");
    } catch (const std::exception& error) {
        return fallo("error inesperado: {}", error.what());
    } catch (...) {
        return fallo("error inesperado");
    }
}

}  // namespace tovel::plataforma
