#pragma once

#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/trabajos.hpp"
#include "app/nucleo/transporte.hpp"
#include "proyecto/estado.hpp"
#include "render/exportar.hpp"

namespace tovel::app {

/// The editor's one export job. It works on a copy of the project, so editing goes on meanwhile.
class Exportacion {
public:
    struct EnCurso {
        Ruta proyecto;
        Ruta salida;
        bool audio = false;
        uint64_t inicio_ms = 0;
        std::optional<render::ProgresoExport> progreso;  ///< None until the first report.

        std::string tipo() const { return audio ? "render-audio" : "render"; }
    };

    Exportacion(Ruta raiz, Sesion& sesion, Transporte& transporte, Trabajos& trabajos,
                Mensajes& mensajes, const Peticiones& peticiones);
    Exportacion(const Exportacion&) = delete;

    // These need an open project, and start nothing while a job runs. A refusal is in the status
    // line.
    /// `carpeta_elegida`: the person chose their folder just now, rather than the project file.
    void renderizar_con_ajustes(const proyecto::AjustesRender& ajustes,
                                bool carpeta_elegida = false);
    /// With the quality and the encoders that the project's saved settings allow.
    void exportar_video(const Ruta& salida);
    /// In the format of its extension; ".wav" is appended to a name that has none of them.
    void exportar_audio(Ruta salida);

    void cancelar() { trabajo_.cancelar(); }

    const std::optional<EnCurso>& en_curso() const { return en_curso_; }
    /// The running job as the other programs see it.
    std::optional<proyecto::Tarea> tarea() const;
    const std::optional<Ruta>& ultimo_video() const { return ultimo_video_; }
    /// Why the project's saved settings may not send a render to `salida`: the file is one that an
    /// output may never replace, or one that only the person can choose. None when they may.
    std::optional<std::string> aviso_de_ajustes(const Ruta& salida,
                                                bool carpeta_elegida = false) const;
    /// Notes on this machine that the person named the folder of these settings, which later
    /// renders with them may then fill. Best effort.
    void anotar_carpeta_elegida(const proyecto::AjustesRender& ajustes) const;

    /// A job has ended: the video that it made, if it did.
    Senal<std::optional<Ruta>> al_terminar;

private:
    bool puede_empezar(const Ruta& salida);
    void lanzar(const Ruta& salida, const proyecto::AjustesRender& ajustes,
                std::optional<medios::FormatoAudio> audio);
    void terminar(const render::ResultadoExport& resultado);

    Ruta raiz_;
    Sesion& sesion_;
    Transporte& transporte_;
    Trabajos& trabajos_;
    Mensajes& mensajes_;
    const Peticiones& peticiones_;
    std::optional<EnCurso> en_curso_;
    std::optional<Ruta> ultimo_video_;
    Trabajo trabajo_;
};

/// Why no output may be written at `salida` for the open project, which names the file.
std::optional<std::string> aviso_pisa_medio(const Sesion& sesion, const Ruta& salida);

}  // namespace tovel::app
