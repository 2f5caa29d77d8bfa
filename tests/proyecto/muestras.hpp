/*
 * Gives the project tests a sample project, short ways to build and place clips, and compact text
 * forms to compare tracks by. Clips made by clip_en go in through the project's own anadir_clip,
 * so poner obeys the same rules as the program and expects success.
 */
#pragma once

#include <limits>

#include "apoyo/apoyo.hpp"
#include "base/texto.hpp"
#include "proyecto/edicion.hpp"

namespace tovel::proyecto {

using apoyo::bien;
using apoyo::error_de;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

inline constexpr double infinito = std::numeric_limits<double>::infinity();
inline constexpr double no_numero = std::numeric_limits<double>::quiet_NaN();

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Proyecto; failed comparisons then print JSON.
inline void PrintTo(const Proyecto& proyecto, std::ostream* salida) {
    *salida << json::a_texto(proyecto);
}

/// Tracks v1, s1 and a1, no clips, and a media item of each kind under a telling id.
inline Proyecto con_medios() {
    Proyecto p = Proyecto::nuevo("Prueba");
    p.medios = {{"video", {.ruta = "toma.mp4", .duracion = 60, .tiene_audio = true}},
                {"mudo", {.ruta = "mudo.mp4", .duracion = 4, .tiene_audio = false}},
                {"gif", {.ruta = "giro.GIF", .duracion = 2.5, .tiene_audio = false}},
                {"voz", {"voz.wav", TipoMedio::Audio, 60, {}, {}, {}, true}},
                {"foto", {"foto.png", TipoMedio::Imagen}}};
    return p;
}

// Checks nothing: a reversed or infinite span goes straight into the duration, which the tests of
// refused clips use.
inline Clip clip_en(double inicio, double fin, std::string medio = "video") {
    Clip clip = Clip::de_medio(std::move(medio), 0, fin - inicio);
    clip.inicio = inicio;
    return clip;
}

// The reference points into the track's own clips, so adding or removing others there may leave it
// on a different clip.
inline Clip& poner(Proyecto& p, std::string_view pista, double inicio, double fin,
                   std::string medio = "video") {
    return *p.clip(bien(p.anadir_clip(pista, clip_en(inicio, fin, std::move(medio)))));
}

/// A track as "c1 0-2, c2 2-4 g1".
inline std::string ver(const Proyecto& p, std::string_view pista) {
    std::vector<std::string> clips;
    for (const Clip& clip : p.pista(pista)->clips) {
        // The g format keeps six significant digits, so rounding noise in a sum such as
        // 1.9960000000000002 shows as 1.996.
        clips.push_back(fmt::format("{} {:g}-{:g}{}", clip.id, clip.inicio, clip.fin(),
                                    clip.grupo ? ' ' + *clip.grupo : ""));
    }
    return base::unir(clips, ", ");
}

inline Ids pistas_de(const Proyecto& p) {
    Ids ids;
    for (const Pista& pista : p.pistas) ids.push_back(pista.id);
    return ids;
}

}  // namespace tovel::proyecto
