#include "plataforma/pila.hpp"

#include <array>
#include <cstdlib>

#include <execinfo.h>

#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::plataforma {

std::string pila_de_llamadas() {
    std::array<void*, 64> direcciones{};
    const int cuantas = backtrace(direcciones.data(), direcciones.size());
    char** lineas = backtrace_symbols(direcciones.data(), cuantas);
    const base::AlSalir liberar([&] { std::free(lineas); });
    std::string pila;
    for (int i = 0; lineas && i < cuantas; ++i) pila.append(lineas[i]) += '\n';
    return base::sanear_utf8(pila);
}

}  // namespace tovel::plataforma
