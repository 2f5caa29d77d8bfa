#pragma once

#include <memory>
#include <optional>

#include "proyecto/estado.hpp"
#include "proyecto/modelo.hpp"
#include "ui/geometria.hpp"

namespace tovel::linea {
struct PeticionOnda;
}

namespace tovel::app {

struct Servicios;
struct VistaEditor;
class SubtitulosEnLinea;

/// Puts together the panels that follow a take: recording, teleprompter, voice processing, A/B,
/// clean-up and transcript. The editor page only says where each one goes.
class PanelesDeVoz {
public:
    PanelesDeVoz(Servicios& servicios, VistaEditor& vista, SubtitulosEnLinea& subtitulos);
    ~PanelesDeVoz();

    /// In every frame, whatever page is shown, after the transport has advanced.
    void logica();
    std::optional<proyecto::Tarea> tarea() const;

    void atender_teclas();
    /// Their part of the transport row.
    void controles();
    /// The A/B switch, which comes and goes with the selection: last in the row, so that nothing
    /// else moves under the pointer for it.
    void comparacion();
    void grabacion_acoplada();
    /// Whether it has taken the preview's place.
    bool teleprompter_acoplado();
    void transcripcion();
    /// `visible` is the stretch that the timeline shows.
    void ventanas(const ui::Rect& centro, const proyecto::Tramo& visible);
    void pintar_sobre(const linea::PeticionOnda& tira) const;

private:
    struct Partes;
    std::unique_ptr<Partes> partes_;
};

}  // namespace tovel::app
