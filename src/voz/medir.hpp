#pragma once

#include <optional>
#include <stop_token>

#include "proyecto/modelo.hpp"
#include "voz/progreso.hpp"

namespace tovel::voz {

/// The loudness in LUFS of the stretch of its file that a clip plays, through its equaliser but
/// before any gain, pan or fade. None for silence. `carpeta` holds the project file.
Resultado<std::optional<double>> medir_clip(const proyecto::Proyecto& proyecto, const Ruta& carpeta,
                                            std::string_view clip, const Progreso& progreso = {},
                                            std::stop_token parar = {});

}  // namespace tovel::voz
