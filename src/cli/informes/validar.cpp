/*
 * Gathers the problems of a project into one list and gives it as lines and as JSON. The model's
 * own checks come first, then the media, the images in fields and the transitions that clips use.
 * Finding problems is still a successful answer; a project that does not load is a failure.
 */
#include "base/texto.hpp"
#include "catalogo/catalogo.hpp"
#include "cli/archivos.hpp"
#include "cli/catalogo/comun.hpp"
#include "cli/manejadores.hpp"
#include "cli/textos.hpp"
#include "i18n/i18n.hpp"
#include "importar/sondear.hpp"
#include "proyecto/modelo.hpp"
#include "render/imagenes_de_campos.hpp"

namespace tovel::cli {

Respuesta manejar(const orden::Validar& orden) {
    const auto p = INTENTAR(proyecto::Proyecto::cargar(orden.proyecto));
    const Ruta carpeta = carpeta_de_ruta(orden.proyecto);
    auto problemas = p.validar();
    for (auto& problema : importar::medios_que_fallan(p, carpeta)) {
        problemas.push_back(std::move(problema));
    }
    const catalogo::CatalogoLocal local = catalogo_del_proyecto(orden.proyecto);
    for (const auto& mala : render::imagenes_de_campos_malas(p, carpeta, local)) {
        problemas.push_back(render::texto_de(mala));
    }
    for (const proyecto::Pista& pista : p.pistas) {
        for (const proyecto::Clip& clip : pista.clips) {
            const auto* transicion =
                clip.transicion ? local.buscar_transicion(clip.transicion->tipo) : nullptr;
            // A transition that the catalog does not find is passed over here. One that it finds
            // with an error is reported once for each clip that uses it.
            if (!transicion || !transicion->error) continue;
            problemas.push_back(
                i18n::t("cli-transicion-no-compila", {{"clip", clip.id},
                                                      {"transicion", transicion->id},
                                                      {"error", *transicion->error}}));
        }
    }
    return SalidaOrden{
        problemas.empty() ? i18n::t("cli-sin-problemas") : base::unir(problemas, "\n"),
        json::Objeto{{"problemas", problemas}}};
}

}  // namespace tovel::cli
