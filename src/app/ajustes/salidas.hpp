#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/nucleo/ajustes.hpp"
#include "base/tiempo.hpp"

namespace tovel::app::ajustes {

/// The sound outputs to choose from, and the choice. No name means the system's own output.
class Salidas {
public:
    explicit Salidas(Ajustes ajustes) : ajustes_(std::move(ajustes)) {}

    /// Asks the sound server, unless it did in the last few seconds.
    void al_dia();
    const std::vector<std::string>& nombres() const { return nombres_; }
    const std::optional<std::string>& predeterminada() const { return predeterminada_; }

    const std::optional<std::string>& elegida() const { return ajustes_->salida_audio; }
    /// An unplugged output stays chosen, since playback returns to it when it is back.
    bool conectada() const;
    /// Moves all playback there, and saves.
    void elegir(std::optional<std::string> nombre);

private:
    Ajustes ajustes_;
    std::vector<std::string> nombres_;
    std::optional<std::string> predeterminada_;
    std::optional<base::Instante> leida_;
};

}  // namespace tovel::app::ajustes
