#pragma once

#include <array>
#include <memory>

#include "app/comun/graficos.hpp"

namespace tovel::app::actualizaciones {

/// The picture band at the top of the update windows.
class Portada {
public:
    explicit Portada(Graficos& graficos) : graficos_(graficos) {}

    void dibujar(float alto, const ui::Rotulo& titulo, const std::string& version,
                 const std::string& detalle = {});

private:
    const ui::Textura& fondo();

    Graficos& graficos_;
    std::array<ui::Color, 3> colores_{};
    std::shared_ptr<ui::Textura> fondo_;
};

}  // namespace tovel::app::actualizaciones
