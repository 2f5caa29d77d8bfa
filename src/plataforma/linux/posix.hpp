/*
 * Gives system calls an owner for their descriptors, a retry after signals and an error made from
 * errno. Moving from a Descriptor or calling soltar leaves -1 in it, so its destructor then closes
 * nothing.
 */
#pragma once

#include <cerrno>
#include <utility>

#include <unistd.h>

#include "plataforma/archivos.hpp"

namespace tovel::plataforma {

/// Owns a file descriptor.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int numero) : numero_(numero) {}
    Descriptor(Descriptor&& otro) noexcept : numero_(std::exchange(otro.numero_, -1)) {}
    // The argument is taken by value: the swap leaves the old number in it, to be closed with it.
    // Assigning {} therefore closes the descriptor.
    Descriptor& operator=(Descriptor otro) noexcept {
        std::swap(numero_, otro.numero_);
        return *this;
    }
    ~Descriptor() {
        if (numero_ >= 0) close(numero_);
    }

    explicit operator bool() const { return numero_ >= 0; }
    int operator*() const { return numero_; }
    int soltar() { return std::exchange(numero_, -1); }

private:
    int numero_ = -1;
};

/// Repeats a system call that a signal interrupted.
template <class Llamada>
auto sin_interrupcion(Llamada llamada) {
    auto resultado = llamada();
    while (resultado < 0 && errno == EINTR) resultado = llamada();
    return resultado;
}

inline std::unexpected<ErrorArchivo> fallo_de_sistema(const Ruta& ruta, int numero = errno) {
    return fallo(ErrorArchivo{ruta, {numero, std::generic_category()}});
}

}  // namespace tovel::plataforma
