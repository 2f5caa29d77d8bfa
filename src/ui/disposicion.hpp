#pragma once

#include <optional>
#include <string_view>

#include "ui/respuesta.hpp"

// Where things go. Controls fill the current box one after another: downwards in a column,
// sideways in a row. Every panel and window starts as a column.
namespace tovel::ui {

/// As a width: all that is left of the current box.
inline constexpr float todo = -1;

struct OpcionesDeCaja {
    float ancho = 0;  ///< 0 takes what the content needs.
    float alto = 0;   ///< In a row, the height on which its items are centred.
    std::optional<float> separacion;
    bool centrada = false;  ///< A column centres its items; a row centres itself.
};

/// Labels wrap in a column and in `fila_envuelta`; in the other rows they end in "…".
Rect columna(Cuerpo cuerpo);
Rect columna(const OpcionesDeCaja& opciones, Cuerpo cuerpo);
Rect fila(Cuerpo cuerpo);
Rect fila(const OpcionesDeCaja& opciones, Cuerpo cuerpo);
/// A row that goes on in further lines.
Rect fila_envuelta(Cuerpo cuerpo);
Rect fila_envuelta(const OpcionesDeCaja& opciones, Cuerpo cuerpo);
/// A row for controls whose place something else takes for a while, such as a job's progress:
/// while `ocupada` it keeps the width that the controls last had, and at least `minimo`, so that
/// nothing after it moves. Inside, `todo` fills it.
Rect hueco(std::string_view nombre, bool ocupada, float minimo, Cuerpo cuerpo);
/// A row over the remaining width, filled from the right edge leftwards.
Rect a_la_derecha(Cuerpo cuerpo);
/// One row with both; `izquierda` gets what `derecha` leaves.
Rect extremos(Cuerpo izquierda, Cuerpo derecha);
/// A column in a rectangle of the caller's choice, which takes no room in the current box.
void dentro_de(const Rect& rect, Cuerpo cuerpo);
void sangrado(Cuerpo cuerpo);

/// Inside `formulario`, each `propiedad` is a row whose controls line up with the others', after
/// the widest label the form has shown.
void formulario(Cuerpo propiedades);
Respuesta propiedad(const Rotulo& nombre, Cuerpo controles);  ///< Gives the label's response.

struct OpcionesDeTarjeta {
    float ancho = todo;
    float alto = 0;
    float margen = 10;
    std::optional<Color> relleno;
    std::optional<Color> borde;
    bool pulsable = false;  ///< Reacts where no control inside it does.
    bool elegida = false;
    bool plana = false;  ///< No fill or border at rest: a row of a list.
};

Respuesta tarjeta(std::string_view nombre, const OpcionesDeTarjeta& opciones, Cuerpo cuerpo);

/// A header that shows or hides its content; it remembers which.
bool plegable(const Rotulo& titulo, bool abierto_al_principio, Cuerpo cuerpo);

void espacio(float puntos);
void separador();
/// Takes room for the caller to paint in.
Rect reservar(Punto tamano);
/// What is left of the current box.
Rect disponible();
/// The height of a button or a field.
float alto_de_control();

/// Keeps the controls of one item of a list apart from the others', whatever their order.
void con_id(std::string_view id, Cuerpo cuerpo);
/// Slightly smaller letters and gaps, for a bar with many controls.
void compacto(Cuerpo cuerpo);
/// Tighter still in height: for rows of controls that take their room from the timeline's tracks.
void compacto_bajo(Cuerpo cuerpo);
/// When false, everything inside is dimmed and inert; tooltips still show.
void habilitado(bool activo, Cuerpo cuerpo);

enum class Lado { Izquierda, Derecha, Arriba, Abajo };

struct OpcionesDePanel {
    float tamano = 0;  ///< At first. 0 makes a top or bottom panel as high as its content.
    float minimo = 0;  ///< With a range, the person can drag its edge, and it stays so.
    float maximo = 0;
    std::optional<Punto> margen;
    std::optional<Color> relleno;
};

/// Takes one edge of what is left of the current box, which must have a height of its own.
Rect panel(std::string_view nombre, Lado lado, const OpcionesDePanel& opciones, Cuerpo cuerpo);
/// Takes all that the panels have left.
Rect panel_central(Cuerpo cuerpo);
Rect panel_central(const OpcionesDePanel& opciones, Cuerpo cuerpo);

struct OpcionesDeDesplazable {
    float alto_maximo = 0;         ///< Shrinks to its content up to this; 0 fills the box.
    std::optional<float> ir_a;     ///< Sets the scroll offset.
    bool pegado_al_final = false;  ///< Follows its end while the person has not scrolled away.
    float alto = 0;                ///< Its height whatever its content, when set.
    /// Keeps room for its bar while it has none, so that nothing in it moves when one comes.
    bool sitio_para_la_barra = false;
};

/// Scrolls vertically. Gives the scroll offset.
float desplazable(std::string_view nombre, Cuerpo cuerpo);
float desplazable(std::string_view nombre, const OpcionesDeDesplazable& opciones, Cuerpo cuerpo);

/// Only the items in view are drawn, each in a column of its own.
void lista_virtual(size_t cuantos, float alto, CuerpoCon<size_t> elemento);
/// As many cells to a line as fit at `celda.x` or wider; `disponible()` tells a cell its size.
/// A cell that is widened grows by `alto_por_ancho` times as much in height.
void cuadricula(size_t cuantos, Punto celda, float alto_por_ancho, CuerpoCon<size_t> elemento);

}  // namespace tovel::ui
