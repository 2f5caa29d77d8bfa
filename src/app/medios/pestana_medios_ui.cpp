/*
 * Draws the Media tab from the list that `listar` builds, as a grid or as rows according to a
 * saved setting. Both views share one drawing function, so selection, dragging, opening and the
 * menu work alike in them through `atender`. Choices go to the session, and the view setting is
 * saved through `ajustes_`.
 */
#include "app/comun/medios.hpp"
#include "app/comun/vistas.hpp"
#include "app/medios/celda_ui.hpp"
#include "app/medios/pestana_medios.hpp"
#include "escritorio/enlaces.hpp"
#include "linea/cargas.hpp"

namespace tovel::app {

void PestanaMedios::dibujar(ui::Cuerpo mas_botones) {
    cabecera(mas_botones);
    ui::etiqueta(ui::t("editor-medios-ayuda"), ui::letra::nota());
    ui::separador();

    // `listar` looks at the disk for each medium, so its result is kept for up to a second. At
    // 12.2 and 12.9 the key is 12 and the list is reused; at 13.0 it is built again, which is how
    // a file deleted outside gets noticed.
    const auto& elementos = elementos_.de(sesion_.revision(), std::floor(ui::entrada().tiempo),
                                          [&] { return listar(); });
    if (elementos.empty()) return ver_vacio(ui::t("editor-sin-medios"));
    const auto dibujar_uno = [&](size_t i) {
        const Elemento& elemento = elementos[i];
        const bool elegido = sesion_.medio_elegido == elemento.id;
        atender(elemento, ajustes_->medios_lista
                              ? renglon_de_medio(elemento.tarjeta, elegido)
                              : celda_de_medio(elemento.tarjeta, elegido, miniaturas_));
    };
    if (!ajustes_->medios_lista) return cuadricula_de_medios(elementos.size(), dibujar_uno);
    ui::desplazable("renglones", [&] {
        // Rows share one fixed height, from which the list can tell which of them are in sight.
        ui::lista_virtual(elementos.size(), ui::alto_de_control(), dibujar_uno);
    });
}

void PestanaMedios::cabecera(ui::Cuerpo mas_botones) {
    ui::extremos(
        [&] {
            if (boton_con_ayuda("editor-importar")) {
                const auto rutas = ui::elegir_archivos({i18n::t("editor-dialogo-importar")});
                // Leaving the dialog without a choice gives an empty list, and nothing is
                // imported.
                if (!rutas.empty()) importar_medios(sesion_, mensajes_, rutas);
            }
            mas_botones();
        },
        [&] {
            // The selector works on a copy, since `ajustes_` gives only read access; `poner` then
            // stores the value and saves it.
            bool lista = ajustes_->medios_lista;
            if (selector_de_vista(lista, "editor-medios-lista", "editor-medios-cuadricula"))
                ajustes_.poner(&escritorio::Config::medios_lista, lista);
        });
}

void PestanaMedios::atender(const Elemento& elemento, const ui::Respuesta& control) {
    control.ayuda(elemento.detalle);
    ui::arrastrar(control, linea::ArrastreMedio{elemento.id}, elemento.tarjeta.nombre);
    if (control.clic) sesion_.medio_elegido = elemento.id;
    // A missing file has no stamp, so a double click on it does nothing, in line with the disabled
    // menu entry.
    if (control.doble_clic && elemento.tarjeta.sello) ver(elemento);
    control.menu([&] { menu(elemento); });
}

void PestanaMedios::menu(const Elemento& elemento) {
    const Ruta& ruta = elemento.tarjeta.ruta;
    const bool existe = elemento.tarjeta.sello.has_value();
    if (ui::opcion(ui::t("origen-abrir"), {.activa = existe})) ver(elemento);
    if (ui::opcion(ui::t("editor-medio-al-final"))) {
        sesion_.medio_elegido = elemento.id;
        anadir_clip_de_medio(sesion_, elemento.id);
    }
    // The entries below all work on the path, so without one the menu ends here.
    if (ruta.empty()) return;
    ui::separador();
    if (ui::opcion(ui::t("editor-medio-abrir"), {.activa = existe}))
        escritorio::abrir_archivo(ruta);
    if (ui::opcion(ui::t("editor-medio-mostrar-carpeta"))) {
        // When the file is gone, its folder is opened if that is still there; with neither, the
        // click has no effect.
        if (existe) {
            escritorio::mostrar_en_carpeta(ruta);
        } else if (plataforma::es_carpeta(ruta.parent_path())) {
            escritorio::abrir_archivo(ruta.parent_path());
        }
    }
    if (ui::opcion(ui::t("editor-medio-copiar-ruta"))) ui::copiar_texto(ruta.string());
}

}  // namespace tovel::app
