/*
 * Transcribes an audio file and reports the result as text and as JSON. The input is a file or a
 * project's clip; for a clip, the transcript is also linked to its medium in the project at the
 * end. That link comes last, so a transcription that fails leaves the project untouched.
 */
#include "voz/transcribir.hpp"

#include <cstdio>

#include "cli/textos.hpp"
#include "cli/voz/comun.hpp"
#include "i18n/i18n.hpp"

namespace tovel::cli {

using i18n::t;

Respuesta manejar(const accion_voz::Transcribir& accion) {
    voz::OpcionesTranscripcion opciones{.idioma = accion.idioma, .forzar = accion.forzar};
    // Without a model in the order, the default held by `OpcionesTranscripcion` stands.
    if (accion.modelo) opciones.modelo = *accion.modelo;
    const auto entrada = INTENTAR(elegir_entrada(accion.entrada, accion.proyecto, accion.clip));
    // A project input relies on `accion.proyecto` being given; it is dereferenced here and again
    // when linking.
    if (entrada.proyecto)
        opciones.destino =
            voz::destino_en_proyecto(*entrada.proyecto, *accion.proyecto, entrada.medio);
    LineaDeProgreso linea;
    const auto hecha =
        INTENTAR(voz::transcribir_archivo(entrada.archivo, opciones, mostrar_etapas(linea)));
    // Also when a saved transcript served and showed no progress.
    if (!linea.terminar()) std::fputc('\n', stderr);
    const Ruta ruta = proyecto::transcripcion::ruta_junto_a(entrada.archivo);

    // An empty language gets a readable label in the text, while the JSON keeps the empty string.
    std::string texto =
        t("cli-voz-transcripcion",
          {{"ruta", ruta},
           {"idioma", hecha.idioma.empty() ? t("cli-voz-idioma-desconocido") : hecha.idioma},
           {"modelo", hecha.modelo},
           {"palabras", hecha.palabras.size()},
           {"segmentos", hecha.segmentos.size()}});
    // The text shows where each segment starts; the JSON carries its end too.
    json::Lista segmentos;
    for (const proyecto::Segmento& uno : hecha.segmentos) {
        texto += fmt::format("\n  {}  {}", texto_tiempo(uno.t0), uno.texto);
        segmentos.push_back(json::Objeto{{"t0", uno.t0}, {"t1", uno.t1}, {"texto", uno.texto}});
    }
    SalidaOrden salida{texto, json::Objeto{{"audio", entrada.archivo},
                                           {"idioma", hecha.idioma},
                                           {"modelo", hecha.modelo},
                                           {"palabras", hecha.palabras.size()},
                                           {"segmentos", segmentos},
                                           {"texto", proyecto::transcripcion::unir_palabras(hecha)},
                                           {"transcripcion", ruta}}};
    // A plain file has no project to update. Otherwise `salida` is handed on, and the linking step
    // gives the final answer.
    if (!entrada.proyecto) return salida;
    return enlazar_transcripciones(*accion.proyecto, {{entrada.medio, ruta}}, std::move(salida));
}

}  // namespace tovel::cli
