#pragma once

#include <functional>
#include <optional>

#include "app/nucleo/senal.hpp"
#include "escritorio/config.hpp"

namespace tovel::app {

/// Whether the tools for working with a coding agent are shown: as the person chose, or else when
/// an agent is installed, which is looked into once.
class ModoIa {
public:
    ModoIa(escritorio::Config& config, std::function<bool()> hay_agente)
        : config_(config), hay_agente_(std::move(hay_agente)) {}

    bool activo() {
        if (config_.modo_ia) return *config_.modo_ia;
        if (!detectado_) detectado_ = hay_agente_();
        return *detectado_;
    }

    void poner(bool activo) {
        config_.modo_ia = activo;
        (void)config_.guardar();
        if (!activo) al_apagar();
    }

    Senal<> al_apagar;

private:
    escritorio::Config& config_;
    std::function<bool()> hay_agente_;
    std::optional<bool> detectado_;
};

}  // namespace tovel::app
