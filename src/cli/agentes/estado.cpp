/*
 * Answers the state command twice over, as text to read and as JSON, from one set of data. Without
 * a project, `estado_de_todo` covers the app, the running programs, their tasks, the activities
 * and some renders. With one, an `Informe` gathers what concerns that file, and `texto_de` and
 * `json_de` turn it into the two forms. Both paths word editors, tasks, renders and activities
 * with the same small functions, so a change there shows in both. `manejar` has to call
 * `cerrar_de_idos` before it reads anything.
 */
#include <cmath>

#include "base/json/json.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "catalogo/carpetas.hpp"
#include "cli/agentes/comun.hpp"
#include "cli/manejadores.hpp"
#include "cli/textos.hpp"
#include "i18n/i18n.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/rutas.hpp"

namespace tovel::cli {
namespace {

using i18n::t;
using json::Objeto;
using proyecto::Actividad;
using proyecto::EstadoPrograma;
using proyecto::nombre_desde_archivo;
using proyecto::RenderHecho;

// The limit for the general list and for that of one project. The text about one project shows
// just the first render of its list, while the JSON carries the whole list.
constexpr size_t ultimos_renders = 5;

/// The milliseconds since 1970 of "2023-11-14T22:13:20.123Z".
std::optional<uint64_t> leer_fecha(std::string_view texto) {
    // The Z goes first, then T parts the day from the time, and each half must give exactly three
    // pieces. A time with an offset, such as "22:13:20+01:00", splits into four at the colons and
    // is refused.
    const auto mitades = base::partir_en_dos(base::recortar(texto, "Z"), "T");
    if (!mitades) return std::nullopt;
    const auto fecha = base::partir(mitades->first, '-');
    const auto hora = base::partir(mitades->second, ':');
    if (fecha.size() != 3 || hora.size() != 3) return std::nullopt;

    const auto ano = base::leer_entero<int16_t>(fecha[0]);
    const auto mes = base::leer_entero<uint8_t>(fecha[1]);
    const auto dia = base::leer_entero<uint8_t>(fecha[2]);
    const auto horas = base::leer_entero<uint8_t>(hora[0]);
    const auto minutos = base::leer_entero<uint8_t>(hora[1]);
    // Read as a real number because the seconds carry the fraction, as in "20.123".
    const auto segundos = base::leer_real(hora[2]);
    if (!ano || !mes || !dia || !horas || !minutos || !segundos) return std::nullopt;

    // Refuses days that do not exist: 2023-02-30 would otherwise be converted as if it were 2
    // March.
    const auto civil = std::chrono::year(*ano) / *mes / *dia;
    if (!civil.ok()) return std::nullopt;
    const base::Segundos medianoche = std::chrono::sys_days(civil).time_since_epoch();
    // For 2023-11-14T22:13:20.123Z, midnight is 1699920000 s and the time of day adds 80000.123 s,
    // which makes 1700000000.123.
    const double total = medianoche.count() + *horas * 3600 + *minutos * 60 + *segundos;
    // An instant before 1970 gives a negative total, which the unsigned result cannot hold.
    if (!std::isfinite(total) || total < 0) return std::nullopt;
    // Rounded, not cut, since a double may lie just under the wanted millisecond: 1700000000.123 s
    // has to give 1700000000123.
    return base::saturar<uint64_t>(std::round(total * 1000));
}

// Empty when the program reports no editor. Otherwise the cursor always comes first, and playing,
// recording and the selected clips follow only when they apply, joined with " · ".
std::string texto_editor(const EstadoPrograma& programa) {
    if (!programa.editor) return {};
    const auto& editor = *programa.editor;
    std::string texto = t("cli-estado-cursor", {{"tiempo", texto_tiempo(editor.tiempo)}});
    if (editor.reproduciendo) texto += " · " + t("cli-estado-reproduciendo");
    if (editor.grabando) texto += " · " + t("cli-estado-grabando");
    if (!editor.seleccion.empty()) {
        texto += " · " + t("cli-estado-seleccion", {{"clips", base::unir(editor.seleccion, ", ")}});
    }
    return texto;
}

// Any `tipo` other than the two named here is worded as a plain render. Speed, step and output are
// optional and leave no gap when absent; the name of the program and the time since the start
// close the line.
std::string texto_tarea(const TareaDe& en_curso) {
    const proyecto::Tarea& tarea = *en_curso.tarea;
    const char* clave = tarea.tipo == "voz"            ? "cli-estado-tarea-voz"
                        : tarea.tipo == "render-audio" ? "cli-estado-tarea-render-audio"
                                                       : "cli-estado-tarea-render";
    std::string texto = t(clave, {{"pct", porcentaje_de(tarea)}});
    if (tarea.velocidad) texto += " (" + i18n::decimal(*tarea.velocidad, 1) + "×)";
    if (tarea.paso) texto += " · " + *tarea.paso;
    if (tarea.salida) texto += " → " + tarea.salida->string();
    return fmt::format("{} · {} · {}", texto, en_curso.programa->programa,
                       t("cli-estado-empezo", {{"hace", hace(tarea.inicio_ms)}}));
}

// A result that is neither "hecho" nor "cancelado" is worded as an error, but the detail is added
// only when the result is exactly "error".
std::string texto_render(const RenderHecho& render) {
    const char* clave = render.resultado == "hecho"       ? "cli-estado-render-hecho"
                        : render.resultado == "cancelado" ? "cli-estado-render-cancelado"
                                                          : "cli-estado-render-error";
    // A date that `leer_fecha` refuses is shown as it was stored, so the line still says when the
    // render ended.
    const auto fin = leer_fecha(render.fin);
    std::string texto =
        fmt::format("{} · {} · {} ({} s, {})", t(clave), fin ? hace(*fin) : render.fin,
                    render.salida, i18n::decimal(render.segundos, 0), render.por);
    if (render.resultado == "error" && render.detalle) texto += ": " + *render.detalle;
    return texto;
}

// With a state "editing", a detail "intro" and an author "ana", this gives "editing: intro (ana,
// …)", where the dots are the age from `hace`. Without detail and author only "editing (…)" is
// left.
std::string texto_actividad(const Actividad& actividad) {
    return fmt::format("{}{} ({}{})", actividad.estado,
                       actividad.detalle ? ": " + *actividad.detalle : "",
                       actividad.por ? *actividad.por + ", " : "", hace(actividad.actualizado_ms));
}

// Three cases: no app running, an app without a project, and an app with one. The last takes three
// lines: name and pid, path, and what the editor is doing.
std::string texto_app(const EstadoPrograma* app) {
    if (!app) return t("cli-estado-app-cerrada");
    if (!app->proyecto) return t("cli-estado-app-sin-proyecto", {{"pid", app->pid}});
    const std::string nombre = nombre_desde_archivo(*app->proyecto);
    return fmt::format("{}\n    {}\n    {}",
                       t("cli-estado-app-editando", {{"nombre", nombre}, {"pid", app->pid}}),
                       *app->proyecto, texto_editor(*app));
}

// A null `app` becomes a JSON null, so the "app" key is there whether or not the app runs.
json::Valor app_json(const EstadoPrograma* app) {
    if (!app) return nullptr;
    return Objeto{{"pid", app->pid},
                  {"proyecto", app->proyecto},
                  {"editor", json::a_valor(app->editor)},
                  {"actualizado", texto_fecha(app->actualizado_ms)}};
}

/// The start of a line about a project, in a list that covers several.
std::string renglon_de(const std::optional<Ruta>& ruta) {
    // The line break comes first because callers append this straight after a heading or an
    // earlier line. An item without a project gets empty quotes.
    return fmt::format("\n  «{}» ", ruta ? nombre_desde_archivo(*ruta) : "");
}

SalidaOrden estado_de_todo(const Ruta& raiz, Programas programas) {
    // The app is one of `programas`, so in the JSON it appears under "app" with its editor and
    // again in the short "programas" list.
    const auto* app = base::buscar(programas, "app", &EstadoPrograma::programa);
    const auto tareas = tareas_de(programas, std::nullopt);
    const auto actividades = proyecto::actividad::leer_todas(raiz);
    const auto renders = proyecto::renders::leer_de_proyecto(raiz, std::nullopt, ultimos_renders);

    std::string texto = texto_app(app);
    // A heading is written only when its list has something, while the JSON below keeps every key
    // even for an empty list.
    if (!tareas.empty()) texto += "\n\n" + t("cli-estado-en-curso");
    for (const auto& una : tareas) texto += renglon_de(una.tarea->proyecto) + texto_tarea(una);
    if (!actividades.empty()) texto += "\n\n" + t("cli-estado-actividades");
    for (const auto& una : actividades) texto += renglon_de(una.proyecto) + texto_actividad(una);
    if (!renders.empty()) texto += "\n\n" + t("cli-estado-ultimos-renders");
    for (const auto& uno : renders) texto += renglon_de(uno.proyecto) + texto_render(uno);

    json::Lista en_marcha;
    for (const auto& uno : programas) {
        en_marcha.emplace_back(
            Objeto{{"programa", uno.programa}, {"pid", uno.pid}, {"proyecto", uno.proyecto}});
    }
    return {texto, Objeto{{"app", app_json(app)},
                          {"programas", en_marcha},
                          {"tareas", tareas_json(tareas)},
                          {"actividades", json::a_valor(actividades)},
                          {"renders", json::a_valor(renders)}}};
}

/// What is going on with one project.
struct Informe {
    Informe(const Ruta& raiz, Programas programas, const Ruta& archivo)
        : ruta(archivo),
          nombre(nombre_desde_archivo(archivo)),
          abierto(abierto_en(programas, archivo)),
          modificado(modificado_ms(archivo)),
          tareas(tareas_de(programas, archivo)),
          renders(proyecto::renders::leer_de_proyecto(raiz, archivo, ultimos_renders)) {
        for (const auto& una : proyecto::actividad::leer_todas(raiz)) {
            // The first activity that matches the file wins; later ones for the same project are
            // ignored.
            if (!actividad && proyecto::misma_ruta(una.proyecto, archivo)) actividad = una;
        }
        // A queue that cannot be read is told by `cola` itself; here it only has no notes.
        for (const auto& nota : notas_de(archivo).value_or(std::vector<json::Valor>()))
            notas.push_back(nota["id"].texto_o());
    }

