#include "plataforma/memoria.hpp"

#include <malloc.h>
#include <sys/mman.h>

#include "plataforma/linux/posix.hpp"

namespace tovel::plataforma {

ResultadoArchivo<Ruta> archivo_en_memoria(std::string_view datos) {
    Descriptor descriptor(memfd_create("tovel", MFD_CLOEXEC));
    if (!descriptor) return fallo_de_sistema("memfd");
    const Ruta ruta = fmt::format("/proc/self/fd/{}", *descriptor);
    INTENTAR(INTENTAR(Archivo::abrir(ruta, Archivo::Modo::Editar)).escribir(datos));
    descriptor.soltar();
    return ruta;
}

void devolver_bloques_grandes() {
    // Setting the bound, even to its default, is what keeps it from moving.
    constexpr int bloque_grande = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, bloque_grande);
}

}  // namespace tovel::plataforma
