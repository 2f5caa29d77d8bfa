#include "app/nucleo/ajustes.hpp"

#include "i18n/i18n.hpp"

namespace tovel::app {

bool Ajustes::guardar() {
    const auto guardado = config_->guardar();
    if (guardado) {
        estado_->avisado = false;
        return true;
    }
    // The settings stay in memory, and the next change tries again without a word.
    if (mensajes_ && !std::exchange(estado_->avisado, true)) {
        mensajes_->error(i18n::t("app-ajustes-sin-guardar", {{"error", guardado.error()}}));
    }
    return false;
}

}  // namespace tovel::app
