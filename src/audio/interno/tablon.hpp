#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <optional>
#include <thread>

namespace tovel::audio {

/// A small record that one thread publishes, without ever waiting, and others read whole: a
/// seqlock.
template <class T>
class Tablon {
public:
    void publicar(const T& valor) {
        const auto palabras = std::bit_cast<Palabras>(valor);
        ++secuencia_;
        for (size_t i = 0; i < cuantas; ++i) palabras_[i] = palabras[i];
        ++secuencia_;
    }

    /// None while it is being written.
    std::optional<T> probar() const {
        const uint64_t antes = secuencia_;
        Palabras palabras;
        for (size_t i = 0; i < cuantas; ++i) palabras[i] = palabras_[i];
        if (antes % 2 != 0 || secuencia_ != antes) return std::nullopt;
        return std::bit_cast<T>(palabras);
    }

    T leer() const {
        while (true) {
            if (const auto valor = probar()) return *valor;
            std::this_thread::yield();
        }
    }

private:
    static constexpr size_t cuantas = sizeof(T) / sizeof(uint64_t);
    using Palabras = std::array<uint64_t, cuantas>;

    std::atomic<uint64_t> secuencia_ = 0;
    std::array<std::atomic<uint64_t>, cuantas> palabras_{};
};

}  // namespace tovel::audio
