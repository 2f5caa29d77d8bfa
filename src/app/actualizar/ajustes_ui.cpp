/*
 * Draws the updates section of the settings page, and the check button and its outcome, which can
 * also go in a row elsewhere. Each frame reads the state from `Actualizador` and draws it, and a
 * click calls back into it or sets its `mostrar_aviso`. The section's controls edit a local copy
 * of the settings, which is handed back when it differs from the stored one.
 */
#include "actualizar/textos.hpp"
#include "app/actualizar/vistas.hpp"
#include "base/version.hpp"
#include "ui/ui.hpp"

namespace tovel::app::actualizaciones {
namespace {

using Estado = EstadoActualizacion;

// A click on the first radio changes `canal` before the second is drawn, so the two never both
// show as chosen.
void fila_canal(escritorio::CanalActualizaciones& canal) {
    using enum escritorio::CanalActualizaciones;
    ui::fila([&] {
        ui::etiqueta(ui::t("ajustes-actualizaciones-canal"));
        if (ui::radio(ui::t("ajustes-actualizaciones-estable"), canal == estable)) canal = estable;
        if (ui::radio(ui::t("ajustes-actualizaciones-beta"), canal == beta)) canal = beta;
    });
}

// `saltar` must hold a version, since the label reads it. The button empties it in the caller's
// copy, and the caller does the saving.
void fila_saltada(std::optional<std::string>& saltar) {
    ui::fila([&] {
        ui::etiqueta(ui::t("ajustes-actualizaciones-saltada", {{"version", *saltar}}),
                     ui::letra::nota());
        if (ui::boton(ui::t("ajustes-actualizaciones-no-saltar"), {.pequeno = true}))
            saltar.reset();
    });
}

}  // namespace

void boton_de_buscar(Actualizador& actualizador, const ui::Rotulo& texto) {
    if (ui::boton(texto, {.activo = actualizador.puede_buscar()})) actualizador.buscar(true);
}

void estado_de_la_busqueda(Actualizador& actualizador) {
    const Estado& estado = actualizador.estado();
    switch (estado.fase) {
        case Estado::Nada:
            // With updates available to this installation there is nothing to say before a check,
            // so the row shows just the button.
            if (!actualizador.distribucion().tiene_actualizaciones())
                ui::etiqueta(ui::t("actualizar-sin-origen"), ui::letra::nota());
            break;
        case Estado::Buscando:
            ui::girando();
            ui::etiqueta(ui::t("ajustes-actualizaciones-buscando"));
            break;
        case Estado::AlDia:
            ui::etiqueta(ui::t("ajustes-actualizaciones-al-dia"), {.color = ui::verde()});
            break;
        case Estado::Nueva:
        case Estado::Descargando:
        case Estado::Lista:
            ui::etiqueta(ui::t("ajustes-actualizaciones-hay", {{"version", estado.version}}));
            // Offered while the notice is hidden, for instance after it was put off. It brings the
            // notice back without a new check.
            if (!actualizador.mostrar_aviso && ui::enlace(ui::t("ajustes-actualizaciones-ver")))
                actualizador.mostrar_aviso = true;
            break;
        case Estado::Error: ui::etiqueta(estado.error, {.color = ui::paleta().peligro}); break;
        case Estado::Preparada:
            ui::etiqueta(ui::t("ajustes-actualizaciones-preparada", {{"version", estado.version}}),
                         {.color = ui::verde()});
            break;
    }
}

void seccion_de_ajustes(Actualizador& actualizador) {
    const actualizar::Distribucion& distribucion = actualizador.distribucion();
    escritorio::Actualizaciones ajustes = actualizador.ajustes();
    ui::etiqueta(ui::t("ajustes-actualizaciones"), ui::letra::fuerte());
    ui::etiqueta(ui::t("ajustes-actualizaciones-version",
                       {{"version", base::version()},
                        {"tipo", actualizar::texto_tipo_instalacion(distribucion)}}),
                 ui::letra::nota());
    ui::casilla(ui::t("ajustes-actualizaciones-automaticas"), ajustes.automaticas);
    fila_canal(ajustes.canal);
    ui::casilla(ui::t("ajustes-informes-errores"), ajustes.informes_errores)
        .ayuda(ui::t("ajustes-informes-errores-ayuda"));
    ui::fila_envuelta([&] {
        boton_de_buscar(actualizador, ui::t("ajustes-actualizaciones-buscar"));
        estado_de_la_busqueda(actualizador);
    });
    // Comes before the comparison below, so that a version no longer skipped is saved in the same
    // frame.
    if (ajustes.saltar) fila_saltada(ajustes.saltar);
    // The comparison keeps `cambiar_ajustes`, which saves, from running on every frame.
    if (ajustes != actualizador.ajustes()) actualizador.cambiar_ajustes(ajustes);

    if (distribucion.en_desarrollo()) {
        ui::etiqueta(ui::t("ajustes-actualizaciones-desarrollo"),
                     ui::letra::pequena().en(ui::paleta().aviso));
    }
    // Tells whether the distribution has a key at all. No signature is checked here.
    ui::etiqueta(ui::t(distribucion.fuentes.clave.empty() ? "ajustes-actualizaciones-firma-no"
                                                          : "ajustes-actualizaciones-firma-si"),
                 ui::letra::nota());
}

}  // namespace tovel::app::actualizaciones
