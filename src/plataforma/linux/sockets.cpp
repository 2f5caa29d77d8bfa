/*
 * Gives TCP connections over the loopback address with time limits, and lets a stop token
 * interrupt reading and accepting. The sockets are non-blocking: reading, writing and accepting
 * turn their `plazo` into one fixed instant, wait in `Enchufe::esperar`, try the system call, and
 * go back to waiting when it was not ready after all. Bytes received beyond the line asked for
 * stay in the connection for the next read.
 */
#include "plataforma/sockets.hpp"

#include <algorithm>
#include <system_error>

#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include "base/tiempo.hpp"
#include "plataforma/linux/posix.hpp"

namespace tovel::plataforma {
namespace {

std::unexpected<std::string> fallo_con(int codigo) {
    return fallo(std::generic_category().message(codigo));
}

// Must follow the failed call directly, before anything else changes errno. EAGAIN can come even
// after `poll` reported the socket ready.
bool hay_que_esperar() {
    return errno == EAGAIN || errno == EINTR;
}

// The cut keeps the sum from overflowing: a `plazo` of `nanoseconds::max()` gives at most
// `Instante::max()`.
base::Instante dentro_de(std::chrono::nanoseconds plazo) {
    const auto ahora = base::Reloj::now();
    return ahora + std::min(plazo, base::Instante::max() - ahora);
}

sockaddr_in direccion_local(uint16_t puerto) {
    return {.sin_family = AF_INET, .sin_port = htons(puerto), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

/// A non-blocking socket, and the event that interrupts a wait on it.
class Enchufe {
public:
    /// Takes over the result of the call that made a socket.
    static Resultado<std::shared_ptr<Enchufe>> de(int descriptor) {
        if (descriptor < 0) return fallo_con(errno);
        auto enchufe = std::make_shared<Enchufe>(descriptor);
        if (!enchufe->aviso_) return fallo_con(errno);
        return enchufe;
    }

    static Resultado<std::shared_ptr<Enchufe>> nuevo() {
        return de(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    }

    explicit Enchufe(int descriptor)
        : descriptor_(descriptor), aviso_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

    int descriptor() const { return *descriptor_; }

    /// 0 when the socket is ready; otherwise the reason, as an error code.
    int esperar(short eventos, base::Instante limite, const std::stop_token& parar = {}) const {
        // With a stop already requested, the callback runs right here and the loop is never
        // entered.
        const std::stop_callback despertar(parar, [this] { ::eventfd_write(*aviso_, 1); });
        while (!parar.stop_requested()) {
            // Rounded up: 0.3 ms left must give 1, because 0 is taken below as the limit having
            // passed.
            const auto queda =
                std::chrono::ceil<std::chrono::milliseconds>(limite - base::Reloj::now());
            pollfd vigilados[] = {{*descriptor_, eventos}, {*aviso_, POLLIN}};
            // Keeps the value within an int and a negative one from meaning "for ever". With 90 s
            // left, it polls for 60,000 ms and then for the rest. A limit already past still polls
            // once, so a ready socket wins over it.
            const auto milisegundos =
                static_cast<int>(std::clamp<int64_t>(queda.count(), 0, 60'000));
            if (::poll(vigilados, 2, milisegundos) < 0 && errno != EINTR) return errno;
            // Errors and hang-ups count as ready too: the call that follows on the socket reports
            // them.
            if (vigilados[0].revents != 0) return 0;
            if (milisegundos == 0) return ETIMEDOUT;
            // Emptied, or a signal left by an earlier stop would make each later `poll` return at
            // once.
            eventfd_t avisos = 0;
            ::eventfd_read(*aviso_, &avisos);
        }
        return ECANCELED;
    }

private:
    Descriptor descriptor_;
    Descriptor aviso_;
};

Resultado<Conexion> Conexion::abrir(uint16_t puerto, std::chrono::nanoseconds plazo) {
    const auto enchufe = INTENTAR(Enchufe::nuevo());
    const auto direccion = direccion_local(puerto);
    if (::connect(enchufe->descriptor(), reinterpret_cast<const sockaddr*>(&direccion),
                  sizeof direccion) != 0) {
        if (errno != EINPROGRESS) return fallo_con(errno);
        // A non-blocking connect goes on by itself, and the socket becomes writable when it ends,
        // well or badly; SO_ERROR then tells which.
        int codigo = enchufe->esperar(POLLOUT, dentro_de(plazo));
        socklen_t largo = sizeof codigo;
        if (codigo == 0) ::getsockopt(enchufe->descriptor(), SOL_SOCKET, SO_ERROR, &codigo, &largo);
        if (codigo != 0) return fallo_con(codigo);
    }
    return Conexion(enchufe);
}

// Returns the line with its '\n'. Without one, it gives the first `maximo` bytes, or what was left
// when the other side closed, which is empty once nothing remains. After an error, the bytes
// already received stay in `leido_`.
Resultado<std::string> Conexion::leer_linea(size_t maximo, std::chrono::nanoseconds plazo,
                                            std::stop_token parar) {
    const auto limite = dentro_de(plazo);
    while (!leido_.contains('\n') && leido_.size() < maximo) {
        if (const int codigo = enchufe_->esperar(POLLIN, limite, parar)) return fallo_con(codigo);
        char bufer[8192];
        const auto cuantos = ::recv(enchufe_->descriptor(), bufer, sizeof bufer, 0);
        if (cuantos == 0) break;
        if (cuantos < 0 && !hay_que_esperar()) return fallo_con(errno);
        if (cuantos > 0) leido_.append(bufer, static_cast<size_t>(cuantos));
    }
    const size_t salto = leido_.find('\n');
    // With "hola\nx" and a `maximo` of 5, `salto` is 4 and "hola\n" is returned, leaving "x". With
    // a `maximo` of 4, it returns "hola" and leaves the '\n'. `npos` is never below `maximo`, so
    // it takes the second case.
    auto linea = leido_.substr(0, salto < maximo ? salto + 1 : maximo);
    leido_.erase(0, linea.size());
    return linea;
}

// The limit covers all the pieces together. On an error, part of `bytes` may already have been
// sent.
Resultado<> Conexion::escribir(std::string_view bytes, std::chrono::nanoseconds plazo) {
    const auto limite = dentro_de(plazo);
    while (!bytes.empty()) {
        if (const int codigo = enchufe_->esperar(POLLOUT, limite)) return fallo_con(codigo);
        const auto cuantos =
            ::send(enchufe_->descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (cuantos < 0 && !hay_que_esperar()) return fallo_con(errno);
        if (cuantos > 0) bytes.remove_prefix(static_cast<size_t>(cuantos));
    }
    return {};
}

Resultado<Escucha> Escucha::abrir() {
    const auto enchufe = INTENTAR(Enchufe::nuevo());
    // Port 0 lets the system choose a free one, which `getsockname` then writes into `direccion`.
    auto direccion = direccion_local(0);
    auto* generica = reinterpret_cast<sockaddr*>(&direccion);
    socklen_t largo = sizeof direccion;
    if (::bind(enchufe->descriptor(), generica, largo) != 0 ||
        ::listen(enchufe->descriptor(), SOMAXCONN) != 0 ||
        ::getsockname(enchufe->descriptor(), generica, &largo) != 0) {
        return fallo_con(errno);
    }
    return Escucha(enchufe, ntohs(direccion.sin_port));
}

Resultado<std::optional<Conexion>> Escucha::aceptar(std::chrono::nanoseconds plazo,
                                                    std::stop_token parar) {
    const auto limite = dentro_de(plazo);
    for (;;) {
        const int codigo = enchufe_->esperar(POLLIN, limite, parar);
        // Running out of time and being stopped are not errors here: both give an empty optional.
        if (codigo == ETIMEDOUT || codigo == ECANCELED) return std::optional<Conexion>();
        if (codigo != 0) return fallo_con(codigo);
        const int nuevo =
            ::accept4(enchufe_->descriptor(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        // The client may have gone between the wait and this call; the wait resumes under the same
        // limit.
        if (nuevo < 0 && (hay_que_esperar() || errno == ECONNABORTED)) continue;
        return std::optional(Conexion(INTENTAR(Enchufe::de(nuevo))));
    }
}

}  // namespace tovel::plataforma
