/*
 * Draws the transitions side of the Effects tab: a card about the target clip above a gallery of
 * transitions. The top card shows what the target has, removes it and sets its length; a click in
 * the gallery applies that transition through `efectos_`, or just proposes its length when there
 * is no target. Errors come from `vistas_`, and are shown both on the gallery card and beside the
 * target's own transition.
 */
#include "app/comun/galeria_ui.hpp"
#include "app/efectos/panel.hpp"
#include "linea/cargas.hpp"

namespace tovel::app {

void PanelCatalogo::transiciones() {
    ui::tarjeta("destino_de_transicion", {}, [&] {
        transicion_actual();
        ui::separador();
        // Comes before the gallery, so the length that a dragged card carries is already within
        // the field's range.
        fila_duracion();
    });
    ui::etiqueta(ui::t("catalogo-transiciones-ayuda"), ui::letra::nota());
    ui::espacio(2);
    ui::desplazable("transiciones", [&] {
        const auto& lista = catalogo_->transiciones;
        galeria::cuadricula(lista.size(), 112, [&](size_t i) { tarjeta_de_transicion(lista[i]); });
    });
}

void PanelCatalogo::transicion_actual() {
    const proyecto::Clip* destino = efectos_.destino();
    if (!destino) {
        ui::etiqueta(ui::t("catalogo-elige-clip"), ui::letra::nota());
        return;
    }
    ui::etiqueta(efectos_.titulo_del_destino(), ui::letra::fuerte());
    if (!destino->transicion) {
        ui::etiqueta(ui::t("catalogo-sin-transicion"), ui::letra::suave());
        return;
    }
    // These names refer into the clip itself, so they hold only until the project is edited.
    const auto& [tipo, duracion] = *destino->transicion;
    // A clip may name a transition that the catalogue lacks; its id is then shown in place of a
    // name, with no error line.
    const auto* conocida = catalogo_->buscar_transicion(tipo);
    ui::etiqueta(
        ui::t("catalogo-transicion-actual", {{"transicion", conocida ? conocida->nombre : tipo},
                                             {"segundos", i18n::decimal(duracion, 2)}}),
        {.color = ui::paleta().acento});
    // After this edit `destino`, `tipo` and `duracion` must not be read again; what follows uses
    // `conocida`, which belongs to the catalogue.
    if (ui::boton(ui::t("catalogo-quitar-transicion"), {.pequeno = true}))
        efectos_.quitar_transicion();
    if (const auto error = conocida ? vistas_.error_de(*conocida) : std::nullopt) {
        ui::etiqueta(ui::t("catalogo-no-compila-ayuda", {{"error", *error}}),
                     ui::letra::nota().en(ui::paleta().aviso));
    }
}

void PanelCatalogo::fila_duracion() {
    constexpr double minima = .1, maxima = 5;
    // A longer one, as a stinger's, is shown and proposed within the range, but left on its clip.
    efectos_.duracion = std::clamp(efectos_.duracion, minima, maxima);
    const auto campo = [&] {
        const ui::Respuesta respuesta = ui::numero(
            "duracion_de_transicion", efectos_.duracion,
            {.minimo = minima, .maximo = maxima, .velocidad = .02, .decimales = 2, .sufijo = " s"});
        duracion_editada_ |= respuesta.cambiado;
        // Changes gather until the field is confirmed, so a drag makes one edit. The mark also
        // protects lengths beyond the range: for a stinger of 8 s the field proposes 5, and
        // confirming it untouched must not cut the clip's transition to 5.
        if (respuesta.confirmado && std::exchange(duracion_editada_, false))
            efectos_.aplicar_duracion();
    };
    ui::extremos([] { ui::etiqueta(ui::t("catalogo-duracion")); }, campo);
}

void PanelCatalogo::tarjeta_de_transicion(const catalogo::TransicionCatalogo& transicion) {
    galeria::Tarjeta datos{.id = "transicion:" + transicion.id,
                           .nombre = transicion.nombre,
                           .elegida = efectos_.elegida == transicion.id,
                           .compacta = true};
    std::string ayuda = transicion.id;
    // The id always stays in the help, below the description when there is one.
    if (!transicion.descripcion.empty()) ayuda = transicion.descripcion + '\n' + ayuda;
    if (transicion.stinger) {
        datos.detalle =
            i18n::t("catalogo-stinger", {{"segundos", i18n::decimal(transicion.duracion, 2)}});
        ayuda += '\n' + i18n::t("catalogo-stinger-ayuda");
    }
    // Follows the stinger's case because the warning must replace the length as the card's detail;
    // the help keeps both texts. An error first found while painting the picture below shows the
    // next time the card is drawn.
    if (const auto error = vistas_.error_de(transicion)) {
        datos.detalle = i18n::t("catalogo-no-compila");
        datos.detalle_es_aviso = true;
        ayuda += '\n' + i18n::t("catalogo-no-compila-ayuda", {{"error", *error}});
    }
    const ui::Respuesta tarjeta = galeria::tarjeta(datos, [&](const ui::Rect& rect) {
        galeria::pintar_imagen(rect, vistas_.transicion(transicion), ui::paleta().fondo);
        if (const auto origen = palabra_de(transicion.origen); !origen.empty())
            galeria::pintar_insignia(rect, origen, ui::paleta().texto);
    });
    tarjeta.ayuda(ayuda);
    ui::arrastrar(tarjeta, linea::ArrastreTransicion{transicion.id, efectos_.duracion},
                  transicion.nombre);
    if (tarjeta.clic) efectos_.elegir(transicion);
}

}  // namespace tovel::app
