#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ruta.hpp"
#include "plataforma/credenciales.hpp"

namespace tovel::app {

struct Servicios;

namespace proyectos {
struct Partes;
}

/// The home page, with the dialogs that create and delete projects and the remote sources. It
/// answers the requests for a new project, for an import from the engine and to upload a take.
class PaginaProyectos {
public:
    PaginaProyectos(Servicios& servicios, const plataforma::Almacen& almacen);
    ~PaginaProyectos();

    /// In every frame, whatever page is shown.
    void logica(bool a_la_vista);
    void dibujar();
    /// Its dialogs, which may be open over any page.
    void ventanas();

    /// Opens the project in a folder.
    void abrir_carpeta(const Ruta& carpeta);
    /// Selects a folder that may not be listed yet.
    void mostrar_carpeta(const Ruta& carpeta);
    /// Offers a new project for a recording, and hands any other file to the desktop.
    void abrir_archivo_suelto(const Ruta& archivo);
    /// Whether the new-project dialog was there to take them.
    bool soltar_archivos(const std::vector<Ruta>& rutas);
    void mostrar_error(std::string texto);

private:
    // pagina_ui.cpp
    void panel_derecho();
    void area_central();
    void abrir_e_importar();
    void avisos();
    void continuar();
    void cabecera_lista();
    void bienvenida();

    Servicios& servicios_;
    std::unique_ptr<proyectos::Partes> partes_;
    bool a_la_vista_ = false;
    bool vacia_ = false;  ///< The last scan found nothing.
};

}  // namespace tovel::app
