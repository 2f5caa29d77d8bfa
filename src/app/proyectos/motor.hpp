#pragma once

#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/sesion.hpp"
#include "app/nucleo/trabajos.hpp"

namespace tovel::app::proyectos {

/// Turns a video of the long-video engine into a project, in the background, and opens it. How it
/// went is told in the status line.
class ImportacionDelMotor {
public:
    ImportacionDelMotor(const Sesion& sesion, Trabajos& trabajos, Mensajes& mensajes,
                        const Peticiones& peticiones)
        : sesion_(sesion), trabajos_(trabajos), mensajes_(mensajes), peticiones_(peticiones) {}
    ImportacionDelMotor(const ImportacionDelMotor&) = delete;

    void empezar(const Ruta& carpeta);
    bool en_curso() const { return trabajo_.activo(); }

    /// With the message, for a page that has no status line.
    Senal<std::string> al_fallar;

private:
    void abrir(const Ruta& archivo, std::string resumen);

    const Sesion& sesion_;
    Trabajos& trabajos_;
    Mensajes& mensajes_;
    const Peticiones& peticiones_;
    Trabajo trabajo_;
};

}  // namespace tovel::app::proyectos
