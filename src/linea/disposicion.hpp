#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "proyecto/modelo.hpp"
#include "ui/geometria.hpp"

// Where things are on the screen in one frame of the timeline.
namespace tovel::linea {

using ui::Punto;
using ui::Rect;

inline constexpr float ancho_cabecera = 176;
inline constexpr float alto_regla = 26;
inline constexpr float alto_barra = 12;

/// A track's row. It names the track by id, so it stays safe to use after an edit.
struct FilaPista {
    std::string pista;
    Rect area;  ///< Across the clips.
    Rect cabecera;
};

struct DisposicionLinea {
    Rect total;
    Rect regla;
    Rect mandos;  ///< The razor and the split, in the ruler's row after its end.
    Rect cabeceras;
    Rect pistas;  ///< The area of the clips.
    Rect barra;   ///< The scroll bar.
    /// Top to bottom, also those that are scrolled out of view.
    std::vector<FilaPista> filas;
    double desplazamiento = 0;  ///< The time at the left edge of the clips.
    float zoom = 1;             ///< Points a second.

    float borde() const { return pistas.min.x; }
    float x_de_tiempo(double t) const {
        return borde() + static_cast<float>((t - desplazamiento) * zoom);
    }
    /// Negative to the left of the project's start.
    double tiempo_de_x(float x) const { return (x - borde()) / zoom + desplazamiento; }
    double duracion_visible() const { return std::max(pistas.ancho(), 1.F) / zoom; }

    /// Null when there is none.
    const FilaPista* fila_de_pista(std::string_view pista) const;
    const FilaPista* fila_a_la_altura(float y) const;

    /// A stretch of time on a row, as a clip is drawn: never under two points wide.
    Rect caja(const FilaPista& fila, double desde, double hasta) const {
        const float x = x_de_tiempo(desde);
        return {{x, fila.area.min.y + 2},
                {std::max(x_de_tiempo(hasta), x + 2), fila.area.max.y - 2}};
    }
    Rect caja(const FilaPista& fila, const proyecto::Clip& clip) const {
        return caja(fila, clip.inicio, clip.fin());
    }
    /// The point of a time, half-way down a track's row.
    std::optional<Punto> punto(std::string_view pista, double t) const;
};

/// The visible part of a media clip's waveform strip. Its pointers last for the call.
struct PeticionOnda {
    const proyecto::Pista* pista = nullptr;
    const proyecto::Clip* clip = nullptr;
    const proyecto::Medio* medio = nullptr;
    Rect rect;
    proyecto::Tramo tramo;  ///< In the medium's time; that of a loop runs on past its end.
};

/// The fixed regions of a timeline that fills `total`, with no rows yet; the last `mandos` points
/// of the ruler's row are the box of the razor and the split.
DisposicionLinea regiones_de(const Rect& total, float mandos = 0);
float alto_de_filas(const proyecto::Proyecto& proyecto);
/// The picture tracks with the upper layers first, then the audio tracks; scrolled up by `subidas`.
void poner_filas(DisposicionLinea& disposicion, const proyecto::Proyecto& proyecto, float subidas);

}  // namespace tovel::linea
