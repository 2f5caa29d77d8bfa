#pragma once

#include "apoyo/medios.hpp"
#include "cola/archivo.hpp"
#include "conductor/editor.hpp"
#include "importar/sondear.hpp"

namespace tovel::app::ia {

/// A project with one clip, four seconds of frames that show their number.
inline Ruta crear_proyecto(const Ruta& carpeta = apoyo::carpeta()) {
    auto proyecto = proyecto::Proyecto::nuevo("Charla");
    const Ruta video =
        apoyo::crear_video(carpeta / "toma.mp4", {.segundos = 4, .ancho = 128, .alto = 72});
    const std::string medio =
        proyecto.anadir_medio(apoyo::bien(importar::medio_para_proyecto(video, carpeta)));
    apoyo::bien(proyecto.anadir_clip("v1", proyecto::Clip::de_medio(medio, 0, 4)));
    apoyo::bien(proyecto.guardar(carpeta / "charla.tovel"));
    return carpeta / "charla.tovel";
}

/// In AI mode, and staying paused after a note.
inline apoyo::Editor::Opciones con_ia(const Ruta& proyecto = crear_proyecto()) {
    return {.abrir = proyecto, .ajustar = [](escritorio::Config& config) {
                config.modo_ia = true;
                config.reanudar_al_encolar = false;
            }};
}

inline std::vector<json::Valor> lineas_de_la_cola() {
    return apoyo::bien(cola::leer_registros(cola::ruta_cola(apoyo::carpeta_datos())));
}

}  // namespace tovel::app::ia
