#pragma once

#include <string>

#include "ui/ui.hpp"

// The cards of the galleries: transitions, templates, styles and the store.
namespace tovel::app::galeria {

struct Tarjeta {
    std::string id;  ///< The name of its control.
    std::string nombre;
    std::string detalle;            ///< A second, softer line.
    bool detalle_es_aviso = false;  ///< In the warning colour.
    bool elegida = false;
    bool compacta = false;  ///< In small letters; its name may take both lines.
    float reserva = 0;      ///< Room at the bottom, for the caller's controls.
};

/// Cells for cards of at least that width. Only those in view are drawn.
void cuadricula(size_t cuantas, float ancho, ui::CuerpoCon<size_t> celda, float reserva = 0);

/// Fills the current cell. `imagen` paints the 16:9 picture.
ui::Respuesta tarjeta(const Tarjeta& tarjeta, ui::CuerpoCon<const ui::Rect&> imagen);

inline constexpr float redondeo = 5;  ///< Of a picture.

/// Whole and centred, over a ground. An empty picture leaves just the ground.
void pintar_imagen(const ui::Rect& rect, const ui::Imagen& imagen, ui::Color fondo);
/// A pill in a picture's top left corner.
void pintar_insignia(const ui::Rect& rect, std::string_view texto, ui::Color color);

/// A small filter button; true when it is clicked.
bool filtro(const ui::Rotulo& texto, bool elegido);

}  // namespace tovel::app::galeria
