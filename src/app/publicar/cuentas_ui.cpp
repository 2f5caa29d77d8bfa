/*
 * Draws the accounts section and turns clicks into calls to the methods that launch jobs.
 * `dibujar` first makes sure the registry is open, then lists the accounts, and then shows either
 * the connect buttons or the waiting view, depending on `conexion_`. The buttons that launch a job
 * are disabled while `trabajo_` is active, which is what keeps the section to one job at a time.
 */
#include "app/comun/vistas.hpp"
#include "app/publicar/cuentas.hpp"
#include "base/texto.hpp"
#include "escritorio/enlaces.hpp"

namespace tovel::app {

void SeccionCuentas::dibujar() {
    ui::etiqueta(ui::t("ajustes-cuentas"), ui::letra::fuerte());
    ui::etiqueta(ui::t("ajustes-cuentas-ayuda"), ui::letra::nota());
    ui::espacio(6);
    // Everything below dereferences the registry, so until it is open the section ends here with a
    // wheel.
    if (!preparar()) return ui::girando();

    // The list is held by value, so a click on a row can start a disconnection without disturbing
    // the loop. Each card is identified by its account's id, since two accounts may share a name.
    const auto conectadas = cuentas().listar();
    if (conectadas.empty()) ui::etiqueta(ui::t("ajustes-cuentas-ninguna"), {.cursiva = true});
    for (const publicar::Cuenta& cuenta : conectadas)
        ui::tarjeta(cuenta.id, {.margen = 8}, [&] { fila_cuenta(cuenta); });
    ui::espacio(8);
    // `conexion_` is tested and not `trabajo_`, which is also active while disconnecting or saving
    // the client, when there is no link to offer.
    if (conexion_) {
        esperando();
    } else {
        botones_conectar();
    }
    ver_mensaje(mensaje_);
    ui::espacio(10);
    // The flag dates from the first read of the client, so saving or removing one later does not
    // change what is passed here.
    ui::plegable(ui::t("ajustes-cuentas-cliente-titulo"), sin_cliente_al_empezar_,
                 [&] { cliente_propio(); });
}

void SeccionCuentas::fila_cuenta(const publicar::Cuenta& cuenta) {
    ui::extremos(
        [&] {
            ui::etiqueta(con_icono(cuenta.servicio, cuenta.nombre), ui::letra::fuerte());
            if (!cuenta.email.empty()) ui::etiqueta(cuenta.email, ui::letra::nota());
            ui::etiqueta(publicar::nombre_de(cuenta.servicio), ui::letra::nota());
            if (cuenta.sin_canal())
                ui::etiqueta(ui::t("ajustes-cuentas-sin-canal"),
                             ui::letra::pequena().en(ui::ambar()));
            if (cuenta.permite_listas_y_subtitulos())
                ui::etiqueta(ui::t("ajustes-cuentas-con-listas"), ui::letra::nota());
        },
        [&] {
            // An empty `desconexion_` equals no id. While one account is being disconnected, its
            // row shows the wheel and the others a disabled button.
            if (desconexion_ == cuenta.id) {
                ui::girando();
            } else if (boton_con_ayuda("ajustes-cuentas-desconectar",
                                       {.activo = !trabajo_.activo()})) {
                desconectar(cuenta.id);
            }
        });
}

void SeccionCuentas::botones_conectar() {
    ui::fila([&] {
        const ui::OpcionesDeBoton opciones{.activo = !trabajo_.activo()};
        if (ui::boton(ui::t("ajustes-cuentas-conectar-youtube"), opciones))
            conectar(publicar::Servicio::YouTube);
        if (ui::boton(ui::t("ajustes-cuentas-conectar-drive"), opciones))
            conectar(publicar::Servicio::Drive);
    });
    // The box can be changed at any moment, but it counts only when `conectar` reads it.
    ui::casilla(ui::t("ajustes-cuentas-completo"), pedir_completo_)
        .ayuda(ui::t("ajustes-cuentas-completo-ayuda"));
}

void SeccionCuentas::esperando() {
    ui::fila([&] {
        ui::girando();
        // Needs `conexion_` to be set, which `dibujar` checks before calling.
        ui::etiqueta(ui::t("ajustes-cuentas-esperando",
                           {{"servicio", publicar::nombre_de(conexion_->servicio)}}));
    });
    ui::fila([&] {
        if (ui::boton(ui::t("ajustes-cuentas-abrir-de-nuevo")))
            escritorio::abrir_url(conexion_->enlace);
        if (boton_con_ayuda("ajustes-cuentas-copiar-enlace")) ui::copiar_texto(conexion_->enlace);
        // `conexion_` is not touched here. The view goes away when the outcome handler in
        // `conectar` clears it.
        if (ui::boton(ui::t("editor-cancelar"))) trabajo_.cancelar();
    });
}

void SeccionCuentas::cliente_propio() {
    // Whether a client is stored, which is separate from whether the fields hold text: an id typed
    // but not saved still counts as none.
    const bool guardado = cuentas().cliente().has_value();
    ui::etiqueta(
        ui::t(guardado ? "ajustes-cuentas-cliente-propio" : "ajustes-cuentas-cliente-ninguno"));
    ui::etiqueta(ui::t("ajustes-cuentas-cliente-ayuda"), ui::letra::nota());
    ui::formulario([&] {
        ui::propiedad(ui::t("ajustes-cuentas-cliente-id"), [&] {
            ui::campo_texto("cliente_id", cliente_id_,
                            {.pista = "123-abc.apps.googleusercontent.com", .ancho = 360});
        });
        ui::propiedad(ui::t("ajustes-cuentas-cliente-secreto"), [&] {
            ui::campo_texto("cliente_secreto", cliente_secreto_, {.ancho = 360, .secreto = true});
        });
    });
    ui::fila([&] {
        const bool libre = !trabajo_.activo();
        // Saving needs an id that is not blank, so "  " keeps the button disabled. The secret may
        // be missing.
        if (ui::boton(ui::t("ajustes-cuentas-cliente-guardar"),
                      {.activo = libre && !base::recortar(cliente_id_).empty()}))
            guardar_cliente();
        // Depends on the stored client, so it can be removed even when the fields have been
        // emptied by hand.
        if (ui::boton(ui::t("ajustes-cuentas-cliente-quitar"), {.activo = libre && guardado}))
            poner_cliente(std::nullopt);
    });
}

}  // namespace tovel::app
