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
    // The path as it was typed, part by part, and never a relative one: a throwaway project is one
    // that was named in the temporary folder, wherever links lead.
    if (!plataforma::esta_dentro(ruta, plataforma::carpeta_temporal())) {
        proyecto::actividad::marcar_edicion(catalogo::carpeta_datos(), ruta);
    }
    return salida;
}

}  // namespace tovel::cli
