/*
 * Keeps the notes that running programs leave for one another on disk: one JSON file per process,
 * one per marked project, and a log of ended renders that grows by a line at a time. State and
 * mark writes end in `escribir_registro`, which replaces a whole file, while folder reads go
 * through `leer_carpeta`, and its callers then filter by age, process or state. `cerrar_de_idos`
 * links the two kinds of storage by turning the render jobs of a dead process into log lines
 * before its state file goes. Nothing is cached in memory, so each query reads the disk again.
 */
#include "proyecto/estado.hpp"

#include <algorithm>
#include <ranges>

#include "base/hash.hpp"
#include "base/json/esquema.hpp"
#include "base/numeros.hpp"
#include "base/sellos.hpp"
#include "base/texto.hpp"
#include "plataforma/archivo_json.hpp"
#include "plataforma/procesos.hpp"
#include "proyecto/rutas.hpp"

namespace tovel::proyecto {

// clang-format off
JSON_DEFINIR(EstadoEditor, json::registro("EstadoEditor",
    json::obligatorio("tiempo", &EstadoEditor::tiempo),
    json::obligatorio("reproduciendo", &EstadoEditor::reproduciendo),
    json::obligatorio("grabando", &EstadoEditor::grabando),
    json::omitible("seleccion", &EstadoEditor::seleccion)))

JSON_DEFINIR(Tarea, json::registro("Tarea",
    json::obligatorio("tipo", &Tarea::tipo),
    json::campo("proyecto", &Tarea::proyecto),
    json::omitible("salida", &Tarea::salida),
    json::obligatorio("fraccion", &Tarea::fraccion),
    json::omitible("velocidad", &Tarea::velocidad),
    json::omitible("paso", &Tarea::paso),
    json::obligatorio("inicio_ms", &Tarea::inicio_ms)))

JSON_DEFINIR(EstadoPrograma, json::registro("EstadoPrograma",
    json::obligatorio("programa", &EstadoPrograma::programa),
    json::obligatorio("pid", &EstadoPrograma::pid),
    json::obligatorio("actualizado_ms", &EstadoPrograma::actualizado_ms),
    json::omitible("proyecto", &EstadoPrograma::proyecto),
    json::omitible("editor", &EstadoPrograma::editor),
    json::omitible("tareas", &EstadoPrograma::tareas)))

JSON_DEFINIR(Actividad, json::registro("Actividad",
    json::obligatorio("proyecto", &Actividad::proyecto),
    json::obligatorio("estado", &Actividad::estado),
    json::omitible("detalle", &Actividad::detalle),
    json::omitible("por", &Actividad::por),
    json::obligatorio("actualizado_ms", &Actividad::actualizado_ms),
    json::omitible("auto", &Actividad::automatica)))

JSON_DEFINIR(RenderHecho, json::registro("RenderHecho",
    json::obligatorio("tipo", &RenderHecho::tipo),
    json::campo("proyecto", &RenderHecho::proyecto),
    json::obligatorio("salida", &RenderHecho::salida),
    json::obligatorio("resultado", &RenderHecho::resultado),
    json::omitible("detalle", &RenderHecho::detalle),
    json::obligatorio("por", &RenderHecho::por),
    json::obligatorio("inicio", &RenderHecho::inicio),
    json::obligatorio("fin", &RenderHecho::fin),
    json::obligatorio("segundos", &RenderHecho::segundos)))
// clang-format on

namespace {

// An age equal to the limit still counts: a state stamped at 100'000 is listed until 115'000 and
// gone from the list at 115'001. A program has to write more often than this to stay listed.
constexpr uint64_t vida_estado_ms = 15'000;
// Much longer than `vida_estado_ms`, since a state that is no longer listed is still needed by
// `cerrar_de_idos` to log the renders it names.
constexpr uint64_t vida_archivo_estado_ms = 24 * 3'600'000;
constexpr uint64_t vida_marca_automatica_ms = 180'000;
constexpr uint64_t vida_marca_manual_ms = 3'600'000;

Ruta carpeta_estado(const Ruta& raiz) {
    return raiz / "estado";
}

Ruta carpeta_actividad(const Ruta& raiz) {
    return carpeta_estado(raiz) / "actividad";
}

// Shares its folder with the state files. `leer_carpeta` passes over it because its extension is
// ".jsonl" and not ".json".
Ruta archivo_renders(const Ruta& raiz) {
    return carpeta_estado(raiz) / "renders.jsonl";
}

// Works for any record with an `actualizado_ms`, so states and marks measure age in the same way.
uint64_t edad(const auto& registro, uint64_t ahora) {
    return base::restar(ahora, registro.actualizado_ms);
}

bool vigente(const Actividad& marca, uint64_t ahora) {
    return edad(marca, ahora) <=
           (marca.automatica ? vida_marca_automatica_ms : vida_marca_manual_ms);
}

/// What the programs note in the data root is the user's own: nobody else reads it.
constexpr unsigned permisos_de_registro = 0600;

// The text is made first, so a record that cannot be turned into JSON leaves the disk untouched.
// The folders must come before the file that goes in them, and the first step that fails ends the
// write with its error.
Resultado<> escribir_registro(const Ruta& raiz, const Ruta& ruta, const auto& registro) {
    const std::string texto = INTENTAR(json::a_texto_fiel(registro));
    INTENTAR(plataforma::crear_carpetas_de_datos(raiz, ruta.parent_path()));
    INTENTAR(plataforma::escribir_atomico(ruta, texto, permisos_de_registro));
    return {};
}

/// The records of a folder that can be read, each with its file.
template <class Registro>
std::vector<std::pair<Ruta, Registro>> leer_carpeta(const Ruta& carpeta) {
    std::vector<std::pair<Ruta, Registro>> registros;
    // A folder that cannot be listed, such as one that does not exist yet, counts as empty.
    for (const Ruta& ruta : plataforma::listar(carpeta).value_or(std::vector<Ruta>())) {
        // This also drops the ".cerrando" files that `cerrar_de_idos` makes, which is what takes a
        // claimed state away from other readers.
        if (ruta.extension() != ".json" || plataforma::es_temporal(ruta)) continue;
        auto registro = plataforma::leer_archivo_json<Registro>(ruta);
        if (registro) registros.emplace_back(ruta, std::move(*registro));
    }
    return registros;
}

}  // namespace

// Not const, unlike `Actividad::escribir`: the stamp goes into the object before it is serialized,
// and stays there even if the write fails.
Resultado<> EstadoPrograma::escribir(const Ruta& raiz) {
    actualizado_ms = base::ahora_ms();
    return escribir_registro(raiz, estado::ruta_archivo(*this, raiz), *this);
}

// Writes the stamp it finds, so the caller must set `actualizado_ms` first; left at 0, the mark
// would look long expired.
Resultado<> Actividad::escribir(const Ruta& raiz) const {
    return escribir_registro(raiz, actividad::ruta_archivo(raiz, proyecto), *this);
}

void RenderHecho::fechar(uint64_t inicio_ms, uint64_t fin_ms) {
    inicio = estado::formatear_fecha(static_cast<int64_t>(inicio_ms));
    fin = estado::formatear_fecha(static_cast<int64_t>(fin_ms));
    // The conversion to double comes before the division, to keep the fraction: from 1'000 to
    // 3'500 gives 2.5 seconds.
    segundos = static_cast<double>(base::restar(fin_ms, inicio_ms)) / 1000;
}

namespace estado {

// Name and process id together keep two copies of one program from overwriting each other, while
// one process keeps replacing the same file: "app" with pid 41 writes "app-41.json".
Ruta ruta_archivo(const EstadoPrograma& estado, const Ruta& raiz) {
    return carpeta_estado(raiz) / fmt::format("{}-{}.json", estado.programa, estado.pid);
}

std::vector<EstadoPrograma> leer_estados(const Ruta& raiz, uint64_t ahora) {
    std::vector<EstadoPrograma> estados;
    for (auto& [ruta, estado] : leer_carpeta<EstadoPrograma>(carpeta_estado(raiz))) {
        // A program that was killed could not say that its jobs ended.
        if (edad(estado, ahora) <= vida_estado_ms && plataforma::proceso_vivo(estado.pid)) {
            estados.push_back(std::move(estado));
        }
    }
    std::ranges::stable_sort(estados, {}, [](const EstadoPrograma& estado) {
        // False sorts before true, which puts "app" first: "tovel-mcp" 7, "tovel" 9 and "app" 20
        // come out as "app", "tovel", "tovel-mcp". The view points into the element being
        // compared, so no name is copied.
        return std::tuple(estado.programa != "app", std::string_view(estado.programa), estado.pid);
    });
    return estados;
}

void cerrar_de_idos(const Ruta& raiz, const std::string& detalle) {
    for (const auto& [ruta, estado] : leer_carpeta<EstadoPrograma>(carpeta_estado(raiz))) {
        // Age plays no part here: a program that is alive but has been silent for minutes keeps
        // its file and its jobs.
        if (plataforma::proceso_vivo(estado.pid)) continue;
        // Whoever renames it first logs its jobs; the other readers no longer find it.
        Ruta cerrando = ruta;
        // The closer's own pid keeps two closers from aiming at the same name: process 77 turns
        // "app-41.json" into "app-41.json.77.cerrando".
        cerrando += fmt::format(".{}.cerrando", plataforma::id_de_proceso());
        if (!plataforma::renombrar(ruta, cerrando)) continue;
        for (const Tarea& tarea : estado.tareas) {
            // The prefix takes in both "render" and "render-audio"; a "voz" job leaves no line in
            // the log.
            if (!tarea.tipo.starts_with("render")) continue;
            RenderHecho hecho{.tipo = tarea.tipo,
                              .proyecto = tarea.proyecto,
                              .salida = tarea.salida.value_or(Ruta()),
                              .resultado = "error",
                              .detalle = detalle,
                              .por = estado.programa};
            // The maximum keeps the end from falling before the start: a job begun at 6'000 in a
            // state stamped 5'000 is logged with 0 seconds.
            hecho.fechar(tarea.inicio_ms, std::max(estado.actualizado_ms, tarea.inicio_ms));
            (void)renders::anotar(raiz, hecho);
        }
        (void)plataforma::borrar(cerrando);
    }
}

void borrar_viejos(const Ruta& raiz, uint64_t ahora) {
    for (const auto& [ruta, estado] : leer_carpeta<EstadoPrograma>(carpeta_estado(raiz))) {
        if (edad(estado, ahora) > vida_archivo_estado_ms) (void)plataforma::borrar(ruta);
    }
}

std::string formatear_fecha(int64_t ms) {
    return base::texto_fecha_ms(ms);
}

}  // namespace estado

namespace actividad {

Ruta ruta_archivo(const Ruta& raiz, const Ruta& proyecto) {
    // Hashing the normalized path gives a file name of fixed length, without separators, so a
    // project has one mark and a new one replaces the old. The hash is padded to 16 digits: 0x2a
    // becomes "000000000000002a.json".
    const uint64_t hash = base::Fnv1a().bytes(ruta_normalizada(proyecto)).valor();
    return carpeta_actividad(raiz) / fmt::format("{:016x}.json", hash);
}

Resultado<Actividad> marcar(const Ruta& raiz, const Ruta& proyecto, std::string estado,
                            const std::optional<std::string>& detalle,
                            std::optional<std::string> por) {
    Actividad marca{.proyecto = plataforma::absoluta(proyecto),
                    .estado = std::move(estado),
                    .por = std::move(por),
                    .actualizado_ms = base::ahora_ms()};
    // A detail made of blanks counts as none, so the field is left unset; "  titles " is kept as
    // "titles".
    if (detalle && !base::recortar(*detalle).empty()) marca.detalle = base::recortar(*detalle);
    INTENTAR(marca.escribir(raiz));
    return marca;
}

void marcar_edicion(const Ruta& raiz, const Ruta& proyecto, uint64_t ahora) {
    auto marca = plataforma::leer_archivo_json<Actividad>(ruta_archivo(raiz, proyecto));
    // The missing mark is tested first because the other two conditions read through it. A current
    // "esperando" or "libre" mark is replaced too, since an edit shows that work is going on.
    if (!marca || marca->estado != "editando" || !vigente(*marca, ahora)) {
        marca = Actividad{
            .proyecto = plataforma::absoluta(proyecto), .estado = "editando", .automatica = true};
    }
    // A renewed mark keeps its detail, its author and its `automatica` flag, so one set by hand
    // gets another full hour and an automatic one another three minutes.
    marca->actualizado_ms = ahora;
    (void)marca->escribir(raiz);
}

std::vector<Actividad> leer_todas(const Ruta& raiz, uint64_t ahora) {
    std::vector<Actividad> marcas;
    for (auto& [ruta, marca] : leer_carpeta<Actividad>(carpeta_actividad(raiz))) {
        // Setting "libre" is how a project is released: the file stays and hides here until
        // another mark replaces it.
        if (marca.estado != "libre" && vigente(marca, ahora)) marcas.push_back(std::move(marca));
    }
    return marcas;
}

}  // namespace actividad

namespace renders {

Resultado<> anotar(const Ruta& raiz, const RenderHecho& render) {
    // The compact form keeps the record on one line, which the reader depends on because it splits
    // the log by lines.
    const std::string linea = INTENTAR(json::a_texto_fiel(render, json::Formato::Compacto));
    INTENTAR(plataforma::crear_carpetas_de_datos(raiz, carpeta_estado(raiz)));
    INTENTAR(plataforma::anadir_linea(archivo_renders(raiz), linea, permisos_de_registro));
    return {};
}

std::vector<RenderHecho> leer_de_proyecto(const Ruta& raiz, const std::optional<Ruta>& proyecto,
                                          size_t cuantos) {
    const std::string bytes =
        plataforma::leer_bytes(archivo_renders(raiz), plataforma::tamano_maximo_de_ajustes)
            .value_or("");
    std::vector<RenderHecho> hechos;
    // New lines go at the end of the log, so walking it backwards gives the newest first and can
    // stop early.
    for (const std::string_view linea : base::lineas(bytes) | std::views::reverse) {
        // Tested before a line is read, so asking for 0 returns nothing.
        if (hechos.size() == cuantos) break;
        // Checked line by line, so a damaged line costs only itself and not the rest of the log.
        if (!base::es_utf8(linea)) continue;
        auto hecho = json::leer<RenderHecho>(base::recortar(linea));
        // A render without a project shows up only when no project is asked for.
        if (hecho && (!proyecto || (hecho->proyecto && misma_ruta(*hecho->proyecto, *proyecto)))) {
            hechos.push_back(std::move(*hecho));
        }
    }
    return hechos;
}

}  // namespace renders
}  // namespace tovel::proyecto
