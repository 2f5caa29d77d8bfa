#pragma once

#include <functional>

#include "linea/linea.hpp"

namespace tovel::linea {

/// What the editor brings to a frame of the timeline.
struct Entorno {
    const tema::Atajos& atajos;
    const catalogo::CatalogoLocal* catalogo = nullptr;
    double cursor = 0;
    bool reproduciendo = false;
    /// Paints a waveform strip. It must not edit the project.
    std::function<void(const PeticionOnda&)> onda;
};

/// One frame of the timeline, filling the current box.
SalidaLinea mostrar_linea(Linea& linea, const Entorno& entorno);

}  // namespace tovel::linea
