#pragma once

#include <functional>
#include <stop_token>
#include <string>

#include "catalogo/estilos/estilo.hpp"

// A package is read and checked in memory, then written beside its place and renamed into it: a
// failure, or a stop (the error "cancelado"), leaves the disk as it was. Both calls block.
namespace tovel::catalogo {

struct EstiloImportado {
    std::string id;  ///< Also the name of its folder.
    std::string nombre;
    Ruta carpeta;
    bool convertido = false;  ///< It came as a design package.
};

/// Receives the part that is done, from 0 to 1, on the calling thread.
using AvanceImportar = std::function<void(double)>;

/// Makes the styles folder `destino` with the folders it lacks, once it passes the guard of every
/// output folder: never an undo history, never through a link out of a project's folder.
Resultado<> crear_destino(const Ruta& destino);

/// Imports a folder or a ZIP archive into the styles folder `destino`, under a name that is free.
Resultado<EstiloImportado> importar_estilo(const Ruta& origen, const Ruta& destino,
                                           const AvanceImportar& avance = {},
                                           std::stop_token parar = {});

/// Installs a ZIP archive as exactly `carpeta`, replacing the style that was there.
Resultado<EstiloInstalado> instalar_paquete(const Ruta& archivo, const Ruta& carpeta,
                                            const AvanceImportar& avance = {},
                                            std::stop_token parar = {});

}  // namespace tovel::catalogo
