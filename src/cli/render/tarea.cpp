/*
 * Publishes a state file while a render runs, then deletes it and logs the outcome. The
 * constructor writes the first state, `avance` refreshes it, and `terminar` or the destructor
 * leads to `cerrar`, which makes the log entry. The results of all this disk work are discarded,
 * so a failed write never reaches the render.
 */
#include "cli/render/tarea.hpp"

#include <cmath>

#include "catalogo/carpetas.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/procesos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::cli {
namespace {

std::string nombre_del_programa() {
    const std::string archivo = plataforma::ruta_del_programa().stem().string();
    return archivo.starts_with("tovel-mcp") ? "tovel-mcp" : "tovel";
}

}  // namespace

TareaEnCurso::TareaEnCurso(bool audio, const Ruta& proyecto, const Ruta& salida)
    : estado_{.programa = nombre_del_programa(),
              .pid = plataforma::id_de_proceso(),
              .tareas = {{.tipo = audio ? "render-audio" : "render",
                          .proyecto = plataforma::absoluta(proyecto),
                          .salida = plataforma::absoluta(salida),
                          .inicio_ms = base::ahora_ms()}}},
      carpeta_(catalogo::carpeta_datos()) {
    std::ignore = estado_.escribir(carpeta_);
    ultima_escritura_ = base::Reloj::now();
}

TareaEnCurso::~TareaEnCurso() {
    // `cerrar` sets `terminada_`, so a render that went through `terminar` is not logged again
    // here.
    if (!terminada_) cerrar("error", i18n::t("cli-estado-render-interrumpido"));
}

void TareaEnCurso::avance(double fraccion, double velocidad, base::Instante ahora) {
    // The constructor's own write counts too: the first second of progress is not published.
    if (terminada_ || ahora - ultima_escritura_ < std::chrono::seconds(1)) return;
    // Kept to three decimals: 0.45678 is written as 0.457.
    estado_.tareas.front().fraccion = std::round(fraccion * 1000) / 1000;
    estado_.tareas.front().velocidad = std::round(velocidad * 10) / 10;
    std::ignore = estado_.escribir(carpeta_);
    ultima_escritura_ = ahora;
}

void TareaEnCurso::terminar(const render::ResultadoExport& resultado) {
    if (resultado) return cerrar("hecho", std::nullopt);
    cerrar(resultado.error().cancelado ? "cancelado" : "error", resultado.error().texto());
}

void TareaEnCurso::cerrar(std::string resultado, std::optional<std::string> detalle) {
    // Set before the file goes, so that a late `avance` cannot write it again.
    terminada_ = true;
    std::ignore = plataforma::borrar(proyecto::estado::ruta_archivo(estado_, carpeta_));
    const proyecto::Tarea& tarea = estado_.tareas.front();
    // `salida` is optional in the task, but the constructor always fills it, so it can be
    // dereferenced.
    proyecto::RenderHecho hecho{.tipo = tarea.tipo,
                                .proyecto = tarea.proyecto,
                                .salida = *tarea.salida,
                                .resultado = std::move(resultado),
                                .detalle = std::move(detalle),
                                .por = estado_.programa};
    hecho.fechar(tarea.inicio_ms, base::ahora_ms());
    std::ignore = proyecto::renders::anotar(carpeta_, hecho);
}

}  // namespace tovel::cli
