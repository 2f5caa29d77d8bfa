#pragma once

#include "app/comun/consulta.hpp"
#include "app/exportar/exportacion.hpp"

namespace tovel::app {

/// The render settings window. It edits a copy, which reaches the project only when it is saved.
class VentanaAjustesRender {
public:
    VentanaAjustesRender(Sesion& sesion, Exportacion& exportacion);
    VentanaAjustesRender(const VentanaAjustesRender&) = delete;

    /// Opened to render, it offers no way to only save.
    void abrir(bool renderizar_al_guardar);
    void dibujar();

private:
    /// What the copy comes to.
    struct Revision {
        Ruta salida;
        std::optional<std::string> problema;  ///< It cannot be saved.
        bool existe = false;
    };

    // ajustes_render.cpp
    const Revision& revisar();
    /// Closes the window. With none, the project forgets its settings.
    bool guardar(std::optional<proyecto::AjustesRender> ajustes);
    void guardar_y_renderizar();

    // ajustes_render_ui.cpp
    void campos();
    void fila_carpeta();
    void botones(bool valido);

    Sesion& sesion_;
    Exportacion& exportacion_;
    bool abierta_ = false;
    bool renderizar_al_guardar_ = false;
    proyecto::AjustesRender copia_;
    /// The person typed or chose the folder in this window, rather than keep the project's.
    bool carpeta_elegida_ = false;
    ConsultaAlDisco<std::tuple<proyecto::AjustesRender, uint64_t, bool>, Revision> revision_;
};

/// In the current language. Anything unknown reads as the default.
std::string nombre_formato(std::string_view formato);
std::string nombre_calidad(std::string_view calidad);

}  // namespace tovel::app
