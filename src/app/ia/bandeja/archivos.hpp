#pragma once

#include <vector>

#include "plataforma/archivos.hpp"

namespace tovel::app::ia {

struct EntradaBandeja {
    Ruta ruta;
    plataforma::Sello sello;
};

/// A folder's regular files, the newest first, but for the hidden, the unfinished and the sidecars.
std::vector<EntradaBandeja> archivos_de_carpeta(const Ruta& carpeta);

/// Moves a file, also to another disk, and gives its new path. It replaces nothing: a name that is
/// taken gets "-2", "-3"… before its extension.
plataforma::ResultadoArchivo<Ruta> mover_a_carpeta(const Ruta& archivo, const Ruta& carpeta);

}  // namespace tovel::app::ia
