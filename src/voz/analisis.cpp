#include "voz/analisis.hpp"

#include "voz/lectura.hpp"

namespace tovel::voz {
namespace {

using proyecto::Transcripcion;

/// Only the size tells: gathering a project's files changes their times.
bool es_de_otro_audio(const Transcripcion& transcripcion, const Ruta& audio) {
    const auto actual = proyecto::Huella::de_archivo(audio);
    return transcripcion.huella && actual && transcripcion.huella->bytes != actual->bytes;
}

}  // namespace

Resultado<Silencios> silencios_de_archivo(const Ruta& audio, const ParametrosSilencios& parametros,
                                          const Progreso& progreso, std::stop_token parar) {
    INTENTAR(parametros.validar());
    return con_memoria_para(audio, [&]() -> Resultado<Silencios> {
        const auto muestras = INTENTAR(leer_mono(audio, frecuencia_de_analisis, progreso, parar));
        return silencios::detectar(muestras, frecuencia_de_analisis, parametros);
    });
}

std::optional<Transcripcion> transcripcion_enlazada(const proyecto::Proyecto& proyecto,
                                                    const Ruta& carpeta, std::string_view medio) {
    auto leida = proyecto.leer_transcripcion_medio(carpeta, medio);
    if (!leida || !*leida) return std::nullopt;
    return std::move(**leida);
}

Resultado<ResultadoLimpieza> analizar_toma(const Ruta& audio, std::optional<Transcripcion> enlazada,
                                           const OpcionesAnalisis& opciones,
                                           const ProgresoAnalisis& progreso,
                                           std::stop_token parar) {
    INTENTAR(opciones.silencios.validar());
    // What it sounds like is kept for comparing the two tellings of a repetition; the samples go
    // before the transcription reads them again.
    struct Oida {
        Silencios silencios;
        Timbre timbre;
    };
    const auto [silencios, como_suena] = INTENTAR(con_memoria_para(audio, [&]() -> Resultado<Oida> {
        const auto muestras =
            INTENTAR(leer_mono(audio, frecuencia_de_analisis, progreso.silencios, parar));
        return Oida{silencios::detectar(muestras, frecuencia_de_analisis, opciones.silencios),
                    opciones.limpieza.proponer_repeticiones
                        ? timbre::de(muestras, frecuencia_de_analisis)
                        : Timbre{}};
    }));

    ResultadoLimpieza resultado{.ruido_cercano = silencios.ruido_cercano};
    auto palabras = std::move(enlazada);
    if (palabras && es_de_otro_audio(*palabras, audio)) palabras.reset();
    if (!palabras &&
        (opciones.limpieza.proponer_muletillas || opciones.limpieza.proponer_repeticiones)) {
        // A file there that cannot be read may be someone's work: it is neither used nor
        // transcribed over.
        resultado.transcripcion_ilegible = transcripcion_ilegible(audio);
        if (!resultado.transcripcion_ilegible) {
            if (opciones.transcripcion) {
                palabras = INTENTAR(transcribir_archivo(audio, *opciones.transcripcion,
                                                        progreso.transcripcion, parar));
            } else {
                palabras = transcripcion_guardada(audio, OpcionesTranscripcion{}.modelo);
            }
        }
        resultado.falta_transcripcion = !palabras;
        if (palabras) resultado.transcripcion = proyecto::transcripcion::ruta_junto_a(audio);
    }

    informar(progreso.palabras);
    resultado.propuestas = limpieza::analizar(&silencios, palabras ? &*palabras : nullptr,
                                              opciones.limpieza, &como_suena);
    return resultado;
}

}  // namespace tovel::voz
