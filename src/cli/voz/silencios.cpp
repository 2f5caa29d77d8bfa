/*
 * Finds the quiet stretches of an audio file and reports them as text and as JSON. The input is
 * chosen first, from a file or from a project's clip, and then analysed under a progress line.
 * When it comes from a project, the stretches are also mapped to times on the line. Both outputs
 * are built from the same two lists, which are tied together by `indice`.
 */
#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "cli/textos.hpp"
#include "cli/voz/comun.hpp"
#include "i18n/i18n.hpp"
#include "proyecto/consultas.hpp"
#include "voz/analisis.hpp"

namespace tovel::cli {
namespace {

using i18n::t;
using proyecto::TramoEnLinea;

// Swaps the ASCII hyphen for the minus sign U+2212, so that a level of -38.2 is shown with a true
// minus.
std::string texto_nivel(double db) {
    return base::reemplazar(i18n::decimal(db, 1), "-", "−");
}

// Pairs each stretch with its pieces on the line by position: a piece whose `indice` is 1 is
// printed after the second stretch. A stretch may have no piece or several, and an empty
// `en_linea` leaves the file's times alone.
std::string listar(const voz::Silencios& silencios, const std::vector<TramoEnLinea>& en_linea) {
    std::string texto;
    for (size_t i = 0; i < silencios.en_calma.size(); ++i) {
        const proyecto::Tramo& tramo = silencios.en_calma[i];
        texto += fmt::format("\n  {}–{}  {}", texto_tiempo(tramo.desde), texto_tiempo(tramo.hasta),
                             numero_con_menos(tramo.duracion()));
        for (const TramoEnLinea& trozo : en_linea) {
            if (trozo.indice != i) continue;
            texto += "  " + t("cli-voz-en-la-linea", {{"desde", texto_tiempo(trozo.desde)},
                                                      {"hasta", texto_tiempo(trozo.hasta)},
                                                      {"clip", trozo.clip}});
        }
    }
    return texto;
}

json::Valor a_json(const voz::Silencios& silencios) {
    json::Lista tramos;
    for (const proyecto::Tramo& tramo : silencios.en_calma) {
        tramos.push_back(json::Objeto{{"t0", tramo.desde}, {"t1", tramo.hasta}});
    }
    return json::Objeto{{"duracion", silencios.duracion},
                        {"ruido_db", silencios.ruido_db},
                        {"umbral_db", silencios.umbral_db},
                        {"ruido_cercano", silencios.ruido_cercano},
                        {"tramos", tramos}};
}

// `indice` counts from 0 in the `tramos` list of the other object, so both must keep the order of
// `en_calma`.
json::Valor a_json(const std::vector<TramoEnLinea>& en_linea) {
    json::Lista trozos;
    for (const TramoEnLinea& trozo : en_linea) {
        trozos.push_back(json::Objeto{{"clip", trozo.clip},
                                      {"pista", trozo.pista},
                                      {"indice", trozo.indice},
                                      {"t0", trozo.desde},
                                      {"t1", trozo.hasta}});
    }
    return trozos;
}

}  // namespace

Respuesta manejar(const accion_voz::Silencios& accion) {
    const auto parametros = INTENTAR(parametros_de(accion.ajustes));
    const auto entrada = INTENTAR(elegir_entrada(accion.entrada, accion.proyecto, accion.clip));
    // Declared before the reading, because the callback that shows progress is handed it.
    LineaDeProgreso linea;
    const auto silencios = INTENTAR(voz::silencios_de_archivo(
        entrada.archivo, parametros, mostrar_lectura(linea, t("cli-voz-lectura"))));

    std::vector<TramoEnLinea> en_linea;
    // A project input relies on `accion.clip` being given. Without a project the list stays empty,
    // and so does `linea` in the JSON.
    if (entrada.proyecto)
        en_linea =
            entrada.proyecto->tramos_en_linea(entrada.medio, silencios.en_calma, *accion.clip);
    // Adds up time in the file, not on the line: stretches of 0.5 and 1.0 give 1.5 even if a clip
    // shows one of them twice.
    double total = 0;
    for (const proyecto::Tramo& tramo : silencios.en_calma) total += tramo.duracion();

    const std::string resumen =
        t("cli-voz-silencios", {{"audio", entrada.archivo},
                                {"ruido", texto_nivel(silencios.ruido_db)},
                                {"umbral", texto_nivel(silencios.umbral_db)},
                                {"n", silencios.en_calma.size()},
                                {"total", numero_con_menos(total)}});
    std::string texto = resumen + listar(silencios, en_linea);
    if (silencios.ruido_cercano) {
        // The warning starts a line of its own, without leaving a blank one if the text already
        // ends in a line feed.
        if (!texto.ends_with('\n')) texto += '\n';
        texto += t("cli-voz-ruido-cercano", {{"nombre", entrada.archivo.filename()}});
    }
    return SalidaOrden{texto, json::Objeto{{"audio", entrada.archivo},
                                           {"linea", a_json(en_linea)},
                                           {"opciones", json::a_valor(parametros)},
                                           {"silencios", a_json(silencios)},
                                           {"total", total}}};
}

}  // namespace tovel::cli
