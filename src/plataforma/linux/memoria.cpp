#include "plataforma/memoria.hpp"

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

}  // namespace tovel::plataforma
