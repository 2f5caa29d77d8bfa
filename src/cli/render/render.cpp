/*
 * Exports a project to a video or an audio file. `preparar` merges the command's options with the
 * project's saved settings into an `Encargo`, and every check on them happens there, before the
 * output's folder is created. `exportar` runs the job, showing progress and passing an
 * interruption on to it as a stop request. `informar` then describes the finished file as text and
 * JSON.
 */
#include "catalogo/carpetas.hpp"
#include "cli/archivos.hpp"
#include "cli/manejadores.hpp"
#include "cli/progreso.hpp"
#include "cli/render/tarea.hpp"
#include "cli/textos.hpp"
#include "cli/valores.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/interrupcion.hpp"
#include "plataforma/memoria.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/salida.hpp"

namespace tovel::cli {
namespace {

using medios::FormatoAudio;
using proyecto::Proyecto;

/// What the options and the project's saved settings come to.
struct Encargo {
    render::OpcionesExportar opciones;
    std::optional<FormatoAudio> audio;  ///< None for a video.
};

// The saved settings name the output only when the command says nothing about it.
bool usa_ajustes_guardados(const orden::Render& orden, const Proyecto& proyecto) {
    // Naming an output, giving a format or asking for audio alone is enough to set the saved
    // output aside.
    return !orden.salida && !orden.formato && !orden.solo_audio && proyecto.render;
}

// None when neither the command nor the saved settings name an output; the caller then makes one
// up.
std::optional<Ruta> salida_nombrada(const orden::Render& orden, const Proyecto& proyecto) {
    if (!usa_ajustes_guardados(orden, proyecto)) return orden.salida;
    return Proyecto::ruta_render(*proyecto.render, orden.proyecto);
}

// Decides between audio and video, and in what format. An explicit format wins, then the extension
// of the named output, then the wish for audio alone, which gives WAV. None means a video.
Resultado<std::optional<FormatoAudio>> formato_de_audio(const orden::Render& orden,
                                                        const Proyecto& proyecto,
                                                        const std::optional<Ruta>& salida) {
    if (orden.formato) {
        // An explicit format must be an audio one; there is no falling back to the extension.
        if (const auto formato = medios::formato_de_extension(*orden.formato)) return formato;
        return fallo(i18n::t("cli-formato-audio-invalido", {{"formato", *orden.formato}}));
    }
    if (salida) {
        const auto formato =
            medios::formato_de_extension(plataforma::extension_minusculas(*salida));
        if (formato) return formato;
        // An audio-only project can't go to a file whose extension names no audio format, such as
        // a video's.
        if (proyecto.ajustes.solo_audio) return fallo(i18n::t("cli-render-proyecto-de-audio"));
    }
    if (orden.solo_audio || proyecto.ajustes.solo_audio) return FormatoAudio::Wav;
    return std::nullopt;
}

// One end is enough: in a project of 60 seconds, a start of 5 gives 5 to 60, and an end of 20
// gives 0 to 20. With neither there is no range.
Resultado<std::optional<proyecto::Tramo>> leer_rango(const orden::Render& orden,
                                                     const Proyecto& proyecto) {
    const auto desde = INTENTAR(leer_tiempo_opcional(orden.desde));
    const auto hasta = INTENTAR(leer_tiempo_opcional(orden.hasta));
    if (!desde && !hasta) return std::nullopt;
    return proyecto::Tramo{desde.value_or(0), hasta.value_or(proyecto.duracion())};
}

// Puts the output in the project's folder under the project's name, with the audio format's
// extension or `mp4`.
Ruta salida_por_defecto(const Ruta& archivo_proyecto, std::optional<FormatoAudio> audio) {
    return carpeta_de_ruta(archivo_proyecto) /
           fmt::format("{}.{}", proyecto::nombre_desde_archivo(archivo_proyecto),
                       audio ? render::extension_de(*audio) : "mp4");
}

// The order of the steps matters. The named output comes first because its extension can decide
// the format, and the format comes before the default output, whose extension depends on it.
Resultado<Encargo> preparar(const orden::Render& orden, const Proyecto& proyecto) {
    const auto nombrada = salida_nombrada(orden, proyecto);
    Encargo encargo{.audio = INTENTAR(formato_de_audio(orden, proyecto, nombrada))};
    render::OpcionesExportar& opciones = encargo.opciones;
    opciones.archivo_proyecto = orden.proyecto;
    opciones.salida = nombrada.value_or(salida_por_defecto(orden.proyecto, encargo.audio));
    // Applies to any output, whether it was named, saved or made up; the stricter check below is
    // for saved ones.
    INTENTAR(render::comprobar_salida(proyecto, orden.proyecto, opciones.salida));
    // A project that came from elsewhere must not choose what its render replaces.
    if (usa_ajustes_guardados(orden, proyecto)) {
        INTENTAR(proyecto::comprobar_salida_guardada(opciones.salida, orden.proyecto,
                                                     catalogo::carpeta_datos()));
    }
    opciones.rango = INTENTAR(leer_rango(orden, proyecto));
    // Quality and hardware concern video alone, so an audio export leaves before a wrong quality
    // could make it fail.
    if (encargo.audio) return encargo;

    // Unlike the saved output, the saved quality and hardware choice still count when the command
    // names its own output.
    const auto guardados = proyecto.render.value_or(proyecto::AjustesRender{});
    const std::string texto = orden.calidad.value_or(guardados.calidad);
    const auto calidad = render::calidad_de_texto(texto);
    // The text may come from the project and not from the command, so the message quotes it.
    if (!calidad) return fallo(i18n::t("cli-calidad-invalida", {{"calidad", texto}}));
    opciones.calidad = *calidad;
    // Either side can turn the hardware off, and neither can turn it back on against the other.
    opciones.hardware = !orden.sin_hardware && !guardados.sin_hardware;
    return encargo;
}

// Runs the export to its end or until it is stopped, and returns the result as it came, errors
// included.
render::ResultadoExport exportar(const Proyecto& proyecto, const Encargo& encargo) {
    const render::OpcionesExportar& opciones = encargo.opciones;
    // Dying on the spot would leave the unfinished file behind, large and hidden.
    const plataforma::InterrupcionAplazada interrupcion;
    std::stop_source parar;
    TareaEnCurso tarea(encargo.audio.has_value(), opciones.archivo_proyecto, opciones.salida);
    LineaDeProgreso linea;
    // Borrows the locals above, so it must not be called once this function has returned.
    const auto al_avanzar = [&](const render::ProgresoExport& progreso) {
        // An interruption is noticed when progress is reported, and here it just asks the export
        // to stop; the export then returns by itself.
        if (interrupcion.pedida()) parar.request_stop();
        tarea.avance(progreso.fraccion(), progreso.velocidad);
        linea.mostrar(
            i18n::t("cli-render-progreso", {{"pct", texto_porcentaje(progreso.fraccion())},
                                            {"velocidad", i18n::decimal(progreso.velocidad, 1)}}));
    };
    // The decoder, the encoder and the text system free large blocks early on, and what the
    // allocator then kept was a few megabytes of the export's peak. The setting holds for the
    // whole process, which here ends with the export; the editor, which goes on to play, keeps
    // the allocator's own.
    plataforma::devolver_bloques_grandes();
    auto resultado =
        encargo.audio ? render::exportar_audio(proyecto, opciones, *encargo.audio, al_avanzar,
                                               parar.get_token())
                      : render::exportar_video(proyecto, opciones, al_avanzar, parar.get_token());
    // The task is told the outcome, good or bad, before the result goes back to the caller.
    tarea.terminar(resultado);
    return resultado;
}

SalidaOrden informar(const Encargo& encargo, const render::Exportado& exportado) {
    const Ruta& salida = encargo.opciones.salida;
    json::Valor valor = json::Objeto{{"salida", salida},
                                     {"duracion", exportado.duracion},
                                     {"segundos", exportado.segundos},
                                     {"codificador", exportado.codificador}};
    // Frames mean nothing for audio, so the JSON has `formato` in that case and `cuadros` for a
    // video.
    if (encargo.audio) {
        valor.poner("formato", render::extension_de(*encargo.audio));
    } else {
        valor.poner("cuadros", exportado.cuadros);
    }
    // The key is left out when there are no warnings, so its presence alone says that there are
    // some.
    if (!exportado.avisos.empty()) valor.poner("avisos", exportado.avisos);
    // Both messages get the same values, though the frame count is zero or unused for audio, and
    // the warnings are joined to the text.
    return {con_avisos(i18n::t(encargo.audio ? "cli-exportado-audio" : "cli-exportado",
                               {{"ruta", salida},
                                {"cuadros", exportado.cuadros},
                                {"duracion", i18n::decimal(exportado.duracion, 1)},
                                {"segundos", i18n::decimal(exportado.segundos, 1)},
                                {"codificador", exportado.codificador}}),
                       exportado.avisos),
            std::move(valor)};
}

}  // namespace

Respuesta manejar(const orden::Render& orden) {
    const Proyecto proyecto = INTENTAR(Proyecto::cargar(orden.proyecto));
    const Encargo encargo = INTENTAR(preparar(orden, proyecto));
    // Done after the checks, so a refused order leaves no new folders behind.
    INTENTAR(plataforma::crear_carpetas(plataforma::carpeta_de(encargo.opciones.salida)));
    const auto exportado = exportar(proyecto, encargo);
    // A stop that was asked for gets its own message with the output's path; other errors pass
    // through unchanged below.
    if (!exportado && exportado.error().cancelado) {
        return fallo(i18n::t("cli-render-detenido", {{"ruta", encargo.opciones.salida}}));
    }
    return informar(encargo, INTENTAR(exportado));
}

}  // namespace tovel::cli
