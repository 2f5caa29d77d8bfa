/*
 * Boils the note queue, the programs' tasks and the agents' activities down to one state and a
 * short text for a project's card. `releer` refreshes the tasks and activities, `estado_agente`
 * weighs them with the notes and stops at the first case that holds, and `texto` words the result.
 * What belongs to a project is decided by comparing paths as text, so the paths compared must be
 * written in the same form as the folder's key.
 */
#include "app/proyectos/agente.hpp"

#include <algorithm>
#include <cmath>

#include "base/acortar.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::app::proyectos {
namespace {

using cola::EstadoNota;

/// A folder to test paths against. As text, since every card tests the whole queue in every frame.
class Ambito {
public:
    explicit Ambito(const Ruta& carpeta) : clave_(plataforma::clave_de_ruta(carpeta)) {
        // The closing slash keeps siblings apart: `/v/uno/` is the start of `/v/uno/a` but not of
        // `/v/uno2/a`.
        if (!clave_.ends_with('/')) clave_ += '/';
    }

    bool es(std::string_view ruta) const {
        // The folder itself matches with or without its slash, while `contiene` takes only what
        // lies below it.
        return ruta == clave_ || ruta == std::string_view(clave_).substr(0, clave_.size() - 1);
    }
    bool contiene(std::string_view ruta) const {
        return ruta.size() > clave_.size() && ruta.starts_with(clave_);
    }

private:
    std::string clave_;
};

std::optional<EstadoAgente> por_las_tareas(const Ambito& ambito,
                                           std::span<const proyecto::Tarea> tareas) {
    std::optional<double> render;
    bool voz = false;
    for (const proyecto::Tarea& tarea : tareas) {
        if (!tarea.proyecto || !ambito.contiene(tarea.proyecto->native())) continue;
        // The card shows the render that is furthest behind: .7 and .4 give .4. `fmin` passes over
        // a NaN when the other value is a number, so NaN is left only if no render knows its
        // progress, and that is shown as 0.
        if (tarea.tipo.starts_with("render"))
            render = std::fmin(render.value_or(tarea.fraccion), tarea.fraccion);
        voz |= tarea.tipo == "voz";
    }
    if (render) return EstadoAgente{EstadoAgente::Renderizando, std::isnan(*render) ? 0 : *render};
    return voz ? std::optional(EstadoAgente{EstadoAgente::Voz}) : std::nullopt;
}

std::string rotulo_de(const EstadoAgente& estado) {
    switch (estado.tipo) {
        case EstadoAgente::Pregunta: return i18n::t("proyectos-agente-pregunta");
        case EstadoAgente::Renderizando:
            // Rounded down, so that .999 reads 99 and 100 waits for the end.
            return i18n::t("proyectos-agente-renderizando",
                           {{"pct", base::saturar<int64_t>(std::floor(estado.fraccion * 100))}});
        case EstadoAgente::Voz: return i18n::t("proyectos-agente-voz");
        case EstadoAgente::Trabajando: return i18n::t("proyectos-agente-trabajando");
        case EstadoAgente::Esperando: return i18n::t("proyectos-agente-esperando");
        case EstadoAgente::EnCola: return i18n::t("proyectos-en-cola", {{"n", estado.cuantas}});
        case EstadoAgente::Error: return i18n::t("proyectos-agente-error", {{"n", estado.cuantas}});
        case EstadoAgente::Hecho: break;
    }
    return i18n::t("proyectos-agente-hecho");
}

}  // namespace

void TrabajoEnCurso::releer(const Ruta& raiz) {
    if (leido && base::segundos_desde(*leido) < 1) return;
    tareas.clear();
    for (const auto& programa : proyecto::estado::leer_estados(raiz))
        tareas.insert(tareas.end(), programa.tareas.begin(), programa.tareas.end());
    actividades = proyecto::actividad::leer_todas(raiz);
    // Stamped after the reads, so a slow disk still gets a full second of rest before the next
    // ones.
    leido = base::Reloj::now();
}

