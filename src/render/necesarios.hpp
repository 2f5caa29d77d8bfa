#pragma once

#include "proyecto/modelo.hpp"

namespace tovel::render {

/// What an export takes from the project: the times of its first and last picture, if it has any,
/// and the stretch of its sound.
struct Alcance {
    std::optional<proyecto::Tramo> imagenes;
    proyecto::Tramo sonido;
};

/// Fails, naming the file, when that needs a medium that is missing, does not open, or was cut
/// short before the part in use. It is told at once, not after an hour of encoding up to its clip.
Resultado<> comprobar_medios(const proyecto::Proyecto& proyecto, const Ruta& carpeta,
                             const Alcance& alcance);

}  // namespace tovel::render
