#pragma once

#include <vector>

#include "app/cambiar_audio/cambiar_audio.hpp"
#include "app/editor/mandos.hpp"
#include "app/editor/salida.hpp"
#include "app/efectos/panel.hpp"
#include "app/estilos/panel.hpp"
#include "app/ia/paneles.hpp"
#include "app/inspector/inspector.hpp"
#include "app/lienzo/lienzo.hpp"
#include "app/linea/panel.hpp"
#include "app/medios/pestana_library.hpp"
#include "app/medios/pestana_medios.hpp"
#include "app/nucleo/vista.hpp"
#include "app/origen/panel.hpp"
#include "app/servicios.hpp"
#include "app/voz/paneles.hpp"
#include "proyecto/estado.hpp"
#include "ui/geometria.hpp"

namespace tovel::app {

/// The editor page. It owns the panels and says where each one goes; they do the work.
class PaginaEditor {
public:
    PaginaEditor(Servicios& servicios, ServicioPublicar& publicar,
                 const CuentaTienda& cuenta_tienda);
    PaginaEditor(const PaginaEditor&) = delete;

    /// In every frame, whatever page is shown.
    void logica();
    /// Needs an open project.
    void dibujar();
    /// Another page is about to be shown.
    void al_dejar();
    void soltar_archivos(const std::vector<Ruta>& rutas);
    /// The running jobs, for the other programs to see.
    std::vector<proyecto::Tarea> tareas() const;

    const Visor& visor() const { return lienzo_.visor(); }

    PanelLinea& linea() { return linea_; }

    bool pantalla_completa() const { return pantalla_completa_; }
    void alternar_pantalla_completa();

private:
    // pagina.cpp
    void atender_teclas();
    void ventanas(const ui::Rect& centro);

    // regiones_ui.cpp
    void lado_izquierdo();
    void panel_lateral();
    void lado_derecho();
    bool con_ia() const;
    /// What the right side takes at the least, given the panels that it shows.
    float minimo_a_la_derecha() const;
    void panel_inferior();
    void area_central();
    void imagen();

    // barras_ui.cpp
    void barra_superior();
    void barra_de_transporte();

    Servicios& servicios_;
    VistaEditor vista_;
    Mandos mandos_;

    CachePicos picos_;
    PanelLinea linea_;

    SubtitulosEnLinea subtitulos_;
    Gestos gestos_;
    Lienzo lienzo_;
    Inspector inspector_;
    CambiarAudio cambiar_audio_;

    PestanaMedios pestana_medios_;
    PestanaLibrary pestana_library_;
    MonitorOrigen monitor_;
    PanelOrigen origen_;

    PanelCatalogo catalogo_;
    PanelEstilos estilos_;

    PanelesDeVoz voz_;

    ia::Paneles ia_;

    PanelesDeSalida salida_;

    bool pantalla_completa_ = false;
    std::optional<size_t> paneles_derechos_;  ///< How many were open in the last frame.
};

}  // namespace tovel::app
