#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json/declarar.hpp"
#include "base/resultado.hpp"
#include "base/ruta.hpp"
#include "base/tiempo.hpp"

// How the running programs tell one another what they are doing: small files in the folder
// "estado" of the data root, `raiz`. Readers skip whatever they cannot read. Stamps are those of
// `base::ahora_ms`; `ahora` is for tests.
namespace tovel::proyecto {

struct EstadoEditor {
    double tiempo = 0;
    bool reproduciendo = false;
    bool grabando = false;
    std::vector<std::string> seleccion;

    bool operator==(const EstadoEditor&) const = default;
};

/// A running job.
struct Tarea {
    std::string tipo;  ///< "render", "render-audio" or "voz".
    std::optional<Ruta> proyecto;
    std::optional<Ruta> salida;
    double fraccion = 0;
    std::optional<double> velocidad;  ///< Times real time.
    std::optional<std::string> paso;
    uint64_t inicio_ms = 0;

    bool operator==(const Tarea&) const = default;
};

struct EstadoPrograma {
    std::string programa;  ///< "app", "tovel" or "tovel-mcp".
    uint32_t pid = 0;
    uint64_t actualizado_ms = 0;
    std::optional<Ruta> proyecto;
    std::optional<EstadoEditor> editor;
    std::vector<Tarea> tareas;

    /// Stamps it and replaces its file. Readers ignore it 15 s later.
    Resultado<> escribir(const Ruta& raiz);
    bool operator==(const EstadoPrograma&) const = default;
};

/// What an agent is doing with a project.
struct Actividad {
    Ruta proyecto;
    std::string estado;  ///< "editando", "esperando" or "libre".
    std::optional<std::string> detalle;
    std::optional<std::string> por;
    uint64_t actualizado_ms = 0;
    bool automatica = false;  ///< Left by an edit: lasts three minutes instead of an hour.

    Resultado<> escribir(const Ruta& raiz) const;
    bool operator==(const Actividad&) const = default;
};

/// A line of the render log.
struct RenderHecho {
    std::string tipo;  ///< "render" or "render-audio".
    std::optional<Ruta> proyecto;
    Ruta salida;
    std::string resultado;  ///< "hecho", "cancelado" or "error".
    std::optional<std::string> detalle;
    std::string por;
    std::string inicio;
    std::string fin;
    double segundos = 0;

    /// Sets `inicio`, `fin` and `segundos`.
    void fechar(uint64_t inicio_ms, uint64_t fin_ms);
    bool operator==(const RenderHecho&) const = default;
};

JSON_DECLARAR(EstadoEditor);
JSON_DECLARAR(Tarea);
JSON_DECLARAR(EstadoPrograma);
JSON_DECLARAR(Actividad);
JSON_DECLARAR(RenderHecho);

namespace estado {

Ruta ruta_archivo(const EstadoPrograma& estado, const Ruta& raiz);
/// The programs that are running: editors first, then by name and process id. A state whose
/// process is gone is not one of them.
std::vector<EstadoPrograma> leer_estados(const Ruta& raiz, uint64_t ahora = base::ahora_ms());
/// Ends the jobs of programs that were killed: each render is logged as an error with `detalle`,
/// as of the last time its program wrote, and the state file goes. Safe while others do the same.
void cerrar_de_idos(const Ruta& raiz, const std::string& detalle);
/// Deletes the states that programs left behind more than a day ago.
void borrar_viejos(const Ruta& raiz, uint64_t ahora = base::ahora_ms());
/// "2023-11-14T22:13:20.123Z".
std::string formatear_fecha(int64_t ms);

}  // namespace estado

namespace actividad {

Ruta ruta_archivo(const Ruta& raiz, const Ruta& proyecto);
/// A mark set by hand; returns what was written.
Resultado<Actividad> marcar(const Ruta& raiz, const Ruta& proyecto, std::string estado,
                            const std::optional<std::string>& detalle = {},
                            std::optional<std::string> por = {});
/// After a saved edit: renews a current "editando" mark, or sets an automatic one. Best effort.
void marcar_edicion(const Ruta& raiz, const Ruta& proyecto, uint64_t ahora = base::ahora_ms());
/// The current marks other than "libre", in no order.
std::vector<Actividad> leer_todas(const Ruta& raiz, uint64_t ahora = base::ahora_ms());

}  // namespace actividad

namespace renders {

/// Safe while other processes append too.
Resultado<> anotar(const Ruta& raiz, const RenderHecho& render);
/// The last `cuantos` of one project, or of all, newest first.
std::vector<RenderHecho> leer_de_proyecto(const Ruta& raiz, const std::optional<Ruta>& proyecto,
                                          size_t cuantos);

}  // namespace renders
}  // namespace tovel::proyecto
