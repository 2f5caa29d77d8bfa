#pragma once

#include "linea/vista.hpp"
#include "ui/ui.hpp"

// The pieces of the timeline's drawing. Its colours are its own in every theme, so that clips look
// the same whatever surrounds them. Private to this library.
namespace tovel::linea::dibujo {

using ui::Color;
namespace pintar = ui::pintar;
namespace ancla = ui::ancla;

constexpr Color gris(uint8_t nivel) {
    return {nivel, nivel, nivel, 255};
}
constexpr Color sombra(uint8_t alfa) {
    return {0, 0, 0, alfa};
}
inline constexpr Color blanco = gris(255);
inline constexpr Color naranja{255, 138, 61, 255};

constexpr Color color_de_pista(proyecto::TipoPista tipo) {
    constexpr Color colores[] = {{59, 110, 168, 255}, {132, 90, 188, 255}, {58, 143, 98, 255}};
    return colores[std::to_underlying(tipo)];
}

inline Color color_de(const std::array<uint8_t, 3>& rgb) {
    return {rgb[0], rgb[1], rgb[2], 255};
}

inline void vertical(float x, float arriba, float abajo, Color color, float grosor = 1) {
    pintar::linea({x, arriba}, {x, abajo}, color, grosor);
}

/// The catalogue's name for a transition, or else its id.
std::string nombre_de_transicion(const Entorno& entorno, const std::string& tipo);

// clips.cpp
void filas(Linea& linea, const Entorno& entorno);

// senales.cpp: over the rows, clipped to them; and the labels that follow the pointer.
void senales(const Linea& linea, const Entorno& entorno);
void aviso(const Linea& linea);

// regla.cpp
void regla(const Linea& linea);

// cabeceras.cpp
/// The corner left of the ruler: the fit button, the add-track button and the playhead's time.
void esquina(Linea& linea, const Entorno& entorno);
/// The razor and the split sit at the right end of the ruler's row, which is the timeline's only
/// band above the tracks; this is the width they take there, the same in every frame.
float ancho_de_mandos();
void mandos(Linea& linea, const Entorno& entorno);
void cabeceras(Linea& linea);

// menus.cpp, marcador.cpp, ayudas.cpp
void menus(Linea& linea, const Entorno& entorno);
void ventana_de_marcador(Linea& linea);
void ayudas(const Linea& linea, const Entorno& entorno);

}  // namespace tovel::linea::dibujo
