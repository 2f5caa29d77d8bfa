#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "base/progreso.hpp"
#include "proyecto/modelo.hpp"

// Turns the folder that the long-video engine leaves into a project: scenes on v1, the voice on a1
// and music from a2 on. Errors and warnings are finished messages, in the current language.
namespace tovel::importar {

/// The engine's files for one video.
struct Montaje {
    Ruta carpeta;  ///< Holds the final video, and by default the new project.
    Ruta timeline;
    Ruta video_src;
    std::optional<Ruta> video_final;
    std::optional<Ruta> musica;
    std::optional<Ruta> render_estado;

    bool operator==(const Montaje&) const = default;
};

struct Importado {
    proyecto::Proyecto proyecto;  ///< Valid.
    std::vector<std::string> avisos;
    std::optional<Ruta> voz;  ///< The voice's own file, or the final video.
    size_t escenas = 0;
    size_t segs = 0;       ///< Scenes taken from their own render.
    size_t del_final = 0;  ///< Scenes cut from the final video.
    size_t tramos = 0;     ///< Music clips.
    bool voz_limpia = false;
};

/// `entrada` is the video's folder, its "video-src" folder or the final video.
Resultado<Montaje> localizar_montaje(const Ruta& entrada);
/// The music list beside a final video.
std::optional<Ruta> buscar_musica(const Ruta& video);
/// The first free one of "<video>.tovel", "<video> (2).tovel"… in the montage's folder.
Ruta ruta_por_omision(const Montaje& montaje);

/// Writes nothing: `destino`, where the caller will save, decides which media paths are relative.
/// `progreso` counts scenes. A stop is an error.
Resultado<Importado> importar_montaje(const Montaje& montaje, const Ruta& destino,
                                      const base::Progreso& progreso = {},
                                      std::stop_token parar = {});

struct MontajeGuardado {
    Ruta ruta;
    Importado importado;
};

/// The whole job: locates, imports and saves under the default name, replacing nothing.
Resultado<MontajeGuardado> importar_y_guardar(const Ruta& entrada,
                                              const base::Progreso& progreso = {},
                                              std::stop_token parar = {});

/// The counts and the voice in one line, without the warnings.
std::string texto_resumen(const Importado& importado);

/// A measured frame rate as the fraction that it stands for: 29.97 is 30000/1001.
proyecto::Fps fps_como_fraccion(double fps);

}  // namespace tovel::importar
