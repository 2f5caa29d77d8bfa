#pragma once

#include "app/nucleo/transporte.hpp"
#include "app/nucleo/vista.hpp"
#include "app/transcripcion/transcripcion.hpp"

namespace tovel::app {

class VistaTranscripcion {
public:
    VistaTranscripcion(PanelTranscripcion& panel, Transporte& transporte, VistaEditor& vista)
        : panel_(panel), transporte_(transporte), vista_(vista) {}

    /// In the transport row: the switches of the panel and of the captions over the preview.
    void botones();
    void dibujar();

private:
    void fila_subtitulos();
    void exportar();
    void lista_frases();
    void fila_frase(const PanelTranscripcion::Frase& frase);

    PanelTranscripcion& panel_;
    Transporte& transporte_;
    VistaEditor& vista_;
    std::optional<double> frase_actual_;  ///< The start of the one under the playhead.
};

}  // namespace tovel::app
