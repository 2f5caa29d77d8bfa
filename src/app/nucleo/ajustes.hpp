#pragma once

#include <memory>
#include <utility>

#include "app/nucleo/mensajes.hpp"
#include "escritorio/config.hpp"

namespace tovel::app {

/// The one way the editor changes a setting: the change is saved at once, on the GUI thread, and
/// the first save that fails is told in the status line, once, until a save works again. A handle:
/// its copies share the settings and what has been told. The settings must outlive every copy. One
/// made without the status line tells nobody.
class Ajustes {
public:
    explicit Ajustes(escritorio::Config& config, Mensajes* mensajes = nullptr)
        : config_(&config), mensajes_(mensajes), estado_(std::make_shared<Estado>()) {}

    const escritorio::Config& operator*() const { return *config_; }
    const escritorio::Config* operator->() const { return config_; }

    /// Calls `cambio(Config&)` and saves. Gives whether the settings reached the file.
    template <class Cambio>
    bool cambiar(Cambio&& cambio) {
        std::forward<Cambio>(cambio)(*config_);
        return guardar();
    }

    /// Sets one setting and saves, when it is not that already.
    template <class T, class Valor>
    bool poner(T escritorio::Config::*campo, Valor&& valor) {
        if ((*config_).*campo == valor) return true;
        (*config_).*campo = std::forward<Valor>(valor);
        return guardar();
    }

private:
    struct Estado {
        bool avisado = false;
    };

    bool guardar();

    escritorio::Config* config_;
    Mensajes* mensajes_;
    std::shared_ptr<Estado> estado_;
};

}  // namespace tovel::app
