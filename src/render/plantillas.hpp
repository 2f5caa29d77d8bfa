#pragma once

#include "catalogo/catalogo.hpp"
#include "motor/motor.hpp"
#include "proyecto/clip.hpp"

namespace tovel::render::escena {

/// A template as one layer, `t` seconds into a clip of `duracion`, on a canvas of `ancho` by
/// `alto`; none when it shows nothing then. `campos` overrides its defaults. Fonts and images are
/// those of the project folder `carpeta`.
std::optional<motor::CapaEscena> dibujar_plantilla(const catalogo::Plantilla& plantilla,
                                                   const catalogo::ValoresCampos& campos, double t,
                                                   double duracion, uint32_t ancho, uint32_t alto,
                                                   const proyecto::Transform& transform,
                                                   const Ruta& carpeta, motor::Motor& motor);

/// Makes the catalogue's font files usable in texts.
void registrar_fuentes(motor::Motor& motor, const catalogo::CatalogoLocal& catalogo);

}  // namespace tovel::render::escena
