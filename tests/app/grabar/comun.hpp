/*
 * Gives the panel tests a real project in a folder of its own and an open session around it, with
 * no window. Edits go through the session, and the fixture ties messages, jobs and playback to it,
 * so a test can act and then read back what was said and stored.
 */
#pragma once

#include "apoyo/apoyo.hpp"
#include "app/nucleo/trabajos.hpp"
#include "app/nucleo/transporte.hpp"
#include "base/texto.hpp"
#include "escritorio/config.hpp"
#include "importar/sondear.hpp"
#include "transcrito.hpp"

namespace tovel::app {

using apoyo::bien;
using proyecto::Proyecto;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// In a folder of its own name.
inline Ruta crear_proyecto(const std::string& nombre, const std::string& guion = {}) {
    const Ruta ruta = apoyo::carpeta() / nombre / (nombre + ".tovel");
    bien(plataforma::crear_carpetas(ruta.parent_path()));
    Proyecto proyecto = Proyecto::nuevo(nombre);
    proyecto.guion = guion;
    bien(proyecto.guardar(ruta));
    return ruta;
}

inline const std::vector<proyecto::Clip>& clips_de_audio(const Proyecto& proyecto) {
    return proyecto.pista("a1")->clips;
}

inline void editar(Sesion& sesion, const std::function<void(Proyecto&)>& cambio) {
    // The session wants a Resultado back; the comma runs the change and then gives an empty,
    // successful one.
    ASSERT_TRUE(sesion.editar("prueba",
                              [&](Proyecto& proyecto) { return cambio(proyecto), Resultado<>(); }));
}

/// Puts the whole file on the audio track, selected, and gives the clip's id.
inline std::string poner_clip(Sesion& sesion, const Ruta& archivo, double inicio = 0) {
    std::string id;
    editar(sesion, [&](Proyecto& proyecto) {
        const auto medio = bien(importar::medio_para_proyecto(archivo, sesion.carpeta()));
        auto clip = proyecto::Clip::de_medio(proyecto.anadir_medio(medio), 0, *medio.duracion);
        clip.inicio = inicio;
        id = bien(proyecto.anadir_clip("a1", clip));
    });
    sesion.seleccion = {id};
    return id;
}

/// An open project and what the panels need around it, without a window.
struct ConProyecto : testing::Test {
    ConProyecto() { bien(sesion.abrir(ruta)); }

    const std::vector<proyecto::Clip>& clips() const { return clips_de_audio(sesion.proyecto()); }
    std::string mensaje() const { return mensajes.estado().value_or(Mensaje{}).texto; }
    void acabar_trabajos() {
        // Results are delivered only when asked for, so the wait hands them over on every try
        // until no job is left.
        ASSERT_TRUE(apoyo::esperar([&] { return trabajos.entregar(), trabajos.ocioso(); }));
    }

    Ruta ruta = crear_proyecto("uno");
    escritorio::Config config;
    Trabajos trabajos;
    Mensajes mensajes;
    // Depends on mensajes, and transporte depends on both, so the order of these members matters;
    // destruction runs it backwards.
    Sesion sesion{mensajes};
    Transporte transporte{sesion, mensajes};
};

}  // namespace tovel::app
