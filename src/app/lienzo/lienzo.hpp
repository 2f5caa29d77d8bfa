#pragma once

#include "app/lienzo/arrastre.hpp"
#include "app/lienzo/subtitulos.hpp"
#include "app/lienzo/visor.hpp"
#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/transporte.hpp"
#include "app/nucleo/vista.hpp"

namespace tovel::ui {
struct Respuesta;
}

namespace tovel::app {

/// The preview: the project's picture at the playhead, on which clips are chosen and placed.
class Lienzo {
public:
    Lienzo(Sesion& sesion, const Transporte& transporte, Graficos& graficos,
           const Peticiones& peticiones, VistaEditor& vista, Gestos& gestos,
           SubtitulosEnLinea& subtitulos);

    /// In every frame, before drawing: a drag does not outlive the canvas being shown.
    void logica();
    /// The arrow keys nudge the selected clip, and Escape abandons a drag.
    void atender_teclas();
    /// Fills what is left of the current box.
    void dibujar();

    const Visor& visor() const { return visor_; }

private:
    // lienzo_ui.cpp
    void pintar_subtitulo();
    void empujar();

    // asas_ui.cpp
    std::optional<Visor::Capa> capa_elegida() const;
    std::optional<Visor::Capa> elegir_en(ui::Punto punto);
    std::optional<Asa> asa_bajo(const Visor::Capa& capa, ui::Punto punto) const;
    void atender_puntero(const ui::Respuesta& area);
    void empezar_arrastre();
    bool arrastrando() const;
    void pintar_asas() const;

    // sin_imagen_ui.cpp
    void panel_de_audio(const ui::Rect& panel) const;
    void pintar_sin_motor() const;

    Sesion& sesion_;
    const Transporte& transporte_;
    const Peticiones& peticiones_;
    VistaEditor& vista_;
    Gestos& gestos_;
    SubtitulosEnLinea& subtitulos_;
    Visor visor_;
    ArrastreDeCapa arrastre_;  ///< While `arrastrando`.
    Guias guias_;
    bool pulsado_ = false;     ///< The last press was on it, so the arrow keys are its.
    bool dibujado_ = false;    ///< Since the last `logica`.
    bool a_la_vista_ = false;  ///< It was drawn in the last frame.
};

}  // namespace tovel::app
