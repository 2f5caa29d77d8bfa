#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The canvases that a project can start with or change to, and their picker: the projects page
// and the export panel both offer them.
namespace tovel::app {

struct Formato {
    std::string_view clave;  ///< The messages of its name and of what it is for.
    std::string_view uso;
    std::string_view proporcion;
    uint32_t ancho = 0;
    uint32_t alto = 0;
};

/// Places in `formatos`.
namespace formato {
inline constexpr size_t horizontal = 0, vertical = 1, cuadrado = 2, solo_audio = 4;
}

inline constexpr std::array<Formato, 5> formatos{{
    {"proyectos-formato-horizontal", "proyectos-formato-horizontal-uso", "16:9", 1920, 1080},
    {"proyectos-formato-vertical", "proyectos-formato-vertical-uso", "9:16", 1080, 1920},
    {"proyectos-formato-cuadrado", "proyectos-formato-cuadrado-uso", "1:1", 1080, 1080},
    {"proyectos-formato-4k", "proyectos-formato-4k-uso", "16:9", 3840, 2160},
    {"proyectos-formato-audio", "proyectos-formato-audio-uso"},
}};

/// A row of cards, each at its best from 90 points wide.
void rejilla_formatos(size_t& elegido, bool con_audio);
void elegir_fps(uint32_t& fps);

}  // namespace tovel::app
