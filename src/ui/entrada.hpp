#pragma once

#include <any>
#include <bitset>
#include <optional>
#include <vector>

#include "base/ruta.hpp"
#include "tema/teclas.hpp"
#include "ui/respuesta.hpp"

// The pointer, the keys and the clock, as they are in this frame.
namespace tovel::ui {

using tema::Tecla;

struct EstadoBoton {
    bool abajo = false;
    bool pulsado = false;  ///< In this frame.
    bool soltado = false;
};

struct Entrada {
    double tiempo = 0;  ///< Seconds since the window opened.
    Rect pantalla;
    float pixeles_por_punto = 1;
    std::optional<Punto> puntero;
    Punto movimiento;
    Punto origen;  ///< Where the primary button last went down.
    EstadoBoton primario, secundario, central;
    Punto
        rueda;  ///< In points; positive moves the content right and down. Shift turns it sideways.
    float zoom = 1;  ///< The factor that Ctrl with the wheel asks for, in place of `rueda`.
    tema::Modificadores modificadores;
    std::bitset<256> teclas_abajo;
    bool arrastrando_archivos = false;
    std::vector<Ruta> archivos_soltados;
    bool recobra_el_foco = false;  ///< The window has just come back to the front.

    bool abajo(Tecla tecla) const { return teclas_abajo[static_cast<size_t>(tecla)]; }
};

const Entrada& entrada();

/// This frame's key presses in order; whoever acts on one may remove it. There are none behind a
/// modal dialog.
std::vector<tema::EventoTecla>& teclas();
/// The same, but none while a text field has the keyboard.
std::vector<tema::EventoTecla>& teclas_de_atajo();
bool escribiendo();
/// Removes the presses of exactly that combination from `teclas()`; whether there were any.
bool tomar_tecla(Tecla tecla, tema::Modificadores modificadores = {});

enum class Cursor {
    Flecha,
    Mano,
    Texto,
    Mover,
    Horizontal,
    Vertical,
    DiagonalBaja,
    DiagonalSube,
    Cruz,
    Prohibido
};

/// For this frame.
void poner_cursor(Cursor cursor);

/// The window sleeps until input arrives or one of these asks for a frame.
void repintar();
void repintar_en(double segundos);
void despertar();  ///< From any thread.

/// Drag and drop inside the window. The source calls this in every frame; the load is taken when
/// its drag begins, and `texto` follows the pointer. Escape drops nothing.
void arrastrar(const Respuesta& origen, const std::any& carga, const Rotulo& texto);
const std::any& carga_arrastrada();

/// What is being dragged, when it is a T; still there in the frame of the drop.
template <class T>
const T* arrastrado() {
    return std::any_cast<T>(&carga_arrastrada());
}

/// Whether the pointer is in `rect`, with no other window above it there.
bool puntero_en(const Rect& rect);

/// The T that was dropped on `rect` in this frame.
template <class T>
const T* soltado(const Rect& rect) {
    return entrada().primario.soltado && puntero_en(rect) ? arrastrado<T>() : nullptr;
}

}  // namespace tovel::ui
