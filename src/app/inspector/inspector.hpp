#pragma once

#include "app/inspector/normalizacion.hpp"
#include "app/nucleo/gestos.hpp"
#include "app/nucleo/peticiones.hpp"
#include "tema/tema_vivo.hpp"

namespace tovel::app {

/// The panel of the leading selected clip: its placement and its sound, in exact numbers.
class Inspector {
public:
    Inspector(Sesion& sesion, Mensajes& mensajes, Trabajos& trabajos, const Peticiones& peticiones,
              const tema::TemaVivo& tema, Gestos& gestos);

    /// In every frame, before drawing. A live edit lasts only while a control of its clip is being
    /// dragged or typed in, so it is committed however the panel or the clip went out of view.
    void logica();
    void dibujar();

private:
    /// Copied, since the controls edit the project as they are drawn.
    struct Inspeccionado {
        proyecto::Clip clip;  ///< With its live values.
        std::optional<proyecto::Medio> medio;
        proyecto::Ajustes ajustes;
        std::string pista;
        bool en_pista_de_audio = false;
        bool bloqueado = false;
    };

    // inspector_ui.cpp
    Inspeccionado inspeccionar(const std::string& id) const;
    void mostrar_clip(const std::string& id);
    void confirmar_lo_soltado();

    // colocacion_ui.cpp
    void seccion_de_lienzo(const Inspeccionado& cual);
    void filas_transformacion(const Inspeccionado& cual);
    void fila_ajuste(const proyecto::Clip& clip);
    void botones_colocacion(const proyecto::Clip& clip);

    // audio_ui.cpp
    void seccion_de_audio(const Inspeccionado& cual);
    void boton_normalizar(const std::string& clip);
    void botones_audio(const Inspeccionado& cual);

    Sesion& sesion_;
    const Peticiones& peticiones_;
    const tema::TemaVivo& tema_;
    Gestos& gestos_;
    EdicionAudio audio_;
    Normalizacion normalizacion_;
    /// Whether a control of each section was in use, in this frame or the last.
    bool colocando_ = false;
    bool sonorizando_ = false;
};

}  // namespace tovel::app
