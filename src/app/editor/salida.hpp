#pragma once

#include "app/exportar/ajustes_render.hpp"
#include "app/exportar/convertir.hpp"
#include "app/exportar/reunion.hpp"
#include "app/publicar/ventana_ui.hpp"

namespace tovel::app {

struct Servicios;

/// All that takes a project out of the editor: render, export, chapters, gathering, publishing.
class PanelesDeSalida {
public:
    PanelesDeSalida(Servicios& servicios, ServicioPublicar& publicar);

    /// The right end of the top bar, drawn from the right.
    void area_de_render();
    /// In the transport row.
    void menu_exportar();
    /// In the Media tab.
    void boton_reunir();
    void ventanas();

    const Exportacion& exportacion() const { return exportacion_; }

private:
    void boton_renderizar();

    Sesion& sesion_;
    const Peticiones& peticiones_;
    Exportacion exportacion_;
    VentanaAjustesRender ajustes_;
    VentanaConvertir convertir_;
    Reunion reunion_;
    VentanaPublicar publicar_;
};

}  // namespace tovel::app
