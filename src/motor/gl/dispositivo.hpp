#pragma once

#include <array>
#include <memory>

#include "motor/error.hpp"

namespace tovel::motor {

/// The OpenGL context that an engine and its outputs live in.
class Dispositivo {
public:
    /// A context with no surface, on the best GPU that EGL offers or on its software renderer.
    static ResultadoMotor<std::shared_ptr<Dispositivo>> propio();
    /// The context that is current now; it stays the caller's.
    static ResultadoMotor<std::shared_ptr<Dispositivo>> prestado();

    Dispositivo(void* pantalla, void* contexto) : pantalla_(pantalla), contexto_(contexto) {}
    Dispositivo(const Dispositivo&) = delete;
    Dispositivo& operator=(const Dispositivo&) = delete;
    ~Dispositivo();

    /// While it lives OpenGL calls reach the device; then the thread gets back what it had.
    class [[nodiscard]] Turno {
    public:
        explicit Turno(const Dispositivo& dispositivo);
        Turno(const Turno&) = delete;
        Turno& operator=(const Turno&) = delete;
        ~Turno();

    private:
        void guardar_estado();
        void reponer_estado() const;

        const Dispositivo& dispositivo_;
        struct {
            void *pantalla, *dibujo, *lectura, *contexto;
        } egl_{};
        int marco_de_dibujo_ = 0;
        int marco_de_lectura_ = 0;
        std::array<int, 4> ventana_{};
        std::array<bool, 5> interruptores_{};
    };

private:
    void* pantalla_;
    void* contexto_;  // Null for a borrowed context.
};

/// Shares an object that holds OpenGL names, and frees it in its device whoever lets go last.
template <class T, class... Argumentos>
std::shared_ptr<T> crear_en(const std::shared_ptr<Dispositivo>& dispositivo,
                            Argumentos&&... argumentos) {
    const Dispositivo::Turno turno(*dispositivo);
    return {new T(std::forward<Argumentos>(argumentos)...), [dispositivo](T* objeto) {
                const Dispositivo::Turno turno(*dispositivo);
                delete objeto;
            }};
}

}  // namespace tovel::motor
