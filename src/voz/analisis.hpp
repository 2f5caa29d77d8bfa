#pragma once

#include "voz/limpieza.hpp"
#include "voz/transcribir.hpp"

// Looking through a media file for what could be cut.
namespace tovel::voz {

/// `progreso` follows the reading of the file.
Resultado<Silencios> silencios_de_archivo(const Ruta& audio, const ParametrosSilencios& parametros,
                                          const Progreso& progreso = {},
                                          std::stop_token parar = {});

struct OpcionesAnalisis {
    ParametrosSilencios silencios;
    OpcionesLimpieza limpieza;
    /// How to transcribe a file that has no transcript. None: do without.
    std::optional<OpcionesTranscripcion> transcripcion = OpcionesTranscripcion{};
};

/// Called in this order; the second only when the file has to be transcribed. The last is told
/// 0 when the proposals are looked for, and the whole once they are found.
struct ProgresoAnalisis {
    Progreso silencios;
    ProgresoEtapa transcripcion;
    Progreso propuestas;
};

/// An analysis reported as one fraction of the whole job, which only rises, with the stage that
/// runs: "silencios", the transcription's stages as `nombre(Etapa)` names them, then
/// "propuestas". Each stage takes the share of the whole that it takes of the time on a usual
/// take, the first hearing's three and hearing again one share together, since each tells how far
/// the whole hearing is; one that does not run is passed over, and one that runs only on some
/// takes (the download) takes its share only once it begins, so that where it does not run the bar
/// reaches the whole without a jump.
ProgresoAnalisis progreso_del_todo(
    std::function<void(std::string_view etapa, float del_todo)> informar);

struct ResultadoLimpieza {
    std::vector<Propuesta> propuestas;
    /// The transcript beside the audio, when that is the one used: the project should link it.
    std::optional<Ruta> transcripcion;
    bool falta_transcripcion = false;  ///< Words were asked about, but only silences were found.
    /// Why the transcript beside the audio could not be read: it was neither used nor replaced.
    std::optional<std::string> transcripcion_ilegible;
    /// The noise of the take lies too near its voice for all its pauses to be found.
    bool ruido_cercano = false;
};

/// The transcript that the project links to a medium, if it can be read.
std::optional<proyecto::Transcripcion> transcripcion_enlazada(const proyecto::Proyecto& proyecto,
                                                              const Ruta& carpeta,
                                                              std::string_view medio);

/// `enlazada` is used unless the audio has been replaced since it was made.
Resultado<ResultadoLimpieza> analizar_toma(const Ruta& audio,
                                           std::optional<proyecto::Transcripcion> enlazada,
                                           const OpcionesAnalisis& opciones = {},
                                           const ProgresoAnalisis& progreso = {},
                                           std::stop_token parar = {});

}  // namespace tovel::voz
