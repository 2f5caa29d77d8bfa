// usa: plataforma

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "plataforma/archivos.hpp"
#include "plataforma/pila.hpp"
#include "plataforma/rutas.hpp"

/// Whatever file a crash report's stack names, looking it up ends within its time and keeps every
/// line of the stack.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    using namespace tovel;
    static const Ruta archivo =
        plataforma::carpeta_temporal() / fmt::format("simbolos-{}.so", getpid());
    // Gone when the fuzzing ends, as the run's own files are.
    static const struct Borrar {
        ~Borrar() { std::remove(archivo.c_str()); }
    } borrar;
    if (!plataforma::escribir_atomico(archivo, {reinterpret_cast<const char*>(datos), largo}))
        std::abort();
    const std::string pila = fmt::format(
        "{0}(+0x245)[0x1]\n{0}(+0x255) [0x2]\n{0}(f+0x4)[0x3]\n{0}() [0x401245]\n"
        "{0}[0x401255]\n",
        archivo.string());
    const auto limite = base::Reloj::now() + std::chrono::milliseconds(200);
    const std::string nombrada = plataforma::con_nombres(pila, {}, limite);
    if (base::Reloj::now() > limite + std::chrono::seconds(1)) std::abort();
    if (std::ranges::count(nombrada, '\n') != 5) std::abort();
    return 0;
}