std::string EstadoAgente::texto(bool con_detalle) const {
    constexpr std::string_view puntos = "…";
    std::string rotulo = rotulo_de(*this);
    // The ellipsis gives way to the detail: "Working…" becomes "Working: cuts". It takes several
    // bytes, hence the cut by its size.
    if (!con_detalle || !detalle) return rotulo;
    while (rotulo.ends_with(puntos)) rotulo.resize(rotulo.size() - puntos.size());
    return rotulo + ": " + base::acortar(*detalle, 32);
}

// The pointers lead into `notas`, so they last only as long as the caller keeps that storage
// unchanged.
std::vector<const cola::NotaCola*> notas_del_proyecto(std::span<const cola::NotaCola> notas,
                                                      const Ruta& carpeta) {
    const Ambito ambito(carpeta);
    std::vector<const cola::NotaCola*> suyas;
    for (const cola::NotaCola& nota : notas) {
        if ((nota.carpeta && ambito.es(*nota.carpeta)) ||
            (nota.proyecto && ambito.contiene(*nota.proyecto)) ||
            (nota.video && ambito.contiene(*nota.video))) {
            suyas.push_back(&nota);
        }
    }
    return suyas;
}

std::optional<EstadoAgente> estado_agente(const Ruta& carpeta,
                                          std::span<const cola::NotaCola> notas,
                                          const TrabajoEnCurso& en_curso) {
    const Ambito ambito(carpeta);
    const auto suyas = notas_del_proyecto(notas, carpeta);
    const auto en = [&](EstadoNota estado) {
        return static_cast<size_t>(std::ranges::count(suyas, estado, &cola::NotaCola::estado));
    };
    // Only the first activity found inside the folder counts, even if several agents report on it.
    const auto actividad = std::ranges::find_if(en_curso.actividades, [&](const auto& una) {
        return ambito.contiene(una.proyecto.native());
    });
    const auto esta = [&](std::string_view estado) {
        return actividad != en_curso.actividades.end() && actividad->estado == estado;
    };

    using enum EstadoAgente::Tipo;
    // From here on the order is the priority. A question waits for the person, so it hides even a
    // running render, and live work hides what is merely queued.
    if (en(EstadoNota::Pregunta) > 0) return EstadoAgente{Pregunta};
    if (auto estado = por_las_tareas(ambito, en_curso.tareas)) return estado;
    if (esta("editando")) return EstadoAgente{.tipo = Trabajando, .detalle = actividad->detalle};
    if (en(EstadoNota::EnCurso) > 0) return EstadoAgente{Trabajando};
    if (esta("esperando")) return EstadoAgente{.tipo = Esperando, .detalle = actividad->detalle};
    // Comes after the tests of live work, so that a project without notes still shows a state
    // while something is at work on it.
    if (suyas.empty()) return std::nullopt;
    if (const size_t n = en(EstadoNota::Pendiente))
        return EstadoAgente{.tipo = EnCola, .cuantas = n};
    // Errors show only once nothing is pending: two pending notes and one failed read as two in
    // the queue.
    if (const size_t n = en(EstadoNota::Error)) return EstadoAgente{.tipo = Error, .cuantas = n};
    return EstadoAgente{Hecho};
}

std::string hace_cuanto(uint64_t ms, uint64_t ahora) {
    const uint64_t minutos = base::restar(ahora, ms) / 60'000;
    // Whole hours are counted, not calendar days: 90 minutes give 1 hour, 24 to 47 hours read as
    // yesterday, and 50 hours as 2 days.
    const uint64_t horas = minutos / 60;
    if (minutos == 0) return i18n::t("proyectos-ahora");
    if (horas == 0) return i18n::t("proyectos-hace-min", {{"n", minutos}});
    if (horas < 24) return i18n::t("proyectos-hace-h", {{"n", horas}});
    if (horas < 48) return i18n::t("proyectos-ayer");
    return i18n::t("proyectos-hace-dias", {{"n", horas / 24}});
}

std::string texto_meta(const EntradaProyecto& entrada) {
    std::string texto = hace_cuanto(entrada.modificado_ms);
    if (const auto n = std::ranges::count_if(entrada.videos, &VideoProyecto::editado))
        texto += " · " + i18n::t("proyectos-versiones", {{"n", n}});
    return texto;
}

}  // namespace tovel::app::proyectos
