#pragma once

#include <optional>
#include <string>

#include "base/tiempo.hpp"

namespace tovel::app {

struct Mensaje {
    std::string texto;
    bool error = false;

    bool operator==(const Mensaje&) const = default;
};

/// Where outcomes are told. Each message replaces the one before.
class Mensajes {
public:
    static constexpr double segundos_de_breve = 2.5;

    /// The editor page's status line, which stays.
    void informar(std::string texto) { estado_ = Mensaje{std::move(texto)}; }
    void error(std::string texto) { estado_ = Mensaje{std::move(texto), true}; }
    void poner(std::optional<Mensaje> mensaje) { estado_ = std::move(mensaje); }
    const std::optional<Mensaje>& estado() const { return estado_; }

    /// A word in the window's top bar, which soon goes away.
    void de_paso(std::string texto) {
        breve_ = std::move(texto);
        breve_desde_ = base::Reloj::now();
    }

    /// Empty when there is none.
    std::string breve() const {
        return base::segundos_desde(breve_desde_) < segundos_de_breve ? breve_ : "";
    }

private:
    std::optional<Mensaje> estado_;
    std::string breve_;
    base::Instante breve_desde_;
};

}  // namespace tovel::app
