#pragma once

namespace tovel::app {

/// Which of the editor page's panels and overlays are on. Not saved.
struct VistaEditor {
    bool inspector = true;
    bool transcripcion = false;
    bool subtitulos = false;  ///< Over the preview.
    bool notas = true;
    bool bandeja = true;
};

}  // namespace tovel::app
