#pragma once

#include <functional>
#include <stop_token>

#include "medios/codificar.hpp"
#include "proyecto/modelo.hpp"

// The two exports. Each blocks its caller, reports on the caller's thread, and replaces the output
// only when it succeeds: after a failure or a cancel, whatever was at that path is still there.
namespace tovel::render {

struct OpcionesExportar {
    Ruta archivo_proyecto;                 ///< Media paths are relative to its folder.
    Ruta salida;                           ///< Its folder must exist.
    std::optional<proyecto::Tramo> rango;  ///< None for the whole project.

    // Of a video.
    medios::Calidad calidad = medios::Calidad::normal;
    bool hardware = false;                 ///< Try the GPU's encoders first.
    bool decodificar_en_hardware = false;  ///< Try the GPU's decoder first.
};

struct ProgresoExport {
    uint64_t hechos = 0;  ///< Pictures, or sample frames of sound.
    uint64_t total = 0;
    double velocidad = 0;  ///< Times real time.

    double fraccion() const { return total > 0 ? static_cast<double>(hechos) / total : 1; }
};

using AlAvanzar = std::function<void(const ProgresoExport&)>;

struct Exportado {
    std::string codificador;
    uint64_t cuadros = 0;             ///< 0 for sound alone.
    double duracion = 0;              ///< Of the timeline.
    double segundos = 0;              ///< That it took.
    std::vector<std::string> avisos;  ///< Where the video is not quite what the project asks.
};

struct ErrorExport {
    std::string mensaje;
    bool cancelado = false;  ///< It was stopped; nothing went wrong.

    const std::string& texto() const { return mensaje; }
};

using ResultadoExport = Resultado<Exportado, ErrorExport>;

/// An MP4 with H.264 and, when anything sounds, AAC. Reports every 15 frames and at the last.
/// Fails, naming the file, when the range needs a medium that cannot be read, or a part that a
/// file cut short has lost.
ResultadoExport exportar_video(const proyecto::Proyecto& proyecto, const OpcionesExportar& opciones,
                               const AlAvanzar& al_avanzar = {}, std::stop_token parar = {});

/// The mix alone. Reports after every second of sound and at the end.
ResultadoExport exportar_audio(const proyecto::Proyecto& proyecto, const OpcionesExportar& opciones,
                               medios::FormatoAudio formato, const AlAvanzar& al_avanzar = {},
                               std::stop_token parar = {});

/// The guard of every output (`proyecto::comprobar_salida`) with the render's own words. Both
/// exports begin with it.
Resultado<> comprobar_salida(const proyecto::Proyecto& proyecto, const Ruta& archivo_proyecto,
                             const Ruta& salida);

/// From one of `AjustesRender::calidades`.
std::optional<medios::Calidad> calidad_de_texto(std::string_view texto);

/// "wav", "m4a" or "flac".
std::string_view extension_de(medios::FormatoAudio formato);

}  // namespace tovel::render
