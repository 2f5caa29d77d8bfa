/*
 * Draws the confirmation for moving a project to the trash, from the state that `Eliminacion`
 * keeps. Inside the modal the buttons only set local flags, which are acted on once it is drawn:
 * cancelling and confirming both destroy the dialog that the drawing reads by reference.
 */
#include "app/proyectos/eliminar.hpp"
#include "escritorio/archivos.hpp"
#include "ui/ui.hpp"

namespace tovel::app::proyectos {
namespace {

void lo_que_se_va(const Eliminacion::Dialogo& dialogo) {
    ui::tarjeta("contenido", {.relleno = ui::paleta().fondo}, [&] {
        ui::etiqueta(dialogo.carpeta.string(), {.tamano = 12, .color = ui::gris()});
        // Null until the background count comes in.
        if (const auto& recuento = dialogo.recuento) {
            ui::etiqueta(ui::t("proyectos-eliminar-contenido",
                               {{"n", recuento->archivos},
                                {"tam", escritorio::texto_tamano(recuento->bytes)}}),
                         ui::letra::fuerte());
        } else {
            ui::etiqueta(ui::t("proyectos-eliminar-contando"), ui::letra::suave());
        }
    });
}

// The visible area is grown by 10 to take in the dialog's border: a press 6 beyond it still counts
// as inside, one 15 beyond as outside.
bool pulsado_fuera() {
    constexpr float margen_del_dialogo = 10;
    const ui::Entrada& entrada = ui::entrada();
    return entrada.primario.pulsado &&
           !ui::visible().ampliado(margen_del_dialogo).contiene(entrada.origen);
}

}  // namespace

void dialogo_eliminar(Eliminacion& eliminacion) {
    const auto& dialogo = eliminacion.dialogo();
    if (!dialogo) return;
    const auto negativa = eliminacion.negativa();
    bool mover = false;
    bool cancelar = false;
    const auto titulo =
        ui::t("proyectos-eliminar-titulo", {{"nombre", nombre_carpeta(dialogo->carpeta)}});
    const bool sigue = ui::modal(titulo, [&] {
        lo_que_se_va(*dialogo);
        ui::espacio(2);
        ui::etiqueta(ui::t("proyectos-eliminar-explica"));
        if (negativa) ui::etiqueta({*negativa, "negativa"}, {.color = ui::rojo()});
        ui::espacio(10);
        ui::a_la_derecha([&] {
            cancelar = ui::boton(ui::t("proyectos-cancelar")) || pulsado_fuera();
            // Inactive while there is a refusal, though `confirmar` checks again, as things may
            // change after this frame.
            mover = ui::boton(ui::t("proyectos-eliminar-mover"),
                              {.aspecto = ui::Aspecto::Peligro, .activo = !negativa})
                        .clic;
        });
    });
    // Cancelling wins if both are asked for in the same frame.
    if (cancelar || !sigue) {
        eliminacion.cancelar();
    } else if (mover) {
        eliminacion.confirmar();
    }
}

}  // namespace tovel::app::proyectos
