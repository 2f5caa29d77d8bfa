#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/actualizar/portada.hpp"
#include "app/ajustes/pagina.hpp"
#include "app/arranque.hpp"
#include "app/ayuda/pagina.hpp"
#include "app/biblioteca/pagina.hpp"
#include "app/editor/pagina.hpp"
#include "app/ia/agente/conexion.hpp"
#include "app/ia/skills/pagina.hpp"
#include "app/proyectos/pagina.hpp"
#include "app/publicar/cuentas.hpp"
#include "app/servicios.hpp"
#include "app/tienda/cuenta.hpp"
#include "escritorio/estado_vivo.hpp"

namespace tovel::app {

/// The editor: it puts the pages together, chooses the one to show, and routes what comes from
/// outside. It needs an open window.
class App {
public:
    explicit App(Arranque arranque);
    App(const App&) = delete;

    void cuadro();
    /// Once, when the window closes: nothing unfinished is lost.
    void al_salir();

    Pagina pagina() const { return pagina_; }
    Servicios& servicios() { return servicios_; }
    PaginaEditor& editor() { return editor_; }

private:
    // marco/logica.cpp: before anything is drawn.
    void logica();
    void atender_instancia();
    void publicar_estado();
    void revisar_tema();
    void atender_teclas();

    // marco/entradas.cpp: what is opened or dropped.
    void abrir_peticion(const std::string& texto);
    void abrir_proyecto(const Ruta& archivo);
    void soltar_archivos(const std::vector<Ruta>& rutas);
    void revisar_proyecto();

    // app.cpp and marco/barra_ui.cpp
    void ir_a(Pagina pagina);
    void dibujar_pagina();
    void dibujar_ventanas();
    void barra_superior();
    void pestanas();
    void estado_de_la_barra();

    Servicios servicios_;
    escritorio::Instancia instancia_;
    escritorio::EstadoVivo estado_vivo_;

    PaginaBiblioteca biblioteca_{servicios_.biblioteca, servicios_.graficos.miniaturas,
                                 servicios_.mensajes, servicios_.peticiones};

    ServicioPublicar publicar_;
    SeccionCuentas cuentas_;

    CuentaTienda cuenta_tienda_;

    Actualizador actualizador_;
    actualizaciones::Portada portada_{servicios_.graficos};
    PaginaAyuda ayuda_{servicios_.raiz, actualizador_, servicios_.graficos, servicios_.peticiones};

    PaginaProyectos proyectos_;

    ia::PaginaSkills skills_;
    ia::PanelAgente panel_agente_{servicios_.trabajos, servicios_.peticiones, servicios_.raiz};

    PaginaEditor editor_;

    PaginaAjustes ajustes_{servicios_, cuentas_, cuenta_tienda_, actualizador_};

    Pagina pagina_ = Pagina::Proyectos;
    std::optional<std::string> nube_pendiente_;  ///< What a link named that is not on this machine.
    std::optional<base::Instante> sin_primer_cuadro_desde_;
    uint64_t segundo_tema_ = 0;
    Trabajo revision_;  ///< Of the project just opened.
};

}  // namespace tovel::app
