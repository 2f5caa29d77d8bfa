#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "base/ruta.hpp"
#include "plataforma/archivos.hpp"

// Project folders, from any thread. What cannot be read in them is left out.
// Times are milliseconds since 1970.
namespace tovel::app::proyectos {

struct VideoProyecto {
    Ruta ruta;
    plataforma::Sello sello;
    bool editado = false;  ///< Its name says that it is a finished edit.

    uint64_t modificado_ms() const;
};

struct EntradaProyecto {
    Ruta carpeta;
    std::string nombre;
    std::optional<Ruta> archivo;        ///< The newest project file.
    std::vector<VideoProyecto> videos;  ///< Edited ones first, then newest first.
    uint64_t modificado_ms = 0;         ///< Of whatever in it changed last.
};

/// Its last component, or the whole path when it has none.
std::string nombre_carpeta(const Ruta& carpeta);

/// With its missing parents. The error is fit to show.
Resultado<> crear_carpeta_de_proyecto(const Ruta& carpeta);

/// Looks in the folder and its direct subfolders, but not through links or in tools' work folders.
EntradaProyecto resumir_carpeta(const Ruta& carpeta);

/// The subfolders of `carpeta_proyectos` and the `extra` folders that hold a project, newest first.
std::vector<EntradaProyecto> listar_proyectos(const Ruta& carpeta_proyectos,
                                              const std::vector<Ruta>& extra,
                                              std::stop_token parar = {});

struct Recuento {
    uint64_t archivos = 0;
    uint64_t bytes = 0;

    bool operator==(const Recuento&) const = default;
};

/// At any depth. Links are neither counted nor followed.
Recuento contar_archivos(const Ruta& carpeta, std::stop_token parar = {});

}  // namespace tovel::app::proyectos
