/*
 * Builds subtitles from the transcripts of a project, lists them, and on request saves them as SRT
 * and inserts them as clips. The project is loaded and the SRT path checked before anything is
 * built. One `SalidaOrden` then passes through the steps, each adding its own text and JSON keys.
 * The file is written before the insertion, so a failed insertion leaves it in place.
 */
#include "voz/subtitulos.hpp"

#include "base/texto.hpp"
#include "catalogo/catalogo.hpp"
#include "catalogo/plantillas/insertar.hpp"
#include "cli/archivos.hpp"
#include "cli/marco.hpp"
#include "cli/textos.hpp"
#include "cli/voz/comun.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/salida.hpp"

namespace tovel::cli {
namespace {

using i18n::t;
using proyecto::Proyecto;

// Starts from the defaults of `LimitesFrase` and replaces just what the order gives. The two
// limits treat zero differently: 0 words becomes 1, while 0 or negative seconds keep the default.
voz::LimitesFrase limites_de(const accion_voz::Subtitulos& accion) {
    voz::LimitesFrase limites;
    if (accion.max_palabras) limites.max_palabras = std::max<size_t>(*accion.max_palabras, 1);
    if (accion.max_segundos.value_or(0) > 0) limites.max_segundos = *accion.max_segundos;
    return limites;
}

// Fills the text and the JSON in one pass, so both hold the same phrases in the same order.
SalidaOrden listar(const voz::Subtitulos& subtitulos) {
    std::string texto = t("cli-voz-subtitulos",
                          {{"n", subtitulos.frases.size()}, {"palabras", subtitulos.palabras}});
    json::Lista frases;
    for (const auto& frase : subtitulos.frases) {
        texto += fmt::format("\n  {}–{}  {}", texto_tiempo(frase.desde), texto_tiempo(frase.hasta),
                             frase.texto);
        frases.push_back(
            json::Objeto{{"t0", frase.desde}, {"t1", frase.hasta}, {"texto", frase.texto}});
    }
    return {texto, json::Objeto{{"frases", frases}, {"palabras", subtitulos.palabras}}};
}

Resultado<> guardar_srt(const Ruta& srt, const voz::Subtitulos& subtitulos,
                        const proyecto::ContextoSalida& contexto) {
    // Checked again just before writing, since the check in `manejar` came before the subtitles
    // were built and the path may have changed since.
    INTENTAR(proyecto::comprobar_salida(srt, contexto));
    const auto escrito = plataforma::escribir_atomico(srt, subtitulos.a_srt(),
                                                      proyecto::permisos_de_salida(srt, contexto));
    if (!escrito) {
        return fallo(
            t("cli-voz-subtitulos-error-srt", {{"ruta", srt}, {"error", escrito.error().causa()}}));
    }
    return {};
}

/// Why the first transcript that the project's media have cannot be read, if one cannot.
std::optional<std::string> transcripcion_ilegible(const Proyecto& proyecto, const Ruta& carpeta) {
    // Stops at the first failure; a transcript that reads well does not end the search.
    for (const auto& [id, medio] : proyecto.medios) {
        const auto ruta = proyecto.ruta_transcripcion(carpeta, id);
        // A medium without a transcript path, or with nothing at that path, is passed over: that
        // is an absence, not a read error.
        if (!ruta || !plataforma::metadatos_sin_seguir(*ruta)) continue;
        if (const auto leida = proyecto::Transcripcion::leer(*ruta); !leida) return leida.error();
    }
    return std::nullopt;
}

// Returns a copy of the template, because the catalogue it is found in ends with this function.
// When the id is unknown, the failure names the ids of the subtitle templates to choose from.
Resultado<catalogo::Plantilla> buscar_plantilla(const Ruta& carpeta, const std::string& id) {
    const auto local = catalogo::cargar_sin_cache(carpeta);
    if (const auto* plantilla = local.buscar_plantilla(id)) return *plantilla;
    // Views into `local`, valid because the message is put together before it goes away.
    std::vector<std::string_view> hay;
    for (const auto& plantilla : local.plantillas) {
        if (plantilla.categoria == catalogo::CategoriaPlantilla::Subtitulo)
            hay.push_back(plantilla.id);
    }
    return fallo(t("cli-plantilla-no-hay", {{"id", id}, {"hay", base::unir(hay, ", ")}}));
}

Respuesta insertar(const accion_voz::Subtitulos& accion, const voz::Subtitulos& subtitulos,
                   SalidaOrden salida) {
    // Resolved before `editar` is called, so that an unknown template fails without starting an
    // edit.
    const auto plantilla = INTENTAR(buscar_plantilla(
        carpeta_de_ruta(accion.proyecto), accion.plantilla.value_or("subtitulo-contorno")));
    std::vector<catalogo::FraseLinea> frases;
    for (const auto& frase : subtitulos.frases)
        frases.push_back({frase.texto, frase.desde, frase.hasta});

    // The change is made on `p`, the project that `editar` hands over, and not on the constant one
    // that `manejar` loaded. `salida` is extended once the clips are in, so its text does not
    // announce an insertion that failed.
    return editar(accion.proyecto, t("cli-historial-subtitulos"), [&](Proyecto& p) -> Respuesta {
        const auto puestos = INTENTAR(catalogo::subtitulos_con_plantilla(p, plantilla, frases));
        salida.texto += '\n' + t("cli-voz-subtitulos-puestos", {{"n", puestos.clips},
                                                                {"pista", puestos.pista},
                                                                {"plantilla", plantilla.nombre}});
        salida.json.poner("pista", puestos.pista);
        salida.json.poner("clips", puestos.clips);
        return salida;
    });
}

}  // namespace

Respuesta manejar(const accion_voz::Subtitulos& accion) {
    const auto proyecto = INTENTAR(Proyecto::cargar(accion.proyecto));
    const proyecto::ContextoSalida contexto{.proyecto = &proyecto,
                                            .archivo_proyecto = accion.proyecto};
    // An output path that is refused ends the order here, before the transcripts are gone through.
    if (accion.srt) INTENTAR(proyecto::comprobar_salida(*accion.srt, contexto));
    const Ruta carpeta = carpeta_de_ruta(accion.proyecto);
    const auto subtitulos = voz::subtitulos_de(proyecto, carpeta, limites_de(accion));
    // No words can mean no transcript or one that cannot be read. The two get different messages,
    // since only the first is solved by transcribing.
    if (subtitulos.palabras == 0) {
        // Transcribing again would go over that file: the person is told what is wrong with it.
        if (const auto ilegible = transcripcion_ilegible(proyecto, carpeta))
            return fallo(t("cli-voz-subtitulos-ilegible", {{"error", *ilegible}}));
        return fallo(t("cli-voz-subtitulos-sin-transcripcion"));
    }

    SalidaOrden salida = listar(subtitulos);
    if (accion.srt) {
        INTENTAR(guardar_srt(*accion.srt, subtitulos, contexto));
        salida.texto += '\n' + t("cli-voz-subtitulos-srt", {{"ruta", *accion.srt}});
        salida.json.poner("srt", *accion.srt);
    }
    // Without `insertar` the project is left as it was, and the listing, with any SRT path, is the
    // answer.
    return accion.insertar ? insertar(accion, subtitulos, std::move(salida)) : salida;
}

}  // namespace tovel::cli
