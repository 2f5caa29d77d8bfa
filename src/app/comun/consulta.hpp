#pragma once

#include <optional>

#include "base/tiempo.hpp"

namespace tovel::app {

/// What a view shows in every frame but only the disk can tell. The disk is asked again when the
/// question changes, and otherwise once a second.
template <class Pregunta, class Respuesta>
class ConsultaAlDisco {
public:
    template <class Consultar>
    const Respuesta& de(const Pregunta& pregunta, const Consultar& consultar) {
        if (!pregunta_ || *pregunta_ != pregunta || base::segundos_desde(desde_) >= 1) {
            respuesta_ = consultar();
            pregunta_ = pregunta;
            desde_ = base::Reloj::now();
        }
        return respuesta_;
    }

private:
    std::optional<Pregunta> pregunta_;
    Respuesta respuesta_{};
    base::Instante desde_;
};

}  // namespace tovel::app
