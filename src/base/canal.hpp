#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <stop_token>

namespace tovel::base {

/// A queue between threads. Closing it refuses further values; those already sent still arrive.
template <class T>
class Canal {
public:
    explicit Canal(size_t capacidad = std::numeric_limits<size_t>::max()) : capacidad_(capacidad) {}

    /// Waits for room. False when the channel is closed or the wait was stopped.
    bool enviar(T valor, std::stop_token parar = {}) {
        std::unique_lock cierre(mutex_);
        const auto cabe = [&] { return cerrado_ || cola_.size() < capacidad_; };
        if (!cambio_.wait(cierre, parar, cabe) || cerrado_) return false;
        cola_.push_back(std::move(valor));
        cambio_.notify_all();
        return true;
    }

    /// Waits for a value. None when the channel is closed and empty, or the wait was stopped.
    std::optional<T> recibir(std::stop_token parar = {}) {
        std::unique_lock cierre(mutex_);
        cambio_.wait(cierre, parar, [&] { return cerrado_ || !cola_.empty(); });
        return sacar();
    }

    std::optional<T> recibir_en(std::chrono::nanoseconds plazo, std::stop_token parar = {}) {
        std::unique_lock cierre(mutex_);
        cambio_.wait_for(cierre, parar, plazo, [&] { return cerrado_ || !cola_.empty(); });
        return sacar();
    }

    /// Never waits.
    std::optional<T> probar() {
        const std::lock_guard cierre(mutex_);
        return sacar();
    }

    void cerrar() {
        const std::lock_guard cierre(mutex_);
        cerrado_ = true;
        cambio_.notify_all();
    }

    bool cerrado() const {
        const std::lock_guard cierre(mutex_);
        return cerrado_;
    }

private:
    std::optional<T> sacar() {
        if (cola_.empty()) return std::nullopt;
        std::optional<T> valor(std::move(cola_.front()));
        cola_.pop_front();
        cambio_.notify_all();
        return valor;
    }

    mutable std::mutex mutex_;
    std::condition_variable_any cambio_;
    std::deque<T> cola_;
    size_t capacidad_;
    bool cerrado_ = false;
};

/// A value that is only reached under its lock.
template <class T>
class Protegido {
public:
    Protegido() = default;
    explicit Protegido(T valor) : valor_(std::move(valor)) {}

    template <class Funcion>
    auto con(Funcion&& funcion) {
        const std::lock_guard cierre(mutex_);
        return funcion(valor_);
    }

    T copia() const {
        const std::lock_guard cierre(mutex_);
        return valor_;
    }

    void poner(T valor) {
        const std::lock_guard cierre(mutex_);
        valor_ = std::move(valor);
    }

private:
    mutable std::mutex mutex_;
    T valor_{};
};

/// Sleeps, and wakes at once on a stop. False when it was stopped.
inline bool dormir(std::chrono::nanoseconds plazo, std::stop_token parar) {
    std::mutex mutex;
    std::unique_lock cierre(mutex);
    std::condition_variable_any().wait_for(cierre, parar, plazo, [] { return false; });
    return !parar.stop_requested();
}

}  // namespace tovel::base
