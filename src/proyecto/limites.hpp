#pragma once

#include <optional>
#include <string>
#include <vector>

#include "proyecto/modelo.hpp"

// What a project can live with. A value beyond these ranges is never made by a person: a render
// of it would never end or would show nothing, so edits refuse it, validation reports it and a
// file that holds one does not load.
namespace tovel::proyecto::limites {

inline constexpr double tiempo_maximo = 24 * 60 * 60;  ///< Any time or length, in seconds.
inline constexpr double velocidad_minima = 0.01;
inline constexpr double velocidad_maxima = 100;
inline constexpr double fps_medio_maximo = 1000;        ///< What a media file may claim.
inline constexpr uint32_t lado_medio_maximo = 1 << 16;  ///< Pixels of a media file's picture.
inline constexpr uint32_t frecuencia_minima = 8000;     ///< Hz.
inline constexpr uint32_t frecuencia_maxima = 384000;
inline constexpr float tamano_texto_minimo = 1;     ///< Canvas pixels.
inline constexpr float tamano_texto_maximo = 4096;  ///< Half the largest canvas side.
inline constexpr float posicion_maxima = 100;       ///< Canvas sizes from the centre, either way.
inline constexpr float escala_maxima = 100;
inline constexpr float giro_maximo = 36000;  ///< Degrees either way.

/// The first value of the clip outside its range, as "inicio 1e+300: va de 0 a 86400".
std::optional<std::string> fuera_de_rango(const Clip& clip);
/// The same for a marker's time and length, which `Marcador::validar` also refuses.
std::optional<std::string> fuera_de_rango(const Marcador& marcador);
/// Every value of the settings, the media and the clips outside its range, one text each, naming
/// what holds it; none when all fit. The canvas is held to what `edicion::cambiar_lienzo` takes.
std::vector<std::string> fuera_de_rango(const Proyecto& p);
/// The first of those, or of the markers' values: why a file does not load.
Resultado<> exigir_en_rango(const Proyecto& p);

}  // namespace tovel::proyecto::limites
