/*
 * Draws a fixed window that shows the id it is given and cannot be closed from its frame, so its
 * one button is what makes the function return false.
 */
#include "app/marco/nube_ui.hpp"

#include "ui/ui.hpp"

namespace tovel::app {

bool ventana_nube(const std::string& id) {
    bool cerrar = false;
    (void)ui::ventana(ui::t("app-nube-titulo"), {.cerrable = false, .fija = true}, [&] {
        ui::etiqueta(ui::t("app-nube-pronto"));
        ui::etiqueta(ui::t("app-nube-proyecto", {{"id", id}}),
                     ui::letra::mono().de(12).en(ui::gris()));
        ui::etiqueta(ui::t("app-nube-mientras"));
        ui::a_la_derecha([&] { cerrar = ui::boton(ui::t("app-cerrar")).clic; });
    });
    return !cerrar;
}

}  // namespace tovel::app
