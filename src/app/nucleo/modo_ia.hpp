#pragma once

#include <functional>
#include <optional>

#include "app/nucleo/ajustes.hpp"
#include "app/nucleo/senal.hpp"

namespace tovel::app {

/// Whether the tools for working with a coding agent are shown: as the person chose, or else when
/// an agent is installed, which is looked into once.
class ModoIa {
public:
    ModoIa(Ajustes ajustes, std::function<bool()> hay_agente)
        : ajustes_(std::move(ajustes)), hay_agente_(std::move(hay_agente)) {}

    bool activo() {
        if (ajustes_->modo_ia) return *ajustes_->modo_ia;
        if (!detectado_) detectado_ = hay_agente_();
        return *detectado_;
    }

    void poner(bool activo) {
        ajustes_.poner(&escritorio::Config::modo_ia, activo);
        if (!activo) al_apagar();
    }

    Senal<> al_apagar;

private:
    Ajustes ajustes_;
    std::function<bool()> hay_agente_;
    std::optional<bool> detectado_;
};

}  // namespace tovel::app
