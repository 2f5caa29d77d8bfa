#pragma once

#include "app/comun/medidor.hpp"
#include "app/grabar/grabadora.hpp"
#include "app/teleprompter/teleprompter.hpp"
#include "tema/tema_vivo.hpp"
#include "ui/geometria.hpp"

namespace tovel::app {

/// The recording panel, wherever the person keeps it. Each of its three places is called in every
/// frame, and only the chosen one draws.
class PanelGrabacion {
public:
    PanelGrabacion(Grabadora& grabadora, Teleprompter& teleprompter, Ajustes ajustes,
                   const tema::TemaVivo& tema)
        : grabadora_(grabadora),
          teleprompter_(teleprompter),
          ajustes_(std::move(ajustes)),
          tema_(tema) {}

    /// The transport row's button, and the key that does the same.
    void boton();
    void atender_tecla();

    /// At first in the top right corner of `centro`. When the teleprompter takes `centro`, it goes
    /// to the screen's edge, so that more of the text is in view; and so it does when `centro` is
    /// too narrow for both windows side by side.
    void flotante(const ui::Rect& centro, bool guion_en_el_centro);
    /// What that first place leaves of `centro`, at its left, in the floating mode, shown or not.
    ui::Rect junto_a_flotante(const ui::Rect& centro) const;
    /// Where the floating window was in the last frame, when it was drawn.
    const std::optional<ui::Rect>& tapa() const { return tapa_; }
    /// Takes the right edge of the current box.
    void acoplado();
    /// In a window of the system, which does not depend on the page that is shown.
    void aparte();

private:
    enum class Modo { Flotante, Acoplado, Aparte };

    /// Whether `centro` leaves no room for the floating teleprompter at its left.
    bool sin_sitio_para_el_guion(const ui::Rect& centro) const;

    Modo modo() const;
    bool se_ve(Modo lugar) const { return grabadora_.abierta() && modo() == lugar; }
    void poner_modo(Modo nuevo);
    void contenido();
    void cabecera();
    void estado();
    void controles();
    void controles_de_toma();
    void interruptores();
    void avisos();
    void teclas_de_toma();

    Grabadora& grabadora_;
    Teleprompter& teleprompter_;
    Ajustes ajustes_;
    const tema::TemaVivo& tema_;
    Medidor medidor_;
    std::optional<ui::Rect> tapa_;
    bool al_borde_ = false;
};

// microfono_ui.cpp
void ver_microfono(Grabadora& grabadora, const escritorio::Config& config);
void ver_pregunta_de_microfono(Grabadora& grabadora);

// nivel_ui.cpp
void ver_nivel_de_entrada(const Grabadora& grabadora, Medidor& medidor);

}  // namespace tovel::app
