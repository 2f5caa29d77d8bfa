/*
 * Draws the account section and feeds its input to the account's own methods. The address form
 * comes first because it can save a new address and start the check, and everything below reads
 * the resulting state: a sign-out row with a user, a sign-in row without one.
 */
#include "app/tienda/cuenta.hpp"
#include "catalogo/estilos/instalados.hpp"
#include "ui/ui.hpp"

namespace tovel::app {

void CuentaTienda::dibujar() {
    ui::etiqueta(ui::t("ajustes-tienda"), ui::letra::fuerte());
    ui::etiqueta(ui::t("ajustes-tienda-ayuda"), ui::letra::nota());
    ui::espacio(4);
    ui::formulario([&] { formulario(); });
    if (direccion().empty()) return;
    if (usuario_) {
        ui::fila_envuelta([&] {
            ui::etiqueta(ui::t("ajustes-tienda-sesion", {{"email", *usuario_}}));
            if (ui::boton(ui::t("ajustes-tienda-cerrar"), {.activo = !ocupada()})) salir();
        });
    } else {
        ui::fila([&] {
            if (ui::boton(ui::t("ajustes-tienda-entrar"), {.activo = puede_entrar()})) entrar();
            if (ocupada()) ui::girando();
        });
        ui::etiqueta(ui::t("ajustes-tienda-cuenta-ayuda"), ui::letra::nota());
    }
    if (error_) ui::etiqueta(*error_, {.color = ui::rojo()});
    ui::etiqueta(ui::t("ajustes-tienda-carpeta",
                       {{"carpeta", catalogo::carpeta_nube() / catalogo::carpeta_estilos}}),
                 ui::letra::nota());
}

void CuentaTienda::formulario() {
    constexpr float ancho = 320;
    // Typing changes this copy, filled once from the settings; the address itself changes only on
    // confirmation.
    if (!direccion_editada_) direccion_editada_ = direccion();
    ui::propiedad(ui::t("ajustes-tienda-url"), [&] {
        if (ui::campo_texto("tienda_url", *direccion_editada_,
                            {.pista = "https://nube.example.org", .ancho = ancho})
                .confirmado) {
            poner_direccion(*direccion_editada_);
        }
    });
    // Runs in each frame and returns at once when the address was already asked. It follows the
    // field so that a newly saved address is the one checked.
    comprobar();
    if (usuario_ || direccion().empty()) return;
    ui::propiedad(ui::t("ajustes-tienda-email"),
                  [&] { ui::campo_texto("tienda_email", email, {.ancho = ancho}); });
    ui::propiedad(ui::t("ajustes-tienda-clave"), [&] {
        // No test is needed here, as entrar() checks puede_entrar() itself.
        if (ui::campo_texto("tienda_clave", clave, {.ancho = ancho, .secreto = true}).intro)
            entrar();
    });
}

}  // namespace tovel::app
