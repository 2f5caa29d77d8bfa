#include "cli/marco.hpp"

#include "catalogo/carpetas.hpp"
#include "cli/historial.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/estado.hpp"

namespace tovel::cli {

Respuesta editar(const Ruta& ruta, std::string_view etiqueta, const Cambio& cambio) {
    const auto cerrojo = INTENTAR(proyecto::Cerrojo::tomar(ruta));
    const auto antes = INTENTAR(proyecto::cargar_con_bytes(ruta));

    proyecto::Proyecto editado = antes.proyecto;
    auto salida = INTENTAR(cambio(editado));
    if (editado == antes.proyecto) return salida;

    if (const auto valido = editado.exigir_valido(); !valido) {
        return fallo(i18n::t("cli-invalido", {{"problemas", valido.error()}}));
    }
    INTENTAR(guardar_con_copia(editado, ruta, etiqueta, antes.bytes));
    if (!plataforma::esta_dentro(ruta, plataforma::carpeta_temporal())) {
        proyecto::actividad::marcar_edicion(catalogo::carpeta_datos(), ruta);
    }
    return salida;
}

}  // namespace tovel::cli
