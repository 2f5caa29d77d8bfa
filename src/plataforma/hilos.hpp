#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <thread>

#include "base/resultado.hpp"

namespace tovel::plataforma {

/// Starts a named thread; destroying the result stops and joins it. An exception that escapes
/// `cuerpo` ends that thread only, with a line on standard error: a body whose caller waits for
/// an answer runs its work through `sin_excepciones`.
Resultado<std::jthread> lanzar_hilo(std::string nombre,
                                    std::move_only_function<void(std::stop_token)> cuerpo);

/// Runs `cuerpo` on a new unnamed thread whose stack reserves `pila` bytes, and waits for it.
/// False, with nothing run, when the thread cannot be made. What `cuerpo` throws ends the program.
bool correr_con_pila(size_t pila, const std::function<void()>& cuerpo);

/// How many processors the calling thread, and the threads and programs it starts, may run on:
/// those its affinity allows (as `taskset` or a container leaves it), at least one. A count of
/// threads to start is chosen from this, never from the machine's.
unsigned procesadores_disponibles();

/// The name of the calling thread.
std::string nombre_del_hilo();

/// Runs `cuerpo` and gives the text of what it threw, if anything.
Resultado<> sin_excepciones(const std::function<void()>& cuerpo);

}  // namespace tovel::plataforma
