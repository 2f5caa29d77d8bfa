#pragma once

#include "app/comun/graficos.hpp"
#include "app/estilos/estilos.hpp"
#include "app/tienda/tienda.hpp"

namespace tovel::app {

/// The side panel's Styles tab, with the store, and what the rest of the page shows of styles.
class PanelEstilos {
public:
    PanelEstilos(Sesion& sesion, Mensajes& mensajes, Peticiones& peticiones, Trabajos& trabajos,
                 const escritorio::Config& config, const CuentaTienda& cuenta,
                 Miniaturas& miniaturas);

    void dibujar();
    /// For the top bar; nothing when the project has no style.
    void boton_del_proyecto();
    /// Centred below the editor's top bar, where `centro` begins, and no taller than the room
    /// there.
    void ventana_de_reglas(const ui::Rect& centro);

private:
    // panel_ui.cpp
    void acciones();
    void lista();
    void tarjeta(const catalogo::Estilo& estilo);
    void portada(const catalogo::Estilo& estilo, const ui::Rect& rect);
    ui::Imagen miniatura(const Ruta& ruta, uint32_t lado);

    // detalle_ui.cpp
    void detalle_estilo(const catalogo::Estilo& estilo);
    void uso(const catalogo::Estilo& estilo);
    void enlaces(const catalogo::Estilo& estilo);
    void muestra(const catalogo::ColorEstilo& color);
    void escenas(const catalogo::Estilo& estilo);
    void imagen_de_escena(const catalogo::EscenaEstilo& escena, ui::Punto tamano);

    Mensajes& mensajes_;
    const Peticiones& peticiones_;
    Miniaturas& miniaturas_;
    Estilos estilos_;
    Tienda tienda_;
    std::string_view filtro_lienzo_;  ///< Empty shows them all.
};

}  // namespace tovel::app
