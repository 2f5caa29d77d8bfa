/*
 * Reserves the program's input and output for an exchange of lines. The constructor moves both to
 * private descriptors and points the standard ones elsewhere, so that stray reads and prints by
 * other code stay out of the exchange. `leer_linea` and `escribir_linea` use the private copies,
 * and bytes read beyond one line wait in `pendiente_` for the next call.
 */
#include "plataforma/flujos.hpp"

#include <fcntl.h>
#include <poll.h>

#include "plataforma/linux/posix.hpp"

namespace tovel::plataforma {
namespace {

/// -1 for a stream that is closed, so that using it fails as using the stream would have.
int apartar(int flujo) {
    // At least 3, so the copy never lands on a standard number that was closed, and programs we
    // start do not inherit it.
    return fcntl(flujo, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
}

/// Whoever started us may have made the stream non-blocking.
template <class Llamada>
ssize_t esperando(int flujo, short evento, Llamada llamada) {
    while (true) {
        const ssize_t bytes = sin_interrupcion(llamada);
        if (bytes >= 0 || errno != EAGAIN) return bytes;
        pollfd espera{flujo, evento, 0};
        // Its result is not needed: the repeated call shows whether the stream is ready or broken.
        poll(&espera, 1, -1);
    }
}

}  // namespace

FlujosReservados::FlujosReservados()
    : entrada_(apartar(STDIN_FILENO)), salida_(apartar(STDOUT_FILENO)) {
    // The copies already exist by now. If stdin was closed, this may itself be number 0, and the
    // first `dup2` then changes nothing.
    const int nada = open("/dev/null", O_RDWR);
    dup2(nada, STDIN_FILENO);
    // Must come before stdout is made a copy of stderr.
    if (fcntl(STDERR_FILENO, F_GETFD) < 0) dup2(nada, STDERR_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    // At 2 or below it is serving as a standard stream and must stay open.
    if (nada > STDERR_FILENO) close(nada);
}

FlujosReservados::~FlujosReservados() {
    const Descriptor entrada(static_cast<int>(entrada_));
    const Descriptor salida(static_cast<int>(salida_));
}

ResultadoArchivo<std::optional<FlujosReservados::Linea>> FlujosReservados::leer_linea(
    size_t maximo) {
    const int flujo = static_cast<int>(entrada_);
    // One more byte than allowed, for the carriage return that may stand before the line feed.
    const size_t tope = maximo == SIZE_MAX ? maximo : maximo + 1;
    bool cortada = false;
    const auto entregar = [&](std::string bytes) {
        if (cortada || bytes.size() > maximo) return Linea{{}, true};
        return Linea{std::move(bytes), false};
    };
    size_t fin = pendiente_.find('\n');
    while (fin == std::string::npos) {
        // With a maximum of 10, 11 pending bytes may still be a full line and its carriage return;
        // 12 cannot. Reading goes on to the line feed, so the next call starts on a fresh line.
        if (pendiente_.size() > tope) {
            cortada = true;
            pendiente_ = std::string();  // Its memory too, which would stay taken otherwise.
        }
        char bloque[8192];
        const ssize_t bytes =
            esperando(flujo, POLLIN, [&] { return read(flujo, bloque, sizeof bloque); });
        if (bytes < 0) return fallo_de_sistema("stdin");
        // After a cut, the end of input still has to report the line that was too long.
        if (bytes == 0 && pendiente_.empty() && !cortada) return std::nullopt;
        if (bytes == 0) return entregar(std::exchange(pendiente_, {}));
        // Only the new bytes are searched; earlier ones held no line feed.
        const size_t vistos = pendiente_.size();
        fin = pendiente_.append(bloque, static_cast<size_t>(bytes)).find('\n', vistos);
    }
    // From "ab\r\ncd", `fin` is 3: "ab" is delivered and "cd" stays pending.
    std::string linea = pendiente_.substr(0, fin);
    pendiente_.erase(0, fin + 1);
    if (linea.ends_with('\r')) linea.pop_back();
    return entregar(std::move(linea));
}

// A line feed inside `linea` would reach the reader as two lines.
ResultadoArchivo<> FlujosReservados::escribir_linea(std::string linea) {
    const int flujo = static_cast<int>(salida_);
    linea += '\n';
    for (std::string_view resto = linea; !resto.empty();) {
        const ssize_t bytes =
            esperando(flujo, POLLOUT, [&] { return write(flujo, resto.data(), resto.size()); });
        if (bytes < 0) return fallo_de_sistema("stdout");
        resto.remove_prefix(static_cast<size_t>(bytes));
    }
    return {};
}

}  // namespace tovel::plataforma
