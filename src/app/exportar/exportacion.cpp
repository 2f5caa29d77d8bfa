/*
 * Runs exports of the open project, one at a time, and reports how they end. The three ways to
 * start one check the output path first and then meet in lanzar, which hands a copy of the project
 * to a background job. While it runs, en_curso_ both bars a second export and feeds the progress
 * that tarea gives out. When the job ends, terminar clears it, records the outcome, tells the
 * person and signals al_terminar.
 */
#include "app/exportar/exportacion.hpp"

#include <cmath>

#include "escritorio/enlaces.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/hechos_aqui.hpp"
#include "proyecto/salida.hpp"

namespace tovel::app {
namespace {

// Records a finished export, whichever way it ended: done with its encoder, cancelled without
// detail, or failed with the error's message. The result of writing the record is ignored, so a
// failure there does not disturb the export's own outcome.
void anotar(const Ruta& raiz, const Exportacion::EnCurso& trabajo,
            const render::ResultadoExport& resultado) {
    proyecto::RenderHecho hecho{.tipo = trabajo.tipo(),
                                .proyecto = trabajo.proyecto,
                                .salida = trabajo.salida,
                                .por = "app"};
    if (resultado) {
        hecho.resultado = "hecho";
        hecho.detalle = resultado->codificador;
    } else if (resultado.error().cancelado) {
        hecho.resultado = "cancelado";
    } else {
        hecho.resultado = "error";
        hecho.detalle = resultado.error().mensaje;
    }
    hecho.fechar(trabajo.inicio_ms, base::ahora_ms());
    (void)proyecto::renders::anotar(raiz, hecho);
}

}  // namespace

// Gives the reason why the path cannot be written, or nothing when it is free. The key passed in
// chooses the text for a path that the project already uses.
std::optional<std::string> aviso_pisa_medio(const Sesion& sesion, const Ruta& salida) {
    const auto libre =
        proyecto::comprobar_salida(salida, {.proyecto = &sesion.proyecto(),
                                            .archivo_proyecto = sesion.ruta(),
                                            .clave_usado = "editor-render-pisa-medio"});
    if (libre) return std::nullopt;
    return libre.error();
}

Exportacion::Exportacion(Ruta raiz, Sesion& sesion, Transporte& transporte, Trabajos& trabajos,
                         Mensajes& mensajes, const Peticiones& peticiones)
    : raiz_(std::move(raiz)),
      sesion_(sesion),
      transporte_(transporte),
      trabajos_(trabajos),
      mensajes_(mensajes),
      peticiones_(peticiones) {}

std::optional<std::string> Exportacion::aviso_de_ajustes(const Ruta& salida,
                                                         bool carpeta_elegida) const {
    // The clash with the project's own files comes first; whether a saved folder is allowed, which
    // depends on carpeta_elegida, is asked only after that.
    if (auto aviso = aviso_pisa_medio(sesion_, salida)) return aviso;
    const auto permitida =
        proyecto::comprobar_salida_guardada(salida, sesion_.ruta(), raiz_, carpeta_elegida);
    if (!permitida) return permitida.error();
    return std::nullopt;
}

void Exportacion::anotar_carpeta_elegida(const proyecto::AjustesRender& ajustes) const {
    // Goes through ruta_render, as the render does, so the folder noted is the one that the output
    // really lands in.
    const Ruta salida = proyecto::Proyecto::ruta_render(ajustes, sesion_.ruta());
    (void)proyecto::hechos_aqui::anotar_carpeta(raiz_, sesion_.ruta(), salida.parent_path());
}

void Exportacion::renderizar_con_ajustes(const proyecto::AjustesRender& ajustes,
                                         bool carpeta_elegida) {
    const Ruta salida = proyecto::Proyecto::ruta_render(ajustes, sesion_.ruta());
    if (en_curso_) return;
    if (const auto aviso = aviso_de_ajustes(salida, carpeta_elegida))
        return mensajes_.error(*aviso);
    // The folders are made only after the checks pass, so a refused path leaves no empty folders
    // behind.
    if (const auto creada = plataforma::crear_carpetas(salida.parent_path()); !creada)
        return mensajes_.error(creada.error().texto());

    // No value means video. Any format other than mp4 is audio, and one that formato_de_extension
    // does not know falls back to wav.
    std::optional<medios::FormatoAudio> audio;
    if (ajustes.formato != "mp4")
        audio = medios::formato_de_extension(ajustes.formato).value_or(medios::FormatoAudio::Wav);
    lanzar(salida, ajustes, audio);
}

void Exportacion::exportar_video(const Ruta& salida) {
    if (!puede_empezar(salida)) return;
    lanzar(salida, sesion_.proyecto().render.value_or(proyecto::AjustesRender{}), std::nullopt);
}

void Exportacion::exportar_audio(Ruta salida) {
    const auto formato = medios::formato_de_extension(plataforma::extension_minusculas(salida));
    // An unknown extension is kept and .wav added after it, so mezcla.xyz becomes mezcla.xyz.wav.
    // This comes before puede_empezar, which must check the final path.
    if (!formato) salida += ".wav";
    if (puede_empezar(salida)) lanzar(salida, {}, formato.value_or(medios::FormatoAudio::Wav));
}

// Refuses without a message while an export is running, but explains a path that cannot be
// written.
bool Exportacion::puede_empezar(const Ruta& salida) {
    if (en_curso_) return false;
    const auto aviso = aviso_pisa_medio(sesion_, salida);
    if (aviso) mensajes_.error(*aviso);
    return !aviso;
}

// Callers must have checked that nothing is running and that the path is free; nothing is checked
// again here.
void Exportacion::lanzar(const Ruta& salida, const proyecto::AjustesRender& ajustes,
                         std::optional<medios::FormatoAudio> audio) {
    const render::OpcionesExportar opciones{
        .archivo_proyecto = sesion_.ruta(),
        .salida = salida,
        .calidad = render::calidad_de_texto(ajustes.calidad).value_or(medios::Calidad::normal),
        .hardware = !ajustes.sin_hardware,
        .decodificar_en_hardware = !ajustes.sin_hardware};
    // Pending changes are confirmed before the project is copied below, so that the copy includes
    // them.
    sesion_.confirmar_pendientes();
    transporte_.parar();
    en_curso_ = {sesion_.ruta(), salida, audio.has_value(), base::ahora_ms()};
    trabajo_ = trabajos_.lanzar(
        "exportar",
        [this, copia = sesion_.proyecto(), opciones, audio](Encargo& encargo) {
            const auto avanzar = [&](const render::ProgresoExport& progreso) {
                // Progress is captured by value and handed over through en_gui, because en_curso_
                // is also read outside the job.
                encargo.en_gui([this, progreso] { en_curso_->progreso = progreso; });
            };
            return audio ? render::exportar_audio(copia, opciones, *audio, avanzar, encargo.parar())
                         : render::exportar_video(copia, opciones, avanzar, encargo.parar());
        },
        [this](const Resultado<render::ResultadoExport>& desenlace) {
            // A failure of the job itself is wrapped as an export error, so terminar handles a
            // single type.
            terminar(desenlace ? *desenlace
                               : std::unexpected(render::ErrorExport{desenlace.error()}));
        });
}

void Exportacion::terminar(const render::ResultadoExport& resultado) {
    // Emptied before anything else, so whoever listens to al_terminar finds no export running and
    // can start another. The local copy keeps the details needed below.
    const EnCurso trabajo = *std::exchange(en_curso_, std::nullopt);
    anotar(raiz_, trabajo, resultado);
    if (!resultado) {
        const render::ErrorExport& error = resultado.error();
        // A cancelled export gets the message below but is not reported as a failure.
        if (!error.cancelado) peticiones_.informar_fallo_de_exportar(error.mensaje);
        mensajes_.error(i18n::t("editor-error-exportar", {{"error", error.mensaje}}));
        return al_terminar(std::nullopt);
    }
    std::string texto =
        i18n::t(trabajo.audio ? "editor-exportado-audio" : "editor-exportado",
                {{"ruta", trabajo.salida},
                 {"segundos", i18n::decimal(resultado->segundos, 0)},
                 {trabajo.audio ? "formato" : "codificador", resultado->codificador}});
    for (const std::string& aviso : resultado->avisos) texto += " · " + aviso;
    // With warnings the message is shown as an error even though the file was written, and the
    // rest goes on as usual.
    resultado->avisos.empty() ? mensajes_.informar(std::move(texto))
                              : mensajes_.error(std::move(texto));
    escritorio::mostrar_en_carpeta(trabajo.salida);
    // Audio leaves the last video as it was and signals al_terminar with nothing.
    if (!trabajo.audio) ultimo_video_ = trabajo.salida;
    al_terminar(trabajo.audio ? std::nullopt : ultimo_video_);
}

std::optional<proyecto::Tarea> Exportacion::tarea() const {
    if (!en_curso_) return std::nullopt;
    proyecto::Tarea tarea{.tipo = en_curso_->tipo(),
                          .proyecto = en_curso_->proyecto,
                          .salida = en_curso_->salida,
                          .inicio_ms = en_curso_->inicio_ms};
    if (const auto& progreso = en_curso_->progreso) {
        // The fraction keeps three decimals and the speed one: .12345 becomes .123 and 2.37
        // becomes 2.4. Before the first progress arrives neither is set.
        tarea.fraccion = std::round(progreso->fraccion() * 1000) / 1000;
        tarea.velocidad = std::round(progreso->velocidad * 10) / 10;
    }
    return tarea;
}

}  // namespace tovel::app
