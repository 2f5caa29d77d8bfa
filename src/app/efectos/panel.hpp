/*
 * Holds what the Effects and Titles tabs share: the catalogue, the field inputs, the pictures and
 * the chosen item. Each tab calls `cargar` before it reads `catalogo_`, and the cards of both
 * report their clicks through the same methods.
 */
#pragma once

#include "app/efectos/campos.hpp"
#include "app/efectos/efectos.hpp"
#include "app/efectos/vistas.hpp"
#include "app/nucleo/transporte.hpp"

namespace tovel::app {

/// The side panel's Effects and Titles tabs.
class PanelCatalogo {
public:
    PanelCatalogo(Sesion& sesion, Mensajes& mensajes, Peticiones& peticiones,
                  const Transporte& transporte, Graficos& graficos, Trabajos& trabajos);

    void dibujar_efectos();
    void dibujar_titulos();

private:
    // panel_ui.cpp
    void cabecera_efectos();
    void cargar();
    // Empty for an origin that needs no mention.
    static std::string_view palabra_de(const catalogo::OrigenCatalogo& origen);

    // transiciones_ui.cpp
    void transiciones();
    void transicion_actual();
    void fila_duracion();
    void tarjeta_de_transicion(const catalogo::TransicionCatalogo& transicion);

    // plantillas_ui.cpp
    void lista_plantillas();
    void tarjeta_de_plantilla(const catalogo::Plantilla& plantilla);
    void categorias_titulos();
    void lista_titulos();
    void atender(const catalogo::Plantilla& plantilla, const ui::Respuesta& tarjeta);
    void insertar(const catalogo::Plantilla& plantilla);

    Sesion& sesion_;
    Mensajes& mensajes_;
    const Peticiones& peticiones_;
    const Transporte& transporte_;
    Efectos efectos_;
    EditorDeCampos campos_;
    VistasPlantillas vistas_;
    std::shared_ptr<const catalogo::CatalogoLocal> catalogo_;  ///< This frame's.
    // The length field has changed since it was last confirmed.
    bool duracion_editada_ = false;
    // Empty shows the titles of all categories.
    std::optional<catalogo::CategoriaPlantilla> categoria_titulos_;
    // The title hovered in the last drawing of the list; `inicio_puntero_` is when that hover
    // began and means something only while this is set.
    std::optional<std::string> titulo_bajo_puntero_;
    double inicio_puntero_ = 0;
};

}  // namespace tovel::app
