#include "app/comun/vistas.hpp"
#include "app/editor/pagina.hpp"

namespace tovel::app {

void PaginaEditor::barra_superior() {
    ui::extremos(
        [&] {
            // @jefe: open, new

            // @proyectos: import from the engine

            // @jefe: the file's name

            // @estilos: the project's style

            // @jefe: undo, redo, inspector, AI mode

            // @ia: note, notes, inbox

            ver_mensaje(servicios_.mensajes.estado());
        },
        [&] {
            // @ajustes: the render area, from the right
        });
}

void PaginaEditor::barra_de_transporte() {
    ui::fila_envuelta([&] {
        // @jefe: start, play, time, shuttle, meter

        // @grabar: A/B, record, teleprompter, voice, clean-up, transcript, captions

        // @ajustes: the export menu
    });
}

}  // namespace tovel::app
