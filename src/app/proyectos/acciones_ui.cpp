/*
 * Offers the actions on one project folder, as menu entries or as a row of buttons. The two
 * templates decide what is offered and what a press does, and each caller passes the lambda that
 * draws the control, so both forms stay alike. Deleting is only requested here, from
 * `Eliminacion`.
 */
#include "app/proyectos/locales.hpp"
#include "escritorio/enlaces.hpp"

namespace tovel::app::proyectos {
namespace {

/// `control` draws a button or a menu entry.
template <class Control>
void acciones_de_carpeta(ListaProyectos& lista, const Ruta& carpeta, Control control) {
    if (control(ui::t("proyectos-abrir-carpeta"))) escritorio::abrir_archivo(carpeta);
    // Drawing a control and asking whether it was pressed are one call, so the order of this test
    // matters: a folder that is not an extra one never gets the entry.
    if (lista.es_extra(carpeta) &&
        control(ui::t("proyectos-quitar-de-la-lista")).ayuda(ui::t("proyectos-quitar-ayuda"))) {
        lista.quitar_de_la_lista(carpeta);
    }
}

template <class Control>
void opcion_eliminar(Eliminacion& eliminacion, const Ruta& carpeta, Control control) {
    // Asked at each drawing. A protected folder keeps the entry, disabled, and its help gives the
    // reason instead.
    const auto proteccion = eliminacion.proteccion_aparente(carpeta);
    if (control(ui::t("proyectos-eliminar"), !proteccion)
            .ayuda(proteccion ? texto_de(*proteccion) : i18n::t("proyectos-eliminar-ayuda"))) {
        eliminacion.pedir(carpeta);
    }
}

}  // namespace

void menu_proyecto(const Locales& locales, const Ruta& carpeta) {
    if (ui::opcion(ui::t("proyectos-abrir"))) locales.lista.abrir(carpeta);
    acciones_de_carpeta(locales.lista, carpeta,
                        [](const ui::Rotulo& texto) { return ui::opcion(texto); });
    ui::separador();
    opcion_eliminar(locales.eliminacion, carpeta, [](const ui::Rotulo& texto, bool activa) {
        return ui::opcion(texto, {.activa = activa, .color = ui::rojo()});
    });
}

void menu_proyecto_detalle(const Locales& locales, const Ruta& carpeta) {
    ui::fila_envuelta([&] {
        if (ui::boton(ui::t("proyectos-abrir"), {.letra = ui::letra::fuerte()}))
            locales.lista.abrir(carpeta);
        acciones_de_carpeta(locales.lista, carpeta,
                            [](const ui::Rotulo& texto) { return ui::boton(texto); });
        opcion_eliminar(locales.eliminacion, carpeta, [](const ui::Rotulo& texto, bool activa) {
            return ui::boton(texto, {.activo = activa, .letra = {.color = ui::rojo()}});
        });
    });
}

}  // namespace tovel::app::proyectos
