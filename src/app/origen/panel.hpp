#pragma once

#include "app/lienzo/visor.hpp"
#include "app/nucleo/picos.hpp"
#include "app/origen/monitor.hpp"
#include "tema/tema_vivo.hpp"

namespace tovel::app {

/// Draws the source monitor, and the tabs that choose between it and the timeline's preview.
class PanelOrigen {
public:
    PanelOrigen(MonitorOrigen& monitor, Transporte& transporte, Graficos& graficos,
                CachePicos& picos, const tema::TemaVivo& tema)
        : monitor_(monitor),
          transporte_(transporte),
          graficos_(graficos),
          picos_(picos),
          tema_(tema) {}

    void atender_teclas();
    /// In a row.
    void pestanas();
    /// Fills the current box. The monitor must be in view.
    void dibujar();

private:
    const MonitorOrigen::Archivo& archivo() const { return *monitor_.archivo(); }
    std::string tiempo(double t) const;

    void imagen(const ui::Rect& rect);
    void onda(const ui::Rect& rect, const ui::Rect& tira);
    void barra_de_tiempo();
    void controles_de_marcas();
    void pintar_marcas(const ui::Rect& tira) const;
    void buscar_en(const ui::Rect& tira);

    MonitorOrigen& monitor_;
    Transporte& transporte_;
    Graficos& graficos_;
    CachePicos& picos_;
    const tema::TemaVivo& tema_;
    std::optional<Visor> visor_;
    uint64_t serie_del_visor_ = 0;
    ui::Rect rect_;        ///< As last drawn.
    bool activo_ = false;  ///< It is the last place that was clicked.
};

}  // namespace tovel::app
