/*
 * Measures a clip's loudness, then sets its volume towards a target in LUFS. The measurement works
 * on its own load of the project and ends before the edit opens, so a failure or a silent clip
 * leaves the project untouched.
 */
#include "cli/archivos.hpp"
#include "cli/marco.hpp"
#include "cli/progreso.hpp"
#include "cli/textos.hpp"
#include "i18n/i18n.hpp"
#include "proyecto/edicion.hpp"
#include "voz/medir.hpp"

namespace tovel::cli {
namespace {

using i18n::t;
using proyecto::Proyecto;

Resultado<double> medir(const Ruta& ruta, const std::string& clip) {
    const auto proyecto = INTENTAR(Proyecto::cargar(ruta));
    LineaDeProgreso linea;
    const auto mostrar = [&](uint64_t hecho, uint64_t total) {
        linea.mostrar(t("cli-normalizar-progreso",
                        {{"pct", texto_porcentaje(base::fraccion(hecho, total))}}));
    };
    const auto lufs = INTENTAR(voz::medir_clip(proyecto, carpeta_de_ruta(ruta), clip, mostrar));
    // Silence has no loudness to start from, so no gain could be worked out.
    if (!lufs) return fallo(t("cli-normalizar-silencio", {{"clip", clip}}));
    return *lufs;
}

}  // namespace

Respuesta manejar(const orden::Normalizar& orden) {
    const double medido = INTENTAR(medir(orden.proyecto, orden.clip));
    return editar(orden.proyecto, t("cli-historial-normalizar"), [&](Proyecto& p) -> Respuesta {
        // Returns the gain that was set, in dB. The loudness reported is the measured one plus
        // this gain: -23.0 with +5.0 gives -18.0.
        const float volumen =
            INTENTAR(proyecto::edicion::normalizar_objetivo(p, orden.clip, medido, orden.lufs));
        // The gain has limits, so the loudness reached may fall short of the target.
        return SalidaOrden{t("cli-normalizado", {{"clip", orden.clip},
                                                 {"medido", i18n::decimal(medido, 1)},
                                                 {"volumen", texto_db(volumen)},
                                                 {"lufs", i18n::decimal(medido + volumen, 1)}}),
                           json::Objeto{{"clip", orden.clip},
                                        {"lufs_medidos", medido},
                                        {"lufs_objetivo", orden.lufs},
                                        {"volumen_db", volumen}}};
    });
}

}  // namespace tovel::cli
