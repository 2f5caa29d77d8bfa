#include "plataforma/bloqueo.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "plataforma/linux/posix.hpp"

namespace tovel::plataforma {
namespace {

/// Null when it is taken and `operacion` does not wait.
ResultadoArchivo<std::shared_ptr<Descriptor>> bloquear(const Ruta& ruta, int operacion) {
    for (;;) {
        Descriptor abierto(open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (!abierto) return fallo_de_sistema(ruta);
        // Any other failure is a file system without locks, where work must still be possible.
        if (sin_interrupcion([&] { return flock(*abierto, operacion); }) != 0 &&
            errno == EWOULDBLOCK) {
            return nullptr;
        }
        // The previous holder may have replaced the file, and the old one's lock guards nothing.
        struct stat bloqueado {};
        struct stat actual {};
        if (fstat(*abierto, &bloqueado) != 0 || stat(ruta.c_str(), &actual) != 0) {
            return fallo_de_sistema(ruta);
        }
        if (bloqueado.st_ino == actual.st_ino && bloqueado.st_dev == actual.st_dev) {
            return std::make_shared<Descriptor>(std::move(abierto));
        }
    }
}

}  // namespace

ResultadoArchivo<Bloqueo> Bloqueo::tomar(const Ruta& ruta) {
    return Bloqueo(INTENTAR(bloquear(ruta, LOCK_EX)));
}

ResultadoArchivo<std::optional<Bloqueo>> Bloqueo::probar(const Ruta& ruta) {
    const auto nativo = INTENTAR(bloquear(ruta, LOCK_EX | LOCK_NB));
    return nativo ? std::optional(Bloqueo(nativo)) : std::nullopt;
}

}  // namespace tovel::plataforma
