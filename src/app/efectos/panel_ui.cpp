/*
 * Sets up the two tabs and runs the steps of each in the order they depend on. The Effects tab
 * follows the selection, draws its header, loads the catalogue and then shows transitions or
 * templates; the Titles tab loads and shows its own gallery without following the selection.
 * `campos_` serves both, so a template clip's fields can be edited from either.
 */
#include "app/comun/vistas.hpp"
#include "app/efectos/panel.hpp"

namespace tovel::app {

PanelCatalogo::PanelCatalogo(Sesion& sesion, Mensajes& mensajes, Peticiones& peticiones,
                             const Transporte& transporte, Graficos& graficos, Trabajos& trabajos)
    : sesion_(sesion),
      mensajes_(mensajes),
      peticiones_(peticiones),
      transporte_(transporte),
      efectos_(sesion, mensajes, peticiones),
      campos_(sesion, mensajes),
      vistas_(graficos, trabajos) {}

void PanelCatalogo::dibujar_efectos() {
    // Before the header, so that its tabs already show the list that suits a new selection.
    efectos_.seguir_seleccion();
    // Before `cargar`, so that a press on reload is answered with a fresh catalogue in this same
    // frame.
    cabecera_efectos();
    cargar();
    if (!efectos_.ver_plantillas) return transiciones();
    campos_.dibujar(*catalogo_);
    ui::etiqueta(ui::t("catalogo-plantillas-ayuda"), ui::letra::nota());
    ui::desplazable("plantillas", [&] { lista_plantillas(); });
}

void PanelCatalogo::dibujar_titulos() {
    cargar();
    campos_.dibujar(*catalogo_);
    ui::fila_envuelta({.alto = 1, .separacion = 4}, [&] { categorias_titulos(); });
    ui::etiqueta(ui::t("titulos-ayuda"), ui::letra::nota());
    ui::espacio(2);
    ui::desplazable("titulos", [&] { lista_titulos(); });
}

void PanelCatalogo::cabecera_efectos() {
    bool& plantillas = efectos_.ver_plantillas;
    const auto listas = [&] {
        if (ui::pestana(ui::t("catalogo-transiciones"), !plantillas)) plantillas = false;
        if (ui::pestana(ui::t("catalogo-plantillas"), plantillas)) plantillas = true;
    };
    ui::extremos(listas, [&] {
        // In 300 units or less the arrow stands for the words; the second string stays the same
        // with either.
        const bool cabe = ui::disponible().ancho() > 300;
        const ui::Rotulo texto{cabe ? i18n::t("catalogo-recargar") : "↻", "catalogo-recargar"};
        if (ui::boton(texto, {.aspecto = ui::Aspecto::Plano})
                .ayuda(ui::t("catalogo-recargar-ayuda"))) {
            // Both go together: pictures kept from before could show files as they no longer are.
            catalogo::olvidar_catalogo();
            vistas_.olvidar();
        }
    });
}

void PanelCatalogo::cargar() {
    // Holding the shared pointer keeps alive the templates and transitions that the cards refer to
    // while drawing.
    catalogo_ = catalogo::cargar_catalogo(sesion_.carpeta());
    // Must precede any picture: it hands over the catalogue, the folder and the engine, and renews
    // the frame's time for stills.
    vistas_.preparar(catalogo_, sesion_.carpeta());
    for (const std::string& problema : catalogo_->problemas) {
        ui::etiqueta(ui::t("catalogo-error-leer", {{"error", problema}}),
                     ui::letra::pequena().en(ui::paleta().aviso));
    }
}

// An empty word tells `tarjeta_de_transicion` to paint no badge.
std::string_view PanelCatalogo::palabra_de(const catalogo::OrigenCatalogo& origen) {
    switch (origen.tipo) {
        case catalogo::TipoOrigen::Biblioteca: return "Library";
        case catalogo::TipoOrigen::CarpetaProyecto: return "proyecto";
        case catalogo::TipoOrigen::CarpetaEstilo: return "estilo";
        default: return {};
    }
}

}  // namespace tovel::app
