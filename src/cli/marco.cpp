#include "cli/marco.hpp"

#include "catalogo/carpetas.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/estado.hpp"
#include "proyecto/transaccion.hpp"

namespace tovel::cli {

Respuesta editar(const Ruta& ruta, std::string_view etiqueta, const Cambio& cambio) {
    auto transaccion = INTENTAR(proyecto::Transaccion::empezar(ruta));
    const auto antes = INTENTAR(transaccion.leer());

    proyecto::Proyecto editado = antes;
    auto salida = INTENTAR(cambio(editado));
    if (editado == antes) return salida;

    INTENTAR(transaccion.guardar(editado, etiqueta));
    // Compared as absolute paths, so that how the path was typed does not decide.
    if (!plataforma::esta_dentro(plataforma::absoluta(ruta),
                                 plataforma::absoluta(plataforma::carpeta_temporal()))) {
        proyecto::actividad::marcar_edicion(catalogo::carpeta_datos(), ruta);
    }
    return salida;
}

}  // namespace tovel::cli
