// Finding the engine's files, and a place for the project.

#include <algorithm>
#include <limits>

#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "importar/montaje.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/archivo.hpp"

namespace tovel::importar {
namespace {

// The order of the candidates is their priority: the first that is a file wins.
std::optional<Ruta> primer_archivo(std::initializer_list<Ruta> candidatos) {
    const auto hallado = std::ranges::find_if(candidatos, plataforma::es_archivo);
    return hallado == candidatos.end() ? std::nullopt : std::optional(*hallado);
}

/// The newest video that has a music list, else the newest.
std::optional<Ruta> elegir_video(const Ruta& carpeta) {
    constexpr std::array extensiones{"mp4", "mov", "mkv", "webm"};
    auto videos = plataforma::listar(carpeta).value_or(std::vector<Ruta>());
    std::erase_if(videos, [&](const Ruta& ruta) {
        return !base::contiene(extensiones, plataforma::extension_minusculas(ruta)) ||
               !plataforma::es_archivo(ruta);
    });
    if (videos.empty()) return std::nullopt;
    // Pairs compare the music list first and the time second, so an old video with a list beats a
    // new one without. A video whose stamp cannot be read gets the lowest time, and loses to the
    // dated ones of its group.
    return std::ranges::max(videos, {}, [](const Ruta& video) {
        const auto sello = plataforma::sello(video);
        return std::pair(buscar_musica(video).has_value(),
                         sello ? sello->modificado_ns : std::numeric_limits<int64_t>::min());
    });
}

}  // namespace

// For "corte.mp4" it tries "corte.mp4.musica.json", then "corte.musica.json".
std::optional<Ruta> buscar_musica(const Ruta& video) {
    return primer_archivo(
        {Ruta(video) += ".musica.json", Ruta(video).replace_extension("musica.json")});
}

Resultado<Montaje> localizar_montaje(const Ruta& entrada) {
    const Ruta ruta = plataforma::absoluta(entrada);
    if (!plataforma::existe(ruta)) return fallo(i18n::t("importar-no-existe", {{"ruta", ruta}}));
    // Empty when the entry is a folder. A file given is taken as the final video, whatever its
    // extension.
    const auto video = primer_archivo({ruta});
    Ruta carpeta = video ? ruta.parent_path() : ruta;

    const Ruta indice = "data/timeline.json";
    const auto timeline =
        primer_archivo({carpeta / "video-src" / indice,
                        carpeta.parent_path() / "video-src" / indice, carpeta / indice});
    if (!timeline) return fallo(i18n::t("importar-sin-timeline", {{"carpeta", carpeta}}));
    const Ruta video_src = timeline->parent_path().parent_path();
    // The entry was the source folder itself: given "/p/video-src", the final video is sought in
    // "/p", where the project goes too.
    if (video_src == carpeta) carpeta = carpeta.parent_path();

    Montaje montaje{.carpeta = carpeta,
                    .timeline = *timeline,
                    .video_src = video_src,
                    .video_final = video ? video : elegir_video(carpeta),
                    .render_estado = primer_archivo({video_src / "data/render_estado.json"})};
    if (montaje.video_final) montaje.musica = buscar_musica(*montaje.video_final);
    return montaje;
}

// Tries "corte", "corte (2)", "corte (3)" and so on until a name is free. The answer depends on
// what is on the disk at that moment, so two calls may differ. The extension is added as text, so
// a stem such as "corte.v2" stays whole.
Ruta ruta_por_omision(const Montaje& montaje) {
    Ruta nombre = montaje.video_final ? montaje.video_final->stem() : montaje.carpeta.filename();
    if (nombre.empty()) nombre = "motor";
    for (size_t n = 1;; ++n) {
        const std::string numero = n == 1 ? "" : fmt::format(" ({})", n);
        Ruta ruta =
            montaje.carpeta / fmt::format("{}{}{}", nombre, numero, proyecto::extension_proyecto);
        if (!plataforma::metadatos_sin_seguir(ruta)) return ruta;
    }
}

}  // namespace tovel::importar
