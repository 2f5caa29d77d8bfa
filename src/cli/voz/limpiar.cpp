/*
 * Finds silences, filler words and repetitions in a project's voice clips, lists them with
 * numbers, and cuts the chosen ones when asked to apply. The handler reads the options, loads the
 * project, analyzes each medium once and checks the chosen numbers before it edits anything.
 * Proposals are numbered by their place in timeline order, and both the listing and `solo` rely on
 * that same numbering. Transcripts obtained on the way are linked to the project even when nothing
 * is cut.
 */
#include <algorithm>
#include <set>

#include "base/json/json.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "base/utiles.hpp"
#include "cli/archivos.hpp"
#include "cli/marco.hpp"
#include "cli/textos.hpp"
#include "cli/voz/comun.hpp"
#include "i18n/i18n.hpp"
#include "voz/analisis.hpp"

namespace tovel::cli {
namespace {

using accion_voz::Limpiar;
using i18n::t;
using proyecto::Proyecto;
using Propuestas = std::vector<voz::PropuestaEnLinea>;

struct Hallazgos {
    Propuestas propuestas;  ///< In timeline order; they are numbered from 1.
    std::vector<std::string> avisos;
    voz::Enlaces enlaces;
};

Resultado<voz::OpcionesAnalisis> opciones_de(const Limpiar& accion) {
    voz::OpcionesAnalisis opciones{.limpieza = {.proponer_silencios = !accion.sin_silencios,
                                                .proponer_muletillas = !accion.sin_muletillas,
                                                .proponer_repeticiones = !accion.sin_repeticiones}};
    if (accion.muletillas) {
        // A list given by the user replaces the default filler words instead of adding to them.
        opciones.limpieza.muletillas.clear();
        for (const std::string& texto : *accion.muletillas) {
            opciones.limpieza.muletillas.push_back(INTENTAR(voz::limpieza::leer_muletilla(texto)));
        }
    }
    opciones.silencios = INTENTAR(parametros_de(accion.ajustes));
    opciones.transcripcion->idioma = accion.idioma;
    if (accion.modelo) opciones.transcripcion->modelo = *accion.modelo;
    // Has to come after the lines above, which write through `transcripcion`; resetting it earlier
    // would leave them dereferencing an empty optional.
    if (accion.sin_transcribir) opciones.transcripcion.reset();
    return opciones;
}

Resultado<Hallazgos> analizar(const Proyecto& proyecto, const Limpiar& accion,
                              const voz::OpcionesAnalisis& opciones) {
    // A clip that was named is taken as it is; otherwise the clips come from `clips_con_voz`.
    const proyecto::Ids clips =
        accion.clip ? proyecto::Ids{*accion.clip} : voz::clips_con_voz(proyecto);
    if (clips.empty()) return fallo(t("cli-voz-sin-clips"));
    std::set<std::string> medios;
    // The set makes clips that share a medium cost one analysis: three clips cut from one take
    // give one entry. A clip that is missing or has no medium stops the command here, before any
    // long work.
    for (const std::string& clip : clips) medios.insert(INTENTAR(medio_del_clip(proyecto, clip)));

    Hallazgos hallazgos;
    for (const std::string& medio : medios) {
        const Ruta archivo = INTENTAR(archivo_del_medio(proyecto, accion.proyecto, medio));
        const Ruta nombre = archivo.filename();
        // Declared before `progreso`, whose callbacks refer to it, and new for each medium.
        LineaDeProgreso linea;
        const voz::ProgresoAnalisis progreso{
            mostrar_lectura(linea, t("cli-voz-silencios-de", {{"nombre", nombre}})),
            mostrar_etapas(linea),
            mostrar_lectura(linea, t("cli-voz-propuestas-de", {{"nombre", nombre}}))};
        auto enlazada =
            voz::transcripcion_enlazada(proyecto, carpeta_de_ruta(accion.proyecto), medio);
        // A copy for each take, because the transcript's destination depends on the medium.
        voz::OpcionesAnalisis de_la_toma = opciones;
        if (de_la_toma.transcripcion)
            de_la_toma.transcripcion->destino =
                voz::destino_en_proyecto(proyecto, accion.proyecto, medio);
        const auto toma =
            INTENTAR(voz::analizar_toma(archivo, std::move(enlazada), de_la_toma, progreso));

        // Kept by medium id, for the edit that later links them in the project.
        if (toma.transcripcion) hallazgos.enlaces[medio] = *toma.transcripcion;
        if (toma.ruido_cercano)
            hallazgos.avisos.push_back(t("cli-voz-ruido-cercano", {{"nombre", nombre}}));
        // An unreadable transcript is reported with its own error, and then the notice of a
        // missing one is skipped.
        if (toma.transcripcion_ilegible) {
            hallazgos.avisos.push_back(
                t("cli-voz-transcripcion-ilegible", {{"error", *toma.transcripcion_ilegible}}));
        } else if (toma.falta_transcripcion) {
            hallazgos.avisos.push_back(
                t("cli-voz-sin-transcripcion",
                  {{"nombre", nombre}, {"motivo", t("cli-voz-quita-sin-transcribir")}}));
        }
        // Takes proposals from the medium's time to the timeline, for the clips under study.
        std::ranges::move(voz::propuestas_en_linea(proyecto, medio, toma.propuestas, clips),
                          std::back_inserter(hallazgos.propuestas));
    }
    // Media were visited in the order of their ids, so their proposals must be merged by start
    // time before they are numbered. The stable sort keeps the order of those that start together.
    std::ranges::stable_sort(hallazgos.propuestas, base::MenorTotal(),
                             [](const auto& una) { return una.linea.desde; });
    return hallazgos;
}

bool esta_elegida(const Limpiar& accion, uint64_t numero) {
    // Without a `solo` list everything is chosen; an empty list, though, chooses nothing.
    return !accion.solo || base::contiene(*accion.solo, numero);
}

Resultado<Propuestas> elegir(const Propuestas& propuestas, const Limpiar& accion) {
    // Checks all the numbers before choosing. With 5 proposals, 0 and 6 are refused, and the whole
    // command fails instead of skipping them.
    for (const uint64_t numero : accion.solo.value_or(std::vector<uint64_t>())) {
        if (numero >= 1 && numero <= propuestas.size()) continue;
        return fallo(t("cli-voz-no-hay-propuesta",
                       {{"numero", std::to_string(numero)}, {"total", propuestas.size()}}));
    }
    Propuestas elegidas;
    for (size_t i = 0; i < propuestas.size(); ++i) {
        // Walks the proposals and not the list, so the result stays in timeline order without
        // repeats: `solo` of 3, 1, 3 gives proposals 1 and 3.
        if (esta_elegida(accion, i + 1)) elegidas.push_back(propuestas[i]);
    }
    return elegidas;
}

/// A time of a proposal's line, whose kind and reason are Spanish in every language: Spanish too,
/// so that the line is of one language.
std::string tiempo_de_linea(double segundos) {
    return base::reemplazar(base::texto_minutos(segundos, 3), ".", ",");
}

/// Every line of the text ends in a line feed, so that a summary can follow.
SalidaOrden listar(const Hallazgos& hallazgos, const Limpiar& accion, double total) {
    std::string texto;
    json::Lista lista;
    for (const voz::PropuestaEnLinea& una : hallazgos.propuestas) {
        // The list gains one value per proposal, so its size gives the number, counted from 1.
        const size_t numero = lista.size() + 1;
        const voz::Propuesta& propuesta = una.propuesta;
        // The scissors mark only what this run is going to cut, so a plain listing shows none.
        texto += fmt::format("{:>3}. {}{:<10} {}–{}  {}{}\n", numero,
                             accion.aplicar && esta_elegida(accion, numero) ? "✂ " : "",
                             voz::etiqueta(propuesta.tipo), tiempo_de_linea(una.linea.desde),
                             tiempo_de_linea(una.linea.hasta),
                             propuesta.texto.empty() ? "" : "«" + propuesta.texto + "» · ",
                             propuesta.motivo);
        // The reference is good only until the next `emplace_back`, so the value is completed
        // within this turn of the loop.
        json::Valor& valor = lista.emplace_back(json::a_valor(propuesta));
        valor.poner("numero", numero);
        valor.poner("clip", una.clip);
        valor.poner("medio", una.medio);
        valor.poner("linea_t0", una.linea.desde);
        valor.poner("linea_t1", una.linea.hasta);
    }
    for (const std::string& aviso : hallazgos.avisos) texto += aviso + '\n';
    return {texto,
            json::Objeto{{"propuestas", lista}, {"avisos", hallazgos.avisos}, {"total", total}}};
}

}  // namespace

Respuesta manejar(const Limpiar& accion) {
    const auto opciones = INTENTAR(opciones_de(accion));
    const auto analizado = INTENTAR(Proyecto::cargar(accion.proyecto));
    const auto hallazgos = INTENTAR(analizar(analizado, accion, opciones));
    const auto elegidas = INTENTAR(elegir(hallazgos.propuestas, accion));
    const double total = voz::duracion_de(elegidas);
    SalidaOrden salida = listar(hallazgos, accion, total);

    // Nothing is to be cut, either because it was not asked for or because `solo` was empty or
    // there were no proposals.
    if (!accion.aplicar || elegidas.empty()) {
        const size_t n = hallazgos.propuestas.size();
        salida.texto +=
            n == 0 ? t("cli-voz-nada-que-limpiar")
                   : t("cli-voz-propuestas", {{"n", n}, {"total", numero_con_menos(total)}});
        return enlazar_transcripciones(accion.proyecto, hallazgos.enlaces, std::move(salida));
    }
    // The analysis ran on `analizado`, while `p` is the project being edited; `aplicar_propuestas`
    // receives both, along with the links, so cuts and links go in one edit.
    return editar(accion.proyecto, t("cli-historial-limpiar-voz"), [&](Proyecto& p) -> Respuesta {
        const auto cortes = INTENTAR(voz::aplicar_propuestas(
            p, analizado, elegidas, hallazgos.enlaces, carpeta_de_ruta(accion.proyecto)));
        salida.json.poner("quitado", cortes.quitado);
        // Read after the cuts, so it is the new length.
        salida.json.poner("duracion", p.duracion());
        salida.texto += t("cli-voz-quitadas", {{"n", cortes.propuestas},
                                               {"quitado", numero_con_menos(cortes.quitado)},
                                               {"duracion", texto_tiempo(p.duracion())}});
        return salida;
    });
}

}  // namespace tovel::cli
