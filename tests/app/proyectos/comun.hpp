/*
 * Shared setup for the project page tests: it makes dated projects on disk and runs the page's
 * list with its session, jobs and requests.
 */
#pragma once

#include "apoyo/apoyo.hpp"
#include "app/nucleo/sesion.hpp"
#include "app/proyectos/lista.hpp"
#include "proyecto/modelo.hpp"

namespace tovel::app {

using apoyo::bien;
using apoyo::escribir;

inline Ruta carpeta_de_proyectos() {
    // From default settings, not loaded ones, so what a test saves does not change it.
    return escritorio::Config().carpeta_proyectos;
}

/// Gives its folder.
inline Ruta crear_proyecto(const std::string& nombre, const Ruta& en = carpeta_de_proyectos()) {
    // "Demo" becomes Demo/Demo.tovel.
    bien(plataforma::crear_carpetas(en / nombre));
    bien(proyecto::Proyecto::nuevo(nombre).guardar(en / nombre / (nombre + ".tovel")));
    return en / nombre;
}

/// Dates a file, or a folder and all that it holds.
inline void envejecer(const Ruta& ruta, std::chrono::minutes edad) {
    namespace fs = std::filesystem;
    // Read once, so a folder and its contents get the same date.
    const auto cuando = fs::file_time_type::clock::now() - edad;
    fs::last_write_time(ruta, cuando);
    if (!fs::is_directory(ruta)) return;
    for (const auto& dentro : fs::recursive_directory_iterator(ruta))
        fs::last_write_time(dentro, cuando);
}

/// What the page's state needs, with no window.
struct Banco {
    Banco() {
        peticiones.abrir_proyecto.conectar([this](const Ruta& ruta) { bien(sesion.abrir(ruta)); });
        peticiones.abrir_grabacion.conectar([this] { ++grabaciones; });
    }

    // Delivers job results until none is left. A failed ASSERT leaves only this function, and the
    // calling test goes on.
    void terminar_trabajos() {
        ASSERT_TRUE(apoyo::esperar([&] {
            trabajos.entregar();
            return trabajos.ocioso();
        }));
    }

    escritorio::Config config;
    escritorio::Recientes recientes;
    Trabajos trabajos;
    Mensajes mensajes;
    Peticiones peticiones;
    Sesion sesion{mensajes};
    // Takes the members above, so it must stay declared after them; it is also destroyed before
    // them.
    proyectos::ListaProyectos lista{config, recientes, trabajos, peticiones};
    int grabaciones = 0;
};

}  // namespace tovel::app
