/*
 * Copies the media a project uses into a folder and points the project at the copies. The project
 * is loaded and planned without a lock, the copying runs next, and a short edit at the end records
 * the copies made. Since that edit loads the project afresh, changes made meanwhile are not
 * overwritten by the planned one.
 */
#include "importar/reunir.hpp"

#include "cli/archivos.hpp"
#include "cli/edicion/comun.hpp"
#include "cli/progreso.hpp"
#include "plataforma/interrupcion.hpp"

namespace tovel::cli {
namespace {

// Runs the copies while showing progress. An interruption is just noted at first; the progress
// callback sees it and asks the copier to stop through the token.
importar::ResultadoReunir copiar(const importar::PlanReunir& plan) {
    // Dying on the spot would leave the unfinished copy behind, large and hidden.
    const plataforma::InterrupcionAplazada interrupcion;
    std::stop_source parar;
    LineaDeProgreso linea;
    const auto al_avanzar = [&](uint64_t hechos, uint64_t total) {
        if (interrupcion.pedida()) parar.request_stop();
        // With nothing to copy the total is 0, which counts as finished and avoids 0/0. Otherwise
        // 250 of 1000 gives 0.25.
        const double fraccion =
            total == 0 ? 1 : static_cast<double>(hechos) / static_cast<double>(total);
        linea.mostrar(t("cli-reunir-progreso", {{"pct", texto_porcentaje(fraccion)}}));
    };
    return importar::copiar_medios(plan.copias, al_avanzar, parar.get_token());
}

// Fills the text and the object in the same loops, so they list the same items in the same order.
// Missing media and those not copied are warnings in a successful answer.
SalidaOrden describir(const importar::PlanReunir& plan) {
    std::string texto = t(plan.copias.empty() ? "cli-reunir-nada" : "cli-reunido",
                          {{"n", plan.copias.size()}, {"carpeta", importar::carpeta_reunidos}});
    json::Lista copias, faltan;
    for (const auto& copia : plan.copias) {
        texto += fmt::format("\n  {} → {}", copia.origen, copia.ruta);
        copias.emplace_back(Objeto{{"medios", copia.medios},
                                   {"origen", copia.origen},
                                   {"ruta", copia.ruta},
                                   {"ya_estaba", copia.ya_estaba}});
    }
    for (const auto& falta : plan.faltan) {
        texto += "\n⚠ " + t("cli-reunir-falta", {{"medio", falta.texto()}});
        faltan.emplace_back(falta.texto());
    }
    json::Lista ajenos;
    for (const auto& ajeno : plan.ajenos) {
        texto += "\n⚠ " + t("cli-reunir-ajeno", {{"medio", ajeno.texto()}});
        ajenos.emplace_back(ajeno.texto());
    }
    return {texto, Objeto{{"copias", copias}, {"faltan", faltan}, {"no_copiados", ajenos}}};
}

}  // namespace

Respuesta manejar(const orden::Reunir& orden) {
    const auto planeado = INTENTAR(Proyecto::cargar(orden.proyecto));
    const auto plan = importar::planificar_reunir(planeado, orden.proyecto);
    const auto copiado = copiar(plan);
    // Runs before cancellation or error is looked at, so copies finished before a stop are put to
    // use. Returning early would leave them on disk with the project still pointing at the
    // originals.
    if (!copiado.hechas.empty()) {
        // The project was not locked while copying, so an id may no longer be the file copied.
        INTENTAR(editar(orden.proyecto, t("cli-historial-reunir"), [&](Proyecto& p) -> Respuesta {
            importar::usar_las_copias(p, carpeta_de_ruta(orden.proyecto), copiado);
            return {};
        }));
    }
    // Cancellation is tested first, so a stop asked for by the user is not reported as a copying
    // error. Both messages give the number of copies that were completed.
    if (copiado.cancelado) return fallo(t("cli-reunir-detenido", {{"n", copiado.hechas.size()}}));
    if (copiado.error) {
        return fallo(
            t("cli-reunir-error", {{"n", copiado.hechas.size()}, {"error", *copiado.error}}));
    }
    return describir(plan);
}

}  // namespace tovel::cli
