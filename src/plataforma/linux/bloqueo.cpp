#include "plataforma/bloqueo.hpp"

#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "plataforma/linux/posix.hpp"

namespace tovel::plataforma {
namespace {

using namespace std::chrono_literals;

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

ResultadoArchivo<Bloqueo> Bloqueo::tomar(const Ruta& ruta, std::chrono::milliseconds espera) {
    const auto limite = std::chrono::steady_clock::now() + espera;
    for (auto pausa = std::chrono::milliseconds(1);; pausa = std::min(2 * pausa, 50ms)) {
        if (auto nativo = INTENTAR(bloquear(ruta, LOCK_EX | LOCK_NB))) return Bloqueo(nativo);
        const auto ahora = std::chrono::steady_clock::now();
        if (ahora >= limite) return fallo_de_sistema(ruta, ETIMEDOUT);
        std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(pausa, limite - ahora));
    }
}

ResultadoArchivo<std::optional<Bloqueo>> Bloqueo::probar(const Ruta& ruta) {
    const auto nativo = INTENTAR(bloquear(ruta, LOCK_EX | LOCK_NB));
    return nativo ? std::optional(Bloqueo(nativo)) : std::nullopt;
}

}  // namespace tovel::plataforma
