#pragma once

#include <optional>
#include <string>
#include <vector>

#include "proyecto/modelo.hpp"

// Two rules for the numbers of a project, kept apart.
//
// What an edit may set: the ranges below. Edits refuse a value outside them and validation names
// each one, but a file that holds one still loads, so that the person can open it and mend it.
// The render draws such a value by the compositor's own rule where it has one (an opacity is
// clamped, a negative scale mirrors) and refuses, naming it, where it has none.
//
// What a file may hold: a load refuses only what the program cannot hold safely. A number that is
// not finite; a time or length past `tiempo_sostenible`, whose samples would not fit the 64-bit
// arithmetic of the mixer and the encoder even at the fastest speed; a speed or a sample rate
// outside its range, since times are divided by them; and a size past what memory holds (a
// picture side, a text or a scale that would be rasterised that large).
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

/// The largest time or length a file may hold, either way: at the fastest speed, its samples at
/// the highest rate still fit a signed 64-bit count.
inline constexpr double tiempo_sostenible = 1e10;

/// The first value of the clip outside the range an edit may set, as "inicio 1e+30: va de -86400
/// a 86400".
std::optional<std::string> fuera_de_rango(const Clip& clip);
/// Every such value of `despues` that `antes` does not hold as well: what an edit of the clip put
/// out of range, leaving alone what the file already held.
std::optional<std::string> puesto_fuera_de_rango(const Clip& antes, const Clip& despues);
/// The same for a marker's time and length, which `Marcador::validar` also refuses.
std::optional<std::string> fuera_de_rango(const Marcador& marcador);
/// Every value of the settings, the media and the clips outside its range, one text each, naming
/// what holds it; none when all fit. The canvas is held to what `edicion::cambiar_lienzo` takes.
std::vector<std::string> fuera_de_rango(const Proyecto& p);
/// Those of them that the settings and the media hold, for a caller that reads the clips itself.
std::vector<std::string> fuera_de_rango_sin_clips(const Proyecto& p);
/// A clip's own, as that list names it: "clip «c1»: opacidad 2: va de 0 a 1". Nothing is allocated
/// for a clip whose values all fit.
std::optional<std::string> fuera_de_rango_nombrado(const Clip& clip);
/// Those values outside their range that the compositor draws by a rule of its own, the first of
/// each clip, named.
std::vector<std::string> fuera_de_rango_dibujables(const Proyecto& p);
/// What validation finds, but for those: the problems for which a render refuses the project.
std::vector<std::string> que_un_render_rechaza(const Proyecto& p);
/// Fails with those problems, joined by "; ".
Resultado<> exigir_dibujable(const Proyecto& p);
/// The first value that a file may not hold: why it does not load.
Resultado<> exigir_sostenible(const Proyecto& p);

}  // namespace tovel::proyecto::limites
