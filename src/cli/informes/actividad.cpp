/*
 * Checks a reported state and that the project file exists, then passes them to
 * `actividad::marcar` with the data folder and answers with the mark that comes back. The project
 * itself is not loaded.
 */
#include "base/json/json.hpp"
#include "catalogo/carpetas.hpp"
#include "cli/manejadores.hpp"
#include "cli/valores.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/estado.hpp"

namespace tovel::cli {

Respuesta manejar(const orden::Actividad& orden) {
    const auto& estado = orden.estado;
    if (estado != "editando" && estado != "esperando" && estado != "libre") {
        return fallo(i18n::t("cli-actividad-invalida", {{"estado", estado}}));
    }
    if (!plataforma::es_archivo(orden.proyecto)) {
        return fallo(i18n::t("cli-estado-no-existe", {{"ruta", orden.proyecto}}));
    }
    const auto marca =
        INTENTAR(proyecto::actividad::marcar(catalogo::carpeta_datos(), orden.proyecto, estado,
                                             orden.detalle, autor_por_defecto(orden.por)));
    // The key is built from the state, so each state accepted above needs its own text, such as
    // `cli-actividad-libre`.
    return SalidaOrden{i18n::t("cli-actividad-" + estado), json::a_valor(marca)};
}

}  // namespace tovel::cli
