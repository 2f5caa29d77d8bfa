/*
 * Turns a montage into a new project file. The handler locates the montage, settles the output
 * path and refuses a taken one, then builds the project in memory and saves it under a lock. The
 * slow import runs without the lock, which is why the path is checked both before and after it.
 */
#include "cli/archivos.hpp"
#include "cli/edicion/comun.hpp"
#include "importar/montaje.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/salida.hpp"
#include "proyecto/transaccion.hpp"

namespace tovel::cli {
namespace {

// Passes when replacing is allowed or nothing exists at the path.
Resultado<> comprobar_libre(const Ruta& salida, bool reemplazar) {
    if (reemplazar || !plataforma::existe(salida)) return {};
    return fallo(t("cli-importar-ya-existe", {{"ruta", salida}}));
}

SalidaOrden describir(const importar::Importado& importado, const Ruta& salida) {
    return {con_avisos(t("cli-proyecto-creado", {{"ruta", salida}}) + '\n' +
                           importar::texto_resumen(importado),
                       importado.avisos),
            Objeto{{"proyecto", salida},
                   {"escenas", importado.escenas},
                   {"desde_segs", importado.segs},
                   {"desde_final", importado.del_final},
                   {"tramos_musica", importado.tramos},
                   {"voz", importado.voz},
                   {"voz_limpia", importado.voz_limpia},
                   {"avisos", importado.avisos}}};
}

}  // namespace

Respuesta manejar(const orden::Importar& orden) {
    const auto montaje = INTENTAR(importar::localizar_montaje(orden.entrada));
    const Ruta salida = orden.salida ? *orden.salida : importar::ruta_por_omision(montaje);
    // Replacing needs an explicit output path. With the default path the flag has no effect, so an
    // existing project there is not overwritten by accident.
    const bool reemplazar = orden.salida && orden.reemplazar;
    INTENTAR(proyecto::comprobar_fuera_del_historial(salida));
    INTENTAR(comprobar_libre(salida, reemplazar));

    const auto importado = INTENTAR(importar::importar_montaje(montaje, salida));
    // Saving over a file the new project uses would destroy its own material, so this is refused
    // even when replacing was asked for.
    if (importado.proyecto.usa_archivo(carpeta_de_ruta(salida), salida)) {
        return fallo(t("cli-salida-pisa-proyecto", {{"ruta", salida}}));
    }
    // Probing every scene takes a while, and the name may have been taken meanwhile.
    const auto cerrojo = INTENTAR(proyecto::Cerrojo::tomar(salida));
    INTENTAR(comprobar_libre(salida, reemplazar));
    INTENTAR(proyecto::guardar_en_lugar(importado.proyecto, salida));
    return describir(importado, salida);
}

}  // namespace tovel::cli
