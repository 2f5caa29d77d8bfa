/*
 * Draws the conversion dialog while it is open: the format grid and the rate picker write straight
 * into the window's fields, and aplicar reads them when its button is pressed. Cancelling or
 * dismissing the modal only closes it, without touching the project.
 */
#include "app/comun/formatos.hpp"
#include "app/exportar/convertir.hpp"
#include "ui/ui.hpp"

namespace tovel::app {

void VentanaConvertir::dibujar() {
    if (!abierta_) return;
    const bool sigue = ui::modal(ui::t("editor-convertir-titulo"), 480, [&] {
        ui::etiqueta(ui::t("editor-convertir-ayuda"), {.color = ui::gris()});
        ui::espacio(8);
        rejilla_formatos(formato_, false);
        ui::espacio(8);
        elegir_fps(fps_);
        ui::espacio(10);
        ui::fila([&] {
            if (ui::boton(ui::t("editor-convertir-aplicar"), {.aspecto = ui::Aspecto::Principal}))
                aplicar();
            if (ui::boton(ui::t("editor-cancelar"))) abierta_ = false;
        });
    });
    if (!sigue) abierta_ = false;
}

}  // namespace tovel::app
