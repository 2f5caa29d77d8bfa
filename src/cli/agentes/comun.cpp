/*
 * Gathers the jobs, dates and queue notes that several commands show. Filters by project compare
 * with misma_ruta, and an item without a project matches only when no project is asked for. Job
 * lists hold pointers into the caller's programs, so those must stay alive and in place while the
 * list is in use.
 */
#include "cli/agentes/comun.hpp"

#include "base/json/json.hpp"
#include "base/numeros.hpp"
#include "catalogo/carpetas.hpp"
#include "cola/archivo.hpp"
#include "cola/notas.hpp"
#include "i18n/i18n.hpp"
#include "proyecto/rutas.hpp"

namespace tovel::cli {

using proyecto::misma_ruta;

std::vector<TareaDe> tareas_de(Programas programas, const std::optional<Ruta>& proyecto) {
    std::vector<TareaDe> tareas;
    // Both loops go by reference: the addresses stored below must be those of the caller's
    // elements, not of loop copies.
    for (const auto& programa : programas) {
        for (const auto& tarea : programa.tareas) {
            if (!proyecto || (tarea.proyecto && misma_ruta(*tarea.proyecto, *proyecto))) {
                tareas.push_back({&programa, &tarea});
            }
        }
    }
    return tareas;
}

json::Valor tareas_json(std::span<const TareaDe> tareas) {
    json::Lista lista;
    for (const auto& [programa, tarea] : tareas) {
        // The reference stays valid while the fields are added, since the list does not grow again
        // until the next turn.
        json::Valor& valor = lista.emplace_back(json::a_valor(*tarea));
        valor.poner("por", programa->programa);
        valor.poner("pid", programa->pid);
        valor.poner("inicio", texto_fecha(tarea->inicio_ms));
    }
    return lista;
}

std::string porcentaje_de(const proyecto::Tarea& tarea) {
    return i18n::decimal(tarea.fraccion * 100, 0);
}

const proyecto::EstadoPrograma* abierto_en(Programas programas, const Ruta& proyecto) {
    for (const auto& programa : programas) {
        if (programa.proyecto && misma_ruta(*programa.proyecto, proyecto)) return &programa;
    }
    return nullptr;
}

uint64_t modificado_ms(const Ruta& archivo) {
    const int64_t ns = plataforma::sello(archivo).value_or(plataforma::Sello{}).modificado_ns;
    // A negative time would become a huge number once unsigned, so it gives 0 as well.
    // 1,500,000,000 ns gives 1500.
    return ns > 0 ? static_cast<uint64_t>(ns) / 1'000'000 : 0;
}

std::string texto_fecha(uint64_t ms) {
    return proyecto::estado::formatear_fecha(static_cast<int64_t>(ms));
}

std::string hace(uint64_t ms) {
    // Whole units, always rounded down: 200 seconds give 3 minutes, and 7199 seconds give 1 hour.
    const uint64_t segundos = base::restar(base::ahora_ms(), ms) / 1000;
    if (segundos < 60) return i18n::t("cli-hace-segundos", {{"n", segundos}});
    if (segundos < 3600) return i18n::t("cli-hace-minutos", {{"n", segundos / 60}});
    if (segundos < 86400) return i18n::t("cli-hace-horas", {{"n", segundos / 3600}});
    return i18n::t("cli-hace-dias", {{"n", segundos / 86400}});
}

Resultado<std::vector<json::Valor>> notas_de(const std::optional<Ruta>& proyecto, bool todas) {
    auto notas = INTENTAR(cola::leer_notas(cola::ruta_cola(catalogo::carpeta_datos())));
    std::erase_if(notas, [&](const json::Valor& nota) {
        // The state is checked first, and `todas` lifts only this check; the project filter below
        // still applies.
        if (!todas && nota["estado"] != "pendiente" && nota["estado"] != "en-curso") return true;
        const std::string* suyo = nota["proyecto"].texto();
        return proyecto && !(suyo && misma_ruta(*suyo, *proyecto));
    });
    return notas;
}

}  // namespace tovel::cli
