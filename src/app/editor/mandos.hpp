#pragma once

#include "app/comun/medidor.hpp"
#include "app/editor/lanzadera.hpp"
#include "app/nucleo/transporte.hpp"
#include "escritorio/config.hpp"
#include "tema/tema_vivo.hpp"

namespace tovel::app {

/// The transport's keys, and its buttons, clock and meter above the timeline.
class Mandos {
public:
    Mandos(Transporte& transporte, const escritorio::Config& config, const tema::TemaVivo& tema)
        : transporte_(transporte), config_(config), tema_(tema) {}

    void atender_teclas();
    /// In the current row.
    void dibujar();

private:
    void indicador_de_lanzadera() const;

    Transporte& transporte_;
    const escritorio::Config& config_;
    const tema::TemaVivo& tema_;
    Lanzadera lanzadera_;
    Medidor medidor_;
};

}  // namespace tovel::app
