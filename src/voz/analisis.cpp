#include "voz/analisis.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "voz/lectura.hpp"

namespace tovel::voz {
namespace {

using proyecto::Transcripcion;

/// Only the size tells: gathering a project's files changes their times.
bool es_de_otro_audio(const Transcripcion& transcripcion, const Ruta& audio) {
    const auto actual = proyecto::Huella::de_archivo(audio);
    return transcripcion.huella && actual && transcripcion.huella->bytes != actual->bytes;
}

struct Parte {
    std::string_view etapa;
    float del_todo;
    bool a_veces = false;  ///< Runs only on some takes: it has no share until it begins.
};

/// Each stage's share of the whole, as it goes on takes of half a minute to ten minutes with the
/// model at hand: the hearing takes nearly all of it, reading the file a little, putting the words
/// on the voice and finding the proposals a tenth of a second on ten minutes. A download that has
/// to run takes longer than all the rest.
constexpr std::array<Parte, 6> partes{{
    {"silencios", .01f},
    {"descarga", .1f, true},
    {"lectura", .01f},
    {"transcripcion", .88f},
    {"colocacion", .003f},
    {"propuestas", .003f},
}};

constexpr size_t parte_de_la_escucha = 3;

/// Where a stage of the transcription lies among the parts: the three of the first hearing and
/// hearing again tell how far the whole hearing is, so they share its part.
size_t parte_de(Etapa etapa) {
    switch (etapa) {
        case Etapa::Descarga: return 1;
        case Etapa::Lectura: return 2;
        case Etapa::Carga:
        case Etapa::Idioma:
        case Etapa::Transcripcion:
        case Etapa::Repaso: return parte_de_la_escucha;
        case Etapa::Colocacion: return 4;
    }
    return parte_de_la_escucha;
}

/// The shares of `parte` and of those after it that always run.
float por_delante(size_t parte) {
    float total = partes[parte].del_todo;
    for (size_t i = parte + 1; i < partes.size(); ++i)
        if (!partes[i].a_veces) total += partes[i].del_todo;
    return total;
}

}  // namespace

ProgresoAnalisis progreso_del_todo(
    std::function<void(std::string_view etapa, float del_todo)> informar) {
    struct Estado {
        std::function<void(std::string_view, float)> informar;
        float dicho = 0;
        size_t parte = partes.size();  ///< The last to report; none at first.
        float base = 0;                ///< What was said when it began.
    };
    const auto estado = std::make_shared<Estado>(std::move(informar));
    // Each part, as it begins, shares what is left of the bar with those still to come that always
    // run: one passed over, or begun and done with nothing (a model that was at hand), leaves its
    // share to them, and one that runs only sometimes takes its share only once it runs.
    const auto en = [estado](size_t parte, std::string_view etapa, float fraccion) {
        Estado& e = *estado;
        if (parte != e.parte) {
            e.parte = parte;
            e.base = e.dicho;
        }
        const float hecho = partes[parte].del_todo * std::clamp(fraccion, 0.0f, 1.0f);
        const float ahora = e.base + (1 - e.base) * hecho / por_delante(parte);
        e.dicho = std::max(e.dicho, std::min(ahora, 1.0f));
        if (e.informar) e.informar(etapa, e.dicho);
    };
    return {.silencios = [en](uint64_t hecho,
                              uint64_t total) { en(0, "silencios", base::fraccion(hecho, total)); },
            .transcripcion = [en](Etapa etapa,
                                  float fraccion) { en(parte_de(etapa), nombre(etapa), fraccion); },
            .propuestas =
                [en](uint64_t hecho, uint64_t total) {
                    en(partes.size() - 1, "propuestas", base::fraccion(hecho, total));
                }};
}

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

    resultado.propuestas = limpieza::analizar(&silencios, palabras ? &*palabras : nullptr,
                                              opciones.limpieza, &como_suena, progreso.propuestas);
    return resultado;
}

}  // namespace tovel::voz
