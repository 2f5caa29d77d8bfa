/*
 * Shared steps of the `voz` sub-commands: choosing the input file, merging silence settings with
 * their defaults, reporting progress and linking transcripts. `elegir_entrada` goes from a clip to
 * its medium and from that to a file, through the two lookups that other sub-commands also call by
 * themselves.
 */
#include "cli/voz/comun.hpp"

#include "cli/archivos.hpp"
#include "cli/marco.hpp"
#include "i18n/i18n.hpp"

namespace tovel::cli {
namespace {

constexpr size_t ancho_de_etiqueta = 40;

}  // namespace

using i18n::t;
using proyecto::Proyecto;

Respuesta manejar(const orden::Voz& orden) {
    // The type held in the variant picks the `manejar` overload, so a new action needs an overload
    // of its own.
    return std::visit([](const auto& accion) { return manejar(accion); }, orden.accion);
}

Resultado<std::string> medio_del_clip(const Proyecto& proyecto, const std::string& id) {
    const proyecto::Clip* clip = proyecto.clip(id);
    if (!clip) return fallo(t("cli-no-hay-clip", {{"clip", id}}));
    // A clip can exist and still have no medium behind it, which gets its own message.
    if (!clip->contenido.medio()) return fallo(t("cli-voz-clip-sin-archivo", {{"clip", id}}));
    return clip->contenido.medio()->medio;
}

Resultado<Ruta> archivo_del_medio(const Proyecto& proyecto, const Ruta& ruta,
                                  const std::string& medio) {
    const auto archivo = proyecto.ruta_medio(carpeta_de_ruta(ruta), medio);
    if (!archivo) return fallo(t("cli-no-hay-medio", {{"medio", medio}}));
    return *archivo;
}

Resultado<EntradaVoz> elegir_entrada(const std::optional<Ruta>& entrada,
                                     const std::optional<Ruta>& ruta,
                                     const std::optional<std::string>& clip) {
    if (entrada && ruta) return fallo(t("cli-voz-entrada-o-proyecto"));
    // A file alone needs no project, so `medio` stays empty and `proyecto` unset. A file with a
    // clip falls through to the refusal below.
    if (entrada && !clip) return EntradaVoz{*entrada};
    if (!ruta || !clip) return fallo(t("cli-voz-falta-entrada"));

    auto proyecto = INTENTAR(Proyecto::cargar(*ruta));
    const auto medio = INTENTAR(medio_del_clip(proyecto, *clip));
    const auto archivo = INTENTAR(archivo_del_medio(proyecto, *ruta, medio));
    // The project is moved last, once the lookups that read it are done.
    return EntradaVoz{archivo, medio, std::move(proyecto)};
}

Resultado<voz::ParametrosSilencios> parametros_de(const AjustesSilencio& ajustes) {
    // Starts from the defaults and replaces only what was given; validation comes after, so it
    // sees the final combination.
    voz::ParametrosSilencios p;
    p.minimo = ajustes.minimo.value_or(p.minimo);
    p.margen_antes = ajustes.margen_antes.value_or(p.margen_antes);
    p.margen_despues = ajustes.margen_despues.value_or(p.margen_despues);
    p.sobre_ruido_db = ajustes.sobre_ruido.value_or(p.sobre_ruido_db);
    INTENTAR(p.validar());
    return p;
}

voz::Progreso mostrar_lectura(LineaDeProgreso& linea, std::string etiqueta) {
    // The label is owned by the callback, but the line is held by reference.
    return [&linea, etiqueta = std::move(etiqueta)](uint64_t hecho, uint64_t total) {
        linea.mostrar_paso(etiqueta, ancho_de_etiqueta, base::fraccion(hecho, total));
    };
}

voz::ProgresoEtapa mostrar_etapas(LineaDeProgreso& linea) {
    return [&linea](voz::Etapa etapa, float fraccion) {
        linea.mostrar_paso(voz::etiqueta(etapa), ancho_de_etiqueta, fraccion);
    };
}

Respuesta enlazar_transcripciones(const Ruta& ruta, const voz::Enlaces& enlaces,
                                  SalidaOrden salida) {
    // With nothing to link, no edit is opened.
    if (enlaces.empty()) return salida;
    return editar(ruta, t("cli-historial-transcribir"), [&](Proyecto& proyecto) -> Respuesta {
        voz::poner_enlaces(proyecto, carpeta_de_ruta(ruta), enlaces);
        return salida;
    });
}

}  // namespace tovel::cli
