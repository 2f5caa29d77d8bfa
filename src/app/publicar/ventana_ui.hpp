/*
 * Declares the publish window, whose drawing is split between two source files: the frame, the
 * shared rows and the buttons in one, the fields of a video in the other. Both work on the single
 * form held by `estado_`, and keep no copy of it.
 */
#pragma once

#include "app/publicar/publicacion.hpp"

namespace tovel::app {

/// The publish window and the button that shows it. Both need an open project.
class VentanaPublicar {
public:
    VentanaPublicar(ServicioPublicar& servicio, Exportacion& exportacion, const Sesion& sesion,
                    Trabajos& trabajos, Mensajes& mensajes)
        : exportacion_(exportacion),
          sesion_(sesion),
          estado_(servicio, exportacion, sesion, trabajos, mensajes) {}

    void conmutador();
    void dibujar();

private:
    // ventana_ui.cpp
    void cuerpo(float alto_de_pantalla);
    void fila_archivo();
    void fila_destino();
    // `elegida` is null or points into `ofrecidas`, as it is recognised by address.
    void fila_cuenta(const std::vector<publicar::Cuenta>& ofrecidas,
                     const publicar::Cuenta* elegida);
    void datos_drive();
    void avisos();
    void botones(bool con_cuenta);

    // youtube_ui.cpp
    void textos_del_video();
    void clasificacion_del_video();
    void extras_del_video(bool con_permiso);
    void fila_lista();

    FormularioPublicar& formulario() { return estado_.formulario(); }

    Exportacion& exportacion_;
    const Sesion& sesion_;
    Publicacion estado_;
};

}  // namespace tovel::app
