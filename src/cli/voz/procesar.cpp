/*
 * Runs a voice recording through the processing chain and writes the result to a new or a named
 * file; when the input came from a clip, it also puts that file in the project. Settings, input
 * and destination are resolved first, so most refusals come before the long processing. The
 * project is loaded once to find the input and edited only at the end, which is why
 * `poner_en_proyecto` must cope with a clip that changed or vanished meanwhile. A second handler
 * lists the presets.
 */
#include "voz/procesar.hpp"

#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "catalogo/carpetas.hpp"
#include "cli/archivos.hpp"
#include "cli/marco.hpp"
#include "cli/textos.hpp"
#include "cli/voz/comun.hpp"
#include "i18n/i18n.hpp"

namespace tovel::cli {
namespace {

using i18n::t;

/// The preset, whose name is empty when none was asked for, under the options that were given.
Resultado<voz::Preset> ajustes_de(const accion_voz::Procesar& accion) {
    voz::Preset preset;
    if (accion.preset) preset = INTENTAR(voz::parametros::preset_por_nombre(*accion.preset));
    voz::ParametrosVoz& p = preset.parametros;
    // The flags only push one way: without them, the preset's own choice stands.
    if (accion.sin_ruido) p.reduccion_ruido = false;
    if (accion.mono) p.mono = true;
    if (accion.float32) p.formato = voz::FormatoWav::Float32;

    for (size_t i = 0; i < accion.ajustes.size(); ++i) {
        // The settings are matched to the table by position: `ajustes[i]` goes to the field that
        // `TABLA[i]` points to. Both must keep the same order, or a value would land in another
        // parameter.
        if (accion.ajustes[i]) p.*voz::parametros::TABLA[i].campo = *accion.ajustes[i];
    }
    // Runs last, so that it judges the preset and the options together.
    INTENTAR(p.validar());
    return preset;
}

std::string texto_procesada(const voz::ResultadoProcesar& informe, const std::string& preset) {
    const auto nivel = [](std::optional<double> db) {
        // A level is absent when there was nothing to measure, and is then shown as silence.
        return db ? i18n::decimal(*db, 1) : t("cli-voz-silencio");
    };
    return t(
        "cli-voz-procesada",
        {{"ruta", informe.salida},
         {"canales", t(informe.canales == 1 ? "cli-voz-mono" : "cli-voz-estereo")},
         {"duracion", texto_tiempo(informe.duracion)},
         {"preset", preset.empty() ? "" : " · " + t("cli-voz-preset-usado", {{"nombre", preset}})},
         {"antes", nivel(informe.lufs_antes)},
         {"despues", nivel(informe.lufs_despues)},
         {"pico", nivel(informe.pico_db)},
         {"ruido", informe.reduccion_ruido ? "" : " · " + t("cli-voz-sin-reduccion")}});
}

/// Where the voice goes: the name given, or a free one, which then takes the place of the voice
/// that tovel made of the take before, while that is unchanged.
struct Destino {
    // `procesar` may replace it with the path where the voice finally stays.
    Ruta ruta;
    bool nombrado = false;
    // The earlier voice of this take, if there is one; looked up only when no name was given.
    std::optional<Ruta> anterior;
};

// Writes the processed file and builds the answer. `destino` is changed in place, so the caller
// must read its path after this call.
Respuesta procesar(const Ruta& entrada, Destino& destino, const voz::Preset& preset) {
    // A name given is the person's choice; the default one is only ever a new file.
    const auto si_existe = destino.nombrado ? voz::SiExiste::Reemplazar : voz::SiExiste::Fallar;
    LineaDeProgreso linea;
    const auto mostrar = [&](voz::PasoVoz paso, float fraccion) {
        // Steps count from zero, so the first one shows as 1. The label is already padded to 32
        // here, hence the width of 0.
        linea.mostrar_paso(fmt::format("[{}/{}] {:<32}", static_cast<int>(paso) + 1,
                                       voz::pasos_de_voz, voz::etiqueta(paso)),
                           0, fraccion);
    };
    auto informe = INTENTAR(
        voz::procesar_archivo(entrada, destino.ruta, preset.parametros, mostrar, {}, si_existe));
    if (!destino.nombrado) {
        // Only a default name is settled, and only once the file exists. The path may change, so
        // the report is corrected before the text and the JSON are built from it.
        destino.ruta =
            voz::asentar_voz(entrada, destino.ruta, destino.anterior, catalogo::carpeta_datos());
        informe.salida = destino.ruta.string();
    }
    return SalidaOrden{
        texto_procesada(informe, preset.nombre),
        json::Objeto{{"informe", json::a_valor(informe)},
                     {"preset", preset.nombre.empty() ? json::Valor() : preset.nombre},
                     {"parametros", json::a_valor(preset.parametros)}}};
}

/// Adds the processed file to the project as it is now, which may not be as `entrada` found it.
Respuesta poner_en_proyecto(const Ruta& ruta, const std::string& clip, const EntradaVoz& entrada,
                            const Ruta& procesado, SalidaOrden salida) {
    return editar(ruta, t("cli-historial-procesar-voz"), [&](proyecto::Proyecto& p) -> Respuesta {
        const Ruta carpeta = carpeta_de_ruta(ruta);
        // The probe of the processed file is handed over as a function, for `aplicar_voz` to call.
        const auto puesta = voz::aplicar_voz(p, carpeta, clip, entrada.medio,
                                             [&] { return sondear_medio(carpeta, procesado); });
        if (!puesta) {
            using enum voz::FalloDeVoz::Motivo;
            const auto& [motivo, detalle] = puesta.error();
            // The message about a vanished clip is kept for one that needed a track of its own in
            // the project as first loaded; otherwise the general detail is shown. Reads
            // `entrada.proyecto`, so the input must have come from a project.
            if (motivo == ClipDesaparecido && voz::necesita_pista_propia(*entrada.proyecto, clip))
                return fallo(t("cli-voz-clip-desaparecio"));
            if (motivo == ClipCambiado)
                return fallo(t("cli-voz-clip-cambio", {{"clip", clip}, {"ruta", procesado}}));
            return fallo(detalle);
        }
        const auto& [medio, aparte] = *puesta;

        salida.json.poner("clip", clip);
        salida.json.poner("medio", medio);
        salida.json.poner("medio_original", entrada.medio);
        salida.texto += '\n';
        // Set when the voice went to a clip of its own on another track; otherwise the clip itself
        // now uses the new medium.
        if (aparte) {
            salida.json.poner("clip_voz", aparte->clip);
            salida.json.poner("pista_voz", aparte->pista);
            salida.texto += t("cli-voz-va-en",
                              {{"id", aparte->clip}, {"pista", aparte->pista}, {"clip", clip}});
        } else {
            salida.texto += t("cli-voz-usa-ahora",
                              {{"clip", clip}, {"nuevo", medio}, {"antes", entrada.medio}});
        }
        return salida;
    });
}

}  // namespace

Respuesta manejar(const accion_voz::Procesar& accion) {
    const auto preset = INTENTAR(ajustes_de(accion));
    const auto entrada = INTENTAR(elegir_entrada(accion.entrada, accion.proyecto, accion.clip));
    // Points into `entrada`, which outlives its uses; null when the input is a plain file.
    const proyecto::Proyecto* proyecto = entrada.proyecto ? &*entrada.proyecto : nullptr;
    const Ruta archivo_proyecto = accion.proyecto.value_or(Ruta());
    Destino destino{.nombrado = accion.salida.has_value()};
    if (accion.salida) {
        destino.ruta = *accion.salida;
    } else {
        destino.anterior = voz::voz_anterior(entrada.archivo, catalogo::carpeta_datos());
        destino.ruta = INTENTAR(voz::salida_libre(entrada.archivo, proyecto, archivo_proyecto));
    }
    // A plain file has no project to update, so the answer of the processing is the final one.
    if (!proyecto) return procesar(entrada.archivo, destino, preset);

    // Checked before processing, so that a refused output costs no work and writes nothing.
    INTENTAR(voz::comprobar_salida(entrada.archivo, destino.ruta, proyecto, archivo_proyecto));
    auto salida = INTENTAR(procesar(entrada.archivo, destino, preset));
    // Both optionals hold a value here, because `elegir_entrada` returns a project only when it
    // was given a path and a clip.
    return poner_en_proyecto(*accion.proyecto, *accion.clip, entrada, destino.ruta,
                             std::move(salida));
}

Respuesta manejar(const accion_voz::Presets&) {
    // Zero also gets a plus, since only negative gains bring their own sign.
    const auto con_signo = [](double db) { return (db < 0 ? "" : "+") + i18n::numero(db); };
    const auto presets = voz::parametros::presets();
    std::vector<std::string> lineas;
    for (const auto& [nombre, p] : presets) {
        lineas.push_back(
            fmt::format("{:<16} {}", nombre,
                        t("cli-voz-preset", {{"graves", con_signo(p.graves_ganancia)},
                                             {"agudos", con_signo(p.agudos_ganancia)},
                                             {"puerta", i18n::numero(p.puerta_umbral)},
                                             {"compresor", i18n::numero(p.compresor_umbral)},
                                             {"ratio", i18n::numero(p.compresor_ratio)},
                                             {"lufs", i18n::numero(p.lufs_objetivo)}})));
    }
    return SalidaOrden{base::unir(lineas, "\n"), json::a_valor(presets)};
}

}  // namespace tovel::cli
