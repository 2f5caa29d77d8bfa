#pragma once

#include <optional>
#include <span>
#include <stop_token>

#include "proyecto/transcripcion.hpp"
#include "voz/progreso.hpp"

namespace tovel::voz {

struct OpcionesTranscripcion {
    std::optional<unsigned> hilos;  ///< By default one for each processor, up to four.
    std::string modelo = "base";
    std::optional<std::string> idioma;  ///< Such as "es"; by default it is detected.
    bool forzar = false;                ///< Ignore a transcript that is already there.
};

/// Recognises mono speech at 16 kHz with that model file. It runs in a process of its own, so a
/// bad model is only an error and a stop is immediate. Fills the language, segments and words.
Resultado<proyecto::Transcripcion> transcribir(const Ruta& modelo, std::span<const float> muestras,
                                               const OpcionesTranscripcion& opciones,
                                               const Progreso& progreso = {},
                                               std::stop_token parar = {});

/// The transcript beside the audio, unless the audio has changed since or a better model is asked
/// for.
std::optional<proyecto::Transcripcion> transcripcion_guardada(const Ruta& audio,
                                                              std::string_view modelo);

/// The saved transcript if it serves; otherwise downloads the model if need be, transcribes, and
/// saves the result beside the audio.
Resultado<proyecto::Transcripcion> transcribir_archivo(const Ruta& audio,
                                                       const OpcionesTranscripcion& opciones,
                                                       const ProgresoEtapa& progreso = {},
                                                       std::stop_token parar = {});

}  // namespace tovel::voz
