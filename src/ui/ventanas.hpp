#pragma once

#include <optional>

#include "ui/disposicion.hpp"

// Floating windows, dialogs and menus. A window is there for as long as it is drawn.
namespace tovel::ui {

struct OpcionesDeVentana {
    float ancho = 420;
    float alto = 0;         ///< 0 fits the content. Otherwise the person can resize it.
    float alto_maximo = 0;  ///< 0 is the screen's; past it, the content scrolls.
    bool con_titulo = true;
    bool cerrable = true;
    std::optional<Punto> posicion;  ///< Of its `ancla`, at first; the screen's centre unless set.
    Punto ancla = ancla::centro;
    bool fija = false;  ///< Stays at `posicion`.
    std::optional<Punto> margen;
};

/// These give false when the person asked to close it.
[[nodiscard]] bool ventana(const Rotulo& titulo, const OpcionesDeVentana& opciones, Cuerpo cuerpo);
/// Dims the rest and takes all input. Escape closes it.
[[nodiscard]] bool modal(const Rotulo& titulo, Cuerpo cuerpo);
[[nodiscard]] bool modal(const Rotulo& titulo, float ancho, Cuerpo cuerpo);
/// A second window of the system, with its own keys and pointer. One at a time.
[[nodiscard]] bool ventana_aparte(const Rotulo& titulo, Punto tamano, Punto minimo,
                                  bool siempre_encima, Cuerpo cuerpo);

/// A menu at the pointer: open it once, and draw it in every frame from the same place in the code.
/// Gives whether it is open.
void abrir_menu(std::string_view nombre);
bool menu(std::string_view nombre, Cuerpo opciones);

/// A list that shows `actual` and opens a menu under itself.
Respuesta desplegable(std::string_view nombre, const Rotulo& actual, float ancho, Cuerpo opciones);

struct OpcionesDeOpcion {
    bool activa = true;
    bool marcada = false;
    std::string atajo;
    std::optional<Color> color;  ///< Of its text.
};

/// An entry of a menu, which it closes. Menus may also hold any other control.
Respuesta opcion(const Rotulo& texto, const OpcionesDeOpcion& opciones = {});
Respuesta submenu(const Rotulo& texto, Cuerpo opciones);

}  // namespace tovel::ui