    Ruta ruta;
    std::string nombre;
    // Null when no program has the project open. It is a borrowed pointer, as are those inside
    // `tareas`, so the program list must outlive the report.
    const EstadoPrograma* abierto;
    uint64_t modificado;
    std::vector<TareaDe> tareas;
    std::vector<RenderHecho> renders;
    std::optional<Actividad> actividad;
    std::vector<std::string> notas;
};

std::string texto_de(const Informe& informe) {
    std::vector<std::string> lineas;
    if (const auto* abierto = informe.abierto) {
        lineas = {t("cli-estado-abierto", {{"nombre", informe.nombre}, {"pid", abierto->pid}}),
                  "    " + texto_editor(*abierto)};
    } else {
        lineas = {t("cli-estado-no-abierto", {{"nombre", informe.nombre}})};
    }
    lineas.push_back(t("cli-estado-modificado", {{"hace", hace(informe.modificado)}}));
    // Having no tasks is said outright, while missing renders, activity or notes simply leave
    // their line out.
    lineas.push_back(t(informe.tareas.empty() ? "cli-estado-sin-tareas" : "cli-estado-en-curso"));
    for (const auto& tarea : informe.tareas) lineas.push_back("  " + texto_tarea(tarea));
    if (!informe.renders.empty()) {
        const std::string ultimo = texto_render(informe.renders.front());
        lineas.push_back(t("cli-estado-ultimo-render", {{"render", ultimo}}));
    }
    if (informe.actividad) {
        const std::string actividad = texto_actividad(*informe.actividad);
        lineas.push_back(t("cli-estado-actividad", {{"actividad", actividad}}));
    }
    if (const size_t n = informe.notas.size()) {
        const std::string ids = base::unir(informe.notas, ", ");
        lineas.push_back(t("cli-estado-notas", {{"n", n}, {"ids", ids}}));
    }
    return base::unir(lineas, "\n");
}

json::Valor json_de(const Informe& informe) {
    // Both keep their default value when the project is not open, so "editor" and "abierto_en" are
    // present in either case.
    json::Valor editor;
    json::Valor programa;
    if (const auto* abierto = informe.abierto) {
        editor = json::a_valor(abierto->editor);
        programa = Objeto{{"programa", abierto->programa}, {"pid", abierto->pid}};
    }
    return Objeto{{"proyecto", informe.ruta},
                  {"nombre", informe.nombre},
                  {"abierto", informe.abierto != nullptr},
                  {"editor", editor},
                  {"abierto_en", programa},
                  {"modificado", texto_fecha(informe.modificado)},
                  {"tareas", tareas_json(informe.tareas)},
                  {"renders", json::a_valor(informe.renders)},
                  {"notas_pendientes", informe.notas},
                  {"actividad", json::a_valor(informe.actividad)}};
}

}  // namespace

Respuesta manejar(const orden::Estado& orden) {
    const Ruta raiz = catalogo::carpeta_datos();
    // Comes before the reads below, so that the states and renders reported already include
    // whatever this call changes.
    proyecto::estado::cerrar_de_idos(raiz, t("cli-estado-render-interrumpido"));
    // Held in a local until the answer is built, because the report and its tasks point into this
    // list.
    const auto programas = proyecto::estado::leer_estados(raiz);
    if (!orden.proyecto) return estado_de_todo(raiz, programas);

    // Checked before the report is built, so a wrong path gives a clear failure instead of a
    // report about a project that is not there.
    if (!plataforma::es_archivo(*orden.proyecto)) {
        return fallo(t("cli-estado-no-existe", {{"ruta", *orden.proyecto}}));
    }
    const Informe informe(raiz, programas, *orden.proyecto);
    return SalidaOrden{texto_de(informe), json_de(informe)};
}

}  // namespace tovel::cli
