/*
 * Gathers media in two background jobs with a question between them: the first works out a plan,
 * the second copies what the person confirmed. `plan_` is set while the question waits and
 * `copiando_` while the copy runs; `trabajo_` holds whichever job was launched last. The project
 * is edited only at the end, and only if it is still the one planned for.
 */
#include "app/exportar/reunion.hpp"

#include "i18n/i18n.hpp"

namespace tovel::app {

void Reunion::planificar() {
    if (!sesion_.abierta() || ocupada()) return;
    proyecto_ = sesion_.ruta();
    // The job gets its own copies of the project and its path, so edits made meanwhile don't reach
    // what it reads.
    trabajo_ = trabajos_.lanzar(
        "reunir",
        [copia = sesion_.proyecto(), archivo = proyecto_](Encargo&) {
            return importar::planificar_reunir(copia, archivo);
        },
        [this](Resultado<importar::PlanReunir> plan) {
            if (!plan) return mensajes_.error(plan.error());
            proponer(std::move(*plan));
        });
}

void Reunion::proponer(importar::PlanReunir plan) {
    // Anything to copy leads to the question, which also lists the rest. Otherwise one message is
    // given: with 2 missing and 1 foreign, only the 2 missing are reported.
    if (!plan.copias.empty()) {
        plan_ = std::move(plan);
    } else if (!plan.faltan.empty()) {
        mensajes_.error(i18n::t("editor-reunir-nada-faltan", {{"n", plan.faltan.size()}}));
    } else if (!plan.ajenos.empty()) {
        mensajes_.error(i18n::t("editor-reunir-ajenos", {{"n", plan.ajenos.size()}}));
    } else {
        mensajes_.informar(i18n::t("editor-reunir-nada"));
    }
}

void Reunion::confirmar() {
    // Needs a waiting plan. Taking it out closes the question.
    importar::PlanReunir plan = *std::exchange(plan_, std::nullopt);
    copiando_ = Bytes{0, plan.bytes};
    trabajo_ = trabajos_.lanzar(
        "reunir",
        [this, copias = std::move(plan.copias)](Encargo& encargo) {
            const auto avanzar = [&](uint64_t hechos, uint64_t total) {
                encargo.en_gui([this, hechos, total] { copiando_ = Bytes{hechos, total}; });
            };
            return importar::copiar_medios(copias, avanzar, encargo.parar());
        },
        [this](const Resultado<importar::ResultadoReunir>& desenlace) {
            copiando_.reset();
            // A job that failed outright becomes a result with no finished files, so one path
            // reports every ending.
            aplicar(desenlace ? *desenlace : importar::ResultadoReunir{.error = desenlace.error()});
        });
}

void Reunion::cancelar() {
    plan_.reset();
    trabajo_.cancelar();
}

void Reunion::aplicar(const importar::ResultadoReunir& resultado) {
    const size_t copiados = importar::contar_nuevas(resultado.hechas);
    // With another project open, the copies stay unused and are only counted in the message.
    if (!sesion_.es(proyecto_))
        return mensajes_.error(i18n::t("editor-reunir-otro-proyecto", {{"n", copiados}}));

    const auto reubicar = [&](proyecto::Proyecto& proyecto) -> Resultado<> {
        importar::usar_las_copias(proyecto, sesion_.carpeta(), resultado);
        return {};
    };
    // With no finished file there is nothing to relink, so no undo step is made.
    if (!resultado.hechas.empty() && !sesion_.editar(i18n::t("editor-op-reunir"), reubicar)) return;

    if (resultado.error) {
        mensajes_.error(
            i18n::t("editor-reunir-error", {{"n", copiados}, {"error", *resultado.error}}));
    } else if (resultado.cancelado) {
        mensajes_.informar(i18n::t("editor-reunir-cancelado", {{"n", copiados}}));
    } else {
        mensajes_.informar(i18n::t("editor-reunir-hecho",
                                   {{"n", copiados}, {"carpeta", importar::carpeta_reunidos}}));
    }
}

}  // namespace tovel::app
